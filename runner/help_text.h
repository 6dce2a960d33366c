// A help topic as the command prints it: plain text, wrapped to fit a
// terminal line.
#pragma once

#include <cstddef>
#include <string>

namespace quindle {

// The title, a blank line, then the text's paragraphs wrapped at `width`
// columns (a heading that repeats the title is left out; a paragraph that
// starts with a tab is indented, its following lines too; a word longer
// than a line is broken).
std::string helpTopicText(const std::string &title, const std::string &text, size_t width = 78);

} // namespace quindle
