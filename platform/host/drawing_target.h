// Where the graphics methods draw: a form, a picture box (a window's client
// area, with AutoRedraw's persistent image) or another device. Graphics
// keeps the drawing state; a target gives it a device context for the time
// of one method and says how big the drawing area is.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "environment.h"
#include "windows.h"

namespace win16 {
class Pixmap;
}

namespace vbhost {

class DrawingTarget {
public:
  virtual ~DrawingTarget() = default;

  // The drawing area in device pixels, and the device's twips per pixel.
  struct Area {
    int16_t cx = 0, cy = 0;
  };
  virtual Area area() const = 0;
  virtual double twipsPerPixel() const = 0;
  // A device context to draw on (0 when none can be had), and its end:
  // drawn says whether anything changed there that the target must show.
  virtual HDC beginDraw() = 0;
  virtual void endDraw(HDC dc, bool drawn) = 0;
  // AutoRedraw: drawing goes on a persistent image the target shows from.
  virtual bool persistent() const = 0;
  virtual Status setPersistent(bool on) = 0;
  // What Cls leaves under the back colour (a picture box's Picture).
  virtual void drawBackground(HDC dc) { (void)dc; }
};

// A window's client area; with AutoRedraw, a bitmap of its size that the
// window's paint copies from.
class WindowTarget final : public DrawingTarget {
public:
  WindowTarget(HWND hwnd, int twipsPerPixel) : hwnd_(hwnd), twipsPerPixel_(twipsPerPixel) {}
  ~WindowTarget() override;
  WindowTarget(const WindowTarget &) = delete;
  WindowTarget &operator=(const WindowTarget &) = delete;

  Area area() const override;
  double twipsPerPixel() const override { return twipsPerPixel_; }
  HDC beginDraw() override;
  void endDraw(HDC dc, bool drawn) override;
  bool persistent() const override { return imageDC_ != 0; }
  Status setPersistent(bool on) override;
  void drawBackground(HDC dc) override {
    if (background_)
      background_(dc);
  }
  void setBackground(std::function<void(HDC)> draw) { background_ = std::move(draw); }

  // The window's paint: the persistent image, when there is one; false
  // when there is none.
  bool paint(HDC dc) const;
  // The persistent image (the Image property), or 0 without AutoRedraw.
  HBITMAP image() const { return image_; }
  // The hDC property: the persistent image's device context with
  // AutoRedraw, else one of the window's own, kept while the window lives.
  HDC hdc();
  // The window changed size: a persistent image grows to cover it.
  void resized();

private:
  void dropImage();
  void releaseWindowDC();

  HWND hwnd_;
  int twipsPerPixel_;
  HDC imageDC_ = 0;
  HBITMAP image_ = 0;
  HGDIOBJ imageOld_ = 0;
  HDC windowDC_ = 0; // the hDC property's, without AutoRedraw
  std::function<void(HDC)> background_;
};

// A page of the printer: a white sheet of its size in pixels at its
// resolution, drawn on until it is taken (NewPage, EndDoc) and then white
// again. Its pixels are made when it is first drawn on.
class PageTarget final : public DrawingTarget {
public:
  PageTarget(int16_t width, int16_t height, int dotsPerInch)
      : width_(width), height_(height), dotsPerInch_(dotsPerInch) {}
  Area area() const override { return Area{width_, height_}; }
  double twipsPerPixel() const override { return 1440.0 / dotsPerInch_; }
  HDC beginDraw() override;
  void endDraw(HDC dc, bool drawn) override;
  bool persistent() const override { return true; }
  Status setPersistent(bool) override { return {}; }

  // Whether anything was drawn since the page was last taken.
  bool drawn() const { return drawn_; }
  // Writes the page as a PNG file (false when it cannot), then whitens it.
  bool save(const std::string &path);
  // An image of another resolution at its own size on paper, from the top
  // left, each dot taking the colour of the image's pixel beneath it.
  void paintImage(const win16::Pixmap &image, int imageDotsPerInch);
  void clear();

private:
  void makePixels();

  int16_t width_, height_;
  int dotsPerInch_;
  bool drawn_ = false;
  std::shared_ptr<win16::Pixmap> pixels_;
};

} // namespace vbhost
