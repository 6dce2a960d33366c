// InputBox: the host's own dialog asking for a line of text. The prompt at
// the top left, OK and Cancel at the right, the edit box across the bottom
// holding the default text (selected, with the focus); modal to its owner.
#pragma once

#include <optional>
#include <string>

#include "windows.h"

namespace vbhost {

struct InputBoxRequest {
  std::string prompt, title, text; // text: the default answer
  // The dialog's top-left corner on the screen in pixels; none: centred
  // across the screen and a third of the way down.
  std::optional<POINT> place;
};

// The text in the edit box when OK is chosen; none for Cancel (or a dialog
// that could not be made).
std::optional<std::string> inputBox(HWND owner, const InputBoxRequest &request);

} // namespace vbhost
