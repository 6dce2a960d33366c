// The system class "SCROLLBAR": a bar of its own, across (SBS_HORZ) or down
// (SBS_VERT), with the range and position SetScrollRange and SetScrollPos
// give it (SB_CTL). An arrow, the page area either side of the thumb, the
// thumb dragged and the cursor keys tell the parent what the user asks for
// as WM_HSCROLL or WM_VSCROLL; the parent moves the thumb. A button press
// ends with SB_ENDSCROLL, a drag with SB_THUMBPOSITION first.
#include <algorithm>

#include "controls.h"
#include "system_classes.h"
#include "window_state.h"

namespace win16::dialog {
namespace {

struct ScrollBar {
  int pressed = -1; // the SB_ code of the part the button went down on, -1 for none
  int grab = 0;     // a drag: from the thumb's start to the mouse, in pixels
  int dragTo = -1;  // a drag: the thumb's start where the mouse has it
};

WindowStates<ScrollBar> &bars() {
  static WindowStates<ScrollBar> states;
  return states;
}

bool across(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & SBS_VERT) == 0;
}

// Lengths along the bar: the arrows are as long as the bar is thick (half
// the bar at most), the thumb square with them; no thumb without a range.
struct Track {
  int length, arrow, start, end, thumb, thumbAt;
  int low, high, pos;
};

Track trackOf(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  const bool h = across(hwnd);
  Track t{};
  t.length = h ? r.right : r.bottom;
  const int thickness = h ? r.bottom : r.right;
  t.arrow = std::min(thickness, t.length / 2);
  t.start = t.arrow;
  t.end = t.length - t.arrow;
  GetScrollRange(hwnd, SB_CTL, &t.low, &t.high);
  t.pos = GetScrollPos(hwnd, SB_CTL);
  t.thumb = t.high > t.low && t.end - t.start >= t.arrow ? t.arrow : 0;
  const int room = t.end - t.start - t.thumb;
  t.thumbAt =
      t.thumb
          ? t.start + static_cast<int>(static_cast<long>(t.pos - t.low) * room / (t.high - t.low))
          : t.start;
  return t;
}

// The position a thumb starting at `at` stands for.
int positionAt(const Track &t, int at) {
  const int room = t.end - t.start - t.thumb;
  if (room <= 0)
    return t.low;
  const long offset = std::clamp(at - t.start, 0, room);
  return t.low + static_cast<int>((offset * (t.high - t.low) + room / 2) / room);
}

int partAt(const Track &t, int along) {
  if (along < t.start)
    return SB_LINEUP;
  if (along >= t.end)
    return SB_LINEDOWN;
  if (!t.thumb)
    return -1;
  if (along < t.thumbAt)
    return SB_PAGEUP;
  if (along >= t.thumbAt + t.thumb)
    return SB_PAGEDOWN;
  return SB_THUMBTRACK;
}

void tell(HWND hwnd, int code, int pos) {
  if (HWND parent = GetParent(hwnd))
    SendMessage(parent, across(hwnd) ? WM_HSCROLL : WM_VSCROLL, static_cast<WPARAM>(code),
                MAKELPARAM(pos, hwnd));
}

RECT box(HWND hwnd, int from, int to) {
  RECT r;
  GetClientRect(hwnd, &r);
  if (across(hwnd))
    return {static_cast<int16_t>(from), 0, static_cast<int16_t>(to), r.bottom};
  return {0, static_cast<int16_t>(from), r.right, static_cast<int16_t>(to)};
}

// A box of the era: the face, a black frame, the highlight and shadow inside.
void raised(HDC hdc, RECT r) {
  fillWithSysColor(hdc, r, COLOR_BTNFACE);
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  FrameRect(hdc, &r, frame);
  DeleteObject(frame);
  const RECT light = {static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1),
                      static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.top + 2)};
  const RECT lightSide = {light.left, light.top, static_cast<int16_t>(r.left + 2),
                          static_cast<int16_t>(r.bottom - 1)};
  fillWithSysColor(hdc, light, COLOR_BTNHIGHLIGHT);
  fillWithSysColor(hdc, lightSide, COLOR_BTNHIGHLIGHT);
  const RECT shade = {static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.bottom - 2),
                      static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
  const RECT shadeSide = {static_cast<int16_t>(r.right - 2), static_cast<int16_t>(r.top + 1),
                          static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
  fillWithSysColor(hdc, shade, COLOR_BTNSHADOW);
  fillWithSysColor(hdc, shadeSide, COLOR_BTNSHADOW);
}

// A black triangle in the middle of an arrow box, pointing back (toward the
// start of the bar) or on.
void arrow(HDC hdc, RECT r, bool horizontal, bool back) {
  const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
  for (int row = 0; row < 4; ++row) {
    const int at = back ? -2 + row : 1 - row;
    const RECT line =
        horizontal ? RECT{static_cast<int16_t>(cx + at), static_cast<int16_t>(cy - row),
                          static_cast<int16_t>(cx + at + 1), static_cast<int16_t>(cy + row + 1)}
                   : RECT{static_cast<int16_t>(cx - row), static_cast<int16_t>(cy + at),
                          static_cast<int16_t>(cx + row + 1), static_cast<int16_t>(cy + at + 1)};
    fillWithSysColor(hdc, line, COLOR_BTNTEXT);
  }
}

