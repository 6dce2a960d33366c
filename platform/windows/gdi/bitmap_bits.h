// Bitmap bits in the word-aligned row layout of CreateBitmap and
// GetBitmapBits (see bitmaps.cpp).
#pragma once

#include <cstddef>
#include <cstdint>

#include "surface.h"

namespace win16::gdi {

int rowBytes(int width, int bits);

// The pixel at x of a row of 1 bit per pixel, the first pixel in the top bit.
inline int bitAt(const uint8_t *row, int x) {
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

// Reads rows of 1, 4, 8 or 24 bits per pixel into the pixmap, as many as the
// size holds.
void readBits(Pixmap &p, int bits, const uint8_t *data, size_t size);
// Writes whole rows in the pixmap's own format; answers the bytes written.
size_t writeBits(const Pixmap &p, uint8_t *data, size_t size);

} // namespace win16::gdi
