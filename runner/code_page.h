// Text in forms and in Basic is Windows-1252, the era's code page; what the
// command writes to a terminal is UTF-8.
#pragma once

#include <string>

namespace basic {

std::string utf8FromWindows1252(const std::string &text);

// UTF-8 into Windows-1252. False when a sequence is not UTF-8 or a character
// has no Windows-1252 byte; badOffset is then where it starts and why says so.
bool windows1252FromUtf8(const std::string &text, std::string &out, size_t &badOffset,
                         std::string &why);

} // namespace basic
