// Tokens of a resource script: numbers, quoted texts, names and the few
// punctuation marks the statements use. Comments (// and /* */) are skipped;
// a line starting with '#' is one Directive token holding the whole line.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc16 {

struct Token {
  enum class Kind { Number, Text, Name, Punct, Directive, End };
  Kind kind = Kind::End;
  std::string text; // the name, the unquoted text, the punctuation or the directive line
  uint32_t number = 0;
  int line = 0;
};

// A script error with the line it was found on.
struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string &what) : std::runtime_error(what), line(line) {}
  int line;
};

std::vector<Token> tokenize(const std::string &source);

} // namespace rc16
