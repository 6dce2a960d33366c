// What follows the pointer during a drag, drawn on the form's window over its
// controls: the drag icon with its middle at the pointer, or the outline of
// the control dragged, inverted. Shown and hidden in pairs; while shown, the
// pixels under it are the host's and nothing else may paint there.
#pragma once

#include "windows.h"

namespace vbhost {

class DragImage {
public:
  DragImage() = default;
  ~DragImage() { hide(); }
  DragImage(const DragImage &) = delete;
  DragImage &operator=(const DragImage &) = delete;

  // The outline: a rectangle of the given size whose top-left lies at grab
  // from the pointer. The icon, when given, is drawn instead.
  void setOutline(int width, int height, POINT grab) {
    width_ = width;
    height_ = height;
    grab_ = grab;
  }
  void setIcon(HICON icon) { icon_ = icon; }

  // Draws it at a pointer position (screen coordinates) on the window.
  void show(HWND window, POINT pointer);
  void hide(); // restores what was under it; nothing when not shown
  bool shown() const { return window_ != 0; }

  // The outline's thickness in pixels.
  static constexpr int Thickness = 2;

private:
  void invertOutline(HDC dc) const;

  int width_ = 0, height_ = 0;
  POINT grab_{0, 0};
  HICON icon_ = 0;
  HWND window_ = 0; // where it is shown, 0 when hidden
  POINT at_{0, 0};  // its top-left in the window's client coordinates
  HDC saveDC_ = 0;  // the pixels under the icon
  HBITMAP saved_ = 0;
  HGDIOBJ savedOld_ = 0;
};

} // namespace vbhost
