// The system combo box "COMBOBOX", built from the system's own EDIT and
// LISTBOX: an edit (CBS_SIMPLE, CBS_DROPDOWN) or a field that shows the
// chosen item (CBS_DROPDOWNLIST), and a list shown below it always
// (CBS_SIMPLE) or dropped down over the parent by the button, F4 or
// Alt+Down. One Combo record per window; the window procedure in
// combobox_proc.cpp hands each message to one of the routines below.
#pragma once

#include <string>

#include "windows.h"

namespace win16::combobox {

struct Combo {
  HWND self = 0;            // the combo box
  DWORD style = 0;          // CBS_ and WS_ styles at creation
  HWND edit = 0;            // the edit of CBS_SIMPLE and CBS_DROPDOWN, else 0
  HWND list = 0;            // the list: a child, or the parent's child while dropped
  HFONT font = 0;           // WM_SETFONT's, 0 for the system font
  int fieldHeight = 0;      // the edit or the field (CB_GETITEMHEIGHT of -1)
  int listHeight = 0;       // the dropped list: what the creation height leaves
  bool dropped = false;     // the drop-down list is shown
  bool focused = false;     // the combo box (or its edit) has the focus
  bool settingText = false; // the edit's text follows the list: no edit notices
  bool relaying = false;    // a focus message of the edit handed to the combo box
  bool keyFromEdit = false; // a key of the edit handed to the combo box
};

// Child ids the system gives its parts.
constexpr UINT kListId = 1000, kEditId = 1001;

// ---- the record (combobox_proc.cpp)
Combo *comboOf(HWND hwnd); // the combo box itself, its edit or its list
inline UINT kindOf(const Combo &c) {
  return c.style & 3; // CBS_SIMPLE, CBS_DROPDOWN or CBS_DROPDOWNLIST
}
void notifyParent(const Combo &c, int code);

// ---- the list's items and the text above them (combobox_list.cpp)
// CB_ messages that the list answers; true when msg was one of them.
bool listMessage(Combo &c, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT &result);
// The edit or the field shows the list's selected item.
void showSelection(Combo &c);
std::string selectedText(const Combo &c);
// WM_COMMAND from the edit or the list.
void partNotice(Combo &c, WPARAM id, int code);
LRESULT setText(Combo &c, LPARAM text);

// ---- dropping down and the keys (combobox_dropdown.cpp)
void showDropDown(HWND self, bool show);
// A key for the combo box, its edit's included: true when it took it.
bool comboKey(HWND self, UINT msg, WPARAM key);
void buttonDown(HWND self, LPARAM point);
// Where the parts lie for the window's size now.
void layOut(Combo &c);
RECT buttonRect(const Combo &c);

// ---- painting (combobox_paint.cpp)
void paint(Combo &c, HDC hdc);

} // namespace win16::combobox
