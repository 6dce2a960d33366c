// Dropping the list down and closing it, the button, and the keys the combo
// box takes before its edit: F4 and Alt+Down or Alt+Up open and close the
// list, Up and Down move the choice, Enter and Escape close the dropped
// list, and a typed letter chooses in a drop-down list.
#include <algorithm>

#include "combobox.h"

namespace win16::combobox {

RECT buttonRect(const Combo &c) {
  RECT r;
  GetClientRect(c.self, &r);
  if (kindOf(c) == CBS_SIMPLE)
    return RECT{0, 0, 0, 0};
  r.left = static_cast<int16_t>(r.right - GetSystemMetrics(SM_CXVSCROLL));
  return r;
}

// The edit fills the field inside the frame; a simple combo box's list
// takes what is left below the edit.
void layOut(Combo &c) {
  RECT r;
  GetClientRect(c.self, &r);
  const int editHeight = c.fieldHeight + 4;
  if (kindOf(c) == CBS_SIMPLE) {
    MoveWindow(c.edit, 0, 0, r.right, editHeight, TRUE);
    const int below = r.bottom - editHeight;
    MoveWindow(c.list, 0, editHeight, r.right, below > 0 ? below : 0, TRUE);
    return;
  }
  if (c.edit) {
    const int width = buttonRect(c).left - 4;
    MoveWindow(c.edit, 2, 2, width > 0 ? width : 0, c.fieldHeight, TRUE);
  }
}

namespace {

// The height the combo box was made with, less the field; one made no
// higher than its field (as the host makes its combo boxes) drops a list
// of up to eight items.
constexpr int kItemsWithoutHeight = 8;
int droppedHeight(const Combo &c) {
  const int item = static_cast<int>(SendMessage(c.list, LB_GETITEMHEIGHT, 0, 0));
  if (c.listHeight >= item + 2)
    return c.listHeight;
  const auto count = static_cast<int>(SendMessage(c.list, LB_GETCOUNT, 0, 0));
  return item * std::clamp(count, 1, kItemsWithoutHeight) + 2;
}

} // namespace

// The list opens below the combo box as wide as it, over the parent's other
// windows; the parent hears CBN_DROPDOWN before and CBN_CLOSEUP after.
void showDropDown(HWND self, bool show) {
  Combo *c = comboOf(self);
  if (!c || kindOf(*c) == CBS_SIMPLE || c->dropped == show)
    return;
  if (!show) {
    c->dropped = false;
    ShowWindow(c->list, SW_HIDE);
    InvalidateRect(self, nullptr, FALSE);
    notifyParent(*c, CBN_CLOSEUP);
    return;
  }
  notifyParent(*c, CBN_DROPDOWN);
  if ((c = comboOf(self)) == nullptr || c->dropped)
    return;
  c->dropped = true;
  RECT r;
  GetWindowRect(self, &r);
  POINT below{r.left, r.bottom};
  if (HWND parent = GetParent(self))
    ScreenToClient(parent, &below);
  MoveWindow(c->list, below.x, below.y, r.right - r.left, droppedHeight(*c), FALSE);
  const LRESULT at = SendMessage(c->list, LB_GETCURSEL, 0, 0);
  if (at >= 0)
    SendMessage(c->list, LB_SETTOPINDEX, at, 0);
  BringWindowToTop(c->list);
  ShowWindow(c->list, SW_SHOW);
  InvalidateRect(self, nullptr, FALSE);
}

namespace {

bool choosingKey(WPARAM key, bool fieldOnly) {
  switch (key) {
  case VK_UP:
  case VK_DOWN: return true;
  case VK_PRIOR:
  case VK_NEXT:
  case VK_HOME:
  case VK_END:
  case VK_LEFT:
  case VK_RIGHT: return fieldOnly;
  default: return false;
  }
}

} // namespace

bool comboKey(HWND self, UINT msg, WPARAM key) {
  Combo *c = comboOf(self);
  if (!c)
    return true;
  const bool drops = kindOf(*c) != CBS_SIMPLE;
  if (msg == WM_SYSKEYDOWN) {
    if (!drops || (key != VK_DOWN && key != VK_UP))
      return false;
    showDropDown(self, !c->dropped);
    return true;
  }
  if (msg == WM_CHAR) {
    if (c->edit)
      return false;
    SendMessage(c->list, WM_CHAR, key, 0);
    return true;
  }
  if (msg != WM_KEYDOWN)
    return !c->edit;
  if (key == VK_F4 && drops) {
    showDropDown(self, !c->dropped);
    return true;
  }
  if ((key == VK_RETURN || key == VK_ESCAPE) && c->dropped) {
    showDropDown(self, false);
    return true;
  }
  if (!choosingKey(key, !c->edit))
    return !c->edit;
  // With nothing chosen (a text typed that is no item), the keys start at the first.
  if (SendMessage(c->list, LB_GETCURSEL, 0, 0) < 0)
    SendMessage(c->list, LB_SETCARETINDEX, 0, 0);
  SendMessage(c->list, WM_KEYDOWN, key, 0);
  return true;
}

// A press on the button, or anywhere on a drop-down list's field, opens or
// closes the list and gives the combo box the focus.
void buttonDown(HWND self, LPARAM point) {
  Combo *c = comboOf(self);
  if (!c || kindOf(*c) == CBS_SIMPLE)
    return;
  const POINT p{static_cast<int16_t>(LOWORD(point)), static_cast<int16_t>(HIWORD(point))};
  const RECT button = buttonRect(*c);
  if (c->edit && p.x < button.left)
    return;
  if (!c->focused)
    SetFocus(self);
  showDropDown(self, comboOf(self) && !comboOf(self)->dropped);
}

} // namespace win16::combobox
