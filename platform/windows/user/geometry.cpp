// Where windows are: frames, client areas, screen and surface coordinates,
// moving, showing and hiding.
#include <algorithm>

#include "window_manager.h"

namespace win16::user {
namespace {

int borderWidth(const Window &w) {
  if (w.modalFrame)
    return GetSystemMetrics(SM_CXDLGFRAME);
  if (w.style & WS_THICKFRAME)
    return GetSystemMetrics(SM_CXFRAME);
  if (w.style & WS_BORDER)
    return GetSystemMetrics(SM_CXBORDER);
  if (w.style & WS_DLGFRAME)
    return GetSystemMetrics(SM_CXDLGFRAME);
  return 0;
}

// Windows above the given one: what hiding or moving it uncovers.
void invalidateUncovered(const Window &w) {
  if (Window *p = findWindow(w.parent))
    invalidateClient(*p, &w.rect, true);
}

} // namespace

bool hasCaptionBar(const Window &w) {
  return (w.style & WS_CAPTION) == WS_CAPTION;
}

// The frame: a border, a sizing or modal frame, a caption bar SM_CYCAPTION
// deep whose top line is the frame's innermost, and the scroll bars' strips
// while they are shown.
RECT clientInsets(const Window &w) {
  if (w.style & WS_MINIMIZE)
    return RECT{0, 0, 0, 0}; // the icon is all of it
  const int b = borderWidth(w);
  RECT in{s16(b), s16(b), s16(b), s16(b)};
  if (hasCaptionBar(w))
    in.top = s16(b + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER));
  in.top = s16(in.top + menuBarHeight(w));
  if ((w.style & WS_VSCROLL) && w.vscroll.shown)
    in.right = s16(in.right + GetSystemMetrics(SM_CXVSCROLL));
  if ((w.style & WS_HSCROLL) && w.hscroll.shown)
    in.bottom = s16(in.bottom + GetSystemMetrics(SM_CYHSCROLL));
  return in;
}

RECT clientRectOf(const Window &w) {
  const RECT in = clientInsets(w);
  const int cx = (w.rect.right - w.rect.left) - in.left - in.right;
  const int cy = (w.rect.bottom - w.rect.top) - in.top - in.bottom;
  return RECT{0, 0, s16(std::max(0, cx)), s16(std::max(0, cy))};
}

Window *topLevelOf(Window *w) {
  while (w && w->parent)
    w = findWindow(w->parent);
  return w;
}

POINT clientOriginOnSurface(const Window &w) {
  const RECT in = clientInsets(w);
  if (w.parent == 0)
    return POINT{in.left, in.top};
  const Window *p = findWindow(w.parent);
  const POINT base = p ? clientOriginOnSurface(*p) : POINT{0, 0};
  return POINT{s16(base.x + w.rect.left + in.left), s16(base.y + w.rect.top + in.top)};
}

POINT windowOriginOnSurface(const Window &w) {
  const POINT c = clientOriginOnSurface(w);
  const RECT in = clientInsets(w);
  return POINT{s16(c.x - in.left), s16(c.y - in.top)};
}

namespace {

struct ClientOnSurface {
  POINT origin{0, 0};
  RECT visible{0, 0, 0, 0}; // empty unless the window and all its parents are visible
  bool shown = false;
};

// The client origin and, while every window on the way is visible, the
// visible client: one walk up the parents (a DC is made from both for every
// GetDC).
ClientOnSurface clientOnSurface(const Window &w) {
  const RECT in = clientInsets(w);
  ClientOnSurface c;
  RECT limit{0, 0, 0, 0};
  if (w.parent == 0) {
    c.origin = POINT{in.left, in.top};
    c.shown = (w.style & WS_VISIBLE) != 0;
    limit = RECT{0, 0, s16(w.rect.right - w.rect.left), s16(w.rect.bottom - w.rect.top)};
  } else {
    const Window *p = findWindow(w.parent);
    const ClientOnSurface base = p ? clientOnSurface(*p) : ClientOnSurface{};
    c.origin =
        POINT{s16(base.origin.x + w.rect.left + in.left), s16(base.origin.y + w.rect.top + in.top)};
    c.shown = base.shown && (w.style & WS_VISIBLE) && !(p && (p->style & WS_MINIMIZE));
    limit = base.visible;
  }
  if (c.shown) {
    const int cx = std::max(0, (w.rect.right - w.rect.left) - in.left - in.right);
    const int cy = std::max(0, (w.rect.bottom - w.rect.top) - in.top - in.bottom);
    const RECT r{c.origin.x, c.origin.y, s16(c.origin.x + s16(cx)), s16(c.origin.y + s16(cy))};
    c.visible = intersectRects(r, limit);
  }
  return c;
}

} // namespace

RECT visibleClientOnSurface(const Window &w) {
  POINT origin{0, 0};
  return visibleClientOnSurface(w, origin);
}

RECT visibleClientOnSurface(const Window &w, POINT &origin) {
  const ClientOnSurface c = clientOnSurface(w);
  origin = c.origin;
  return c.visible;
}

const SurfacePlace &refreshPlace(Window &w) {
  SurfacePlace p;
  p.generation = geometryGeneration;
  p.top = topLevelOf(&w);
  if (p.top) {
    ensureSurface(*p.top);
    p.visible = visibleClientOnSurface(w, p.origin);
  }
  w.place = p;
  return w.place;
}

POINT clientOriginOnScreen(const Window &w) {
  const RECT in = clientInsets(w);
  if (w.parent == 0)
    return POINT{s16(w.rect.left + in.left), s16(w.rect.top + in.top)};
  const Window *p = findWindow(w.parent);
  const POINT base = p ? clientOriginOnScreen(*p) : POINT{0, 0};
  return POINT{s16(base.x + w.rect.left + in.left), s16(base.y + w.rect.top + in.top)};
}

