// What the BUTTON and STATIC classes share: the font a window was given with
// WM_SETFONT, drawing helpers of the era's look.
#pragma once

#include <string>

#include "windows.h"

namespace win16::dialog {

// The window's text, however long.
std::string windowText(HWND hwnd);

// Selects the font (the system font for 0) and answers the one it replaced.
HGDIOBJ selectControlFont(HDC hdc, HFONT font);

void fillWithSysColor(HDC hdc, const RECT &r, int colorIndex);

} // namespace win16::dialog
