// The combo box's items live in its list: the CB_ messages that read and
// change them are the list's LB_ ones, and the edit or the field above
// shows the item the list has selected. Typing in the edit clears the
// list's selection (or, while it is dropped, selects the first item that
// starts with the text).
#include "combobox.h"
#include "dialog/controls.h"

namespace win16::combobox {
namespace {

// The LB_ message each CB_ message is, for those the list answers alone.
UINT listFor(UINT msg) {
  switch (msg) {
  case CB_ADDSTRING: return LB_ADDSTRING;
  case CB_INSERTSTRING: return LB_INSERTSTRING;
  case CB_DELETESTRING: return LB_DELETESTRING;
  case CB_GETCOUNT: return LB_GETCOUNT;
  case CB_GETCURSEL: return LB_GETCURSEL;
  case CB_GETLBTEXT: return LB_GETTEXT;
  case CB_GETLBTEXTLEN: return LB_GETTEXTLEN;
  case CB_FINDSTRING: return LB_FINDSTRING;
  case CB_FINDSTRINGEXACT: return LB_FINDSTRINGEXACT;
  case CB_GETITEMDATA: return LB_GETITEMDATA;
  case CB_SETITEMDATA: return LB_SETITEMDATA;
  default: return 0;
  }
}

// The edit's text is set without the notices the user's typing gives.
void setEditText(Combo &c, const char *text) {
  c.settingText = true;
  SetWindowText(c.edit, text);
  if (Combo *now = comboOf(c.self)) {
    now->settingText = false;
    if (now->focused)
      SendMessage(now->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  }
}

LRESULT editMessage(Combo &c, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!c.edit)
    return CB_ERR;
  switch (msg) {
  case CB_LIMITTEXT: SendMessage(c.edit, EM_LIMITTEXT, wParam, 0); return TRUE;
  case CB_GETEDITSEL: return SendMessage(c.edit, EM_GETSEL, 0, 0);
  default: SendMessage(c.edit, EM_SETSEL, 0, lParam); return TRUE; // CB_SETEDITSEL
  }
}

} // namespace

std::string selectedText(const Combo &c) {
  const LRESULT at = SendMessage(c.list, LB_GETCURSEL, 0, 0);
  const LRESULT length = at < 0 ? LB_ERR : SendMessage(c.list, LB_GETTEXTLEN, at, 0);
  if (length <= 0)
    return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(c.list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

void showSelection(Combo &c) {
  if (c.edit)
    setEditText(c, selectedText(c).c_str());
  else
    InvalidateRect(c.self, nullptr, FALSE);
}

bool listMessage(Combo &c, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT &result) {
  if (UINT lb = listFor(msg)) {
    result = SendMessage(c.list, lb, wParam, lParam);
    if (msg == CB_DELETESTRING && !c.edit)
      InvalidateRect(c.self, nullptr, FALSE);
    return true;
  }
  switch (msg) {
  case CB_SETCURSEL:
    result = SendMessage(c.list, LB_SETCURSEL, wParam, 0);
    showSelection(c);
    return true;
  case CB_SELECTSTRING:
    result = SendMessage(c.list, LB_SELECTSTRING, wParam, lParam);
    if (result != LB_ERR)
      showSelection(c);
    return true;
  case CB_RESETCONTENT:
    result = SendMessage(c.list, LB_RESETCONTENT, 0, 0);
    showSelection(c);
    return true;
  case CB_GETITEMHEIGHT:
    result = wParam == 0xFFFF ? c.fieldHeight : SendMessage(c.list, LB_GETITEMHEIGHT, wParam, 0);
    return true;
  case CB_LIMITTEXT:
  case CB_GETEDITSEL:
  case CB_SETEDITSEL: result = editMessage(c, msg, wParam, lParam); return true;
  default: return false;
  }
}

// The drop-down list's field takes a text only as an item it has.
LRESULT setText(Combo &c, LPARAM text) {
  if (c.edit) {
    setEditText(c, text ? reinterpret_cast<const char *>(text) : "");
    return TRUE;
  }
  const LRESULT at = SendMessage(c.list, LB_FINDSTRINGEXACT, 0xFFFF, text);
  if (at == LB_ERR)
    return CB_ERR;
  SendMessage(c.list, LB_SETCURSEL, at, 0);
  showSelection(c);
  return TRUE;
}

// What the edit and the list tell: the user's typing and choices, as the
// combo box's notices to its parent.
void partNotice(Combo &c, WPARAM id, int code) {
  const HWND self = c.self;
  if (id == kEditId) {
    if (c.settingText || (code != EN_CHANGE && code != EN_UPDATE))
      return;
    if (code == EN_UPDATE) {
      notifyParent(c, CBN_EDITUPDATE);
      return;
    }
    LRESULT at = LB_ERR;
    if (c.dropped) {
      const std::string typed = dialog::windowText(c.edit);
      at = typed.empty() ? LB_ERR
                         : SendMessage(c.list, LB_FINDSTRING, 0xFFFF,
                                       reinterpret_cast<LPARAM>(typed.c_str()));
    }
    SendMessage(c.list, LB_SETCURSEL, at == LB_ERR ? 0xFFFF : at, 0);
    if (Combo *now = comboOf(self))
      notifyParent(*now, CBN_EDITCHANGE);
    return;
  }
  switch (code) {
  case LBN_SELCHANGE:
    showSelection(c);
    if (Combo *now = comboOf(self))
      notifyParent(*now, CBN_SELCHANGE);
    return;
  case LBN_DBLCLK: notifyParent(c, CBN_DBLCLK); return;
  case LBN_ERRSPACE: notifyParent(c, CBN_ERRSPACE); return;
  default: return;
  }
}

} // namespace win16::combobox
