/*
 * Splits text by alternately finding the next non-separator and the next separator, so no word is
 * ever empty.
 */
#include "words.h"

namespace quindle {

std::vector<std::string> wordsOf(const std::string &text, const char *separators) {
  std::vector<std::string> words;
  for (size_t at = text.find_first_not_of(separators); at != std::string::npos;) {
    const size_t end = text.find_first_of(separators, at);
    words.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    // Trailing separators also give npos, which ends the loop.
    at = end == std::string::npos ? end : text.find_first_not_of(separators, end);
  }
  return words;
}

} // namespace quindle
