/*
 * Draws the drag's image straight onto a window and takes it off again. The outline is inverted
 * pixels, so inverting it a second time at the same place removes it; the icon hides what is under
 * it, so those pixels are first copied to a bitmap and later copied back. Both rely on at_,
 * window_ and the choice between icon and outline staying as they were from show to hide.
 */
#include "drag_image.h"

namespace vbhost {

void DragImage::invertOutline(HDC dc) const {
  const int w = width_, h = height_, t = Thickness;
  // No room for a hollow middle: with t = 2, anything up to 4 pixels wide or high is inverted
  // whole.
  if (w <= 2 * t || h <= 2 * t) {
    PatBlt(dc, at_.x, at_.y, w, h, DSTINVERT);
    return;
  }
  PatBlt(dc, at_.x, at_.y, w, t, DSTINVERT);
  PatBlt(dc, at_.x, at_.y + h - t, w, t, DSTINVERT);
  // The sides leave out the corners, which a second inversion would turn back: at h = 10 they are
  // 6 high.
  PatBlt(dc, at_.x, at_.y + t, t, h - 2 * t, DSTINVERT);
  PatBlt(dc, at_.x + w - t, at_.y + t, t, h - 2 * t, DSTINVERT);
}

void DragImage::show(HWND window, POINT pointer) {
  hide();
  POINT client = pointer;
  ScreenToClient(window, &client);
  const HDC dc = GetDC(window);
  if (!dc)
    return;
  window_ = window;
  if (icon_) {
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    at_ = POINT{static_cast<int16_t>(client.x - cx / 2), static_cast<int16_t>(client.y - cy / 2)};
    saveDC_ = CreateCompatibleDC(dc);
    saved_ = saveDC_ ? CreateCompatibleBitmap(dc, cx, cy) : 0;
    if (saved_) {
      savedOld_ = SelectObject(saveDC_, saved_);
      BitBlt(saveDC_, 0, 0, cx, cy, dc, at_.x, at_.y, SRCCOPY);
      DrawIcon(dc, at_.x, at_.y, icon_);
    }
  } else {
    at_ = POINT{static_cast<int16_t>(client.x + grab_.x), static_cast<int16_t>(client.y + grab_.y)};
    invertOutline(dc);
  }
  ReleaseDC(window, dc);
}

void DragImage::hide() {
  if (!window_)
    return;
  // A window destroyed meanwhile has nothing to restore, but the bitmap and its DC below must
  // still be freed.
  if (const HDC dc = IsWindow(window_) ? GetDC(window_) : 0) {
    if (saved_)
      BitBlt(dc, at_.x, at_.y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), saveDC_, 0,
             0, SRCCOPY);
    else if (!icon_)
      invertOutline(dc);
    ReleaseDC(window_, dc);
  }
  if (saveDC_) {
    // GDI does not delete a bitmap while it is selected into a DC.
    if (savedOld_)
      SelectObject(saveDC_, savedOld_);
    DeleteDC(saveDC_);
  }
  if (saved_)
    DeleteObject(saved_);
  saveDC_ = 0;
  saved_ = 0;
  savedOld_ = 0;
  window_ = 0;
}

} // namespace vbhost
