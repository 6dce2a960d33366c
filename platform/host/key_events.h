// The keyboard as the host raises it to Basic, for a control and for a form
// alike: KeyDown and KeyUp with KeyCode and Shift, KeyPress with KeyAscii.
// A handler may change the key, or take it by setting it to 0.
#pragma once

#include "environment.h"
#include "windows.h"

namespace vbhost {

struct KeyEvent {
  int number = 0;        // stdevent::KeyDown, KeyUp or KeyPress
  const char *name = ""; // "KeyDown", ...
  EventArgs args;        // KeyCode and Shift, or KeyAscii
  // The key as the handlers left it (0: taken).
  WPARAM key() const;
};

// The event a key message raises; false for any other message.
bool keyEvent(UINT msg, WPARAM wp, KeyEvent &event);

// Basic's Shift argument: 1 Shift, 2 Ctrl, 4 Alt, as they are held now.
int16_t shiftState();

} // namespace vbhost
