// Like: a text against a pattern of ? (any character), * (any run), # (a
// digit), [list] and [!list] (one character in, or not in, the list, with
// ranges a-z); any other character stands for itself.
#pragma once

#include <string>

namespace basic {

// True when the whole text matches; ignoreCase under Option Compare Text. A
// bracket never closed is error 93 (Invalid pattern string).
bool matchesLike(const std::string &text, const std::string &pattern, bool ignoreCase);

} // namespace basic
