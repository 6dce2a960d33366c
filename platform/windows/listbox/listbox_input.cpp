// Selection and input: one selected item that also holds the caret, moved by
// the mouse, the cursor keys, a typed character or the caller (a list that
// selects many hands the mouse and the keys to listbox_selection.cpp). Every
// change the user makes is reported to the parent with LBN_SELCHANGE.
#include "listbox.h"

namespace win16::listbox {

void ListBox::notify(int code) {
  if (alive_ && (style_ & LBS_NOTIFY) && parent_ != 0)
    SendMessage(parent_, WM_COMMAND, id_, MAKELPARAM(hwnd_, code));
}

// Selects `index` and puts the caret on it, scrolled into view. The focus
// frame leaves the old caret item before anything else is drawn and reaches
// the new one last, so the inverting frame is never on two items.
void ListBox::moveSelection(int index, bool byUser) {
  int old = selected_;
  if (index == old && index == caret_) {
    makeVisible(index);
    return;
  }
  if (focused_)
    drawNow(caret_, ODA_FOCUS, focusState(caret_, false));
  selected_ = index;
  caret_ = index;
  makeVisible(index);
  if (old != index) {
    if (valid(old))
      drawNow(old, ODA_SELECT, itemState(old));
    drawNow(index, ODA_SELECT, itemState(index));
  }
  if (focused_)
    drawNow(index, ODA_FOCUS, focusState(index, true));
  if (byUser && old != index)
    notify(LBN_SELCHANGE);
}

// Moves the focus frame alone.
void ListBox::moveCaret(int index) {
  if (index != caret_ && focused_)
    drawNow(caret_, ODA_FOCUS, focusState(caret_, false));
  bool moved = index != caret_;
  caret_ = index;
  makeVisible(index);
  if (moved && focused_)
    drawNow(index, ODA_FOCUS, focusState(index, true));
}

// LB_SETCURSEL: -1 clears the selection and, as on the real system, still
// answers LB_ERR. The caller's changes are not notified.
LRESULT ListBox::setCurSel(WPARAM position) {
  if (selectsMany())
    return LB_ERR;
  if (position == 0xFFFF) {
    int old = selected_;
    // Redrawing the caret item whole would take its inverting frame with it.
    bool framed = focused_ && valid(old) && old == caret_;
    if (framed)
      drawNow(old, ODA_FOCUS, focusState(old, false));
    selected_ = LB_ERR;
    if (valid(old))
      drawNow(old, ODA_SELECT, itemState(old));
    if (framed)
      drawNow(old, ODA_FOCUS, focusState(old, true));
    return LB_ERR;
  }
  if (!valid(position))
    return LB_ERR;
  moveSelection(position, false);
  return position;
}

LRESULT ListBox::getSel(WPARAM position) const {
  if (!valid(position))
    return LB_ERR;
  return isSelected(position) ? 1 : 0;
}

LRESULT ListBox::selectString(WPARAM after, LPARAM prefix) {
  LRESULT found = findString(after, prefix);
  if (found != LB_ERR)
    moveSelection(found, false);
  return found;
}

// The caret leaves the selected item only in a list without a selection:
// a single-selection list keeps the two together. The answer is the caret's
// new position.
LRESULT ListBox::setCaretIndex(WPARAM position) {
  const bool single = (style_ & LBS_MULTIPLESEL) == 0;
  if (!valid(position) || (single && selected_ != LB_ERR))
    return LB_ERR;
  moveCaret(position);
  return position;
}

int ListBox::pointedItem(LPARAM point) const {
  return itemAt(static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point)));
}

// A button down selects the item under the mouse and captures the mouse, so
// that moving with the button held follows it. A combo box's list leaves the
// focus where the combo box has it.
LRESULT ListBox::onLButtonDown(WPARAM keys, LPARAM point) {
  if (GetFocus() != hwnd_ && !(style_ & LBS_COMBOBOX))
    SetFocus(hwnd_);
  if (!alive_)
    return 0;
  SetCapture(hwnd_);
  tracking_ = true;
  int index = pointedItem(point);
  if (!valid(index))
    return 0;
  if (selectsMany()) {
    clickMany(index, keys);
    return 0;
  }
  // Every click on an item is a selection the parent hears of, even on the
  // item already selected.
  bool same = index == selected_ && index == caret_;
  moveSelection(index, true);
  if (same)
    notify(LBN_SELCHANGE);
  return 0;
}

