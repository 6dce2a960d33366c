#include "graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <strings.h>

#include "error_messages.h"
#include "property_values.h"

namespace vbhost {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Twips in one unit of each ScaleMode from 1 (twips) to 7 (centimetres),
// across and down; 3, pixels, depends on the display.
struct Unit {
  double across, down;
};
constexpr Unit kUnits[] = {{1, 1},
                           {1, 1},
                           {20, 20},
                           {0, 0},
                           {120, 240},
                           {1440, 1440},
                           {1440 / 25.4, 1440 / 25.4},
                           {1440 / 2.54, 1440 / 2.54}};

int16_t clampPixel(double v) {
  if (!(v == v)) // not a number
    return 0;
  return static_cast<int16_t>(std::clamp(std::lround(std::clamp(v, -1e9, 1e9)), -32768L, 32767L));
}

// A colour as a Long gives it: a system colour's top bit makes it negative.
bool validColour(double &value) {
  if (value < 0)
    value += 4294967296.0;
  if (value < 0 || value > 0xFFFFFFFFu)
    return false;
  const auto c = static_cast<COLORREF>(value);
  return (c & 0xFF000000UL) == 0 || ((c & 0xFF000000UL) == 0x80000000UL && (c & 0xFFFFFF) <= 24);
}

// An Integer property: 6 beyond the type, 380 outside the values it takes.
Status integerIn(double value, int lowest, int highest, int &out) {
  if (value < -32768.5 || value >= 32767.5)
    return errorStatus(err::Overflow);
  const int v = static_cast<int>(std::lround(value));
  if (v < lowest || v > highest)
    return errorStatus(err::InvalidValue);
  out = v;
  return {};
}

bool named(const std::string &a, const char *b) {
  return strcasecmp(a.c_str(), b) == 0;
}

constexpr const char *kProperties[] = {"DrawWidth",   "DrawStyle",  "DrawMode",       "FillStyle",
                                       "FillColor",   "ForeColor",  "CurrentX",       "CurrentY",
                                       "ScaleMode",   "ScaleLeft",  "ScaleTop",       "ScaleWidth",
                                       "ScaleHeight", "AutoRedraw", "FontTransparent"};

} // namespace

Graphics::Graphics(DrawingTarget &target, COLORREF backColor)
    : target_(target), backColor_(backColor) {
  resetScale(1);
}

Graphics::~Graphics() = default;

const std::vector<const char *> &Graphics::names() {
  static const std::vector<const char *> all(std::begin(kProperties), std::end(kProperties));
  return all;
}

bool Graphics::has(const std::string &property) {
  return std::any_of(std::begin(kProperties), std::end(kProperties),
                     [&](const char *p) { return named(property, p); });
}

double Graphics::get(const std::string &p) const {
  if (named(p, "DrawWidth"))
    return drawWidth_;
  if (named(p, "DrawStyle"))
    return drawStyle_;
  if (named(p, "DrawMode"))
    return drawMode_;
  if (named(p, "FillStyle"))
    return fillStyle_;
  if (named(p, "FillColor"))
    return fillColor_;
  if (named(p, "ForeColor"))
    return foreColor_;
  if (named(p, "CurrentX"))
    return currentX_;
  if (named(p, "CurrentY"))
    return currentY_;
  if (named(p, "ScaleMode"))
    return scaleMode_;
  if (named(p, "ScaleLeft"))
    return scale_.left;
  if (named(p, "ScaleTop"))
    return scale_.top;
  if (named(p, "ScaleWidth"))
    return scale_.width;
  if (named(p, "ScaleHeight"))
    return scale_.height;
  if (named(p, "FontTransparent"))
    return fontTransparent_ ? -1 : 0;
  return target_.persistent() ? -1 : 0;
}

