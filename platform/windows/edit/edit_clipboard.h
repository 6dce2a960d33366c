// The edit's traffic with the clipboard: its text as CF_TEXT, a global block
// of the bytes and a NUL that the clipboard owns once it is given.
#pragma once

#include <string>
#include <string_view>

#include "windows.h"

namespace win16::edit {

// Puts the text on the clipboard in place of what it held; false when the
// clipboard cannot be opened or the block made.
bool putTextOnClipboard(HWND owner, std::string_view text);
// The clipboard's text up to its NUL; "" when it holds none.
std::string clipboardText(HWND owner);

} // namespace win16::edit
