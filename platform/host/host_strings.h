// Host strings (HSZ): counted copies of text that the host and the control
// hand each other. Handle 0 is never a live string.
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

} // namespace vbhost
