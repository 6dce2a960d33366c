// Pens and mix modes: which pixels a pen puts down, and how a pen's or a
// brush's colour meets the pixel already there (SetROP2). Every drawing call
// with a pen goes through a Stroke; every fill through mixFill.
#pragma once

#include <cstdint>
#include <span>

#include "dc.h"
#include "objects.h"
#include "raster.h"

namespace win16::gdi {

// A colour mixed into a screen pixel by a mix mode (R2_BLACK to R2_WHITE).
COLORREF mixColor(int rop2, COLORREF pen, COLORREF screen);
// Fills a device rectangle with the DC's brush under its mix mode, clipped.
void mixFill(DeviceContext &dc, RECT area);

// A span of device pixels on one row, left <= x < right.
struct Span {
  int y, left, right;
};

// The DC's selected pen as it draws on that DC: width, dash pattern, colour,
// the background of the gaps and the mix mode. Device coordinates throughout.
class Stroke {
public:
  explicit Stroke(DeviceContext &dc);
  bool visible() const { return pen_.style != PS_NULL; }
  bool wide() const { return pen_.width > 1; }
  int width() const { return pen_.width; }
  bool insideFrame() const { return pen_.style == PS_INSIDEFRAME; }

  // A thin line from (x0, y0) up to, not including, (x1, y1); the dash
  // pattern starts afresh. A wide pen covers the pixels near the whole
  // segment, its end included, rounded at both ends.
  void line(int x0, int y0, int x1, int y1);
  // A wide pen along a path of points, each pixel covered once.
  void widePath(std::span<const POINT> path, bool closed);
  // The pen's colour on one pixel.
  void plot(int x, int y);
  // The pen's colour on a run of pixels.
  void plot(const Span &span);

private:
  bool covers(std::span<const POINT> path, bool closed, int x, int y) const;
  void put(int x, int y, COLORREF color);

  DeviceContext &dc_;
  Pen pen_;
  RECT clip_;
};

} // namespace win16::gdi
