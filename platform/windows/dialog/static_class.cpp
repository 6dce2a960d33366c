// The system class "STATIC": text aligned left, centred or right, wrapped at
// words, in the window text colour; and SS_ICON, which shows the icon its
// text names ("#300" for a number) from the window's module, the control
// taking the icon's size.
#include <cstdlib>

#include "controls.h"
#include "system_classes.h"
#include "window_state.h"

namespace win16::dialog {
namespace {

struct Static {
  HFONT font = 0;
  HICON icon = 0;
  bool ownsIcon = false; // loaded from the template's name, destroyed with the window
};

WindowStates<Static> &statics() {
  static WindowStates<Static> states;
  return states;
}

DWORD kind(HWND hwnd) {
  return GetWindowLong(hwnd, GWL_STYLE) & 0x0F;
}

HICON loadNamedIcon(HWND hwnd, const char *name) {
  HINSTANCE hinst = GetWindowWord(hwnd, GWW_HINSTANCE);
  if (!name || !*name)
    return 0;
  if (name[0] == '#') {
    char *end = nullptr;
    long number = std::strtol(name + 1, &end, 10);
    if (*end != '\0' || number <= 0 || number > 0xFFFF)
      return 0;
    return LoadIcon(hinst, MAKEINTRESOURCE(number));
  }
  return LoadIcon(hinst, name);
}

void setIcon(HWND hwnd, Static &s, HICON icon, bool owned) {
  if (s.ownsIcon && s.icon)
    DestroyIcon(s.icon);
  s.icon = icon;
  s.ownsIcon = owned;
  if (icon) {
    RECT r;
    GetWindowRect(hwnd, &r);
    POINT topLeft{r.left, r.top};
    if (HWND parent = GetParent(hwnd))
      ScreenToClient(parent, &topLeft);
    MoveWindow(hwnd, topLeft.x, topLeft.y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON),
               TRUE);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

UINT textFormat(HWND hwnd) {
  LONG style = GetWindowLong(hwnd, GWL_STYLE);
  UINT format = DT_WORDBREAK | DT_EXPANDTABS;
  if ((style & 0x0F) == SS_CENTER)
    format |= DT_CENTER;
  else if ((style & 0x0F) == SS_RIGHT)
    format |= DT_RIGHT;
  if (style & SS_NOPREFIX)
    format |= DT_NOPREFIX;
  return format;
}

void paint(HWND hwnd, HDC hdc, const Static &s) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentColours(hwnd, hdc, CTLCOLOR_STATIC));
  if (kind(hwnd) == SS_ICON) {
    if (s.icon)
      DrawIcon(hdc, 0, 0, s.icon);
    return;
  }
  std::string text = windowText(hwnd);
  HGDIOBJ oldFont = selectControlFont(hdc, s.font);
  SetBkMode(hdc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd))
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &r, textFormat(hwnd));
  SelectObject(hdc, oldFont);
}

LRESULT CALLBACK staticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Static *s = statics().find(hwnd);
  if (!s && msg != WM_NCCREATE)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  LRESULT result = 0;
  if (s && commonControlMessage(
               hwnd, msg, wParam, lParam, s->font, [&](HDC hdc) { paint(hwnd, hdc, *s); }, result))
    return result;
  switch (msg) {
  case WM_NCCREATE: statics().make(hwnd); break;
  case WM_CREATE:
    if (kind(hwnd) == SS_ICON) {
      auto *cs = reinterpret_cast<const CREATESTRUCT *>(lParam);
      HICON icon = loadNamedIcon(hwnd, cs ? cs->lpszName : nullptr);
      if (icon)
        setIcon(hwnd, *s, icon, true);
    }
    return 0;
  case WM_DESTROY: setIcon(hwnd, *s, 0, false); return 0;
  case WM_NCDESTROY: statics().drop(hwnd); break;
  case WM_GETDLGCODE: return DLGC_STATIC;
  case STM_SETICON: {
    HICON old = s->icon;
    setIcon(hwnd, *s, static_cast<HICON>(wParam), false);
    return old;
  }
  default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

const SystemClass staticClass([] { registerControlClass("STATIC", staticProc); });

} // namespace
} // namespace win16::dialog
