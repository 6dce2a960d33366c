// The pixels of an ellipse inscribed in a device rectangle, row by row, and
// the angles that arcs, pies and chords cut it by. A pixel belongs to the
// ellipse when its centre lies inside or on it.
#pragma once

#include "strokes.h"

namespace win16::gdi {

class EllipseBox {
public:
  EllipseBox(int left, int top, int right, int bottom);
  bool empty() const { return width_ <= 0 || height_ <= 0; }
  // The pixels of a row inside the ellipse; left >= right when none.
  Span row(int y) const;
  // The counter-clockwise angle, in radians, of a point seen from the centre.
  double angleOf(double x, double y) const;
  // Where the ray from the centre towards (x, y) meets the ellipse, as a pixel.
  POINT boundaryToward(int x, int y) const;
  // The pixel the centre falls in.
  POINT centre() const;

private:
  bool contains(int x, int y) const;
  int left_, top_, width_, height_;
};

// A sweep counter-clockwise from one angle to another; equal angles sweep the
// whole turn.
class Sweep {
public:
  Sweep(double from, double to);
  bool contains(double angle) const;
  double middle() const;

private:
  double from_, span_;
};

} // namespace win16::gdi
