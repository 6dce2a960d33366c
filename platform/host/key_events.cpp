#include "key_events.h"

#include "standard_members.h"

namespace vbhost {

int16_t shiftState() {
  int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0)
    shift |= 1;
  if (GetKeyState(VK_CONTROL) < 0)
    shift |= 2;
  if (GetKeyState(VK_MENU) < 0)
    shift |= 4;
  return shift;
}

bool keyEvent(UINT msg, WPARAM wp, KeyEvent &event) {
  switch (msg) {
  case WM_KEYDOWN: event = {stdevent::KeyDown, "KeyDown", {}}; break;
  case WM_KEYUP: event = {stdevent::KeyUp, "KeyUp", {}}; break;
  case WM_CHAR: event = {stdevent::KeyPress, "KeyPress", {{static_cast<int64_t>(wp)}}}; return true;
  default: return false;
  }
  event.args = {{static_cast<int64_t>(wp), static_cast<int64_t>(shiftState())}};
  return true;
}

WPARAM KeyEvent::key() const {
  if (args.params.empty())
    return 0;
  int16_t key = 0;
  if (auto i = std::get_if<int64_t>(&args.params[0]))
    key = static_cast<int16_t>(*i);
  else if (auto d = std::get_if<double>(&args.params[0]))
    key = static_cast<int16_t>(*d);
  return static_cast<WPARAM>(static_cast<uint16_t>(key));
}

} // namespace vbhost
