// What the dialog manager tells USER about a window it makes: a template that
// asks for the modal frame gives its window the thick dialog frame, with the
// caption inside it, before the window is sized from its client area.
#pragma once

#include "windows.h"

namespace win16 {

void giveModalFrame(HWND hwnd);

} // namespace win16
