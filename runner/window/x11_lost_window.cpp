#include "x11_lost_window.h"

#include <SDL_syswm.h>

namespace quindle {

namespace {

XErrorHandler previous = nullptr;

int passLostWindows(Display *display, XErrorEvent *error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable)
    return 0;
  return previous ? previous(display, error) : 0;
}

} // namespace

void watchForLostWindow() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  XErrorHandler old = XSetErrorHandler(passLostWindows);
  if (old != passLostWindows)
    previous = old;
}

bool windowDestroyed(const SDL_SysWMmsg *message, SDL_Window *window) {
  if (!message || message->subsystem != SDL_SYSWM_X11 || !window)
    return false;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return false;
  const XEvent &event = message->msg.x11.event;
  return event.type == DestroyNotify && event.xdestroywindow.window == info.info.x11.window;
}

} // namespace quindle
