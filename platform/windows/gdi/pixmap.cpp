#include <png.h>

#include <cstdio>
#include <memory>

#include "surface.h"

namespace win16 {

Pixmap::Pixmap(int width, int height, Format format)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), format_(format),
      data_(static_cast<size_t>(width_) * height_ * bytesPerPixel(), 0) {}

COLORREF Pixmap::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return CLR_INVALID;
  const uint8_t *p = row(y) + x * bytesPerPixel();
  if (format_ == Format::Mono1)
    return *p ? RGB(255, 255, 255) : RGB(0, 0, 0);
  return RGB(p[0], p[1], p[2]);
}

void Pixmap::setPixel(int x, int y, COLORREF c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    return;
  uint8_t *p = row(y) + x * bytesPerPixel();
  if (format_ == Format::Mono1) {
    *p = (c & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
  } else {
    p[0] = GetRValue(c);
    p[1] = GetGValue(c);
    p[2] = GetBValue(c);
  }
}

uint8_t *Pixmap::row(int y) {
  return data_.data() + static_cast<size_t>(y) * width_ * bytesPerPixel();
}
const uint8_t *Pixmap::row(int y) const {
  return data_.data() + static_cast<size_t>(y) * width_ * bytesPerPixel();
}

DisplayConfig &displayConfig() {
  static DisplayConfig config;
  return config;
}

namespace {
struct FileCloser {
  void operator()(FILE *f) const { std::fclose(f); }
};
} // namespace

bool savePng(const Pixmap &pixmap, RECT area, const std::string &path) {
  const int left = area.left < 0 ? 0 : area.left;
  const int top = area.top < 0 ? 0 : area.top;
  const int right = area.right > pixmap.width() ? pixmap.width() : area.right;
  const int bottom = area.bottom > pixmap.height() ? pixmap.height() : area.bottom;
  if (right <= left || bottom <= top)
    return false;
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<uint8_t> line(static_cast<size_t>(right - left) * 3);
  volatile bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file.get());
    png_set_IHDR(png, info, right - left, bottom - top, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        const COLORREF c = pixmap.pixel(x, y);
        uint8_t *p = &line[static_cast<size_t>(x - left) * 3];
        p[0] = GetRValue(c);
        p[1] = GetGValue(c);
        p[2] = GetBValue(c);
      }
      png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

} // namespace win16
