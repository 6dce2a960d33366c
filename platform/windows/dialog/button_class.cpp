// The system class "BUTTON": push buttons and default push buttons, check
// boxes (two or three states, automatic or left to the parent), radio
// buttons (automatic ones clear the others of their group) and group boxes, drawn as this system
// draws them; pressed by the mouse or the space bar, reporting BN_CLICKED to the parent as
// WM_COMMAND. A plain radio button reports a double click as BN_DOUBLECLICKED; the others take
// it as a second press.
#include "button_paint.h"
#include "controls.h"
#include "system_classes.h"
#include "window_state.h"

namespace win16::dialog {
namespace {

struct Button {
  ButtonLook look;
  bool tracking = false; // the mouse holds it
  bool spaceDown = false;
};

WindowStates<Button> &buttons() {
  static WindowStates<Button> states;
  return states;
}

LONG kind(HWND hwnd) {
  return GetWindowLong(hwnd, GWL_STYLE) & 0x0F;
}
bool isDefault(HWND hwnd) {
  return kind(hwnd) == BS_DEFPUSHBUTTON;
}
bool isCheckBox(HWND hwnd) {
  const LONG k = kind(hwnd);
  return k == BS_CHECKBOX || k == BS_AUTOCHECKBOX || k == BS_3STATE || k == BS_AUTO3STATE;
}
bool isRadioButton(HWND hwnd) {
  const LONG k = kind(hwnd);
  return k == BS_RADIOBUTTON || k == BS_AUTORADIOBUTTON;
}
bool isGroupBox(HWND hwnd) {
  return kind(hwnd) == BS_GROUPBOX;
}

void paint(HWND hwnd, HDC hdc, const Button &b) {
  if (isGroupBox(hwnd))
    paintGroupBox(hwnd, hdc, b.look);
  else if (isCheckBox(hwnd))
    paintCheckBox(hwnd, hdc, b.look);
  else if (isRadioButton(hwnd))
    paintRadioButton(hwnd, hdc, b.look);
  else
    paintPushButton(hwnd, hdc, b.look, isDefault(hwnd));
}

void setPressed(HWND hwnd, Button &b, bool pressed) {
  if (b.look.pressed == pressed)
    return;
  b.look.pressed = pressed;
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

bool inside(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  auto x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Push buttons and group boxes hold no check: they ignore one.
void setCheck(HWND hwnd, Button &b, WPARAM check) {
  const LONG k = kind(hwnd);
  if (k == BS_PUSHBUTTON || k == BS_DEFPUSHBUTTON || k == BS_GROUPBOX)
    return;
  const int most = kind(hwnd) == BS_3STATE || kind(hwnd) == BS_AUTO3STATE ? 2 : 1;
  const int value = check > static_cast<WPARAM>(most) ? most : static_cast<int>(check);
  if (b.look.check == value)
    return;
  b.look.check = value;
  InvalidateRect(hwnd, nullptr, FALSE);
}

// An automatic radio button checks itself and clears the automatic radio
// buttons of its group.
void checkInGroup(HWND hwnd, Button &b) {
  setCheck(hwnd, b, 1);
  const HWND parent = GetParent(hwnd);
  for (HWND other = GetNextDlgGroupItem(parent, hwnd, FALSE); other && other != hwnd;
       other = GetNextDlgGroupItem(parent, other, FALSE)) {
    Button *o = buttons().find(other);
    if (o && kind(other) == BS_AUTORADIOBUTTON)
      setCheck(other, *o, 0);
  }
}

// Automatic check boxes and radio buttons turn their own check before the
// parent hears.
void click(HWND hwnd) {
  Button *b = buttons().find(hwnd);
  if (b && kind(hwnd) == BS_AUTORADIOBUTTON)
    checkInGroup(hwnd, *b);
  else if (b && kind(hwnd) == BS_AUTOCHECKBOX)
    setCheck(hwnd, *b, b->look.check ? 0 : 1);
  else if (b && kind(hwnd) == BS_AUTO3STATE)
    setCheck(hwnd, *b, (b->look.check + 1) % 3);
  notifyParent(hwnd, BN_CLICKED);
}

LRESULT CALLBACK buttonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Button *b = buttons().find(hwnd);
  if (!b && msg != WM_NCCREATE)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  LRESULT result = 0;
  if (b &&
      commonControlMessage(
          hwnd, msg, wParam, lParam, b->look.font, [&](HDC hdc) { paint(hwnd, hdc, *b); }, result))
    return result;
  switch (msg) {
  case WM_NCCREATE: buttons().make(hwnd); break;
  case WM_NCDESTROY: buttons().drop(hwnd); break;
  case WM_GETDLGCODE:
    if (isGroupBox(hwnd))
      return DLGC_STATIC;
    if (isCheckBox(hwnd))
      return DLGC_BUTTON;
    if (isRadioButton(hwnd))
      return DLGC_BUTTON | DLGC_RADIOBUTTON;
    return DLGC_BUTTON | (isDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
  case BM_GETCHECK: return b->look.check;
  case BM_SETCHECK: setCheck(hwnd, *b, wParam); return 0;
  case BM_GETSTATE: return b->look.check | (b->look.pressed ? 4 : 0) | (b->look.focused ? 8 : 0);
  case BM_SETSTATE: setPressed(hwnd, *b, wParam != 0); return 0;
  case BM_SETSTYLE: {
    LONG style = GetWindowLong(hwnd, GWL_STYLE);
    SetWindowLong(hwnd, GWL_STYLE, (style & ~0x0FL) | (wParam & 0x0F));
    if (LOWORD(lParam))
      InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  }
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
    b->look.focused = msg == WM_SETFOCUS;
    if (!b->look.focused) {
      b->spaceDown = false;
      if (!b->tracking)
        b->look.pressed = false;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    return 0;
  case WM_LBUTTONDBLCLK:
    if (kind(hwnd) == BS_RADIOBUTTON) {
      notifyParent(hwnd, BN_DOUBLECLICKED);
      return 0;
    }
    [[fallthrough]];
  case WM_LBUTTONDOWN:
    if (isGroupBox(hwnd))
      break;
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
    bool wasPressed = b->look.pressed;
    b->tracking = false;
    ReleaseCapture();
    setPressed(hwnd, *b, false);
    if (wasPressed && inside(hwnd, lParam))
      click(hwnd);
    return 0;
  }
  case WM_CANCELMODE: // the mouse is taken away: released without a click
    if (b->tracking) {
      b->tracking = false;
      setPressed(hwnd, *b, false);
    }
    break;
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

const SystemClass buttonClass([] {
  registerControlClass("BUTTON", buttonProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
});

} // namespace
} // namespace win16::dialog
