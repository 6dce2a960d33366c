// What the system does with a message nobody else takes.
#include <cstring>

#include "window_manager.h"

namespace win16::user {
namespace {

bool isText(LPARAM lp) {
  return lp != 0 && static_cast<uintptr_t>(lp) > 0xFFFF;
}

void setText(Window &w, LPCSTR text) {
  w.text = isText(reinterpret_cast<LPARAM>(text)) ? std::string(text) : std::string();
  if (hasCaptionBar(w))
    w.needsFrame = true;
}

LRESULT defaultColours(HDC hdc, UINT type) {
  SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
  if (type == CTLCOLOR_SCROLLBAR) {
    SetBkColor(hdc, GetSysColor(COLOR_SCROLLBAR));
    return GetStockObject(LTGRAY_BRUSH);
  }
  SetBkColor(hdc, GetSysColor(COLOR_WINDOW));
  return GetStockObject(WHITE_BRUSH);
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  switch (msg) {
  case WM_NCCREATE: {
    const auto *cs = reinterpret_cast<const CREATESTRUCT *>(lParam);
    if (cs)
      setText(*w, cs->lpszName);
    return TRUE;
  }
  case WM_SETTEXT: setText(*w, reinterpret_cast<LPCSTR>(lParam)); return TRUE;
  case WM_GETTEXT:
    return copyText(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
  case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
  case WM_PAINT: {
    PAINTSTRUCT ps;
    if (BeginPaint(hwnd, &ps))
      EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_ERASEBKGND: return eraseBackground(*w, wParam);
  case WM_CLOSE: DestroyWindow(hwnd); return 0;
  case WM_SYSCOMMAND:
    if ((wParam & 0xFFF0) == SC_CLOSE)
      SendMessage(hwnd, WM_CLOSE, 0, 0);
    return 0;
  case WM_CTLCOLOR: return defaultColours(wParam, HIWORD(lParam));
  case WM_CANCELMODE:
    if (GetCapture() == hwnd)
      ReleaseCapture();
    return 0;
  default: return 0;
  }
}

} // extern "C"