// Dragging above or below the items selects the neighbour beyond the edge,
// scrolling it in. A window that took the mouse away ends the tracking.
LRESULT ListBox::onMouseMove(LPARAM point) {
  if (tracking_ && GetCapture() != hwnd_)
    tracking_ = false;
  if (!tracking_ || itemCount() == 0 || selectsMany())
    return 0;
  int y = static_cast<int16_t>(HIWORD(point));
  int index = pointedItem(point);
  if (y < 0)
    index = top_ > 0 ? top_ - 1 : 0;
  else if (index == LB_ERR) {
    int below = top_ + fitsFrom(top_);
    index = below < itemCount() ? below : itemCount() - 1;
  }
  if (index != selected_)
    moveSelection(index, true);
  return 0;
}

LRESULT ListBox::onLButtonUp() {
  if (tracking_) {
    tracking_ = false;
    if (GetCapture() == hwnd_)
      ReleaseCapture();
  }
  return 0;
}

LRESULT ListBox::onLButtonDblClk(LPARAM point) {
  if (valid(pointedItem(point)))
    notify(LBN_DBLCLK);
  return 0;
}

// Page Up and Page Down move the caret by one page less one item: the page
// shown now, at least one item.
int ListBox::pageStep() const {
  int fit = fitsFrom(top_);
  return fit > 1 ? fit - 1 : 1;
}

// The cursor keys move the caret and the selection together. With nothing
// selected, Up and Down first select the caret item itself. Every key tells
// the parent, even one that cannot move (Up on the first item), as a click
// on the selected item does.
LRESULT ListBox::onKeyDown(WPARAM key) {
  int count = itemCount();
  if (count == 0)
    return 0;
  bool none = !selectsMany() && selected_ == LB_ERR;
  int target;
  switch (key) {
  case VK_UP: target = none ? caret_ : caret_ - 1; break;
  case VK_DOWN: target = none ? caret_ : caret_ + 1; break;
  // Across the columns of a multi-column list, down a single one.
  case VK_LEFT: target = none ? caret_ : caret_ - (multiColumn() ? rowsPerColumn() : 1); break;
  case VK_RIGHT: target = none ? caret_ : caret_ + (multiColumn() ? rowsPerColumn() : 1); break;
  case VK_HOME: target = 0; break;
  case VK_END: target = count - 1; break;
  case VK_PRIOR: target = caret_ - pageStep(); break;
  case VK_NEXT: target = caret_ + pageStep(); break;
  case VK_SPACE:
    if (selectsMany())
      keyMany(caret_, true);
    return 0;
  default: return 0;
  }
  target = target < 0 ? 0 : (target >= count ? count - 1 : target);
  if (selectsMany()) {
    keyMany(target, false);
    return 0;
  }
  moveSelection(target, false);
  notify(LBN_SELCHANGE);
  return 0;
}

// A typed character selects the next item after the caret whose string starts
// with it, regardless of case, wrapping around, and tells the parent even when
// that is the item already selected. Space and control characters change
// nothing.
LRESULT ListBox::onChar(WPARAM character) {
  unsigned char c = static_cast<unsigned char>(character);
  if (c <= ' ' || itemCount() == 0 || !keepsStrings())
    return 0;
  char prefix[2] = {static_cast<char>(c), '\0'};
  int start = !selectsMany() && selected_ == LB_ERR ? caret_ : (caret_ + 1) % itemCount();
  int found = findPrefix(start, prefix);
  if (found != LB_ERR && selectsMany()) {
    keyMany(found, false);
  } else if (found != LB_ERR) {
    moveSelection(found, false);
    notify(LBN_SELCHANGE);
  }
  return 0;
}

LRESULT ListBox::onSetFocus() {
  focused_ = true;
  drawFocusNow(true);
  notify(LBN_SETFOCUS);
  return 0;
}

LRESULT ListBox::onKillFocus() {
  onLButtonUp();
  focused_ = false;
  drawFocusNow(false);
  notify(LBN_KILLFOCUS);
  return 0;
}

} // namespace win16::listbox
