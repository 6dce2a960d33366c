// Where the graphics methods draw: a form, a picture box (a window's client
// area, with AutoRedraw's persistent image) or another device. Graphics
// keeps the drawing state; a target gives it a device context for the time
// of one method and says how big the drawing area is.
#pragma once

#include <functional>

#include "environment.h"
#include "windows.h"

namespace vbhost {

class DrawingTarget {
public:
  virtual ~DrawingTarget() = default;

  // The drawing area in device pixels, and the device's twips per pixel.
  struct Area {
    int16_t cx = 0, cy = 0;
  };
  virtual Area area() const = 0;
  virtual int twipsPerPixel() const = 0;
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
  int twipsPerPixel() const override { return twipsPerPixel_; }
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

} // namespace vbhost
