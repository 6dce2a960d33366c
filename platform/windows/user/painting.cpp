// Update regions, WM_PAINT and the DCs of windows. Every top-level window owns
// a surface; its children draw into their part of it, so a child is painted
// after its parent and again whenever its parent paints over it.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "window_manager.h"

namespace win16::user {
namespace {

bool isEmpty(const RECT &r) {
  return r.right <= r.left || r.bottom <= r.top;
}

RECT unite(const RECT &a, const RECT &b) {
  if (isEmpty(a))
    return b;
  if (isEmpty(b))
    return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

RECT offset(const RECT &r, POINT by) {
  return RECT{s16(r.left + by.x), s16(r.top + by.y), s16(r.right + by.x), s16(r.bottom + by.y)};
}

// The screen itself, for GetDC(0): drawing there is seen by nobody.
std::shared_ptr<Pixmap> &screenSurface() {
  static std::shared_ptr<Pixmap> screen;
  return screen;
}

// Children under a rectangle of their parent's client area are painted over
// by it, so they paint again afterwards.
void invalidateChildrenUnder(Window &w, const RECT &client) {
  for (HWND h : w.children)
    if (Window *c = findWindow(h); c && !isEmpty(intersectRects(c->rect, client)))
      invalidateTree(*c);
}

Window *firstToPaint(Window &w) {
  if (!isShown(w))
    return nullptr;
  if (w.needsFrame || w.needsPaint)
    return &w;
  for (HWND h : w.children)
    if (Window *c = findWindow(h))
      if (Window *found = firstToPaint(*c))
        return found;
  return nullptr;
}

HBRUSH classBrushOrColour(const Window &w, COLORREF &colour) {
  const HBRUSH b = w.cls->wc.hbrBackground;
  // A system colour number plus one stands for that colour's brush.
  if (b >= 1 && b <= COLOR_BTNHIGHLIGHT + 1) {
    colour = GetSysColor(b - 1);
    return 0;
  }
  return b;
}

} // namespace

void fillOnSurface(Pixmap &surface, RECT r, RECT clip, COLORREF colour) {
  r = intersectRects(intersectRects(r, clip),
                     RECT{0, 0, s16(surface.width()), s16(surface.height())});
  if (isEmpty(r))
    return;
  // One pixel set by the pixmap's own rule; the first row grows from it by
  // doubling, and every other row is a copy of the first.
  surface.setPixel(r.left, r.top, colour);
  const size_t bpp = static_cast<size_t>(surface.bytesPerPixel());
  const size_t rowBytes = static_cast<size_t>(r.right - r.left) * bpp;
  uint8_t *first = surface.row(r.top) + r.left * bpp;
  for (size_t done = bpp; done < rowBytes;) {
    const size_t n = std::min(done, rowBytes - done);
    std::memcpy(first + done, first, n);
    done += n;
  }
  for (int y = r.top + 1; y < r.bottom; ++y)
    std::memcpy(surface.row(y) + r.left * bpp, first, rowBytes);
}

void fillClient(Window &w, RECT client, RECT clip, COLORREF colour) {
  Window *top = topLevelOf(&w);
  if (!top || !top->surface)
    return;
  fillOnSurface(*top->surface, offset(client, clientOriginOnSurface(w)), clip, colour);
}

// A window larger than this keeps pixels for this much of itself only, so
// that a strange size cannot take all memory.
constexpr int kMaxSurface = 4096;

void ensureSurface(Window &top) {
  const int cx = std::clamp(top.rect.right - top.rect.left, 1, kMaxSurface);
  const int cy = std::clamp(top.rect.bottom - top.rect.top, 1, kMaxSurface);
  if (!top.surface || top.surface->width() != cx || top.surface->height() != cy) {
    top.surface = std::make_shared<Pixmap>(cx, cy, Pixmap::Format::Rgb24);
    fillOnSurface(*top.surface, RECT{0, 0, s16(cx), s16(cy)}, RECT{0, 0, s16(cx), s16(cy)},
                  GetSysColor(COLOR_WINDOW));
  }
}

void invalidateClient(Window &w, const RECT *rc, bool erase) {
  const RECT client = clientRectOf(w);
  const RECT r = rc ? intersectRects(*rc, client) : client;
  if (isEmpty(r))
    return;
  w.update = unite(w.update, r);
  w.needsPaint = true;
  w.needsErase = w.needsErase || erase;
}

void invalidateTree(Window &w) {
  w.needsFrame = true;
  invalidateClient(w, nullptr, true);
  for (HWND h : w.children)
    if (Window *c = findWindow(h))
      invalidateTree(*c);
}

Window *nextToPaint() {
  std::vector<HWND> tops = topLevelWindows();
  for (HWND h : tops)
    if (Window *w = findWindow(h))
      if (Window *found = firstToPaint(*w))
        return found;
  return nullptr;
}

void paintNow(Window &w) {
  const HWND hwnd = w.hwnd;
  if (w.needsFrame)
    drawFrame(w);
  if (!w.needsPaint)
    return;
  w.beganPaint = false;
  send(w, WM_PAINT, 0, 0);
  if (Window *still = findWindow(hwnd); still && still->needsPaint && !still->beganPaint)
    ValidateRect(hwnd, nullptr);
}

} // namespace win16::user

using namespace win16::user;

namespace {

// GetDC(0). Out of line, so that a window's DC, taken around every
// measurement, needs no stack frame.
[[gnu::noinline]] HDC screenDC() {
  auto &screen = screenSurface();
  const auto &display = win16::displayConfig();
  if (!screen)
    screen = std::make_shared<win16::Pixmap>(display.screenWidth, display.screenHeight,
                                             win16::Pixmap::Format::Rgb24);
  return win16::createSurfaceDC(screen, POINT{0, 0},
                                RECT{0, 0, s16(screen->width()), s16(screen->height())});
}

} // namespace

extern "C" {

void WINAPI InvalidateRect(HWND hwnd, const RECT FAR *lprc, BOOL fErase) {
  if (Window *w = findWindow(hwnd))
    invalidateClient(*w, lprc, fErase != FALSE);
}

void WINAPI ValidateRect(HWND hwnd, const RECT FAR *lprc) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || !w->needsPaint)
    return;
  // Only a bounding rectangle is kept: what is left of it after a partial
  // validation is kept whole unless the validation covers it.
  const RECT covered = lprc ? intersectRects(*lprc, w->update) : w->update;
  if (lprc == nullptr || (covered.left <= w->update.left && covered.top <= w->update.top &&
                          covered.right >= w->update.right && covered.bottom >= w->update.bottom &&
                          !isEmpty(covered))) {
    w->needsPaint = false;
    w->needsErase = false;
    w->update = RECT{0, 0, 0, 0};
  }
}

