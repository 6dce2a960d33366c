// The system class "BUTTON": push buttons and default push buttons, drawn as
// this system draws them (a black outline with cut corners, lit from the top
// left, a thicker outline for the default button, the focus rectangle around
// the text), pressed by the mouse or the space bar, reporting BN_CLICKED to
// the parent as WM_COMMAND.
#include "controls.h"
#include "system_classes.h"
#include "window_state.h"

namespace win16::dialog {
namespace {

struct Button {
  HFONT font = 0;
  bool pressed = false;  // drawn pushed in
  bool tracking = false; // the mouse holds it
  bool spaceDown = false;
  bool focused = false;
};

WindowStates<Button> &buttons() {
  static WindowStates<Button> states;
  return states;
}

bool isDefault(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON;
}

void line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveTo(hdc, x1, y1);
  LineTo(hdc, x2, y2);
}

void drawWithPen(HDC hdc, COLORREF colour, void (*draw)(HDC, const RECT &), const RECT &r) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(hdc, pen);
  draw(hdc, r);
  SelectObject(hdc, old);
  DeleteObject(pen);
}

// The outline, one pixel in from r, with its corners left out.
void outline(HDC hdc, const RECT &r) {
  line(hdc, r.left + 1, r.top, r.right - 1, r.top);
  line(hdc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1);
  line(hdc, r.left, r.top + 1, r.left, r.bottom - 1);
  line(hdc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
}
void lightEdge(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.top, r.right - 1, r.top);
  line(hdc, r.left, r.top, r.left, r.bottom - 1);
}
void shadowEdge(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
  line(hdc, r.right - 1, r.top, r.right - 1, r.bottom);
}
RECT inset(RECT r, int by) {
  return {static_cast<int16_t>(r.left + by), static_cast<int16_t>(r.top + by),
          static_cast<int16_t>(r.right - by), static_cast<int16_t>(r.bottom - by)};
}

void paint(HWND hwnd, HDC hdc, const Button &b) {
  RECT r;
  GetClientRect(hwnd, &r);
  fillWithSysColor(hdc, r, COLOR_WINDOW); // behind the cut corners
  RECT face = inset(r, 1);
  fillWithSysColor(hdc, face, COLOR_BTNFACE);
  drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), outline, r);
  int frame = 1;
  if (isDefault(hwnd)) {
    RECT corners = inset(r, 1);
    drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), lightEdge, corners);
    drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), shadowEdge, corners);
    frame = 2;
  }
  RECT bevel = inset(r, frame);
  if (b.pressed) {
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), lightEdge, bevel);
  } else {
    drawWithPen(hdc, GetSysColor(COLOR_BTNHIGHLIGHT), lightEdge, bevel);
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), shadowEdge, bevel);
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), shadowEdge, inset(bevel, 1));
  }
  std::string text = windowText(hwnd);
  HGDIOBJ oldFont = selectControlFont(hdc, b.font);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  RECT textArea = r;
  if (b.pressed) {
    ++textArea.left;
    ++textArea.top;
    ++textArea.right;
    ++textArea.bottom;
  }
  DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &textArea,
           DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (b.focused) {
    DWORD extent = GetTextExtent(hdc, text.c_str(), static_cast<int>(text.size()));
    int cx = LOWORD(extent), cy = HIWORD(extent);
    int midX = (textArea.left + textArea.right) / 2, midY = (textArea.top + textArea.bottom) / 2;
    RECT focus{static_cast<int16_t>(midX - cx / 2 - 2), static_cast<int16_t>(midY - cy / 2 - 1),
               static_cast<int16_t>(midX - cx / 2 + cx + 2),
               static_cast<int16_t>(midY - cy / 2 + cy + 1)};
    DrawFocusRect(hdc, &focus);
  }
  SelectObject(hdc, oldFont);
}

void setPressed(HWND hwnd, Button &b, bool pressed) {
  if (b.pressed == pressed)
    return;
  b.pressed = pressed;
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

bool inside(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  auto x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void click(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (parent)
    SendMessage(parent, WM_COMMAND, GetWindowWord(hwnd, GWW_ID), MAKELPARAM(hwnd, BN_CLICKED));
}

LRESULT CALLBACK buttonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Button *b = buttons().find(hwnd);
  if (!b && msg != WM_NCCREATE)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  LRESULT result = 0;
  if (b && commonControlMessage(
               hwnd, msg, wParam, lParam, b->font, [&](HDC hdc) { paint(hwnd, hdc, *b); }, result))
    return result;
  switch (msg) {
  case WM_NCCREATE: buttons().make(hwnd); break;
  case WM_NCDESTROY: buttons().drop(hwnd); break;
  case WM_GETDLGCODE:
    return DLGC_BUTTON | (isDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  case BM_SETSTYLE: {
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    SetWindowLong(hwnd, GWL_STYLE, (style & ~0x0FL) | (wParam & 0x0F));
    if (LOWORD(lParam))
      InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
    b->focused = msg == WM_SETFOCUS;
    if (!b->focused) {
      b->spaceDown = false;
      if (!b->tracking)
        b->pressed = false;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    SetCapture(hwnd);
    if (GetFocus() != hwnd)
      SetFocus(hwnd);
    b = buttons().find(hwnd);
    if (!b)
      return 0;
    b->tracking = true;
    setPressed(hwnd, *b, true);
    return 0;
  case WM_MOUSEMOVE:
    if (b->tracking)
      setPressed(hwnd, *b, inside(hwnd, lParam));
    return 0;
  case WM_LBUTTONUP: {
    if (!b->tracking)
      return 0;
    bool wasPressed = b->pressed;
    b->tracking = false;
    ReleaseCapture();
    setPressed(hwnd, *b, false);
    if (wasPressed && inside(hwnd, lParam))
      click(hwnd);
    return 0;
  }
  case WM_KEYDOWN:
    if (wParam == VK_SPACE) {
      b->spaceDown = true;
      setPressed(hwnd, *b, true);
      return 0;
    }
    break;
  case WM_KEYUP:
    if (wParam == VK_SPACE && b->spaceDown) {
      b->spaceDown = false;
      setPressed(hwnd, *b, false);
      click(hwnd);
      return 0;
    }
    break;
  default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

const SystemClass buttonClass([] { registerControlClass("BUTTON", buttonProc); });

} // namespace
} // namespace win16::dialog