bool isShown(const Window &w) {
  const Window *c = &w;
  while (c) {
    if (!(c->style & WS_VISIBLE) || (c != &w && (c->style & WS_MINIMIZE)))
      return false;
    if (c->parent == 0)
      return true;
    c = findWindow(c->parent);
  }
  return false;
}

RECT scrollBarRect(const Window &w, int fnBar) {
  const bool vertical = fnBar == SB_VERT;
  if (!(w.style & (vertical ? WS_VSCROLL : WS_HSCROLL)) ||
      !(vertical ? w.vscroll : w.hscroll).shown)
    return RECT{0, 0, 0, 0};
  const RECT in = clientInsets(w);
  const int width = w.rect.right - w.rect.left;
  const int height = w.rect.bottom - w.rect.top;
  const int b = borderWidth(w);
  // Each bar stops short of the other's strip: the corner is neither's.
  if (vertical)
    return RECT{s16(width - b - GetSystemMetrics(SM_CXVSCROLL)), in.top, s16(width - b),
                s16(height - in.bottom)};
  return RECT{s16(b), s16(height - b - GetSystemMetrics(SM_CYHSCROLL)), s16(width - in.right),
              s16(height - b)};
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void WINAPI GetClientRect(HWND hwnd, LPRECT lprc) {
  if (lprc == nullptr)
    return;
  const Window *w = findWindow(hwnd);
  *lprc = w ? clientRectOf(*w) : RECT{0, 0, 0, 0};
}

void WINAPI GetWindowRect(HWND hwnd, LPRECT lprc) {
  if (lprc == nullptr)
    return;
  const Window *w = findWindow(hwnd);
  if (w == nullptr) {
    *lprc = RECT{0, 0, 0, 0};
    return;
  }
  POINT o{0, 0};
  if (const Window *p = findWindow(w->parent))
    o = clientOriginOnScreen(*p);
  *lprc = RECT{s16(o.x + w->rect.left), s16(o.y + w->rect.top), s16(o.x + w->rect.right),
               s16(o.y + w->rect.bottom)};
}

void WINAPI ClientToScreen(HWND hwnd, LPPOINT lppt) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr || lppt == nullptr)
    return;
  const POINT o = clientOriginOnScreen(*w);
  *lppt = POINT{s16(lppt->x + o.x), s16(lppt->y + o.y)};
}

void WINAPI ScreenToClient(HWND hwnd, LPPOINT lppt) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr || lppt == nullptr)
    return;
  const POINT o = clientOriginOnScreen(*w);
  *lppt = POINT{s16(lppt->x - o.x), s16(lppt->y - o.y)};
}

BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return FALSE;
  const RECT old = w->rect;
  w->rect = RECT{s16(x), s16(y), s16(x + std::max(0, cx)), s16(y + std::max(0, cy))};
  geometryChanged();
  const bool resized = (old.right - old.left) != (w->rect.right - w->rect.left) ||
                       (old.bottom - old.top) != (w->rect.bottom - w->rect.top);
  if (w->parent == 0 && resized)
    ensureSurface(*w);
  if (fRepaint || (w->parent == 0 && resized)) {
    if (Window *p = findWindow(w->parent))
      invalidateClient(*p, &old, true);
    invalidateTree(*w);
  }
  const RECT in = clientInsets(*w);
  send(*w, WM_MOVE, 0, MAKELPARAM(w->rect.left + in.left, w->rect.top + in.top));
  if ((w = findWindow(hwnd)) != nullptr) {
    const RECT c = clientRectOf(*w);
    send(*w, WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
  }
  return TRUE;
}

// A child's place among its siblings: the one painted last, and hit first,
// is on top; insertAfter's window stays above it.
BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return FALSE;
  if (!(flags & SWP_NOZORDER))
    if (Window *p = findWindow(w->parent)) {
      auto &list = p->children;
      std::erase(list, hwnd);
      auto at = insertAfter == HWND_TOP      ? list.end()
                : insertAfter == HWND_BOTTOM ? list.begin()
                                             : std::find(list.begin(), list.end(), insertAfter);
      list.insert(at, hwnd);
      invalidateTree(*w);
    }
  if ((flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE))
    return TRUE;
  const RECT r = w->rect;
  if (flags & SWP_NOMOVE) {
    x = r.left;
    y = r.top;
  }
  if (flags & SWP_NOSIZE) {
    cx = r.right - r.left;
    cy = r.bottom - r.top;
  }
  return MoveWindow(hwnd, x, y, cx, cy, TRUE);
}

BOOL WINAPI BringWindowToTop(HWND hwnd) {
  return SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Answers whether the window was visible before.
BOOL WINAPI ShowWindow(HWND hwnd, int nCmdShow) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return FALSE;
  const bool wasVisible = (w->style & WS_VISIBLE) != 0;
  if (nCmdShow == SW_HIDE) {
    if (!wasVisible)
      return FALSE;
    send(*w, WM_SHOWWINDOW, FALSE, 0);
    if ((w = findWindow(hwnd)) == nullptr)
      return TRUE;
    windowGone(hwnd);
    w->style &= ~WS_VISIBLE;
    geometryChanged();
    invalidateUncovered(*w);
    return TRUE;
  }
  if (wasVisible)
    return TRUE;
  send(*w, WM_SHOWWINDOW, TRUE, 0);
  if ((w = findWindow(hwnd)) == nullptr)
    return FALSE;
  w->style |= WS_VISIBLE;
  geometryChanged();
  invalidateTree(*w);
  if (w->parent == 0 && nCmdShow != SW_SHOWNOACTIVATE)
    SetActiveWindow(hwnd);
  return FALSE;
}

} // extern "C"
