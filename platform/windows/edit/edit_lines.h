// The lines of a multi-line edit's text: each paragraph ends at a CR LF, and
// a paragraph wider than the room wraps after its last space that fits (in
// the middle of a word that alone is wider). A value type with no window in
// sight: the width of each character comes from the caller.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace win16::edit {

struct Line {
  size_t start, end; // the characters shown, [start, end); a CR LF after end is not shown
};

// Pixel widths by character, as the font draws each one alone.
using CharWidths = std::array<int, 256>;

// wrap false: one line per paragraph, however wide.
std::vector<Line> layLines(const std::string &text, const CharWidths &widths, int room, bool wrap);
// The line that holds the character at `at` (the last line past the end).
size_t lineOf(const std::vector<Line> &lines, size_t at);
int widthOf(const std::string &text, const CharWidths &widths, size_t from, size_t to);

} // namespace win16::edit
