// Filled shapes of the Windows door: rectangles, ellipses and their arcs,
// pies and chords, and polygons. The brush fills the inside under the mix
// mode, then the pen draws the outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "dc.h"
#include "ellipse_geometry.h"
#include "kernel/door_trace.h"
#include "strokes.h"

using namespace win16::gdi;

namespace {

enum class Cut { Whole, Arc, Pie, Chord };

RECT inflated(const RECT &r, int by) {
  const auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  return RECT{c(r.left - by), c(r.top - by), c(r.right + by), c(r.bottom + by)};
}

POINT point(int x, int y) {
  return POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

// Fills the run of a row's pixels that `inside` accepts, a run at a time.
template <class Inside>
void fillRuns(DeviceContext &dc, Span span, const RECT &clip, Inside inside) {
  const int left = std::max(span.left, static_cast<int>(clip.left));
  const int right = std::min(span.right, static_cast<int>(clip.right));
  for (int x = left; x < right;) {
    if (!inside(x)) {
      ++x;
      continue;
    }
    int end = x;
    while (end < right && inside(end))
      ++end;
    mixFill(dc, RECT{static_cast<int16_t>(x), static_cast<int16_t>(span.y),
                     static_cast<int16_t>(end), static_cast<int16_t>(span.y + 1)});
    x = end;
  }
}

// The pixels of a row's ellipse that are not inside its interior: the
// outline's part of that row, at most two runs.
void outlineRuns(const Span &row, const Span &inner, std::vector<Span> &out) {
  out.clear();
  if (row.left >= row.right)
    return;
  if (inner.left >= inner.right) {
    out.push_back(row);
    return;
  }
  out.push_back(Span{row.y, row.left, inner.left});
  out.push_back(Span{row.y, inner.right, row.right});
}

// The interior of a thin outline's row: the pixels whose four neighbours are
// all inside the shape.
template <class Shape> Span thinInterior(const Shape &box, const Span &row) {
  const Span up = box.row(row.y - 1), down = box.row(row.y + 1);
  const int left = std::max({row.left + 1, up.left, down.left});
  const int right = std::min({row.right - 1, up.right, down.right});
  if (up.left >= up.right || down.left >= down.right || left >= right)
    return Span{row.y, 0, 0};
  return Span{row.y, left, right};
}

// A rectangle whose corners are the quarters of a w x h ellipse (each at most
// the rectangle's own size), row by row as EllipseBox gives an ellipse's.
class RoundBox {
public:
  RoundBox(int left, int top, int right, int bottom, int w, int h)
      : left_(left), top_(top), right_(right), bottom_(bottom),
        corner_(left, top, left + std::clamp(w, 0, right - left),
                top + std::clamp(h, 0, bottom - top)),
        cornerWidth_(std::clamp(w, 0, right - left)),
        cornerHeight_(std::clamp(h, 0, bottom - top)) {}
  bool empty() const { return right_ <= left_ || bottom_ <= top_; }
  Span row(int y) const {
    if (empty() || y < top_ || y >= bottom_)
      return Span{y, 0, 0};
    if (corner_.empty() || (y >= top_ + cornerHeight_ / 2 && y < bottom_ - cornerHeight_ / 2))
      return Span{y, left_, right_};
    const int at = y < top_ + cornerHeight_ / 2 ? y : y - (bottom_ - top_ - cornerHeight_);
    const Span c = corner_.row(at);
    if (c.left >= c.right)
      return Span{y, 0, 0};
    return Span{y, c.left, right_ - (left_ + cornerWidth_ - c.right)};
  }

private:
  int left_, top_, right_, bottom_;
  EllipseBox corner_;
  int cornerWidth_, cornerHeight_;
};

// The rows of a shape: the brush's inside where filled(x, y) says, then the
// pen's outline where onOutline(x, y) says. A wide pen's outline lies
// between outer and inner; a thin one is the shape's edge.
template <class Shape, class Filled, class OnOutline>
void paintRows(DeviceContext &dc, Stroke &stroke, int width, RECT reach, const Shape &shape,
               const Shape &outer, const Shape &inner, bool fill, Filled filled,
               OnOutline onOutline) {
  const RECT clip = dc.clip();
  const int y0 = std::max(reach.top, clip.top), y1 = std::min(reach.bottom, clip.bottom);
  std::vector<Span> runs;
  for (int y = y0; y < y1; ++y) {
    const Span row = width > 1 ? outer.row(y) : shape.row(y);
    const Span interior = width == 0 ? row : width == 1 ? thinInterior(shape, row) : inner.row(y);
    if (fill)
      fillRuns(dc, interior, clip, [&](int x) { return filled(x, y); });
    if (width == 0)
      continue;
    outlineRuns(row, interior, runs);
    for (const Span &run : runs)
      for (int x = std::max(run.left, static_cast<int>(clip.left));
           x < std::min(run.right, static_cast<int>(clip.right)); ++x)
        if (onOutline(x, y))
          stroke.plot(x, y);
  }
}

void drawEllipse(DeviceContext &dc, RECT box, Cut cut, POINT start, POINT end) {
  Stroke stroke(dc);
  const int width = stroke.visible() ? stroke.width() : 0;
  if (stroke.insideFrame() && width > 1)
    box = inflated(box, -(width / 2));
  const EllipseBox shape(box.left, box.top, box.right, box.bottom);
  if (shape.empty())
    return;
  const EllipseBox outer = width > 1 ? EllipseBox(box.left - width / 2, box.top - width / 2,
                                                  box.right + width / 2, box.bottom + width / 2)
                                     : shape;
  const RECT in = inflated(box, -((width + 1) / 2));
  const EllipseBox inner(in.left, in.top, in.right, in.bottom);

  const Sweep sweep(shape.angleOf(start.x, start.y), shape.angleOf(end.x, end.y));
  const POINT centre = shape.centre();
  const POINT from = shape.boundaryToward(start.x, start.y);
  const POINT to = shape.boundaryToward(end.x, end.y);
  const auto side = [&](double x, double y) {
    return (to.x - from.x) * (y - from.y) - (to.y - from.y) * (x - from.x);
  };
  const double arcSide =
      side((2.0 * box.left + (box.right - box.left)) / 2 + std::cos(sweep.middle()) * 1e3,
           (2.0 * box.top + (box.bottom - box.top)) / 2 - std::sin(sweep.middle()) * 1e3);
  const auto angleAt = [&](int x, int y) { return shape.angleOf(x + 0.5, y + 0.5); };
  const auto onArc = [&](int x, int y) {
    return cut == Cut::Whole || sweep.contains(angleAt(x, y));
  };
  const auto filled = [&](int x, int y) {
    switch (cut) {
    case Cut::Pie: return sweep.contains(angleAt(x, y));
    case Cut::Chord: return side(x, y) * arcSide >= 0;
    default: return true;
    }
  };

  const RECT reach = width > 1 ? inflated(box, width / 2) : box;
  paintRows(dc, stroke, width, reach, shape, outer, inner, cut != Cut::Arc, filled, onArc);
  if (width == 0 || cut == Cut::Whole || cut == Cut::Arc)
    return;
  const std::vector<POINT> edges =
      cut == Cut::Pie ? std::vector<POINT>{from, centre, to} : std::vector<POINT>{from, to};
  if (stroke.wide())
    stroke.widePath(edges, false);
  else
    for (size_t i = 0; i + 1 < edges.size(); ++i)
      stroke.line(edges[i].x, edges[i].y, edges[i + 1].x, edges[i + 1].y);
}

BOOL ellipseCall(HDC hdc, int left, int top, int right, int bottom, Cut cut, int x1, int y1, int x2,
                 int y2) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  drawEllipse(*dc, deviceRect(*dc, left, top, right, bottom), cut, point(dc->dx(x1), dc->dy(y1)),
              point(dc->dx(x2), dc->dy(y2)));
  return TRUE;
}

// The x where an edge crosses row y, and which way it runs.
struct Crossing {
  double x;
  int direction;
};

void fillPolygon(DeviceContext &dc, const std::vector<POINT> &points, int mode) {
  const RECT clip = dc.clip();
  int top = points[0].y, bottom = points[0].y;
  for (const POINT &p : points)
    top = std::min(top, static_cast<int>(p.y)), bottom = std::max(bottom, static_cast<int>(p.y));
  std::vector<Crossing> crossings;
  const size_t n = points.size();
  for (int y = std::max(top, static_cast<int>(clip.top));
       y < std::min(bottom, static_cast<int>(clip.bottom)); ++y) {
    crossings.clear();
    for (size_t i = 0; i < n; ++i) {
      const POINT a = points[i], b = points[(i + 1) % n];
      if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y))
        continue;
      crossings.push_back(
          Crossing{a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y), b.y > a.y ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(),
              [](const Crossing &l, const Crossing &r) { return l.x < r.x; });
    int winding = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
      winding += crossings[i].direction;
      const bool inside = mode == WINDING ? winding != 0 : i % 2 == 0;
      if (!inside)
        continue;
      const int left = std::max(static_cast<int>(std::ceil(crossings[i].x)), -32768);
      const int right = std::min(static_cast<int>(std::ceil(crossings[i + 1].x)), 32767);
      if (left < right)
        mixFill(dc, RECT{static_cast<int16_t>(left), static_cast<int16_t>(y),
                         static_cast<int16_t>(right), static_cast<int16_t>(y + 1)});
    }
  }
}

} // namespace

