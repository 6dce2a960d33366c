// Multi-column lists (LBS_MULTICOLUMN): the items run down a column, as many
// as the client's height holds whole, then on in the next column to the
// right, each column LB_SETCOLUMNWIDTH wide (the window's width until it is
// set). The list scrolls sideways a column at a time on the horizontal bar,
// whose range is one position per column and whose position is the first
// column shown; the top index is always a column's first item.
#include <algorithm>

#include "listbox.h"

namespace win16::listbox {

int ListBox::rowHeight() const {
  const int h =
      items_.empty() ? (fixedHeight_ ? fixedHeight_ : fontItemHeight()) : items_[0].height;
  return std::max(h, 1);
}

int ListBox::rowsPerColumn() const {
  return std::max(clientHeight() / rowHeight(), 1);
}

int ListBox::columnCount() const {
  const int rows = rowsPerColumn();
  return (itemCount() + rows - 1) / rows;
}

int ListBox::wholeColumns() const {
  return columnWidth_ > 0 ? std::max(clientWidth() / columnWidth_, 1) : 1;
}

RECT ListBox::columnItemRect(int index) const {
  const int rows = rowsPerColumn(), h = rowHeight();
  const long left = static_cast<long>(index / rows - top_ / rows) * columnWidth_;
  const int top = index % rows * h;
  auto clamp16 = [](long v) { return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)); };
  return RECT{clamp16(left), static_cast<int16_t>(top), clamp16(left + columnWidth_),
              static_cast<int16_t>(top + h)};
}

int ListBox::columnItemAt(int x, int y) const {
  const int rows = rowsPerColumn();
  if (x < 0 || y < 0 || columnWidth_ <= 0 || y / rowHeight() >= rows)
    return LB_ERR;
  const long index = top_ + static_cast<long>(x / columnWidth_) * rows + y / rowHeight();
  return index < itemCount() ? static_cast<int>(index) : LB_ERR;
}

LRESULT ListBox::setColumnWidth(WPARAM width) {
  columnWidth_ = static_cast<int>(width);
  updateScrollBar();
  setTop(top_);
  invalidateAll();
  return 0;
}

// The bar shows while some column is out of view.
bool ListBox::updateColumnBar() {
  inLayout_ = true;
  const int columns = columnCount();
  int oldMin = 0, oldMax = 0;
  GetScrollRange(hwnd_, SB_HORZ, &oldMin, &oldMax);
  const bool wasShown = oldMax > oldMin;
  const bool shown = columns > wholeColumns();
  if (shown) {
    if (oldMin != 0 || oldMax != columns - 1)
      SetScrollRange(hwnd_, SB_HORZ, 0, columns - 1, FALSE);
    SetScrollPos(hwnd_, SB_HORZ, columnOf(top_), TRUE);
  } else if (wasShown) {
    SetScrollRange(hwnd_, SB_HORZ, 0, 0, TRUE);
  }
  inLayout_ = false;
  if (wasShown != shown)
    invalidateAll();
  return wasShown != shown;
}

LRESULT ListBox::onHScroll(WPARAM code, LPARAM position) {
  if (!multiColumn() || itemCount() == 0)
    return 0;
  const int rows = rowsPerColumn(), column = columnOf(top_);
  switch (code) {
  case SB_LINEUP: setTop((column - 1) * rows); break;
  case SB_LINEDOWN: setTop((column + 1) * rows); break;
  case SB_PAGEUP: setTop((column - wholeColumns()) * rows); break;
  case SB_PAGEDOWN: setTop((column + wholeColumns()) * rows); break;
  case SB_TOP: setTop(0); break;
  case SB_BOTTOM: setTop(lastTop()); break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK: setTop(static_cast<int16_t>(LOWORD(position)) * rows); break;
  default: break;
  }
  return 0;
}

} // namespace win16::listbox
