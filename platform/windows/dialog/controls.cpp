#include "controls.h"

namespace win16::dialog {

std::string windowText(HWND hwnd) {
  LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0)
    return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

HGDIOBJ selectControlFont(HDC hdc, HFONT font) {
  return SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
}

void fillWithSysColor(HDC hdc, const RECT &r, int colorIndex) {
  HBRUSH brush = CreateSolidBrush(GetSysColor(colorIndex));
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
}

HBRUSH parentColours(HWND hwnd, HDC hdc, UINT kind) {
  const LPARAM which = MAKELPARAM(hwnd, kind);
  HWND parent = GetParent(hwnd);
  HBRUSH brush = parent ? static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, hdc, which)) : 0;
  return brush ? brush : static_cast<HBRUSH>(DefWindowProc(hwnd, WM_CTLCOLOR, hdc, which));
}

void notifyParent(HWND hwnd, UINT code) {
  if (HWND parent = GetParent(hwnd))
    SendMessage(parent, WM_COMMAND, GetWindowWord(hwnd, GWW_ID), MAKELPARAM(hwnd, code));
}

void registerControlClass(const char *className, WNDPROC proc, UINT classStyle) {
  WNDCLASS wc{};
  wc.style = classStyle;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = className;
  RegisterClass(&wc);
}

bool commonControlMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, HFONT &font,
                          const std::function<void(HDC)> &paint, LRESULT &result) {
  switch (msg) {
  case WM_PAINT: {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc)
      paint(hdc);
    EndPaint(hwnd, &ps);
    result = 0;
    return true;
  }
  case WM_ERASEBKGND: result = 1; return true;
  case WM_SETFONT:
    font = static_cast<HFONT>(wParam);
    if (LOWORD(lParam))
      InvalidateRect(hwnd, nullptr, FALSE);
    result = 0;
    return true;
  case WM_GETFONT: result = font; return true;
  case WM_SETTEXT:
  case WM_ENABLE:
    result = DefWindowProc(hwnd, msg, wParam, lParam);
    InvalidateRect(hwnd, nullptr, FALSE);
    return true;
  default: return false;
  }
}

} // namespace win16::dialog
