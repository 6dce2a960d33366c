// The mouse as the host raises it to Basic, for a control and for a form
// alike: MouseDown, MouseUp and MouseMove with Button, Shift, X and Y (twips).
#pragma once

#include "environment.h"
#include "windows.h"

namespace vbhost {

struct MouseEvent {
  int number = 0;        // stdevent::MouseDown, MouseUp or MouseMove
  const char *name = ""; // "MouseDown", ...
  EventArgs args;        // Button, Shift, X, Y
};

// The event a mouse message raises; false for any other message.
bool mouseEvent(UINT msg, WPARAM wp, LPARAM lp, double twipsPerPixel, MouseEvent &event);

} // namespace vbhost
