/*
 * Drawing primitives over one row-by-row array of palette indices. Lines and rectangles all end in
 * set, which drops points outside the canvas, so shapes may overhang its edges. A later pixel
 * replaces an earlier one, so the order of calls decides the picture.
 */
#include "canvas.h"

namespace artwork {

const Rgb kPalette[16] = {
    {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128}, {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
};

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(width * height, fill) {}

void Canvas::set(int x, int y, Colour c) {
  if (x >= 0 && y >= 0 && x < width_ && y < height_)
    pixels_[y * width_ + x] = c;
}

void Canvas::fill(int left, int top, int right, int bottom, Colour c) {
  for (int y = top; y < bottom; ++y)
    hline(left, right, y, c);
}

// With right and bottom exclusive, a 28 x 28 frame from 0 draws on 0 and 27.
void Canvas::frame(int left, int top, int right, int bottom, Colour c) {
  hline(left, right, top, c);
  hline(left, right, bottom - 1, c);
  vline(left, top, bottom, c);
  vline(right - 1, top, bottom, c);
}

void Canvas::hline(int left, int right, int y, Colour c) {
  for (int x = left; x < right; ++x)
    set(x, y, c);
}

void Canvas::vline(int x, int top, int bottom, Colour c) {
  for (int y = top; y < bottom; ++y)
    set(x, y, c);
}

// Parity counts from the rectangle's own corner, so the pattern moves with it.
void Canvas::dither(int left, int top, int right, int bottom, Colour c) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (((x - left) + (y - top)) % 2 == 0)
        set(x, y, c);
}

} // namespace artwork
