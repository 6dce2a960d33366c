// IsDialogMessage: the keyboard interface of dialogs. Tab and Shift+Tab move
// between tab stops, Enter presses the default button, Escape is Cancel, a
// button's access key (the letter after its &; with Alt when the focused
// control takes characters) presses it; every other message of the dialog's
// windows is dispatched as usual.
#include <cctype>
#include <cstring>
#include <string>

#include "dialog_state.h"

namespace win16::dialog {
namespace {

LRESULT dialogCode(HWND control, const MSG &msg) {
  return control ? SendMessage(control, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg))
                 : 0;
}

bool isPushButton(HWND control) {
  char cls[8] = {};
  GetClassName(control, cls, sizeof cls);
  std::string name(cls);
  for (char &c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name == "BUTTON" && (GetWindowLong(control, GWL_STYLE) & 0x0F) <= BS_DEFPUSHBUTTON;
}

// The default button's id: the button answering DLGC_DEFPUSHBUTTON, else IDOK.
int defaultId(const Dialog &d, HWND *button) {
  MSG none{};
  for (HWND c : d.controls)
    if (dialogCode(c, none) & DLGC_DEFPUSHBUTTON) {
      *button = c;
      return static_cast<int16_t>(GetWindowWord(c, GWW_ID));
    }
  *button = 0;
  return IDOK;
}

// The enabled push button whose access key is the key's letter or digit.
HWND buttonWithAccessKey(const Dialog &d, UINT key) {
  if (!std::isalnum(static_cast<int>(key)) || key > 'Z')
    return 0;
  for (HWND c : d.controls) {
    if (!isPushButton(c) || !IsWindowEnabled(c) || !IsWindowVisible(c))
      continue;
    char text[64] = {};
    GetWindowText(c, text, sizeof text);
    const char *mark = std::strchr(text, '&');
    if (mark && std::toupper(static_cast<unsigned char>(mark[1])) == static_cast<int>(key))
      return c;
  }
  return 0;
}

bool pressAccessKey(Dialog &d, const MSG &msg, bool withAlt) {
  HWND focus = GetFocus();
  if (!withAlt && (dialogCode(focus, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)))
    return false;
  HWND button = buttonWithAccessKey(d, msg.wParam);
  if (!button)
    return false;
  sendCommand(d.hwnd, static_cast<int16_t>(GetWindowWord(button, GWW_ID)), button, BN_CLICKED);
  return true;
}

bool handleKey(Dialog &d, const MSG &msg) {
  HWND focus = GetFocus();
  LRESULT code = dialogCode(focus, msg);
  if (code & DLGC_WANTALLKEYS)
    return false;
  switch (msg.wParam) {
  case VK_TAB: {
    if (code & DLGC_WANTTAB)
      return false;
    HWND next = nextTabStop(d, focus, GetKeyState(VK_SHIFT) < 0);
    if (next) {
      SetFocus(next);
      d.lastFocus = next;
    }
    return true;
  }
  case VK_RETURN: {
    HWND button = 0;
    int id;
    if (focus && isPushButton(focus) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
      button = focus;
      id = static_cast<int16_t>(GetWindowWord(focus, GWW_ID));
    } else {
      id = defaultId(d, &button);
    }
    if (button && !IsWindowEnabled(button))
      return true;
    sendCommand(d.hwnd, id, button, BN_CLICKED);
    return true;
  }
  case VK_ESCAPE:
    sendCommand(d.hwnd, IDCANCEL, GetDlgItem(d.hwnd, IDCANCEL), BN_CLICKED);
    return true;
  default: return pressAccessKey(d, msg, false);
  }
}

// The characters of the keys handled above are not passed on.
bool isHandledChar(const MSG &msg) {
  return msg.wParam == '\t' || msg.wParam == '\r' || msg.wParam == 0x1B;
}

} // namespace
} // namespace win16::dialog

using namespace win16::dialog;

extern "C" BOOL WINAPI IsDialogMessage(HWND hwndDlg, LPMSG lpmsg) {
  Dialog *d = findDialog(hwndDlg);
  if (!d || !lpmsg || dialogContaining(lpmsg->hwnd) != d)
    return FALSE;
  if (lpmsg->message == WM_KEYDOWN && handleKey(*d, *lpmsg))
    return TRUE;
  if (lpmsg->message == WM_SYSKEYDOWN && pressAccessKey(*d, *lpmsg, true))
    return TRUE;
  if (lpmsg->message == WM_CHAR && isHandledChar(*lpmsg) &&
      !(dialogCode(GetFocus(), *lpmsg) & (DLGC_WANTALLKEYS | DLGC_WANTCHARS)))
    return TRUE;
  TranslateMessage(lpmsg);
  DispatchMessage(lpmsg);
  // The control last focused gets the focus back when the dialog does.
  if (Dialog *still = findDialog(hwndDlg)) {
    HWND focus = GetFocus();
    if (focus && focus != hwndDlg && dialogContaining(focus) == still)
      still->lastFocus = focus;
  }
  return TRUE;
}
