// The window procedure of the system class "COMBOBOX": the record made at
// WM_CREATE with the edit and the list, dropped at WM_NCDESTROY, and a
// switch that hands each message to its routine. The edit's and the list's
// own procedures run under the combo box's: the edit's keys and focus go
// through the combo box first, as the host and the parent see one control.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "combobox.h"
#include "dialog/controls.h"
#include "dialog/window_state.h"
#include "system_classes.h"

namespace win16::combobox {
namespace {

dialog::WindowStates<Combo> &combos() {
  static dialog::WindowStates<Combo> states;
  return states;
}

// The edit and the list by their own handles: the combo box they belong to
// and their own procedure, kept until the part itself is gone (a dropped
// list may outlive its combo box while the parent is destroyed).
struct Part {
  HWND combo;
  WNDPROC own;
};
std::unordered_map<HWND, Part> &parts() {
  static std::unordered_map<HWND, Part> owners;
  return owners;
}

void adopt(HWND part, HWND combo, WNDPROC proc) {
  parts()[part] = Part{combo, nullptr};
  parts()[part].own = SetWindowProc(part, proc);
}

// The part's own procedure, and the end of its entry with the window.
LRESULT ownProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto it = parts().find(hwnd);
  if (it == parts().end())
    return DefWindowProc(hwnd, msg, wParam, lParam);
  const WNDPROC own = it->second.own;
  const LRESULT r = CallWindowProc(own, hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY)
    parts().erase(hwnd);
  return r;
}

LRESULT CALLBACK comboEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK comboListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

DWORD listStyle(const Combo &c) {
  DWORD style = WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS | LBS_COMBOBOX;
  if (c.style & CBS_SORT)
    style |= LBS_SORT;
  if (kindOf(c) == CBS_SIMPLE)
    style |= WS_VISIBLE | LBS_NOINTEGRALHEIGHT;
  return style;
}

// The field is the list's item height and two pixels above and below it.
void measureField(Combo &c) {
  c.fieldHeight = static_cast<int>(SendMessage(c.list, LB_GETITEMHEIGHT, 0, 0)) + 4;
}

// Where the window stands on its parent.
POINT placeOnParent(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  POINT at{r.left, r.top};
  if (HWND parent = GetParent(hwnd))
    ScreenToClient(parent, &at);
  return at;
}

// A drop-down combo box is as high as its field; a simple one as the field
// and its list.
void fitHeight(Combo &c) {
  RECT r;
  GetWindowRect(c.self, &r);
  const POINT at = placeOnParent(c.self);
  const int field = c.fieldHeight + 4;
  MoveWindow(c.self, at.x, at.y, r.right - r.left,
             kindOf(c) == CBS_SIMPLE ? field + (c.listHeight > 0 ? c.listHeight : 0) : field, TRUE);
}

// The edit (unless a drop-down list) and the list, as the style asks.
bool makeParts(HWND hwnd) {
  Combo *c = comboOf(hwnd);
  const bool simple = kindOf(*c) == CBS_SIMPLE;
  if (kindOf(*c) != CBS_DROPDOWNLIST) {
    const HWND edit =
        CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | (simple ? WS_BORDER : 0),
                     0, 0, 0, 0, hwnd, static_cast<HMENU>(kEditId), 0, nullptr);
    if (!edit || (c = comboOf(hwnd)) == nullptr)
      return false;
    c->edit = edit;
    adopt(edit, hwnd, comboEditProc);
    if (c->font)
      SendMessage(edit, WM_SETFONT, c->font, FALSE);
  }
  const HWND list = CreateWindow("LISTBOX", "", listStyle(*c), 0, 0, 0, 0,
                                 simple ? hwnd : GetParent(hwnd), static_cast<HMENU>(kListId), 0,
                                 reinterpret_cast<LPVOID>(static_cast<uintptr_t>(hwnd)));
  if (!list || (c = comboOf(hwnd)) == nullptr)
    return false;
  c->list = list;
  adopt(list, hwnd, comboListProc);
  if (c->font)
    SendMessage(list, WM_SETFONT, c->font, FALSE);
  measureField(*c);
  return true;
}

void destroyParts(HWND hwnd) {
  Combo *c = comboOf(hwnd);
  if (!c)
    return;
  const HWND edit = c->edit, list = c->list;
  c->edit = c->list = 0;
  c->dropped = false;
  if (edit)
    DestroyWindow(edit);
  if (list)
    DestroyWindow(list);
}

void forget(HWND hwnd) {
  combos().drop(hwnd);
}

