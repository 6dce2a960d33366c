// The colours of indexed pixels: the 16 VGA colours for 4-bit images, and for
// 8-bit images a fixed 256-entry table (VGA colours, a 6 x 6 x 6 cube, greys).
#pragma once

#include "windows.h"

namespace win16::gdi {

COLORREF vgaColor(int index);
COLORREF indexedColor8(int index);

} // namespace win16::gdi
