// A line's words: the runs of characters between separators.
#pragma once

#include <string>
#include <vector>

namespace quindle {

std::vector<std::string> wordsOf(const std::string &text, const char *separators = " \t");

} // namespace quindle
