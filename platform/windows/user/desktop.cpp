// The desktop as tests see it from outside: pictures of windows and a fresh
// start.
#include "desktop.h"

#include <algorithm>

#include "menu_mode.h"
#include "window_manager.h"

namespace win16 {
namespace {

// Pictures are as large as the surface at most: what lies beyond it has no
// pixels.
std::shared_ptr<Pixmap> copyArea(const Pixmap &from, RECT area, int width, int height) {
  width = std::clamp(width, 1, from.width());
  height = std::clamp(height, 1, from.height());
  auto out = std::make_shared<Pixmap>(width, height, Pixmap::Format::Rgb24);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF c = from.pixel(area.left + x, area.top + y);
      out->setPixel(x, y, c == CLR_INVALID ? RGB(0, 0, 0) : c);
    }
  return out;
}

// The client area of a window on its surface, or nothing.
bool clientArea(HWND hwnd, user::Window *&top, RECT &area) {
  user::Window *w = user::findWindow(hwnd);
  top = user::topLevelOf(w);
  if (!w || !top)
    return false;
  user::ensureSurface(*top);
  const POINT o = user::clientOriginOnSurface(*w);
  const RECT c = user::clientRectOf(*w);
  area = RECT{o.x, o.y, static_cast<int16_t>(o.x + c.right), static_cast<int16_t>(o.y + c.bottom)};
  return true;
}

} // namespace

std::shared_ptr<Pixmap> captureClient(HWND hwnd) {
  user::Window *top = nullptr;
  RECT area{};
  if (!clientArea(hwnd, top, area))
    return nullptr;
  return copyArea(*top->surface, area, area.right - area.left, area.bottom - area.top);
}

bool saveClientPng(HWND hwnd, const std::string &path) {
  user::Window *top = nullptr;
  RECT area{};
  if (!clientArea(hwnd, top, area))
    return false;
  return savePng(*top->surface, area, path);
}

std::shared_ptr<Pixmap> captureWithMenus(HWND hwnd) {
  user::Window *top = nullptr;
  RECT area{};
  if (!clientArea(hwnd, top, area))
    return nullptr;
  user::Window *w = user::findWindow(hwnd);
  const int bar = w == top ? user::menuBarHeight(*w) : 0;
  area.top = static_cast<int16_t>(area.top - bar);
  auto out = copyArea(*top->surface, area, area.right - area.left, area.bottom - area.top);
  // The drop-downs lie over the window as the screen shows them.
  POINT origin{0, 0};
  ClientToScreen(hwnd, &origin);
  origin.y = static_cast<int16_t>(origin.y - bar);
  for (HWND d : user::dropDownsOf(hwnd)) {
    std::shared_ptr<Pixmap> drop = captureWindow(d);
    RECT r{};
    GetWindowRect(d, &r);
    for (int y = 0; drop && y < drop->height(); ++y)
      for (int x = 0; x < drop->width(); ++x) {
        const int ox = r.left - origin.x + x, oy = r.top - origin.y + y;
        if (ox >= 0 && oy >= 0 && ox < out->width() && oy < out->height())
          out->setPixel(ox, oy, drop->pixel(x, y));
      }
  }
  return out;
}

bool saveWithMenusPng(HWND hwnd, const std::string &path) {
  std::shared_ptr<Pixmap> p = captureWithMenus(hwnd);
  return p &&
         savePng(*p,
                 RECT{0, 0, static_cast<int16_t>(p->width()), static_cast<int16_t>(p->height())},
                 path);
}

std::shared_ptr<Pixmap> captureWindow(HWND hwnd) {
  user::Window *w = user::findWindow(hwnd);
  user::Window *top = user::topLevelOf(w);
  if (!w || !top)
    return nullptr;
  user::ensureSurface(*top);
  const POINT o = user::windowOriginOnSurface(*w);
  const int cx = w->rect.right - w->rect.left, cy = w->rect.bottom - w->rect.top;
  return copyArea(*top->surface,
                  RECT{o.x, o.y, static_cast<int16_t>(o.x + cx), static_cast<int16_t>(o.y + cy)},
                  cx, cy);
}

bool saveWindowPng(HWND hwnd, const std::string &path) {
  const std::shared_ptr<Pixmap> window = captureWindow(hwnd);
  return window && savePng(*window,
                           RECT{0, 0, static_cast<int16_t>(window->width()),
                                static_cast<int16_t>(window->height())},
                           path);
}

void resetDesktop() {
  for (int round = 0; round < 8; ++round) {
    const std::vector<HWND> tops = user::topLevelWindows();
    if (tops.empty())
      break;
    for (HWND h : tops)
      DestroyWindow(h);
  }
  user::resetTimers();
  user::resetQueue();
  user::resetInput();
  user::forgetApplicationClasses();
}

} // namespace win16
