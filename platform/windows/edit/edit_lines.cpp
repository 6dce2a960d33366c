#include "edit_lines.h"

namespace win16::edit {
namespace {

int widthOfChar(const CharWidths &widths, char c) {
  return widths[static_cast<unsigned char>(c)];
}

// Lines of one paragraph [start, end), wrapped to the room.
void wrapParagraph(const std::string &text, const CharWidths &widths, int room, size_t start,
                   size_t end, std::vector<Line> &lines) {
  while (true) {
    int width = 0;
    size_t fit = start;
    while (fit < end && width + widthOfChar(widths, text[fit]) <= room)
      width += widthOfChar(widths, text[fit++]);
    if (fit == end) {
      lines.push_back({start, end});
      return;
    }
    // Spaces past the room stay on the line they end.
    size_t breakAt = fit;
    while (breakAt < end && text[breakAt] == ' ')
      ++breakAt;
    if (breakAt == fit) {
      size_t space = fit;
      while (space > start && text[space - 1] != ' ')
        --space;
      breakAt = space > start ? space : (fit > start ? fit : start + 1);
    }
    if (breakAt >= end) {
      lines.push_back({start, end});
      return;
    }
    lines.push_back({start, breakAt});
    start = breakAt;
  }
}

} // namespace

std::vector<Line> layLines(const std::string &text, const CharWidths &widths, int room, bool wrap) {
  std::vector<Line> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find("\r\n", start);
    const bool last = end == std::string::npos;
    if (last)
      end = text.size();
    if (wrap)
      wrapParagraph(text, widths, room, start, end, lines);
    else
      lines.push_back({start, end});
    if (last)
      return lines;
    start = end + 2;
  }
}

size_t lineOf(const std::vector<Line> &lines, size_t at) {
  size_t i = 0;
  while (i + 1 < lines.size() && lines[i + 1].start <= at)
    ++i;
  return i;
}

int widthOf(const std::string &text, const CharWidths &widths, size_t from, size_t to) {
  int width = 0;
  for (size_t i = from; i < to && i < text.size(); ++i)
    width += widthOfChar(widths, text[i]);
  return width;
}

} // namespace win16::edit
