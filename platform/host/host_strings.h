// Host strings (HSZ): counted copies of text that the host and the control
// hand each other. Handle 0 is never a live string. And the text a window
// keeps, as the host reads it back.
#pragma once

#include <string>
#include <string_view>

#include "vbapi.h"

namespace vbhost {

// A new string holding a copy of the text; 0 when refused (fault point).
HSZ createHostString(std::string_view text);
void destroyHostString(HSZ hsz);
// The text of a live string, or null.
const char *hostStringText(HSZ hsz);
// The text, then the string destroyed: for strings handed to the host.
std::string takeHostString(HSZ hsz);

// A window's text (its Caption or Text); empty when it has none.
std::string windowText(HWND hwnd);

} // namespace vbhost
