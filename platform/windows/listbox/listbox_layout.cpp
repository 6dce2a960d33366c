// Layout and scrolling. Nothing here is cached: which items fit, the scroll
// range and every item's rectangle are worked out from the heights and the
// client rectangle each time they are needed, so a change of heights followed
// by WM_SIZE leaves no stale state behind.
#include "listbox.h"

namespace win16::listbox {

int ListBox::clientHeight() const {
  RECT rc{};
  GetClientRect(hwnd_, &rc);
  return rc.bottom > rc.top ? rc.bottom - rc.top : 0;
}

int ListBox::clientWidth() const {
  RECT rc{};
  GetClientRect(hwnd_, &rc);
  return rc.right > rc.left ? rc.right - rc.left : 0;
}

// How many whole items, from `first` on, fit in the client height (in the
// whole columns of a multi-column list).
int ListBox::fitsFrom(int first) const {
  if (multiColumn()) {
    const int page = rowsPerColumn() * wholeColumns();
    return std::min(page, std::max(itemCount() - first, 0));
  }
  int limit = clientHeight();
  int used = 0;
  int n = 0;
  for (int i = first; i < itemCount(); ++i, ++n) {
    used += items_[i].height;
    if (used > limit)
      break;
  }
  return n;
}

// The first item of the page whose last whole item is `last`: the lowest
// index from which the items up to `last` all fit (`last` itself when even it
// does not fit).
int ListBox::firstOfPageEndingAt(int last) const {
  if (multiColumn())
    return std::max(columnOf(last) - wholeColumns() + 1, 0) * rowsPerColumn();
  int limit = clientHeight();
  int used = items_[last].height;
  int first = last;
  while (first > 0 && used + items_[first - 1].height <= limit) {
    --first;
    used += items_[first].height;
  }
  return first;
}

int ListBox::lastTop() const {
  return itemCount() == 0 ? 0 : firstOfPageEndingAt(itemCount() - 1);
}

int ListBox::itemTop(int index) const {
  int y = 0;
  for (int i = top_; i < index; ++i)
    y += items_[i].height;
  for (int i = index; i < top_; ++i)
    y -= items_[i].height;
  return y;
}

RECT ListBox::itemRect(int index) const {
  if (multiColumn())
    return columnItemRect(index);
  RECT rc{};
  int top = itemTop(index);
  rc.left = 0;
  rc.top = static_cast<int16_t>(top);
  rc.right = static_cast<int16_t>(clientWidth());
  rc.bottom = static_cast<int16_t>(top + items_[index].height);
  return rc;
}

// True when some pixel of the item lies in the client area.
bool ListBox::isVisible(int index) const {
  if (!valid(index) || index < top_ || items_[index].height == 0)
    return false;
  if (multiColumn())
    return columnItemRect(index).left < clientWidth();
  return itemTop(index) < clientHeight();
}

int ListBox::itemAt(int x, int y) const {
  if (multiColumn())
    return columnItemAt(x, y);
  if (y < 0)
    return LB_ERR;
  int limit = clientHeight();
  int bottom = 0;
  for (int i = top_; i < itemCount() && bottom < limit; ++i) {
    bottom += items_[i].height;
    if (y < bottom)
      return i;
  }
  return LB_ERR;
}

// Moves the first shown item, keeping the last page full; should be called
// for every change of the top index so that the scroll box and the window
// follow.
void ListBox::setTop(int top) {
  int last = lastTop();
  top = top < 0 ? 0 : (top > last ? last : top);
  if (multiColumn())
    top = columnOf(top) * rowsPerColumn(); // a column's first item
  if (top == top_)
    return;
  top_ = top;
  if (multiColumn())
    SetScrollPos(hwnd_, SB_HORZ, columnOf(top_), TRUE);
  else if (style_ & WS_VSCROLL)
    SetScrollPos(hwnd_, SB_VERT, top_, TRUE);
  invalidateAll();
}

// Scrolls as little as possible so that the whole item shows.
void ListBox::makeVisible(int index) {
  if (!valid(index))
    return;
  if (index < top_)
    setTop(index);
  else if (multiColumn() ? columnOf(index) >= columnOf(top_) + wholeColumns()
                         : itemTop(index) + items_[index].height > clientHeight())
    setTop(firstOfPageEndingAt(index));
}

// Shows the scroll bar, with one position per top index, when the items do
// not all fit, and hides it otherwise. Must be called whenever the items,
// their heights or the client size change.
void ListBox::updateScrollBar() {
  if (multiColumn() && !inLayout_) {
    // A bar that comes or goes changes the client's height: the list fits
    // its whole rows to the new height.
    if (updateColumnBar())
      fitWholeItems();
    return;
  }
  if (!(style_ & WS_VSCROLL) || inLayout_)
    return;
  inLayout_ = true;
  int last = lastTop();
  if (top_ > last) {
    top_ = last;
    invalidateAll();
  }
  int oldMin = 0, oldMax = 0;
  GetScrollRange(hwnd_, SB_VERT, &oldMin, &oldMax);
  bool wasShown = oldMax > oldMin;
  // Only changes reach the bar: a list filled item by item lays itself out
  // once per item.
  if (last > 0) {
    if (oldMin != 0 || oldMax != last)
      SetScrollRange(hwnd_, SB_VERT, 0, last, FALSE);
    if (!wasShown || oldMax != last || GetScrollPos(hwnd_, SB_VERT) != top_)
      SetScrollPos(hwnd_, SB_VERT, top_, TRUE);
  } else if (wasShown) {
    SetScrollRange(hwnd_, SB_VERT, 0, 0, TRUE);
  }
  if (wasShown != (last > 0))
    invalidateAll(); // the client width changed with the bar
  inLayout_ = false;
}

void ListBox::invalidateAll() {
  InvalidateRect(hwnd_, nullptr, TRUE);
}

LRESULT ListBox::getItemRect(WPARAM position, LPARAM rect) const {
  if (!valid(position) || rect == 0)
    return LB_ERR;
  *reinterpret_cast<RECT *>(rect) = itemRect(position);
  return LB_OKAY;
}

LRESULT ListBox::setTopIndex(WPARAM position) {
  if (!valid(position))
    return LB_ERR;
  setTop(position);
  return LB_OKAY;
}

// The one item height of a list whose items are all as high: its font's for
// a plain list, the first item's (or, with none yet, the height it was made
// with) for an owner-draw fixed one. Variable heights have none.
int ListBox::wholeItemStep() const {
  if (style_ & (LBS_NOINTEGRALHEIGHT | LBS_OWNERDRAWVARIABLE))
    return 0;
  if (style_ & LBS_OWNERDRAWFIXED)
    return items_.empty() ? fixedHeight_ : items_[0].height;
  return fontItemHeight();
}

// Without LBS_NOINTEGRALHEIGHT the list shows whole items only: its window
// gives up what its client has below the last whole item. A client less than
// one item high stays as it is.
void ListBox::fitWholeItems() {
  const int step = wholeItemStep();
  const int height = clientHeight();
  if (step <= 0 || height < step || height % step == 0)
    return;
  RECT rc{};
  GetWindowRect(hwnd_, &rc);
  POINT at{rc.left, rc.top};
  if (HWND parent = GetParent(hwnd_))
    ScreenToClient(parent, &at);
  MoveWindow(hwnd_, at.x, at.y, rc.right - rc.left, rc.bottom - rc.top - height % step, TRUE);
}

void ListBox::onCreate() {
  if (style_ & LBS_OWNERDRAWFIXED)
    fixedHeight_ = fontItemHeight();
  fitWholeItems();
}

// A new client size, or new heights: lay the list out again and repaint.
LRESULT ListBox::onSize() {
  if (inLayout_)
    return 0;
  fitWholeItems();
  updateScrollBar();
  setTop(top_);
  invalidateAll();
  return 0;
}

LRESULT ListBox::onVScroll(WPARAM code, LPARAM position) {
  if (itemCount() == 0)
    return 0;
  switch (code) {
  case SB_LINEUP: setTop(top_ - 1); break;
  case SB_LINEDOWN: setTop(top_ + 1); break;
  case SB_PAGEUP:
    if (top_ > 0)
      setTop(firstOfPageEndingAt(top_ - 1));
    break;
  case SB_PAGEDOWN: {
    int fit = fitsFrom(top_);
    setTop(top_ + (fit > 0 ? fit : 1));
    break;
  }
  case SB_TOP: setTop(0); break;
  case SB_BOTTOM: setTop(lastTop()); break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK: setTop(static_cast<int16_t>(LOWORD(position))); break;
  default: break;
  }
  return 0;
}

} // namespace win16::listbox
