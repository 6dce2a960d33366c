#include <algorithm>

#include "drawing_target.h"
#include "surface.h"

namespace vbhost {

void PageTarget::makePixels() {
  if (pixels_)
    return;
  pixels_ = std::make_shared<win16::Pixmap>(width_, height_, win16::Pixmap::Format::Rgb24);
  clear();
}

HDC PageTarget::beginDraw() {
  makePixels();
  return win16::createSurfaceDC(pixels_, POINT{0, 0}, RECT{0, 0, width_, height_});
}

void PageTarget::endDraw(HDC dc, bool drawn) {
  if (!dc)
    return;
  drawn_ = drawn_ || drawn;
  win16::destroySurfaceDC(dc);
}

void PageTarget::clear() {
  drawn_ = false;
  if (!pixels_)
    return;
  for (int y = 0; y < height_; ++y) {
    uint8_t *row = pixels_->row(y);
    std::fill(row, row + static_cast<size_t>(width_) * 3, uint8_t{0xFF});
  }
}

bool PageTarget::save(const std::string &path) {
  makePixels();
  const bool written = win16::savePng(*pixels_, RECT{0, 0, width_, height_}, path);
  clear();
  return written;
}

void PageTarget::paintImage(const win16::Pixmap &image, int imageDotsPerInch) {
  makePixels();
  const int across = std::min<int>(width_, image.width() * dotsPerInch_ / imageDotsPerInch);
  const int down = std::min<int>(height_, image.height() * dotsPerInch_ / imageDotsPerInch);
  for (int y = 0; y < down; ++y)
    for (int x = 0; x < across; ++x)
      pixels_->setPixel(
          x, y,
          image.pixel(x * imageDotsPerInch / dotsPerInch_, y * imageDotsPerInch / dotsPerInch_));
  drawn_ = drawn_ || (across > 0 && down > 0);
}

} // namespace vbhost