bool create(HWND hwnd, const CREATESTRUCT &cs) {
  Combo &c = combos().make(hwnd);
  c.self = hwnd;
  c.style = static_cast<DWORD>(cs.style);
  // The scroll bar a combo box is made with is its list's.
  if (c.style & WS_VSCROLL) {
    ShowScrollBar(hwnd, SB_VERT, FALSE);
    SetWindowLong(hwnd, GWL_STYLE, GetWindowLong(hwnd, GWL_STYLE) & ~WS_VSCROLL);
  }
  if (!makeParts(hwnd))
    return false;
  Combo *now = comboOf(hwnd);
  if (now->edit && cs.lpszName && reinterpret_cast<uintptr_t>(cs.lpszName) > 0xFFFF)
    SetWindowText(now->edit, cs.lpszName);
  now->listHeight = cs.cy - now->fieldHeight - 4;
  if (kindOf(*now) != CBS_SIMPLE)
    MoveWindow(hwnd, cs.x, cs.y, cs.cx, now->fieldHeight + 4, FALSE);
  layOut(*now);
  return true;
}

// The style is read as it is now: a new kind or order (set before any item
// is added, as the host sets a form's values) makes the parts anew.
void followStyle(HWND hwnd) {
  Combo *c = comboOf(hwnd);
  const DWORD now = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & (3 | CBS_SORT);
  if ((c->style & (3 | CBS_SORT)) == now)
    return;
  c->style = (c->style & ~static_cast<DWORD>(3 | CBS_SORT)) | now;
  const std::string text = c->edit ? dialog::windowText(c->edit) : std::string();
  destroyParts(hwnd);
  if (!makeParts(hwnd) || (c = comboOf(hwnd)) == nullptr)
    return;
  if (c->edit)
    SetWindowText(c->edit, text.c_str());
  fitHeight(*c);
  layOut(*c);
  InvalidateRect(hwnd, nullptr, TRUE);
}

LRESULT setFont(Combo &c, WPARAM font, LPARAM redraw) {
  c.font = static_cast<HFONT>(font);
  if (c.edit)
    SendMessage(c.edit, WM_SETFONT, font, redraw);
  SendMessage(c.list, WM_SETFONT, font, redraw);
  measureField(c);
  if (kindOf(c) != CBS_SIMPLE)
    fitHeight(c);
  layOut(c);
  InvalidateRect(c.self, nullptr, TRUE);
  return 0;
}

// A drop-down combo box keeps the field's height: a new height is the
// dropped list's.
LRESULT onSize(Combo &c) {
  RECT r;
  GetClientRect(c.self, &r);
  if (kindOf(c) != CBS_SIMPLE && r.bottom != c.fieldHeight + 4) {
    c.listHeight = r.bottom - c.fieldHeight - 4;
    fitHeight(c);
    return 0;
  }
  layOut(c);
  return 0;
}

// The focus reaches the combo box: the edit takes it, or the field shows it.
LRESULT onSetFocus(HWND hwnd) {
  Combo *c = comboOf(hwnd);
  if (c->edit && !c->relaying) {
    SetFocus(c->edit);
    return 0;
  }
  if (c->focused)
    return 0;
  c->focused = true;
  if (c->edit)
    SendMessage(c->edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  InvalidateRect(hwnd, nullptr, FALSE);
  notifyParent(*c, CBN_SETFOCUS);
  return 0;
}

// The focus leaves for a window that is not one of the combo box's parts.
LRESULT onKillFocus(HWND hwnd, WPARAM to) {
  Combo *c = comboOf(hwnd);
  if (!c->focused || (c->edit && !c->relaying) || comboOf(static_cast<HWND>(to)) == c)
    return 0;
  c->focused = false;
  showDropDown(hwnd, false);
  if ((c = comboOf(hwnd)) == nullptr)
    return 0;
  if (c->edit)
    SendMessage(c->edit, EM_SETSEL, 0xFFFF, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
  notifyParent(*c, CBN_KILLFOCUS);
  return 0;
}

// The edit's focus is the combo box's: it is handed on as the combo box's own.
void relayFocus(HWND combo, UINT msg, WPARAM other) {
  Combo *c = comboOf(combo);
  if (!c)
    return;
  c->relaying = true;
  SendMessage(combo, msg, other, 0);
  if ((c = comboOf(combo)) != nullptr)
    c->relaying = false;
}

LRESULT CALLBACK comboEditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Combo *c = comboOf(hwnd);
  if (!c)
    return ownProc(hwnd, msg, wParam, lParam);
  const HWND combo = c->self;
  switch (msg) {
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_CHAR:
  case WM_SYSKEYDOWN:
    // The combo box's procedure hears the key first and hands back what it
    // does not take (the host's events are raised there).
    if (!c->keyFromEdit) {
      c->keyFromEdit = true;
      const LRESULT r = SendMessage(combo, msg, wParam, lParam);
      if ((c = comboOf(combo)) != nullptr)
        c->keyFromEdit = false;
      return r;
    }
    return ownProc(hwnd, msg, wParam, lParam);
  case WM_SETFOCUS:
  case WM_KILLFOCUS: {
    const LRESULT r = ownProc(hwnd, msg, wParam, lParam);
    relayFocus(combo, msg, wParam);
    return r;
  }
  default: return ownProc(hwnd, msg, wParam, lParam);
  }
}

// A press in the list gives the combo box the focus; a release in the
// dropped list chooses and closes it.
LRESULT CALLBACK comboListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Combo *c = comboOf(hwnd);
  if (!c)
    return ownProc(hwnd, msg, wParam, lParam);
  const HWND combo = c->self;
  if (msg == WM_LBUTTONDOWN && !c->focused)
    SetFocus(combo);
  const LRESULT r = ownProc(hwnd, msg, wParam, lParam);
  if (msg == WM_LBUTTONUP && (c = comboOf(combo)) != nullptr && c->dropped)
    showDropDown(combo, false);
  return r;
}

