#include <algorithm>

#include "drawing_target.h"
#include "error_messages.h"

namespace vbhost {

WindowTarget::~WindowTarget() {
  dropImage();
  releaseWindowDC();
}

DrawingTarget::Area WindowTarget::area() const {
  RECT client{};
  GetClientRect(hwnd_, &client);
  return Area{client.right, client.bottom};
}

HDC WindowTarget::beginDraw() {
  return imageDC_ ? imageDC_ : GetDC(hwnd_);
}

void WindowTarget::endDraw(HDC dc, bool drawn) {
  if (!dc)
    return;
  if (dc != imageDC_)
    ReleaseDC(hwnd_, dc);
  else if (drawn)
    InvalidateRect(hwnd_, nullptr, FALSE);
}

// The image starts as a copy of nothing: the caller clears it.
Status WindowTarget::setPersistent(bool on) {
  if (!on) {
    dropImage();
    return {};
  }
  if (imageDC_)
    return {};
  const Area size = area();
  imageDC_ = CreateCompatibleDC(0);
  image_ = CreateBitmap(std::max<int>(size.cx, 1), std::max<int>(size.cy, 1), 1, 24, nullptr);
  if (!imageDC_ || !image_) {
    dropImage();
    return errorStatus(err::CantCreateImage);
  }
  imageOld_ = SelectObject(imageDC_, image_);
  releaseWindowDC();
  return {};
}

void WindowTarget::dropImage() {
  if (imageDC_) {
    SelectObject(imageDC_, imageOld_);
    DeleteDC(imageDC_);
  }
  if (image_)
    DeleteObject(image_);
  imageDC_ = 0;
  image_ = 0;
  imageOld_ = 0;
}

void WindowTarget::releaseWindowDC() {
  if (windowDC_ && IsWindow(hwnd_))
    ReleaseDC(hwnd_, windowDC_);
  windowDC_ = 0;
}

bool WindowTarget::paint(HDC dc) const {
  if (!imageDC_)
    return false;
  BITMAP bm{};
  GetObject(image_, sizeof bm, &bm);
  BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, imageDC_, 0, 0, SRCCOPY);
  return true;
}

HDC WindowTarget::hdc() {
  if (imageDC_)
    return imageDC_;
  if (!windowDC_)
    windowDC_ = GetDC(hwnd_);
  return windowDC_;
}

// What was drawn stays where it was; the new part is the image's blank.
void WindowTarget::resized() {
  if (!imageDC_)
    return;
  const Area size = area();
  BITMAP bm{};
  GetObject(image_, sizeof bm, &bm);
  if (size.cx <= bm.bmWidth && size.cy <= bm.bmHeight)
    return;
  HBITMAP larger = CreateBitmap(std::max<int>(size.cx, bm.bmWidth),
                                std::max<int>(size.cy, bm.bmHeight), 1, 24, nullptr);
  if (!larger)
    return;
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, larger);
  BitBlt(dc, 0, 0, bm.bmWidth, bm.bmHeight, imageDC_, 0, 0, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  SelectObject(imageDC_, larger);
  DeleteObject(image_);
  image_ = larger;
}

} // namespace vbhost
