#include "ellipse_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace win16::gdi {
namespace {

using Wide = __int128;
constexpr double kTurn = 2 * std::numbers::pi;

double normalised(double angle) {
  const double a = std::fmod(angle, kTurn);
  return a < 0 ? a + kTurn : a;
}

} // namespace

EllipseBox::EllipseBox(int left, int top, int right, int bottom)
    : left_(left), top_(top), width_(right - left), height_(bottom - top) {}

// In doubled coordinates the pixel centres are integral and the half axes
// are the box's width and height.
bool EllipseBox::contains(int x, int y) const {
  const Wide dx = 2 * Wide{x} + 1 - (2 * Wide{left_} + width_);
  const Wide dy = 2 * Wide{y} + 1 - (2 * Wide{top_} + height_);
  const Wide a2 = Wide{width_} * width_, b2 = Wide{height_} * height_;
  return dx * dx * b2 + dy * dy * a2 <= a2 * b2;
}

Span EllipseBox::row(int y) const {
  if (empty() || !contains(left_ + width_ / 2, y))
    return Span{y, 0, 0};
  const double dy = 2.0 * y + 1 - (2.0 * top_ + height_);
  const double half = width_ * std::sqrt(std::max(0.0, 1 - dy * dy / (double(height_) * height_)));
  // The right end from the closed form, then made exact by the test itself.
  int right = static_cast<int>(std::floor((2.0 * left_ + width_ - 1 + half) / 2));
  right = std::min(right, left_ + width_ - 1);
  while (right + 1 < left_ + width_ && contains(right + 1, y))
    ++right;
  while (right >= left_ && !contains(right, y))
    --right;
  const int left = 2 * left_ + width_ - 1 - right;
  return Span{y, left, right + 1};
}

double EllipseBox::angleOf(double x, double y) const {
  return std::atan2(-(2 * y - (2.0 * top_ + height_)), 2 * x - (2.0 * left_ + width_));
}

POINT EllipseBox::boundaryToward(int x, int y) const {
  const double ex = 2.0 * x - (2.0 * left_ + width_), ey = 2.0 * y - (2.0 * top_ + height_);
  const double nx = ex / width_, ny = ey / height_;
  const double len = std::sqrt(nx * nx + ny * ny);
  const double t = len > 0 ? 1 / len : 0;
  const double px = (2.0 * left_ + width_ + t * ex - 1) / 2,
               py = (2.0 * top_ + height_ + t * ey - 1) / 2;
  return POINT{static_cast<int16_t>(std::lround(std::clamp(px, -32768.0, 32767.0))),
               static_cast<int16_t>(std::lround(std::clamp(py, -32768.0, 32767.0)))};
}

POINT EllipseBox::centre() const {
  return POINT{static_cast<int16_t>(left_ + width_ / 2), static_cast<int16_t>(top_ + height_ / 2)};
}

Sweep::Sweep(double from, double to) : from_(normalised(from)), span_(normalised(to - from)) {
  if (span_ == 0)
    span_ = kTurn;
}

// A pixel whose centre lies on a radial belongs to the sweep: the radials
// come from integer points, a fraction of a pixel off the centres.
bool Sweep::contains(double angle) const {
  constexpr double kSlack = 1e-3;
  return normalised(angle - from_ + kSlack) <= span_ + 2 * kSlack;
}

double Sweep::middle() const {
  return from_ + span_ / 2;
}

} // namespace win16::gdi
