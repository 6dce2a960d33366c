/*
 * Loads the window module at run time, looks up its factory function and runs the window that
 * returns. openLiveWindow must succeed first; showInWindow then blocks until the window closes or
 * the program ends.
 */
#include "window_loader.h"

#include <dlfcn.h>

#include "session.h"

namespace quindle {

std::unique_ptr<LiveWindow> openLiveWindow(std::string &why) {
  // The module stays loaded to the end: the window object's code lives there.
  std::string path = moduleFolder() + "/" + kLiveWindowModule;
  // RTLD_NOW makes unresolved symbols fail here, with a reason, instead of at a later call.
  void *module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char *reason = dlerror();
    why = "no window module (" + std::string(reason ? reason : path) + ")";
    return nullptr;
  }
  auto open = reinterpret_cast<OpenLiveWindow>(dlsym(module, kOpenLiveWindowSymbol));
  if (!open) {
    why = "the window module has no " + std::string(kOpenLiveWindowSymbol);
    return nullptr;
  }
  return std::unique_ptr<LiveWindow>(open(&why));
}

bool showInWindow(LiveWindow &window, vbhost::Form &form, vbhost::Environment &environment,
                  int scale, std::function<bool()> ended,
                  std::function<bool(UINT virtualKey)> command, std::ostream &out,
                  std::string &why) {
  char caption[256] = {};
  GetWindowText(form.hwnd(), caption, sizeof caption);
  LiveWindow::Hooks hooks;
  hooks.form = form.hwnd();
  hooks.title = caption[0] ? caption : form.name();
  hooks.scale = scale;
  // Borrows environment and out by reference, so both must outlive the last pump.
  hooks.pump = [&] {
    environment.pumpMessages();
    out.flush();
  };
  hooks.ended = std::move(ended);
  hooks.command = std::move(command);
  bool shown = window.run(hooks, why);
  // Handles messages still queued after the loop, also when run failed.
  environment.pumpMessages();
  return shown;
}

} // namespace quindle
