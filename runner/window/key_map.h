// The real keyboard's keys as the stand-in's virtual keys.
#pragma once

#include <SDL.h>

#include "windows.h"

namespace quindle {

// The virtual key for a key of the real keyboard, 0 for one it does not have.
UINT virtualKeyOf(SDL_Keycode key);

} // namespace quindle
