// The raster engine under every fill and blit: a ternary raster operation of
// pattern, source and destination applied row by row within the clip.
#pragma once

#include <cstdint>

#include "dc.h"

namespace win16::gdi {

// A brush's pattern: solid in its colour, or a hatch (HS_...) in its colour
// over the background colour, or over what is there when transparent;
// `present` false for a hollow brush (nothing is drawn by an operation that
// needs a pattern).
struct Pattern {
  bool present = false;
  COLORREF color = 0;
  int hatch = -1;
  COLORREF background = 0;
  bool transparent = false;
};

Pattern patternOf(const DeviceContext &dc);               // the DC's selected brush
Pattern patternOf(const DeviceContext &dc, HBRUSH brush); // a brush given by handle
// Whether a hatch's line covers the device pixel: its 8 x 8 cell starts at
// the device's origin.
bool hatchCovers(int hatch, int x, int y);

// Applies the operation (the ROP3 index, bits 16-23 of a raster op code) to
// the device rectangle, clipped to the destination. A source, when given,
// is read at (srcX, srcY) for the rectangle's top-left corner, in its device
// coordinates; destination pixels whose source pixel lies outside the source
// bitmap are left as they are.
void rasterOp(DeviceContext &dst, RECT area, uint8_t rop, const Pattern &pattern,
              const DeviceContext *src = nullptr, int srcX = 0, int srcY = 0);

// Fills a device rectangle with a colour, clipped.
void fillDevice(DeviceContext &dc, RECT area, COLORREF color);

// The byte pattern a colour has in a pixmap of the given format.
void colorBytes(Pixmap::Format format, COLORREF color, uint8_t out[3]);

RECT intersectRect(RECT a, RECT b);
bool emptyRect(const RECT &r);
// A logical rectangle in device coordinates, left/top before right/bottom.
RECT deviceRect(const DeviceContext &dc, int left, int top, int right, int bottom);

} // namespace win16::gdi
