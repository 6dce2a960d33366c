// The standard dialog class: the dialog procedure sees each message first;
// what it leaves (answers FALSE) gets the dialog manager's default handling.
#include "dialog_state.h"
#include "system_classes.h"

namespace win16::dialog {
namespace {

void paintBackground(HWND hwnd, HDC hdc) {
  RECT r;
  GetClientRect(hwnd, &r);
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
}

LRESULT defaultHandling(Dialog *d, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_ERASEBKGND: paintBackground(hwnd, static_cast<HDC>(wParam)); return 1;
  case WM_SYSCOMMAND:
    if ((wParam & 0xFFF0) == SC_CLOSE) {
      SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    }
    break;
  case WM_CLOSE: // Close is Cancel; the dialog procedure decides what that does
    sendCommand(hwnd, IDCANCEL, GetDlgItem(hwnd, IDCANCEL), BN_CLICKED);
    return 0;
  case WM_SETFOCUS:
    if (d) {
      HWND target =
          d->lastFocus && IsWindow(d->lastFocus) ? d->lastFocus : nextTabStop(*d, 0, false);
      if (target)
        SetFocus(target);
    }
    return 0;
  case WM_NCDESTROY: {
    LRESULT r = DefWindowProc(hwnd, msg, wParam, lParam);
    forgetDialog(hwnd);
    return r;
  }
  default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

} // namespace

LRESULT CALLBACK dialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Dialog *d = dialogForWindowProc(hwnd);
  if (d && d->proc && msg != WM_NCDESTROY) {
    BOOL handled = d->proc(hwnd, msg, wParam, lParam);
    if (handled)
      return handled;
    d = findDialog(hwnd); // the procedure may have destroyed the dialog
  }
  return defaultHandling(d, hwnd, msg, wParam, lParam);
}

namespace {

void registerDialogClass() {
  WNDCLASS wc{};
  wc.style = 0;
  wc.lpfnWndProc = dialogWindowProc;
  wc.lpszClassName = kDialogClass;
  RegisterClass(&wc);
}

const SystemClass dialogClass(registerDialogClass);

} // namespace
} // namespace win16::dialog