Status Graphics::set(const std::string &p, double value) {
  const auto colour = [&](COLORREF &field) -> Status {
    if (!validColour(value))
      return errorStatus(err::InvalidValue);
    field = static_cast<COLORREF>(value);
    return {};
  };
  const auto size = [&](double &field) -> Status {
    if (value == 0)
      return errorStatus(err::InvalidValue);
    field = value;
    scaleMode_ = 0;
    return {};
  };
  if (named(p, "DrawWidth"))
    return integerIn(value, 1, 32767, drawWidth_);
  if (named(p, "DrawStyle"))
    return integerIn(value, 0, 6, drawStyle_);
  if (named(p, "DrawMode"))
    return integerIn(value, R2_BLACK, R2_WHITE, drawMode_);
  if (named(p, "FillStyle"))
    return integerIn(value, 0, 7, fillStyle_);
  if (named(p, "FillColor"))
    return colour(fillColor_);
  if (named(p, "ForeColor"))
    return colour(foreColor_);
  if (named(p, "CurrentX"))
    return currentX_ = value, Status{};
  if (named(p, "CurrentY"))
    return currentY_ = value, Status{};
  if (named(p, "ScaleMode")) {
    int mode = 0;
    if (Status s = integerIn(value, 0, 7, mode); !s)
      return s;
    if (mode != 0)
      resetScale(mode);
    scaleMode_ = mode;
    return {};
  }
  if (named(p, "ScaleLeft"))
    return scale_.left = value, scaleMode_ = 0, Status{};
  if (named(p, "ScaleTop"))
    return scale_.top = value, scaleMode_ = 0, Status{};
  if (named(p, "ScaleWidth"))
    return size(scale_.width);
  if (named(p, "ScaleHeight"))
    return size(scale_.height);
  if (named(p, "FontTransparent"))
    return fontTransparent_ = value != 0, Status{};
  // AutoRedraw: the persistent image starts cleared.
  const bool was = target_.persistent();
  if (Status s = target_.setPersistent(value != 0); !s)
    return s;
  if (!was && target_.persistent())
    cls();
  return {};
}

// ------------------------------------------------------------ the scale

void Graphics::resetScale(int mode) {
  const DrawingTarget::Area area = target_.area();
  const double twips = target_.twipsPerPixel();
  const Unit unit = mode == 3 ? Unit{twips, twips} : kUnits[mode];
  scale_ = Scale{0, 0, area.cx * twips / unit.across, area.cy * twips / unit.down};
  scaleMode_ = mode;
}

double Graphics::pixelsPerUnitX() const {
  return target_.area().cx / scale_.width;
}

double Graphics::pixelsPerUnitY() const {
  return target_.area().cy / scale_.height;
}

int Graphics::deviceX(double x) const {
  return clampPixel((x - scale_.left) * pixelsPerUnitX());
}

int Graphics::deviceY(double y) const {
  return clampPixel((y - scale_.top) * pixelsPerUnitY());
}

Status Graphics::scale(std::optional<Point> first, std::optional<Point> second) {
  if (!first || !second) {
    resetScale(1);
    return {};
  }
  if (first->x == second->x || first->y == second->y)
    return errorStatus(err::InvalidValue);
  scale_ = Scale{first->x, first->y, second->x - first->x, second->y - first->y};
  scaleMode_ = 0;
  return {};
}

void Graphics::resized() {
  if (scaleMode_ != 0)
    resetScale(scaleMode_);
}

// ------------------------------------------------------------ where drawing goes

HDC Graphics::beginDraw() {
  HDC dc = target_.beginDraw();
  if (dc) {
    SetROP2(dc, drawMode_);
    SetBkMode(dc, TRANSPARENT);
  }
  return dc;
}

void Graphics::endDraw(HDC dc) {
  if (!dc)
    return;
  SetROP2(dc, R2_COPYPEN);
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  target_.endDraw(dc, true);
}

// A wide pen draws solid whatever its style, as the system's do.
HPEN Graphics::makePen(COLORREF color) const {
  return CreatePen(drawWidth_ > 1 && drawStyle_ != PS_NULL && drawStyle_ != PS_INSIDEFRAME
                       ? PS_SOLID
                       : drawStyle_,
                   drawWidth_, colorOf(color));
}