void WINAPI UpdateWindow(HWND hwnd) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || !isShown(*w))
    return;
  paintNow(*w);
  if ((w = findWindow(hwnd)) == nullptr)
    return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children)
    UpdateWindow(c);
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT lpps) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || lpps == nullptr)
    return 0;
  *lpps = PAINTSTRUCT{};
  w->beganPaint = true;
  if (w->needsFrame)
    drawFrame(*w);
  const RECT update = w->needsPaint ? w->update : RECT{0, 0, 0, 0};
  const bool erase = w->needsPaint && w->needsErase;
  w->needsPaint = false;
  w->needsErase = false;
  w->update = RECT{0, 0, 0, 0};
  invalidateChildrenUnder(*w, update);

  const SurfacePlace &place = placeOnSurface(*w);
  if (place.top == nullptr)
    return 0;
  const RECT clip = intersectRects(place.visible, offset(update, place.origin));
  const HDC hdc = win16::createSurfaceDC(place.top->surface, place.origin, clip);
  if (hdc == 0)
    return 0;
  w->paintDC = hdc;
  w->paintClip = clip;
  lpps->hdc = hdc;
  lpps->rcPaint = update;
  lpps->fErase = TRUE;
  if (erase && (w = findWindow(hwnd)) != nullptr)
    lpps->fErase = send(*w, WM_ERASEBKGND, hdc, 0) == 0 ? TRUE : FALSE;
  else if (!erase)
    lpps->fErase = FALSE;
  return hdc;
}

void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR *lpps) {
  if (Window *w = findWindow(hwnd); w && lpps && w->paintDC == lpps->hdc)
    w->paintDC = 0;
  if (lpps && lpps->hdc)
    win16::destroySurfaceDC(lpps->hdc);
}

HDC WINAPI GetDC(HWND hwnd) {
  if (hwnd == 0)
    return screenDC();
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  const SurfacePlace &place = placeOnSurface(*w);
  if (place.top == nullptr)
    return 0;
  return win16::createSurfaceDC(place.top->surface, place.origin, place.visible);
}

int WINAPI ReleaseDC(HWND, HDC hdc) {
  return win16::destroySurfaceDC(hdc);
}

} // extern "C"

namespace win16::user {

// The class brush, or the system colour the class names, over the client.
LRESULT eraseBackground(Window &w, HDC hdc) {
  COLORREF colour = 0;
  const HBRUSH brush = classBrushOrColour(w, colour);
  RECT client = clientRectOf(w);
  if (brush != 0)
    return FillRect(hdc, &client, brush) ? 1 : 0;
  if (w.cls->wc.hbrBackground == 0)
    return 0;
  fillClient(w, client, hdc == w.paintDC ? w.paintClip : visibleClientOnSurface(w), colour);
  return 1;
}

} // namespace win16::user
