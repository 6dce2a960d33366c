#include "strokes.h"

#include <algorithm>
#include <cstdlib>

namespace win16::gdi {
namespace {

// Bit (pen * 2 + screen) of a mix mode's code minus one is its result.
uint8_t mixBits(int rop2, uint8_t pen, uint8_t screen) {
  const int code = rop2 - 1;
  uint8_t r = 0;
  if (code & 1)
    r |= static_cast<uint8_t>(~pen & ~screen);
  if (code & 2)
    r |= static_cast<uint8_t>(~pen & screen);
  if (code & 4)
    r |= static_cast<uint8_t>(pen & ~screen);
  if (code & 8)
    r |= static_cast<uint8_t>(pen & screen);
  return r;
}

// The ternary raster operation of pattern and destination that a mix mode is.
uint8_t mixRop3(int rop2) {
  const int code = rop2 - 1;
  uint8_t rop = 0;
  for (int i = 0; i < 8; ++i) {
    const int pattern = (i >> 2) & 1, dest = i & 1;
    if (code & (1 << (pattern * 2 + dest)))
      rop |= static_cast<uint8_t>(1 << i);
  }
  return rop;
}

// The dash patterns of the styled pens, as runs of drawn and skipped pixels,
// measured on the reference system.
struct Dashes {
  int count;
  int runs[6];
};
constexpr Dashes kDashes[] = {
    {1, {1}},                // PS_SOLID
    {2, {18, 6}},            // PS_DASH
    {2, {3, 3}},             // PS_DOT
    {4, {9, 6, 3, 6}},       // PS_DASHDOT
    {6, {9, 3, 3, 3, 3, 3}}, // PS_DASHDOTDOT
};

// Whether the n-th pixel of a line falls on a dash (true) or in a gap.
bool onDash(int style, int n) {
  if (style < PS_DASH || style > PS_DASHDOTDOT)
    return true;
  const Dashes &d = kDashes[style];
  int period = 0;
  for (int i = 0; i < d.count; ++i)
    period += d.runs[i];
  int at = n % period;
  for (int i = 0; i < d.count; ++i) {
    if (at < d.runs[i])
      return i % 2 == 0;
    at -= d.runs[i];
  }
  return true;
}

// The integer nearest to num / den (den > 0), a half going down.
int roundHalfDown(long long num, long long den) {
  const long long twice = 2 * num - den; // ceil((2 num - den) / (2 den))
  const long long d = 2 * den;
  return static_cast<int>(twice >= 0 ? (twice + d - 1) / d : -((-twice) / d));
}

// Twice the squared distance, in doubled pixel units, from (px, py) to the
// segment a-b: all values doubled so that pixel centres stay integral.
double doubledDistance2(double px, double py, const POINT &a, const POINT &b) {
  const double ax = 2.0 * a.x, ay = 2.0 * a.y, bx = 2.0 * b.x, by = 2.0 * b.y;
  const double vx = bx - ax, vy = by - ay;
  const double len2 = vx * vx + vy * vy;
  double t = len2 > 0 ? ((px - ax) * vx + (py - ay) * vy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = px - (ax + t * vx), dy = py - (ay + t * vy);
  return dx * dx + dy * dy;
}

} // namespace

COLORREF mixColor(int rop2, COLORREF pen, COLORREF screen) {
  return RGB(mixBits(rop2, GetRValue(pen), GetRValue(screen)),
             mixBits(rop2, GetGValue(pen), GetGValue(screen)),
             mixBits(rop2, GetBValue(pen), GetBValue(screen)));
}

void mixFill(DeviceContext &dc, RECT area) {
  const Pattern brush = patternOf(dc);
  if (brush.present) // a hollow brush leaves the inside alone whatever the mode
    rasterOp(dc, area, mixRop3(dc.state.rop2), brush);
}

Stroke::Stroke(DeviceContext &dc) : dc_(dc), clip_(dc.clip()) {
  if (const Object *o = findObject(dc.state.pen, Kind::Pen))
    pen_ = o->pen;
  if (pen_.style < PS_SOLID || pen_.style > PS_INSIDEFRAME)
    pen_.style = PS_SOLID;
}

void Stroke::put(int x, int y, COLORREF color) {
  if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom)
    return;
  Pixmap &p = *dc_.target;
  const int rop2 = dc_.state.rop2;
  p.setPixel(x, y, rop2 == R2_COPYPEN ? color : mixColor(rop2, color, p.pixel(x, y)));
}

void Stroke::plot(int x, int y) {
  put(x, y, pen_.color);
}

void Stroke::plot(const Span &span) {
  const int left = std::max(span.left, static_cast<int>(clip_.left));
  const int right = std::min(span.right, static_cast<int>(clip_.right));
  for (int x = left; x < right; ++x)
    put(x, span.y, pen_.color);
}

void Stroke::line(int x0, int y0, int x1, int y1) {
  if (!visible())
    return;
  if (wide()) {
    const POINT path[] = {{static_cast<int16_t>(x0), static_cast<int16_t>(y0)},
                          {static_cast<int16_t>(x1), static_cast<int16_t>(y1)}};
    widePath(path, false);
    return;
  }
  const int dx = x1 - x0, dy = y1 - y0;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const int steps = xMajor ? std::abs(dx) : std::abs(dy);
  const int major = xMajor ? (dx < 0 ? -1 : 1) : (dy < 0 ? -1 : 1);
  const bool opaqueGaps = dc_.state.bkMode == OPAQUE;
  for (int i = 0; i < steps; ++i) {
    const int minor = roundHalfDown(static_cast<long long>(i) * (xMajor ? dy : dx), steps);
    const int x = xMajor ? x0 + i * major : x0 + minor;
    const int y = xMajor ? y0 + minor : y0 + i * major;
    if (onDash(pen_.style, i))
      put(x, y, pen_.color);
    else if (opaqueGaps)
      put(x, y, dc_.state.bkColor);
  }
}

// A pixel is covered when its centre lies within half the pen's width of the
// path; an even width centres the pen half a pixel up and to the left.
bool Stroke::covers(std::span<const POINT> path, bool closed, int x, int y) const {
  const int w = pen_.width;
  const double px = 2.0 * x + (w % 2 == 0 ? 1 : 0), py = 2.0 * y + (w % 2 == 0 ? 1 : 0);
  const double limit = static_cast<double>(w) * w - 1;
  const size_t n = path.size();
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    if (doubledDistance2(px, py, path[i], path[(i + 1) % n]) < limit)
      return true;
  return n == 1 && doubledDistance2(px, py, path[0], path[0]) < limit;
}

void Stroke::widePath(std::span<const POINT> path, bool closed) {
  if (path.empty() || !visible())
    return;
  int left = path[0].x, right = path[0].x, top = path[0].y, bottom = path[0].y;
  for (const POINT &p : path) {
    left = std::min(left, static_cast<int>(p.x));
    right = std::max(right, static_cast<int>(p.x));
    top = std::min(top, static_cast<int>(p.y));
    bottom = std::max(bottom, static_cast<int>(p.y));
  }
  // Only the pixels within reach of the path and inside the clip are asked,
  // so a huge pen costs no more than the clip's area.
  const int reach = pen_.width / 2 + 1;
  const int x0 = std::max(left - reach, static_cast<int>(clip_.left));
  const int x1 = std::min(right + reach + 1, static_cast<int>(clip_.right));
  const int y0 = std::max(top - reach, static_cast<int>(clip_.top));
  const int y1 = std::min(bottom + reach + 1, static_cast<int>(clip_.bottom));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (covers(path, closed, x, y))
        put(x, y, pen_.color);
}

} // namespace win16::gdi
