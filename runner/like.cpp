#include "like.h"

#include <cctype>
#include <vector>

#include "value.h"

namespace basic {

namespace {

char folded(char c, bool ignoreCase) {
  return ignoreCase ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
}

// One element of a pattern: a character class, or a run of any characters.
struct Element {
  enum class Kind { Any, Run, Digit, Literal, List } kind;
  char literal = 0;
  bool negated = false;
  std::string ranges; // List: pairs of first and last characters
};
Element element(Element::Kind kind, char literal = 0) {
  return Element{kind, literal, false, ""};
}

std::vector<Element> compile(const std::string &pattern, bool ignoreCase) {
  std::vector<Element> out;
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '?') {
      out.push_back(element(Element::Kind::Any));
    } else if (c == '*') {
      if (out.empty() || out.back().kind != Element::Kind::Run)
        out.push_back(element(Element::Kind::Run));
    } else if (c == '#') {
      out.push_back(element(Element::Kind::Digit));
    } else if (c == '[') {
      size_t close = pattern.find(']', i + 1);
      if (close == std::string::npos)
        raise(93);
      Element e = element(Element::Kind::List);
      size_t j = i + 1;
      if (j < close && pattern[j] == '!') {
        e.negated = true;
        ++j;
      }
      for (; j < close; ++j) {
        char first = folded(pattern[j], ignoreCase), last = first;
        if (j + 2 < close && pattern[j + 1] == '-') {
          last = folded(pattern[j + 2], ignoreCase);
          j += 2;
        }
        e.ranges += first;
        e.ranges += last;
      }
      out.push_back(e);
      i = close;
    } else {
      out.push_back(element(Element::Kind::Literal, folded(c, ignoreCase)));
    }
  }
  return out;
}

bool takes(const Element &e, char c) {
  switch (e.kind) {
  case Element::Kind::Any: return true;
  case Element::Kind::Digit: return c >= '0' && c <= '9';
  case Element::Kind::Literal: return c == e.literal;
  case Element::Kind::List: {
    bool in = false;
    for (size_t k = 0; k + 1 < e.ranges.size(); k += 2)
      in = in || (static_cast<unsigned char>(c) >= static_cast<unsigned char>(e.ranges[k]) &&
                  static_cast<unsigned char>(c) <= static_cast<unsigned char>(e.ranges[k + 1]));
    return in != e.negated;
  }
  default: return false;
  }
}

} // namespace

bool matchesLike(const std::string &text, const std::string &pattern, bool ignoreCase) {
  std::vector<Element> elements = compile(pattern, ignoreCase);
  // Matching with backtracking to the last run only: linear in practice,
  // and never worse than the text's length times the pattern's.
  size_t t = 0, p = 0, runAt = std::string::npos, resumeText = 0;
  while (t < text.size()) {
    char c = folded(text[t], ignoreCase);
    if (p < elements.size() && elements[p].kind == Element::Kind::Run) {
      runAt = p++;
      resumeText = t;
    } else if (p < elements.size() && takes(elements[p], c)) {
      ++p;
      ++t;
    } else if (runAt != std::string::npos) {
      p = runAt + 1;
      t = ++resumeText;
    } else {
      return false;
    }
  }
  while (p < elements.size() && elements[p].kind == Element::Kind::Run)
    ++p;
  return p == elements.size();
}

} // namespace basic
