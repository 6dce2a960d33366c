// The scroll bars the system draws in a WS_VSCROLL or WS_HSCROLL window's
// frame: two arrow boxes, the track and the thumb, and the range and position
// behind them. A range whose maximum is not above its minimum hides a bar.
#include <algorithm>

#include "window_manager.h"

namespace win16::user {
namespace {

// A bar measured along its length: for a vertical one, tops and bottoms; for
// a horizontal one, lefts and rights.
struct BarLayout {
  RECT bar{};
  bool vertical = true;
  int arrow = 0;      // length of each arrow box
  int trackStart = 0; // past the first arrow
  int trackEnd = 0;
  int thumb = 0; // 0 when there is no room for a thumb
};

ScrollBarState &stateOf(Window &w, int fnBar) {
  return fnBar == SB_HORZ ? w.hscroll : w.vscroll;
}
const ScrollBarState &stateOf(const Window &w, int fnBar) {
  return fnBar == SB_HORZ ? w.hscroll : w.vscroll;
}

BarLayout layout(const Window &w, int fnBar) {
  BarLayout l;
  l.bar = scrollBarRect(w, fnBar);
  l.vertical = fnBar != SB_HORZ;
  const int start = l.vertical ? l.bar.top : l.bar.left;
  const int end = l.vertical ? l.bar.bottom : l.bar.right;
  l.arrow = std::min(GetSystemMetrics(l.vertical ? SM_CYVSCROLL : SM_CXHSCROLL), (end - start) / 2);
  l.trackStart = start + l.arrow;
  l.trackEnd = end - l.arrow;
  const int thumb = GetSystemMetrics(l.vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  l.thumb = l.trackEnd - l.trackStart >= thumb ? thumb : 0;
  return l;
}

// The part of the bar from along to until along its length.
RECT span(const BarLayout &l, int from, int until) {
  if (l.vertical)
    return RECT{l.bar.left, s16(from), l.bar.right, s16(until)};
  return RECT{s16(from), l.bar.top, s16(until), l.bar.bottom};
}

RECT onSurface(const Window &w, RECT r) {
  const POINT o = windowOriginOnSurface(w);
  // The sums are made as int and clamped, so that a far-off edge stops at the 16-bit limit instead
  // of wrapping round to the other side.
  return RECT{s16(r.left + o.x), s16(r.top + o.y), s16(r.right + o.x), s16(r.bottom + o.y)};
}

// A raised box: highlight above and left, shadow below and right.
void drawBox(Pixmap &s, RECT r, RECT clip) {
  fillOnSurface(s, r, clip, GetSysColor(COLOR_BTNFACE));
  fillOnSurface(s, RECT{r.left, r.top, r.right, s16(r.top + 1)}, clip,
                GetSysColor(COLOR_BTNHIGHLIGHT));
  fillOnSurface(s, RECT{r.left, r.top, s16(r.left + 1), r.bottom}, clip,
                GetSysColor(COLOR_BTNHIGHLIGHT));
  // The shadow comes after the highlight and so takes the two corners they share, bottom left and
  // top right.
  fillOnSurface(s, RECT{r.left, s16(r.bottom - 1), r.right, r.bottom}, clip,
                GetSysColor(COLOR_BTNSHADOW));
  fillOnSurface(s, RECT{s16(r.right - 1), r.top, r.right, r.bottom}, clip,
                GetSysColor(COLOR_BTNSHADOW));
}

// An arrow box with its triangle, four rows from its point, pointing back
// (up or left) or on (down or right).
void drawArrow(Pixmap &s, RECT box, RECT clip, bool vertical, bool back) {
  drawBox(s, box, clip);
  const int cx = (box.left + box.right) / 2;
  const int cy = (box.top + box.bottom) / 2;
  for (int row = 0; row < 4; ++row) {
    if (vertical) {
      const int y = back ? cy - 2 + row : cy + 1 - row;
      fillOnSurface(s, RECT{s16(cx - row), s16(y), s16(cx + row + 1), s16(y + 1)}, clip,
                    GetSysColor(COLOR_BTNTEXT));
    } else {
      const int x = back ? cx - 2 + row : cx + 1 - row;
      fillOnSurface(s, RECT{s16(x), s16(cy - row), s16(x + 1), s16(cy + row + 1)}, clip,
                    GetSysColor(COLOR_BTNTEXT));
    }
  }
}

// A window's bar; a scroll bar control (SB_CTL) keeps its range and position
// in the vertical bar's place and draws them itself.
ScrollBarState *barOf(HWND hwnd, int fnBar) {
  Window *w = findWindow(hwnd);
  if (!w || (fnBar != SB_VERT && fnBar != SB_HORZ && fnBar != SB_CTL))
    return nullptr;
  return &stateOf(*w, fnBar == SB_CTL ? SB_VERT : fnBar);
}

// Showing or hiding a bar changes the client area: the window is told.
void setShown(Window &w, int fnBar, bool shown) {
  ScrollBarState &bar = stateOf(w, fnBar);
  if (bar.shown == shown)
    return;
  bar.shown = shown;
  if (shown)
    w.style |= fnBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
  geometryChanged();
  invalidateTree(w);
  if (Window *p = findWindow(w.parent))
    invalidateClient(*p, &w.rect, true);
  const RECT c = clientRectOf(w);
  send(w, WM_SIZE, 0, MAKELPARAM(c.right, c.bottom));
}

// The thumb's start, or -1 when the bar shows none.
int shownThumb(const Window &w, int fnBar, const BarLayout &l) {
  const ScrollBarState &b = stateOf(w, fnBar);
  return l.thumb > 0 && b.max > b.min ? thumbStart(w, fnBar) : -1;
}

void drawScrollBar(Window &w, int fnBar, Pixmap &s) {
  ScrollBarState &state = stateOf(w, fnBar);
  const BarLayout l = layout(w, fnBar);
  RECT clip = onSurface(w, l.bar);
  if (Window *p = findWindow(w.parent))
    clip = intersectRects(clip, visibleClientOnSurface(*p));
  const RECT bar = onSurface(w, l.bar);
  fillOnSurface(s, bar, clip, GetSysColor(COLOR_SCROLLBAR));
  const int start = l.vertical ? l.bar.top : l.bar.left;
  const int end = l.vertical ? l.bar.bottom : l.bar.right;
  drawArrow(s, onSurface(w, span(l, start, l.trackStart)), clip, l.vertical, true);
  drawArrow(s, onSurface(w, span(l, l.trackEnd, end)), clip, l.vertical, false);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  fillOnSurface(s, onSurface(w, span(l, l.trackStart - 1, l.trackStart)), clip, frame);
  fillOnSurface(s, onSurface(w, span(l, l.trackEnd, l.trackEnd + 1)), clip, frame);
  const int t = shownThumb(w, fnBar, l);
  if (t >= 0) {
    const RECT thumb = onSurface(w, span(l, t, t + l.thumb));
    fillOnSurface(s, thumb, clip, frame);
    drawBox(
        s,
        RECT{s16(thumb.left + 1), s16(thumb.top + 1), s16(thumb.right - 1), s16(thumb.bottom - 1)},
        clip);
  }
  // The line that parts the bar from the client.
  if (l.vertical)
    fillOnSurface(s, RECT{bar.left, bar.top, s16(bar.left + 1), bar.bottom}, clip, frame);
  else
    fillOnSurface(s, RECT{bar.left, bar.top, bar.right, s16(bar.top + 1)}, clip, frame);
  state.drawnThumb = t;
  state.drawnIn = geometryGeneration;
}

bool barShown(const Window &w, int fnBar) {
  return (w.style & (fnBar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) && stateOf(w, fnBar).shown;
}

} // namespace

int thumbStart(const Window &w, int fnBar) {
  const BarLayout l = layout(w, fnBar);
  const ScrollBarState &b = stateOf(w, fnBar);
  const int range = b.max - b.min;
  const int room = l.trackEnd - l.trackStart - l.thumb;
  if (range <= 0 || room <= 0)
    return l.trackStart;
  return l.trackStart + static_cast<int>(static_cast<long>(b.pos - b.min) * room / range);
}

int positionForThumbStart(const Window &w, int fnBar, int start) {
  const BarLayout l = layout(w, fnBar);
  const ScrollBarState &b = stateOf(w, fnBar);
  const int range = b.max - b.min;
  const int room = l.trackEnd - l.trackStart - l.thumb;
  if (range <= 0 || room <= 0)
    return b.min;
  const int into = std::clamp(start - l.trackStart, 0, room);
  return b.min + static_cast<int>((static_cast<long>(into) * range + room / 2) / room);
}

BarPart scrollBarPart(const Window &w, POINT p) {
  for (const int fnBar : {SB_VERT, SB_HORZ}) {
    const BarLayout l = layout(w, fnBar);
    if (p.x < l.bar.left || p.x >= l.bar.right || p.y < l.bar.top || p.y >= l.bar.bottom)
      continue;
    const int along = l.vertical ? p.y : p.x;
    if (along < l.trackStart)
      return {fnBar, SB_LINEUP};
    if (along >= l.trackEnd)
      return {fnBar, SB_LINEDOWN};
    if (l.thumb == 0)
      return {fnBar, -1};
    const int t = thumbStart(w, fnBar);
    if (along < t)
      return {fnBar, SB_PAGEUP};
    if (along >= t + l.thumb)
      return {fnBar, SB_PAGEDOWN};
    return {fnBar, SB_THUMBTRACK};
  }
  return {};
}

void drawScrollBars(Window &w) {
  w.vscroll.drawnIn = w.hscroll.drawnIn = 0;
  Window *top = topLevelOf(&w);
  if (!top || !top->surface || !isShown(w))
    return;
  Pixmap &s = *top->surface;
  for (const int fnBar : {SB_VERT, SB_HORZ})
    if (barShown(w, fnBar))
      drawScrollBar(w, fnBar, s);
  if (barShown(w, SB_VERT) && barShown(w, SB_HORZ)) {
    const RECT v = scrollBarRect(w, SB_VERT), h = scrollBarRect(w, SB_HORZ);
    RECT corner = onSurface(w, RECT{h.right, v.bottom, v.right, h.bottom});
    RECT clip = corner;
    if (Window *p = findWindow(w.parent))
      clip = intersectRects(clip, visibleClientOnSurface(*p));
    fillOnSurface(s, corner, clip, GetSysColor(COLOR_BTNFACE));
  }
}

// A bar drawn since the last change of geometry, with its thumb where it
// would draw it now, is left as it is.
void redrawScrollBar(Window &w, int fnBar) {
  const ScrollBarState &b = stateOf(w, fnBar);
  if (b.drawnIn == geometryGeneration && b.drawnThumb == shownThumb(w, fnBar, layout(w, fnBar)))
    return;
  Window *top = topLevelOf(&w);
  if (!top || !top->surface || !isShown(w) || !barShown(w, fnBar)) {
    stateOf(w, fnBar).drawnIn = 0;
    return;
  }
  drawScrollBar(w, fnBar, *top->surface);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

void WINAPI SetScrollRange(HWND hwnd, int fnBar, int nMin, int nMax, BOOL fRedraw) {
  ScrollBarState *bar = barOf(hwnd, fnBar);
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
  setShown(w, fnBar, nMax > nMin);
  if (Window *again = findWindow(hwnd); again && fRedraw)
    redrawScrollBar(*again, fnBar);
}

int WINAPI SetScrollPos(HWND hwnd, int fnBar, int nPos, BOOL fRedraw) {
  ScrollBarState *bar = barOf(hwnd, fnBar);
  if (bar == nullptr)
    return 0;
  const int old = bar->pos;
  bar->pos = bar->max > bar->min ? std::clamp(nPos, bar->min, bar->max) : bar->min;
  if (fRedraw && fnBar == SB_CTL)
    InvalidateRect(hwnd, nullptr, FALSE);
  else if (fRedraw)
    redrawScrollBar(*findWindow(hwnd), fnBar);
  return old;
}

int WINAPI GetScrollPos(HWND hwnd, int fnBar) {
  const ScrollBarState *bar = barOf(hwnd, fnBar);
  return bar ? bar->pos : 0;
}

void WINAPI GetScrollRange(HWND hwnd, int fnBar, int FAR *lpnMin, int FAR *lpnMax) {
  const ScrollBarState *bar = barOf(hwnd, fnBar);
  if (lpnMin)
    *lpnMin = bar ? bar->min : 0;
  if (lpnMax)
    *lpnMax = bar ? bar->max : 0;
}

void WINAPI ShowScrollBar(HWND hwnd, int fnBar, BOOL fShow) {
  Window *w = findWindow(hwnd);
  if (!w)
    return;
  if (fnBar == SB_VERT || fnBar == SB_BOTH || fnBar == SB_CTL)
    setShown(*w, SB_VERT, fShow != FALSE);
  if (Window *again = findWindow(hwnd); again && (fnBar == SB_HORZ || fnBar == SB_BOTH))
    setShown(*again, SB_HORZ, fShow != FALSE);
}

} // extern "C"
