#include "mouse_events.h"

#include "standard_members.h"

namespace vbhost {

namespace {

int16_t mouseButtons(WPARAM keys) {
  int16_t buttons = 0;
  if (keys & MK_LBUTTON)
    buttons |= 1;
  if (keys & MK_RBUTTON)
    buttons |= 2;
  return buttons;
}

} // namespace

bool mouseEvent(UINT msg, WPARAM wp, LPARAM lp, double twipsPerPixel, MouseEvent &event) {
  int16_t button = mouseButtons(wp);
  switch (msg) {
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
    event.number = stdevent::MouseDown;
    event.name = "MouseDown";
    button = msg == WM_LBUTTONDOWN ? 1 : 2;
    break;
  case WM_LBUTTONUP:
  case WM_RBUTTONUP:
    event.number = stdevent::MouseUp;
    event.name = "MouseUp";
    button = msg == WM_LBUTTONUP ? 1 : 2;
    break;
  case WM_MOUSEMOVE:
    event.number = stdevent::MouseMove;
    event.name = "MouseMove";
    break;
  default: return false;
  }
  const auto shift = static_cast<int16_t>(((wp & MK_SHIFT) ? 1 : 0) | ((wp & MK_CONTROL) ? 2 : 0) |
                                          (GetKeyState(VK_MENU) < 0 ? 4 : 0));
  const auto x = static_cast<int16_t>(LOWORD(lp));
  const auto y = static_cast<int16_t>(HIWORD(lp));
  event.args = EventArgs{{static_cast<int64_t>(button), static_cast<int64_t>(shift),
                          x * twipsPerPixel, y * twipsPerPixel}};
  return true;
}

} // namespace vbhost
