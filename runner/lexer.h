// Basic source into tokens, each with its file and line.
#pragma once

#include <string>
#include <vector>

#include "source_error.h"

namespace basic {

enum class Tok {
  Identifier,
  Integer,
  Long,
  Single,
  Double,
  Currency,
  String,
  Operator,
  Newline,
  End
};

struct Token {
  Tok kind = Tok::End;
  std::string text; // identifiers as written (type suffix kept), operators, string contents
  double number = 0;
  int line = 0;
  bool is(const char *word) const; // identifier or operator, case-insensitive
};

// Lines longer than this are refused, as the real editor refuses them.
constexpr size_t kMaxLineLength = 1023;

// Throws SourceError for characters Basic has no use for, unclosed strings,
// bad numbers and overlong lines. firstLine is the line of the text's start.
std::vector<Token> tokenize(const std::string &source, const std::string &file, int firstLine);

} // namespace basic