extern "C" {

BOOL WINAPI Rectangle(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  RECT r = deviceRect(*dc, nLeftRect, nTopRect, nRightRect, nBottomRect);
  Stroke stroke(*dc);
  if (!stroke.visible()) {
    // Without a pen the brush covers the rectangle but its last column and row.
    mixFill(*dc, RECT{r.left, r.top, static_cast<int16_t>(r.right - 1),
                      static_cast<int16_t>(r.bottom - 1)});
    return TRUE;
  }
  if (stroke.insideFrame() && stroke.wide())
    r = inflated(r, -(stroke.width() / 2));
  if (r.right - r.left < 2 || r.bottom - r.top < 2)
    return TRUE;
  mixFill(*dc, inflated(r, -1));
  const POINT corners[] = {point(r.left, r.top), point(r.right - 1, r.top),
                           point(r.right - 1, r.bottom - 1), point(r.left, r.bottom - 1)};
  if (stroke.wide()) {
    stroke.widePath(corners, true);
  } else {
    for (int i = 0; i < 4; ++i)
      stroke.line(corners[i].x, corners[i].y, corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
  }
  return TRUE;
}

// RoundRect: a rectangle with rounded corners, filled and outlined as an
// ellipse is.
BOOL WINAPI RoundRect(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                      int nWidth, int nHeight) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  RECT box = deviceRect(*dc, nLeftRect, nTopRect, nRightRect, nBottomRect);
  Stroke stroke(*dc);
  const int width = stroke.visible() ? stroke.width() : 0;
  if (stroke.insideFrame() && width > 1)
    box = inflated(box, -(width / 2));
  const int w = std::abs(dc->dx(nWidth) - dc->dx(0)), h = std::abs(dc->dy(nHeight) - dc->dy(0));
  const auto shape = [&](const RECT &r, int grow) {
    return RoundBox(r.left, r.top, r.right, r.bottom, w + 2 * grow, h + 2 * grow);
  };
  const RoundBox round = shape(box, 0);
  if (round.empty())
    return TRUE;
  const RECT out = inflated(box, width / 2), in = inflated(box, -((width + 1) / 2));
  const auto always = [](int, int) { return true; };
  paintRows(*dc, stroke, width, width > 1 ? out : box, round,
            width > 1 ? shape(out, width / 2) : round, shape(in, -((width + 1) / 2)), true, always,
            always);
  return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect) {
  return ellipseCall(hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, Cut::Whole, 0, 0, 0, 0);
}

BOOL WINAPI Arc(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                int nXStartArc, int nYStartArc, int nXEndArc, int nYEndArc) {
  return ellipseCall(hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, Cut::Arc, nXStartArc,
                     nYStartArc, nXEndArc, nYEndArc);
}

BOOL WINAPI Pie(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                int nXRadial1, int nYRadial1, int nXRadial2, int nYRadial2) {
  return ellipseCall(hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, Cut::Pie, nXRadial1,
                     nYRadial1, nXRadial2, nYRadial2);
}

BOOL WINAPI Chord(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                  int nXRadial1, int nYRadial1, int nXRadial2, int nYRadial2) {
  return ellipseCall(hdc, nLeftRect, nTopRect, nRightRect, nBottomRect, Cut::Chord, nXRadial1,
                     nYRadial1, nXRadial2, nYRadial2);
}

BOOL WINAPI Polygon(HDC hdc, const POINT FAR *lpPoints, int cPoints) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || !lpPoints || cPoints < 2)
    return FALSE;
  std::vector<POINT> device(static_cast<size_t>(cPoints));
  for (int i = 0; i < cPoints; ++i)
    device[i] = point(dc->dx(lpPoints[i].x), dc->dy(lpPoints[i].y));
  fillPolygon(*dc, device, dc->state.polyFillMode);
  Stroke stroke(*dc);
  if (stroke.wide())
    stroke.widePath(device, true);
  else
    for (int i = 0; i < cPoints; ++i)
      stroke.line(device[i].x, device[i].y, device[(i + 1) % cPoints].x,
                  device[(i + 1) % cPoints].y);
  return TRUE;
}

int WINAPI SetPolyFillMode(HDC hdc, int fnPolyFillMode) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || (fnPolyFillMode != ALTERNATE && fnPolyFillMode != WINDING))
    return 0;
  const int old = dc->state.polyFillMode;
  dc->state.polyFillMode = fnPolyFillMode;
  return old;
}

int WINAPI GetPolyFillMode(HDC hdc) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? dc->state.polyFillMode : 0;
}

} // extern "C"
