// Under X11 another client may destroy the live window (a window manager's
// kill, a tool): its DestroyNotify ends the program as a closed window does,
// and the requests SDL still makes of the window are no fatal error.
#pragma once

#include <SDL.h>

namespace quindle {

// Asks SDL for the system's own window events and lets the X errors of a
// destroyed window pass (others go to the handler that was there).
void watchForLostWindow();
// True when the system event tells that this window was destroyed.
bool windowDestroyed(const SDL_SysWMmsg *message, SDL_Window *window);

} // namespace quindle
