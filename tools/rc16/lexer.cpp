/*
 * Turns script text into a list of tokens in one pass from left to right. The run loop looks at
 * the character under the read position, drops blanks and comments, and hands everything else to a
 * helper that consumes one token. The helpers share the read position and the line counter, so
 * each must leave the position just past what it used. Text that fits no token ends the pass with
 * a ScriptError.
 */
#include "lexer.h"

#include <cctype>

namespace rc16 {
namespace {

// The cast is needed because std::isalpha is undefined for negative values, which accented letters
// have where char is signed.
bool isNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isNameChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

class Lexer {
public:
  explicit Lexer(const std::string &source) : src_(source) {}

  std::vector<Token> run() {
    std::vector<Token> tokens;
    // Stays true across blanks and comments, so a directive may be indented; a '#' after a token
    // on the same line is an unexpected character.
    bool lineStart = true;
    while (pos_ < src_.size()) {
      char c = src_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        lineStart = true;
      } else if (std::isspace(static_cast<unsigned char>(c)) || c == '\0') {
        ++pos_;
      } else if (startsWith("//")) {
        skipToLineEnd();
      } else if (startsWith("/*")) {
        skipBlockComment();
      } else if (c == '#' && lineStart) {
        tokens.push_back(directive());
      } else {
        lineStart = false;
        tokens.push_back(next());
      }
    }
    tokens.push_back({Token::Kind::End, "", 0, line_});
    return tokens;
  }

private:
  // Near the end compare() sees only the characters that are left, so a lone '/' matches neither
  // comment mark.
  bool startsWith(const char *s) const { return src_.compare(pos_, 2, s) == 0; }

  void skipToLineEnd() {
    while (pos_ < src_.size() && src_[pos_] != '\n')
      ++pos_;
  }

  void skipBlockComment() {
    int startLine = line_;
    pos_ += 2;
    while (pos_ < src_.size() && !startsWith("*/")) {
      if (src_[pos_] == '\n')
        ++line_;
      ++pos_;
    }
    if (pos_ >= src_.size())
      throw ScriptError(startLine, "unterminated comment");
    pos_ += 2;
  }

  Token directive() {
    size_t start = pos_;
    // The newline is left unread so that run() counts it.
    skipToLineEnd();
    return {Token::Kind::Directive, src_.substr(start, pos_ - start), 0, line_};
  }

  Token next() {
    char c = src_[pos_];
    if (c == '"')
      return text();
    if (std::isdigit(static_cast<unsigned char>(c)))
      return number();
    if (isNameStart(c)) {
      size_t start = pos_;
      while (pos_ < src_.size() && isNameChar(src_[pos_]))
        ++pos_;
      return {Token::Kind::Name, src_.substr(start, pos_ - start), 0, line_};
    }
    if (c == ',' || c == '|' || c == '{' || c == '}' || c == '(' || c == ')' || c == '-' ||
        c == '+') {
      ++pos_;
      return {Token::Kind::Punct, std::string(1, c), 0, line_};
    }
    throw ScriptError(line_, std::string("unexpected character '") + c + "'");
  }

  // Reads 0x10L as 16, and 010 as 10, since a leading zero does not mean octal.
  Token number() {
    size_t start = pos_;
    int base = 10;
    if (src_.compare(pos_, 2, "0x") == 0 || src_.compare(pos_, 2, "0X") == 0) {
      base = 16;
      pos_ += 2;
    }
    uint64_t value = 0;
    bool digits = false;
    while (pos_ < src_.size()) {
      int d = digitValue(src_[pos_]);
      if (d < 0 || d >= base)
        break;
      value = value * base + d;
      // Tested after each digit, so the 64-bit value cannot overflow: 4294967295 passes and
      // 4294967296 is refused.
      if (value > 0xFFFFFFFFull)
        throw ScriptError(line_, "number too large");
      digits = true;
      ++pos_;
    }
    if (pos_ < src_.size() && (src_[pos_] == 'L' || src_[pos_] == 'l'))
      ++pos_;
    // Catches 0x without digits and letters glued to a number, such as 12ab.
    if (!digits || (pos_ < src_.size() && isNameChar(src_[pos_])))
      throw ScriptError(line_, "bad number '" + src_.substr(start, pos_ + 1 - start) + "'");
    return {Token::Kind::Number, "", static_cast<uint32_t>(value), line_};
  }

  static int digitValue(char c) {
    if (c >= '0' && c <= '9')
      return c - '0';
    if (c >= 'a' && c <= 'f')
      return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
      return c - 'A' + 10;
    return -1;
  }

  // A quoted text: "" stands for one quote, and the C escapes \" \\ \n \t.
  Token text() {
    int startLine = line_;
    std::string out;
    ++pos_;
    for (;;) {
      if (pos_ >= src_.size() || src_[pos_] == '\n')
        throw ScriptError(startLine, "unterminated text");
      char c = src_[pos_++];
      if (c == '"') {
        if (pos_ < src_.size() && src_[pos_] == '"') {
          out += '"';
          ++pos_;
          continue;
        }
        break;
      }
      if (c == '\\' && pos_ < src_.size()) {
        char e = src_[pos_++];
        out += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        continue;
      }
      out += c;
    }
    return {Token::Kind::Text, out, 0, startLine};
  }

  const std::string &src_;
  size_t pos_ = 0;
  int line_ = 1;
};

} // namespace

std::vector<Token> tokenize(const std::string &source) {
  return Lexer(source).run();
}

} // namespace rc16
