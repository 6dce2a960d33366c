#include <png.h>

#include <cstdio>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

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

struct PngJob {
  const Pixmap &pixmap;
  int left, top, right, bottom;
  FILE *file;
};

// Everything that runs under libpng's error jump lives here, with nothing but
// the job kept across the jump.
bool writePng(png_structp png, png_infop info, const PngJob &job) {
  if (setjmp(png_jmpbuf(png)) != 0)
    return false;
  png_init_io(png, job.file);
  png_set_IHDR(png, info, job.right - job.left, job.bottom - job.top, 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> line(static_cast<size_t>(job.right - job.left) * 3);
  for (int y = job.top; y < job.bottom; ++y) {
    for (int x = job.left; x < job.right; ++x) {
      const COLORREF c = job.pixmap.pixel(x, y);
      uint8_t *p = &line[static_cast<size_t>(x - job.left) * 3];
      p[0] = GetRValue(c);
      p[1] = GetGValue(c);
      p[2] = GetBValue(c);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  return true;
}

bool writePngFile(const Pixmap &pixmap, int left, int top, int right, int bottom,
                  const std::string &path) {
  std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = info && writePng(png, info, PngJob{pixmap, left, top, right, bottom, file.get()});
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // The last buffer reaches the file only here: a full disk shows at the
  // flush or the close, not while the rows are written.
  ok = std::fflush(file.get()) == 0 && !std::ferror(file.get()) && ok;
  return std::fclose(file.release()) == 0 && ok;
}

} // namespace

bool savePng(const Pixmap &pixmap, RECT area, const std::string &path) {
  const int left = area.left < 0 ? 0 : area.left;
  const int top = area.top < 0 ? 0 : area.top;
  const int right = area.right > pixmap.width() ? pixmap.width() : area.right;
  const int bottom = area.bottom > pixmap.height() ? pixmap.height() : area.bottom;
  if (right <= left || bottom <= top)
    return false;
  // A regular file is written beside its place and moved there whole, so that
  // a write that fails leaves no file (and an earlier one as it was); a device
  // or a pipe is written as it stands.
  struct stat info {};
  const bool inPlace = stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
  const std::string written = inPlace ? path : path + ".part" + std::to_string(getpid());
  if (!writePngFile(pixmap, left, top, right, bottom, written)) {
    if (!inPlace)
      unlink(written.c_str());
    return false;
  }
  if (inPlace || std::rename(written.c_str(), path.c_str()) == 0)
    return true;
  unlink(written.c_str());
  return false;
}

} // namespace win16
