// The vertical scroll bar the system draws in a WS_VSCROLL window's frame:
// two arrow boxes, the track and the thumb, and the range and position
// behind them. A range whose maximum is not above its minimum hides it.
#include <algorithm>

#include "window_manager.h"

namespace win16::user {
namespace {

struct BarLayout {
  RECT bar{};
  int arrow = 0;    // height of each arrow box
  int trackTop = 0; // below the up arrow
  int trackBottom = 0;
  int thumb = 0; // 0 when there is no room for a thumb
};

BarLayout layout(const Window &w) {
  BarLayout l;
  l.bar = scrollBarRect(w);
  const int height = l.bar.bottom - l.bar.top;
  l.arrow = std::min(GetSystemMetrics(SM_CYVSCROLL), height / 2);
  l.trackTop = l.bar.top + l.arrow;
  l.trackBottom = l.bar.bottom - l.arrow;
  const int thumb = GetSystemMetrics(SM_CYVTHUMB);
  l.thumb = l.trackBottom - l.trackTop >= thumb ? thumb : 0;
  return l;
}

RECT onSurface(const Window &w, RECT r) {
  const POINT o = windowOriginOnSurface(w);
  return RECT{s16(r.left + o.x), s16(r.top + o.y), s16(r.right + o.x), s16(r.bottom + o.y)};
}

// A raised box: highlight above and left, shadow below and right.
void drawBox(Pixmap &s, RECT r, RECT clip) {
  fillOnSurface(s, r, clip, GetSysColor(COLOR_BTNFACE));
  fillOnSurface(s, RECT{r.left, r.top, r.right, s16(r.top + 1)}, clip,
                GetSysColor(COLOR_BTNHIGHLIGHT));
  fillOnSurface(s, RECT{r.left, r.top, s16(r.left + 1), r.bottom}, clip,
                GetSysColor(COLOR_BTNHIGHLIGHT));
  fillOnSurface(s, RECT{r.left, s16(r.bottom - 1), r.right, r.bottom}, clip,
                GetSysColor(COLOR_BTNSHADOW));
  fillOnSurface(s, RECT{s16(r.right - 1), r.top, r.right, r.bottom}, clip,
                GetSysColor(COLOR_BTNSHADOW));
}

void drawArrow(Pixmap &s, RECT box, RECT clip, bool up) {
  drawBox(s, box, clip);
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  for (int row = 0; row < 4; ++row) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    fillOnSurface(s, RECT{s16(cx - row), s16(y), s16(cx + row + 1), s16(y + 1)}, clip,
                  GetSysColor(COLOR_BTNTEXT));
  }
}

// A window's vertical bar; a scroll bar control (SB_CTL) keeps its range
// and position in the same place and draws them itself.
ScrollBarState *vertical(HWND hwnd, int fnBar) {
  Window *w = findWindow(hwnd);
  return w && (fnBar == SB_VERT || fnBar == SB_CTL) ? &w->vscroll : nullptr;
}

// Showing or hiding the bar changes the client area: the window is told.
void setShown(Window &w, bool shown) {
  if (w.vscroll.shown == shown)
    return;
  w.vscroll.shown = shown;
  if (shown)
    w.style |= WS_VSCROLL;
  geometryChanged();
  invalidateTree(w);
  if (Window *p = findWindow(w.parent))
    invalidateClient(*p, &w.rect, true);
  const RECT c = clientRectOf(w);
  send(w, WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
}

} // namespace

int thumbTop(const Window &w) {
  const BarLayout l = layout(w);
  const int span = w.vscroll.max - w.vscroll.min;
  const int room = l.trackBottom - l.trackTop - l.thumb;
  if (span <= 0 || room <= 0)
    return l.trackTop;
  return l.trackTop +
         static_cast<int>(static_cast<long>(w.vscroll.pos - w.vscroll.min) * room / span);
}

int positionForThumbTop(const Window &w, int top) {
  const BarLayout l = layout(w);
  const int span = w.vscroll.max - w.vscroll.min;
  const int room = l.trackBottom - l.trackTop - l.thumb;
  if (span <= 0 || room <= 0)
    return w.vscroll.min;
  const int into = std::clamp(top - l.trackTop, 0, room);
  return w.vscroll.min + static_cast<int>((static_cast<long>(into) * span + room / 2) / room);
}

int scrollBarPart(const Window &w, POINT p) {
  const BarLayout l = layout(w);
  if (p.x < l.bar.left || p.x >= l.bar.right || p.y < l.bar.top || p.y >= l.bar.bottom)
    return -1;
  if (p.y < l.trackTop)
    return SB_LINEUP;
  if (p.y >= l.trackBottom)
    return SB_LINEDOWN;
  if (l.thumb == 0)
    return -1;
  const int top = thumbTop(w);
  if (p.y < top)
    return SB_PAGEUP;
  if (p.y >= top + l.thumb)
    return SB_PAGEDOWN;
  return SB_THUMBTRACK;
}

// The thumb's top, or -1 when the bar shows none.
int shownThumb(const Window &w, const BarLayout &l) {
  return l.thumb > 0 && w.vscroll.max > w.vscroll.min ? thumbTop(w) : -1;
}

void drawScrollBar(Window &w) {
  w.vscroll.drawnIn = 0;
  Window *top = topLevelOf(&w);
  if (!top || !top->surface || !isShown(w) || !(w.style & WS_VSCROLL) || !w.vscroll.shown)
    return;
  Pixmap &s = *top->surface;
  const BarLayout l = layout(w);
  RECT clip = onSurface(w, l.bar);
  if (Window *p = findWindow(w.parent))
    clip = intersectRects(clip, visibleClientOnSurface(*p));
  const RECT bar = onSurface(w, l.bar);
  fillOnSurface(s, bar, clip, GetSysColor(COLOR_SCROLLBAR));
  drawArrow(s, onSurface(w, RECT{l.bar.left, l.bar.top, l.bar.right, s16(l.trackTop)}), clip, true);
  drawArrow(s, onSurface(w, RECT{l.bar.left, s16(l.trackBottom), l.bar.right, l.bar.bottom}), clip,
            false);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  fillOnSurface(s,
                onSurface(w, RECT{l.bar.left, s16(l.trackTop - 1), l.bar.right, s16(l.trackTop)}),
                clip, frame);
  fillOnSurface(
      s, onSurface(w, RECT{l.bar.left, s16(l.trackBottom), l.bar.right, s16(l.trackBottom + 1)}),
      clip, frame);
  const int t = shownThumb(w, l);
  if (t >= 0) {
    const RECT thumb = onSurface(w, RECT{l.bar.left, s16(t), l.bar.right, s16(t + l.thumb)});
    fillOnSurface(s, thumb, clip, frame);
    drawBox(
        s,
        RECT{s16(thumb.left + 1), s16(thumb.top + 1), s16(thumb.right - 1), s16(thumb.bottom - 1)},
        clip);
  }
  fillOnSurface(s, RECT{bar.left, bar.top, s16(bar.left + 1), bar.bottom}, clip, frame);
  w.vscroll.drawnThumb = t;
  w.vscroll.drawnIn = geometryGeneration;
}

// A bar drawn since the last change of geometry, with its thumb where it
// would draw it now, is left as it is.
void redrawScrollBar(Window &w) {
  if (w.vscroll.drawnIn == geometryGeneration && w.vscroll.drawnThumb == shownThumb(w, layout(w)))
    return;
  drawScrollBar(w);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void WINAPI SetScrollRange(HWND hwnd, int fnBar, int nMin, int nMax, BOOL fRedraw) {
  ScrollBarState *bar = vertical(hwnd, fnBar);
  if (bar == nullptr)
    return;
  if (fnBar == SB_CTL) { // a range that runs backwards is none, as measured
    bar->min = nMin <= nMax ? nMin : 0;
    bar->max = nMin <= nMax ? nMax : 0;
    bar->pos = std::clamp(bar->pos, bar->min, bar->max);
    if (fRedraw)
      InvalidateRect(hwnd, nullptr, FALSE);
    return;
  }
  bar->min = nMin;
  bar->max = nMax;
  bar->pos = nMax > nMin ? std::clamp(bar->pos, nMin, nMax) : nMin;
  Window &w = *findWindow(hwnd);
  setShown(w, nMax > nMin);
  if (Window *again = findWindow(hwnd); again && fRedraw)
    redrawScrollBar(*again);
}

int WINAPI SetScrollPos(HWND hwnd, int fnBar, int nPos, BOOL fRedraw) {
  ScrollBarState *bar = vertical(hwnd, fnBar);
  if (bar == nullptr)
    return 0;
  const int old = bar->pos;
  bar->pos = bar->max > bar->min ? std::clamp(nPos, bar->min, bar->max) : bar->min;
  if (fRedraw && fnBar == SB_CTL)
    InvalidateRect(hwnd, nullptr, FALSE);
  else if (fRedraw)
    redrawScrollBar(*findWindow(hwnd));
  return old;
}

int WINAPI GetScrollPos(HWND hwnd, int fnBar) {
  const ScrollBarState *bar = vertical(hwnd, fnBar);
  return bar ? bar->pos : 0;
}

void WINAPI GetScrollRange(HWND hwnd, int fnBar, int FAR *lpnMin, int FAR *lpnMax) {
  const ScrollBarState *bar = vertical(hwnd, fnBar);
  if (lpnMin)
    *lpnMin = bar ? bar->min : 0;
  if (lpnMax)
    *lpnMax = bar ? bar->max : 0;
}

void WINAPI ShowScrollBar(HWND hwnd, int fnBar, BOOL fShow) {
  if (vertical(hwnd, fnBar))
    setShown(*findWindow(hwnd), fShow != FALSE);
}

} // extern "C"