LRESULT comboMessage(HWND hwnd, Combo &c, UINT msg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (listMessage(c, msg, wParam, lParam, result))
    return result;
  switch (msg) {
  case CB_SHOWDROPDOWN: showDropDown(hwnd, wParam != 0); return TRUE;
  case CB_GETDROPPEDSTATE: return c.dropped ? TRUE : FALSE;
  case CB_GETDROPPEDCONTROLRECT: {
    GetWindowRect(c.list, reinterpret_cast<RECT *>(lParam));
    return CB_OKAY;
  }
  case WM_SIZE: return onSize(c);
  case WM_SETFONT: return setFont(c, wParam, lParam);
  case WM_GETFONT: return c.font;
  case WM_SETTEXT: return setText(c, lParam);
  case WM_GETTEXT:
  case WM_GETTEXTLENGTH: {
    if (c.edit)
      return SendMessage(c.edit, msg, wParam, lParam);
    const std::string text = selectedText(c);
    if (msg == WM_GETTEXTLENGTH)
      return static_cast<LRESULT>(text.size());
    if (wParam == 0 || !lParam)
      return 0;
    const size_t n = std::min<size_t>(text.size(), wParam - 1);
    std::memcpy(reinterpret_cast<char *>(lParam), text.data(), n);
    reinterpret_cast<char *>(lParam)[n] = '\0';
    return static_cast<LRESULT>(n);
  }
  case WM_SETFOCUS: return onSetFocus(hwnd);
  case WM_KILLFOCUS: return onKillFocus(hwnd, wParam);
  case WM_ENABLE:
    if (c.edit)
      EnableWindow(c.edit, wParam != 0);
    EnableWindow(c.list, wParam != 0);
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  case WM_COMMAND: partNotice(c, wParam, static_cast<int16_t>(HIWORD(lParam))); return 0;
  case WM_CTLCOLOR: // the parts' colours are the combo box's
    if (HWND parent = GetParent(hwnd))
      return SendMessage(parent, WM_CTLCOLOR, wParam, MAKELPARAM(hwnd, HIWORD(lParam)));
    return DefWindowProc(hwnd, msg, wParam, lParam);
  case WM_KEYDOWN:
  case WM_SYSKEYDOWN:
  case WM_CHAR:
  case WM_KEYUP:
    if (comboKey(hwnd, msg, wParam))
      return 0;
    if (Combo *now = comboOf(hwnd); now && now->edit)
      return ownProc(now->edit, msg, wParam, lParam);
    return msg == WM_SYSKEYDOWN ? DefWindowProc(hwnd, msg, wParam, lParam) : 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK: buttonDown(hwnd, lParam); return 0;
  case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS | (c.edit ? DLGC_HASSETSEL : 0);
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc)
      paint(c, hdc);
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_ERASEBKGND: return 1;
  case WM_DESTROY: destroyParts(hwnd); return 0;
  case WM_NCDESTROY: forget(hwnd); return DefWindowProc(hwnd, msg, wParam, lParam);
  default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT CALLBACK comboBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CREATE)
    return create(hwnd, *reinterpret_cast<const CREATESTRUCT *>(lParam)) ? 0 : -1;
  Combo *c = comboOf(hwnd);
  if (!c || c->self != hwnd)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  if (msg != WM_DESTROY && msg != WM_NCDESTROY) {
    followStyle(hwnd);
    if ((c = comboOf(hwnd)) == nullptr)
      return 0;
  }
  return comboMessage(hwnd, *c, msg, wParam, lParam);
}

const SystemClass comboBoxClass([] {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = comboBoxProc;
  wc.lpszClassName = "COMBOBOX";
  RegisterClass(&wc);
});

} // namespace

Combo *comboOf(HWND hwnd) {
  if (Combo *c = combos().find(hwnd))
    return c;
  auto part = parts().find(hwnd);
  return part == parts().end() ? nullptr : combos().find(part->second.combo);
}

void notifyParent(const Combo &c, int code) {
  if (HWND parent = GetParent(c.self))
    SendMessage(parent, WM_COMMAND, GetWindowWord(c.self, GWW_ID),
                MAKELPARAM(c.self, static_cast<WORD>(code)));
}

} // namespace win16::combobox