// FillStyle 0 fills with FillColor, 2 to 7 hatch the inside in it (the gaps
// show what is beneath), 1 leaves the inside as it is.
HBRUSH Graphics::makeFill() const {
  if (fillStyle_ == 0)
    return CreateSolidBrush(colorOf(fillColor_));
  if (const int hatch = hatchOfFillStyle(fillStyle_); hatch >= 0)
    return CreateHatchBrush(hatch, colorOf(fillColor_));
  return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// ------------------------------------------------------------ the methods

void Graphics::cls() {
  const DrawingTarget::Area area = target_.area();
  const RECT all{0, 0, area.cx, area.cy};
  HDC dc = target_.beginDraw();
  if (dc) {
    HBRUSH back = CreateSolidBrush(colorOf(backColor_));
    FillRect(dc, &all, back);
    DeleteObject(back);
    target_.drawBackground(dc);
    target_.endDraw(dc, true);
  }
  currentX_ = currentY_ = 0;
}

Status Graphics::pset(Point p, std::optional<COLORREF> color) {
  if (p.step)
    p.x += currentX_, p.y += currentY_;
  HDC dc = beginDraw();
  if (dc) {
    HPEN pen = makePen(color.value_or(foreColor_));
    SelectObject(dc, pen);
    // One pixel, or a round dot as wide as the pen.
    const int x = deviceX(p.x), y = deviceY(p.y);
    MoveTo(dc, x, y);
    LineTo(dc, drawWidth_ > 1 ? x : x + 1, y);
    endDraw(dc);
    DeleteObject(pen);
  }
  currentX_ = p.x, currentY_ = p.y;
  return {};
}

Status Graphics::line(std::optional<Point> from, Point to, std::optional<COLORREF> color, bool box,
                      bool fill) {
  Point a{currentX_, currentY_};
  if (from)
    a = from->step ? Point{currentX_ + from->x, currentY_ + from->y} : *from;
  const Point b = to.step ? Point{a.x + to.x, a.y + to.y} : to;
  const COLORREF c = color.value_or(foreColor_);
  HDC dc = beginDraw();
  if (dc) {
    HPEN pen = makePen(c);
    HBRUSH brush = fill ? CreateSolidBrush(colorOf(c)) : box ? makeFill() : 0;
    SelectObject(dc, pen);
    const int x1 = deviceX(a.x), y1 = deviceY(a.y), x2 = deviceX(b.x), y2 = deviceY(b.y);
    if (box) {
      // The box covers both corners.
      SelectObject(dc, brush);
      Rectangle(dc, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    } else {
      MoveTo(dc, x1, y1);
      LineTo(dc, x2, y2);
    }
    endDraw(dc);
    DeleteObject(pen);
    if (brush)
      DeleteObject(brush);
  }
  currentX_ = b.x, currentY_ = b.y;
  return {};
}

Status Graphics::circle(Point centre, double radius, std::optional<COLORREF> color,
                        std::optional<double> start, std::optional<double> end,
                        std::optional<double> aspect) {
  if (centre.step)
    centre.x += currentX_, centre.y += currentY_;
  const double from = start.value_or(0), to = end.value_or(kTurn);
  if (radius < 0 || std::abs(from) > kTurn + 1e-9 || std::abs(to) > kTurn + 1e-9)
    return errorStatus(err::InvalidCall);
  const double ratio = aspect.value_or(1.0);
  if (!(ratio > 0))
    return errorStatus(err::InvalidCall);
  // The radius is across for a flat ellipse, down for a tall one.
  const double r = std::min(std::abs(radius * pixelsPerUnitX()), 32767.0);
  const double rx = ratio > 1 ? r / ratio : r, ry = ratio > 1 ? r : r * ratio;
  const int cx = deviceX(centre.x), cy = deviceY(centre.y);
  // Where an angle meets the ellipse, and a point far along it that gives
  // the radial to the system's arcs without rounding it off.
  const auto at = [&](double angle, double reach) {
    return POINT{clampPixel(cx + reach * rx * std::cos(std::abs(angle))),
                 clampPixel(cy - reach * ry * std::sin(std::abs(angle)))};
  };
  const double far = 10000 / std::max({rx, ry, 1.0});
  const int left = clampPixel(cx - rx), top = clampPixel(cy - ry);
  const int right = clampPixel(cx + rx + 1), bottom = clampPixel(cy + ry + 1);
  HDC dc = beginDraw();
  if (dc) {
    HPEN pen = makePen(color.value_or(foreColor_));
    HBRUSH brush = makeFill();
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    const bool whole = !start && !end;
    const POINT s = at(from, far), e = at(to, far);
    if (whole)
      Ellipse(dc, left, top, right, bottom);
    else if (from < 0 && to < 0)
      Pie(dc, left, top, right, bottom, s.x, s.y, e.x, e.y);
    else {
      Arc(dc, left, top, right, bottom, s.x, s.y, e.x, e.y);
      // A negative angle draws the radius to that end.
      for (double angle : {from, to})
        if (angle < 0) {
          const POINT p = at(angle, 1);
          MoveTo(dc, cx, cy);
          LineTo(dc, p.x, p.y);
        }
    }
    endDraw(dc);
    DeleteObject(pen);
    DeleteObject(brush);
  }
  currentX_ = centre.x, currentY_ = centre.y;
  return {};
}

long Graphics::point(double x, double y) const {
  HDC dc = target_.beginDraw();
  if (!dc)
    return -1;
  const COLORREF c = GetPixel(dc, deviceX(x), deviceY(y));
  target_.endDraw(dc, false);
  return c == CLR_INVALID ? -1 : static_cast<long>(c);
}

} // namespace vbhost