void paint(HWND hwnd, HDC hdc, const ScrollBar &b) {
  const Track t = trackOf(hwnd);
  const bool h = across(hwnd);
  RECT track = box(hwnd, t.start, t.end);
  FillRect(hdc, &track, parentColours(hwnd, hdc, CTLCOLOR_SCROLLBAR));
  HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME));
  RECT whole = box(hwnd, 0, t.length);
  FrameRect(hdc, &whole, frame);
  DeleteObject(frame);
  const RECT back = box(hwnd, 0, t.arrow), on = box(hwnd, t.end, t.length);
  raised(hdc, back);
  raised(hdc, on);
  arrow(hdc, back, h, true);
  arrow(hdc, on, h, false);
  if (t.thumb) {
    const int at = b.dragTo >= 0 ? b.dragTo : t.thumbAt;
    raised(hdc, box(hwnd, at, at + t.thumb));
  }
}

int along(HWND hwnd, LPARAM lParam) {
  return across(hwnd) ? static_cast<int16_t>(LOWORD(lParam)) : static_cast<int16_t>(HIWORD(lParam));
}

void buttonDown(HWND hwnd, ScrollBar &b, LPARAM lParam) {
  const Track t = trackOf(hwnd);
  const int at = along(hwnd, lParam);
  b.pressed = partAt(t, at);
  if (b.pressed < 0)
    return;
  SetCapture(hwnd);
  if (b.pressed == SB_THUMBTRACK) {
    b.grab = at - t.thumbAt;
    b.dragTo = t.thumbAt;
    tell(hwnd, SB_THUMBTRACK, t.pos);
    return;
  }
  tell(hwnd, b.pressed, 0);
}

void mouseMove(HWND hwnd, ScrollBar &b, LPARAM lParam) {
  if (b.pressed != SB_THUMBTRACK)
    return;
  const Track t = trackOf(hwnd);
  b.dragTo = std::clamp(along(hwnd, lParam) - b.grab, t.start, t.end - t.thumb);
  InvalidateRect(hwnd, nullptr, FALSE);
  tell(hwnd, SB_THUMBTRACK, positionAt(t, b.dragTo));
}

void buttonUp(HWND hwnd, ScrollBar &b) {
  if (b.pressed < 0)
    return;
  const int part = b.pressed;
  const int dragged = b.dragTo;
  b.pressed = -1;
  b.dragTo = -1;
  if (GetCapture() == hwnd)
    ReleaseCapture();
  if (part == SB_THUMBTRACK)
    tell(hwnd, SB_THUMBPOSITION, positionAt(trackOf(hwnd), dragged));
  tell(hwnd, SB_ENDSCROLL, 0);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// The cursor keys as the bar's codes; a key that is not one asks nothing.
void keyDown(HWND hwnd, WPARAM key) {
  switch (key) {
  case VK_LEFT:
  case VK_UP: tell(hwnd, SB_LINEUP, 0); break;
  case VK_RIGHT:
  case VK_DOWN: tell(hwnd, SB_LINEDOWN, 0); break;
  case VK_PRIOR: tell(hwnd, SB_PAGEUP, 0); break;
  case VK_NEXT: tell(hwnd, SB_PAGEDOWN, 0); break;
  case VK_HOME: tell(hwnd, SB_TOP, 0); break;
  case VK_END: tell(hwnd, SB_BOTTOM, 0); break;
  default: break;
  }
}

LRESULT CALLBACK scrollBarProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  ScrollBar *b = bars().find(hwnd);
  if (!b && msg != WM_NCCREATE)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  HFONT noFont = 0;
  LRESULT result = 0;
  if (b && commonControlMessage(
               hwnd, msg, wParam, lParam, noFont, [&](HDC hdc) { paint(hwnd, hdc, *b); }, result))
    return result;
  switch (msg) {
  case WM_NCCREATE: bars().make(hwnd); break;
  case WM_NCDESTROY: bars().drop(hwnd); break;
  case WM_GETDLGCODE: return DLGC_WANTARROWS;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONDBLCLK:
    if (GetFocus() != hwnd && (GetWindowLong(hwnd, GWL_STYLE) & WS_TABSTOP))
      SetFocus(hwnd);
    if ((b = bars().find(hwnd)))
      buttonDown(hwnd, *b, lParam);
    return 0;
  case WM_MOUSEMOVE: mouseMove(hwnd, *b, lParam); return 0;
  case WM_LBUTTONUP:
  case WM_CANCELMODE: buttonUp(hwnd, *b); return 0;
  case WM_KEYDOWN: keyDown(hwnd, wParam); return 0;
  default: break;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

const SystemClass scrollBarClass([] {
  registerControlClass("SCROLLBAR", scrollBarProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
});

} // namespace
} // namespace win16::dialog
