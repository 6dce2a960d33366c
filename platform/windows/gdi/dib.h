// Device-independent images into GDI objects: a DIB (an info header, a
// palette and bottom-up rows of 1, 4, 8 or 24 bits per pixel), a .BMP file
// (a file header before a DIB), an icon image (a DIB of double height: the
// colour image, then the AND mask) and a .ICO file. Every decoder checks the
// sizes against the data and answers 0 for anything it cannot read.
#pragma once

#include <cstddef>

#include "windows.h"

namespace win16::gdi {

// A 1-bit DIB with a black and white palette gives a monochrome bitmap,
// every other DIB a colour one.
HBITMAP bitmapFromDib(const void *data, size_t size);
HBITMAP bitmapFromBmpFile(const void *data, size_t size);

HICON iconFromImage(const void *data, size_t size);
// Takes the 32 x 32 image with the most colours, else the first.
HICON iconFromIcoFile(const void *data, size_t size);

} // namespace win16::gdi
