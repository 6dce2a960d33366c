// Lists that select many items: each item is selected or not on its own, and
// the caret moves apart from the selection. LBS_MULTIPLESEL: a click or Space
// turns the item over, the keys move the caret alone. LBS_EXTENDEDSEL: a
// click or a key selects one item, Shift adds the range from the anchor,
// Ctrl with a click turns one item over and moves the anchor to it.
#include <algorithm>

#include "listbox.h"

namespace win16::listbox {

// Marks the items from `from` to `to` (either order), after clearing every
// other when told.
void ListBox::markRange(int from, int to, bool clearOthers) {
  if (clearOthers)
    std::fill(marks_.begin(), marks_.end(), BYTE{0});
  const int low = std::min(from, to), high = std::max(from, to);
  for (int i = std::max(low, 0); i <= high && i < itemCount(); ++i)
    marks_[i] = 1;
}

void ListBox::clickMany(int index, WPARAM keys) {
  if (!extended()) {
    marks_[index] ^= 1;
  } else if (keys & MK_CONTROL) {
    marks_[index] ^= 1;
    anchor_ = index;
  } else {
    if (!(keys & MK_SHIFT))
      anchor_ = index;
    markRange(anchor_, index, true);
  }
  moveCaret(index);
  invalidateAll();
  notify(LBN_SELCHANGE);
}

// A key moved the caret to `target`, or Space (toggle) was pressed on it.
// Space turns an item over without telling the parent, as measured.
void ListBox::keyMany(int target, bool toggle) {
  if (toggle) {
    if (valid(target))
      marks_[target] ^= 1;
    invalidateAll();
    return;
  }
  if (extended()) {
    if (GetKeyState(VK_SHIFT) >= 0)
      anchor_ = target;
    markRange(anchor_, target, true);
  }
  moveCaret(target);
  invalidateAll();
  notify(LBN_SELCHANGE);
}

// LB_SETSEL: selects (or clears) one item, or every item for position -1. A
// list of one selection selects as LB_SETCURSEL would.
LRESULT ListBox::setSel(WPARAM select, LPARAM position) {
  const int index = static_cast<int16_t>(LOWORD(position));
  if (!selectsMany()) {
    if (!valid(index))
      return LB_ERR;
    if (select)
      moveSelection(index, false);
    else if (selected_ == index)
      setCurSel(0xFFFF);
    return LB_OKAY;
  }
  if (index == -1)
    std::fill(marks_.begin(), marks_.end(), static_cast<BYTE>(select ? 1 : 0));
  else if (valid(index))
    marks_[index] = select ? 1 : 0;
  else
    return LB_ERR;
  invalidateAll();
  return LB_OKAY;
}

LRESULT ListBox::getSelCount() const {
  if (!selectsMany())
    return LB_ERR;
  return static_cast<LRESULT>(std::count(marks_.begin(), marks_.end(), BYTE{1}));
}

} // namespace win16::listbox
