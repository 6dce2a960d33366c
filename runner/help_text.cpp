#include "help_text.h"

#include <vector>

#include "words.h"

namespace quindle {

namespace {

constexpr size_t kIndent = 4;

// A carriage return of the topic's text is space between words.
std::vector<std::string> words(const std::string &paragraph) {
  return wordsOf(paragraph, " \t\r");
}

void wrap(const std::string &paragraph, size_t width, std::string &out) {
  const size_t indent = !paragraph.empty() && paragraph[0] == '\t' ? kIndent : 0;
  const size_t room = width > indent ? width - indent : 1;
  std::string line;
  auto flush = [&] {
    out += std::string(indent, ' ') + line + "\n";
    line.clear();
  };
  for (std::string word : words(paragraph)) {
    while (word.size() > room) { // no place to break it: cut it at the line's end
      if (!line.empty())
        flush();
      line = word.substr(0, room);
      flush();
      word = word.substr(room);
    }
    if (!line.empty() && line.size() + 1 + word.size() > room)
      flush();
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty() || words(paragraph).empty())
    flush(); // an empty paragraph is a blank line
}

} // namespace

std::string helpTopicText(const std::string &title, const std::string &text, size_t width) {
  std::string out;
  wrap(title, width, out);
  out += "\n";
  std::vector<std::string> paragraphs;
  for (size_t at = 0; at <= text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos)
      end = text.size();
    paragraphs.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  while (!paragraphs.empty() && words(paragraphs.back()).empty())
    paragraphs.pop_back();
  size_t first = 0;
  if (!paragraphs.empty() && words(paragraphs[0]) == words(title))
    first = 1; // the topic's heading is its title
  while (first < paragraphs.size() && words(paragraphs[first]).empty())
    ++first;
  for (size_t i = first; i < paragraphs.size(); ++i)
    wrap(paragraphs[i], width, out);
  return out;
}

} // namespace quindle
