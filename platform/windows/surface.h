// What USER and GDI share behind the door: pixel storage, the display's
// settings, and device contexts that draw into a window's surface.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "windows.h"

namespace win16 {

// Pixels with an explicit format: 1 bit (0 black, 1 white) or 24-bit colour.
class Pixmap {
public:
  enum class Format { Mono1, Rgb24 };

  Pixmap(int width, int height, Format format); // sizes below 1 become 1
  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }

  // Colour of a pixel as a COLORREF; mono pixels read RGB(0,0,0) or
  // RGB(255,255,255). Out of range reads CLR_INVALID.
  COLORREF pixel(int x, int y) const;
  // Mono pixmaps store white for RGB(255,255,255) and black for every other
  // colour. Out of range is ignored.
  void setPixel(int x, int y, COLORREF c);
  // Raw access for fast paths: mono rows are one byte per pixel (0 or 1),
  // colour rows three bytes per pixel in R, G, B order.
  uint8_t *row(int y);
  const uint8_t *row(int y) const;
  int bytesPerPixel() const { return format_ == Format::Mono1 ? 1 : 3; }

private:
  int width_;
  int height_;
  Format format_;
  std::vector<uint8_t> data_;
};

// The display the platform gives: 96 logical pixels per inch (120 on request).
struct DisplayConfig {
  int logPixels = 96;
  int screenWidth = 1024;
  int screenHeight = 768;
};
DisplayConfig &displayConfig();

// A device context drawing into part of a window's surface: origin is where
// the window's client (0, 0) lies on the surface, clip the visible part of the
// client area in surface coordinates. Counted as a DeviceContext.
HDC createSurfaceDC(const std::shared_ptr<Pixmap> &surface, const POINT &origin, const RECT &clip);
// Ends such a DC: 1, or 0 for a handle that is not one (ReleaseDC's answer).
int destroySurfaceDC(HDC hdc);

// Writes a rectangle of a pixmap as a 24-bit PNG.
bool savePng(const Pixmap &pixmap, RECT area, const std::string &path);

} // namespace win16
