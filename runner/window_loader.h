// --window: loads the live window module only when it is asked for, and
// shows a form in it until the user closes it.
#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "environment.h"
#include "window/live_window.h"

namespace quindle {

// The window system started (no window yet), or nothing with the reason: no
// display, or no window module beside the program.
std::unique_ptr<LiveWindow> openLiveWindow(std::string &why);

// Shows the form (its caption the window's title) until the window is closed
// or ended() answers true, flushing out as the program prints; false with
// the reason when no window can be made.
bool showInWindow(LiveWindow &window, vbhost::Form &form, vbhost::Environment &environment,
                  int scale, std::function<bool()> ended,
                  std::function<bool(UINT virtualKey)> command, std::ostream &out,
                  std::string &why);

} // namespace quindle
