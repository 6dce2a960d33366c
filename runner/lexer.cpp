#include "lexer.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <strings.h>

namespace basic {

bool Token::is(const char *word) const {
  return (kind == Tok::Identifier || kind == Tok::Operator) && strcasecmp(text.c_str(), word) == 0;
}

namespace {

class Lexer {
public:
  Lexer(const std::string &src, const std::string &file, int line)
      : src_(src), file_(file), line_(line) {}

  std::vector<Token> run() {
    checkLineLengths();
    while (pos_ < src_.size()) {
      char c = src_[pos_];
      if (c == ' ' || c == '\t' || c == '\r') {
        ++pos_;
      } else if (c == '\n') {
        push(Tok::Newline, "\n");
        ++pos_;
        ++line_;
      } else if (c == '\'') {
        skipComment();
      } else if (c == '"') {
        stringLiteral();
      } else if (std::isdigit(static_cast<unsigned char>(c)) ||
                 (c == '.' && pos_ + 1 < src_.size() &&
                  std::isdigit(static_cast<unsigned char>(src_[pos_ + 1])))) {
        decimal();
      } else if (c == '&' && pos_ + 1 < src_.size() &&
                 (src_[pos_ + 1] == 'H' || src_[pos_ + 1] == 'h')) {
        based(16, 2);
      } else if (c == '&' && pos_ + 1 < src_.size() &&
                 (src_[pos_ + 1] == 'O' || src_[pos_ + 1] == 'o')) {
        based(8, 2);
      } else if (c == '&' && pos_ + 1 < src_.size() && src_[pos_ + 1] >= '0' &&
                 src_[pos_ + 1] <= '7') {
        based(8, 1); // &17 is octal too
      } else if (std::isalpha(static_cast<unsigned char>(c))) {
        identifier();
      } else {
        op();
      }
    }
    push(Tok::Newline, "\n");
    push(Tok::End, "");
    return std::move(tokens_);
  }

private:
  [[noreturn]] void fail(const std::string &message) { throw SourceError{file_, line_, message}; }

  void checkLineLengths() {
    size_t start = 0;
    int line = line_;
    while (start <= src_.size()) {
      size_t end = src_.find('\n', start);
      if (end == std::string::npos)
        end = src_.size();
      const size_t ending = end > start && src_[end - 1] == '\r' ? 1 : 0; // CR LF
      if (end - start - ending > kMaxLineLength)
        throw SourceError{file_, line,
                          "line too long (more than " + std::to_string(kMaxLineLength) +
                              " characters)"};
      start = end + 1;
      ++line;
    }
  }

  void push(Tok kind, std::string text, double number = 0) {
    tokens_.push_back(Token{kind, std::move(text), number, line_});
  }

  void skipComment() {
    while (pos_ < src_.size() && src_[pos_] != '\n')
      ++pos_;
  }

  void stringLiteral() {
    std::string text;
    ++pos_;
    for (;;) {
      if (pos_ >= src_.size() || src_[pos_] == '\n')
        fail("unterminated string");
      char c = src_[pos_++];
      if (c == '"') {
        if (pos_ < src_.size() && src_[pos_] == '"') {
          text += '"';
          ++pos_;
          continue;
        }
        break;
      }
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        fail("invalid character in string");
      text += c;
    }
    push(Tok::String, std::move(text));
  }

  void decimal() {
    size_t start = pos_;
    bool real = false;
    while (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_])))
      ++pos_;
    if (pos_ < src_.size() && src_[pos_] == '.') {
      real = true;
      ++pos_;
      while (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_])))
        ++pos_;
    }
    if (pos_ < src_.size() && (src_[pos_] == 'E' || src_[pos_] == 'e')) {
      size_t save = pos_++;
      if (pos_ < src_.size() && (src_[pos_] == '+' || src_[pos_] == '-'))
        ++pos_;
      if (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_]))) {
        real = true;
        while (pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_])))
          ++pos_;
      } else {
        pos_ = save;
      }
    }
    std::string text = src_.substr(start, pos_ - start);
    double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value))
      fail("number out of range: " + text);
    Tok kind = real ? Tok::Double : Tok::Integer;
    if (pos_ < src_.size()) {
      char suffix = src_[pos_];
      if (suffix == '&' && !real) {
        kind = Tok::Long;
        ++pos_;
      } else if (suffix == '%' && !real) {
        ++pos_;
      } else if (suffix == '#' || suffix == '!') {
        kind = suffix == '#' ? Tok::Double : Tok::Single;
        ++pos_;
      } else if (suffix == '@') {
        kind = Tok::Currency;
        ++pos_;
      }
    }
    if (kind == Tok::Integer && value > 32767)
      kind = value <= 2147483647.0 ? Tok::Long : Tok::Double;
    if (kind == Tok::Long && value > 2147483647.0)
      fail("overflow: " + text);
    push(kind, text, value);
  }

  // &H hexadecimal and &O octal: an Integer when its digits fit 16 bits and no
  // & follows, else a Long; more than 32 bits is an overflow.
  void based(unsigned base, size_t prefix) {
    size_t start = pos_;
    pos_ += prefix;
    uint64_t value = 0;
    size_t digits = 0;
    for (; pos_ < src_.size(); ++pos_) {
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(src_[pos_])));
      unsigned digit = std::isdigit(static_cast<unsigned char>(c)) ? unsigned(c - '0')
                       : c >= 'A' && c <= 'F'                      ? unsigned(c - 'A' + 10)
                                                                   : base;
      if (digit >= base)
        break;
      value = value * base + digit;
      ++digits;
      if (value > 0xFFFFFFFFu)
        fail("overflow: " + src_.substr(start, pos_ + 1 - start));
    }
    if (!digits)
      fail(base == 16 ? "bad hexadecimal number" : "bad octal number");
    bool longSuffix = pos_ < src_.size() && src_[pos_] == '&';
    if (longSuffix)
      ++pos_;
    std::string text = src_.substr(start, pos_ - start);
    if (value <= 0xFFFF && !longSuffix)
      push(Tok::Integer, text, static_cast<int16_t>(value));
    else
      push(Tok::Long, text, static_cast<int32_t>(static_cast<uint32_t>(value)));
  }

  void identifier() {
    size_t start = pos_;
    while (pos_ < src_.size() &&
           (std::isalnum(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '_'))
      ++pos_;
    if (pos_ < src_.size() && std::string("$%&!#@").find(src_[pos_]) != std::string::npos) {
      // A suffix belongs to the name unless it is an operator: the & of a & b,
      // the ! of Form1!Text1.
      const char next = pos_ + 1 < src_.size() ? src_[pos_ + 1] : 0;
      const bool bang = src_[pos_] == '!' && std::isalpha(static_cast<unsigned char>(next));
      if (!(src_[pos_] == '&' && ampersandJoins(pos_ + 1)) && !bang)
        ++pos_;
    }
    std::string word = src_.substr(start, pos_ - start);
    if (strcasecmp(word.c_str(), "Rem") == 0) {
      skipComment();
      return;
    }
    push(Tok::Identifier, std::move(word));
  }

  // After name&: true when an operand follows past blanks (name & b), so the &
  // joins; false when the statement goes on as after a typed name (l& = 1).
  bool ampersandJoins(size_t at) const {
    if (at >= src_.size() || (src_[at] != ' ' && src_[at] != '\t'))
      return false;
    while (at < src_.size() && (src_[at] == ' ' || src_[at] == '\t'))
      ++at;
    return at < src_.size() && std::string("=),:;<>*/\\^'\r\n").find(src_[at]) == std::string::npos;
  }

  void op() {
    static const char *twoChar[] = {"<>", "<=", ">="};
    for (const char *t : twoChar) {
      if (src_.compare(pos_, 2, t) == 0) {
        push(Tok::Operator, t);
        pos_ += 2;
        return;
      }
    }
    char c = src_[pos_];
    if (std::string("+-*/\\^&=<>(),;:.#!").find(c) == std::string::npos || c == '\0') {
      char code[8];
      std::snprintf(code, sizeof code, "%02X", static_cast<unsigned char>(c));
      fail(std::string("invalid character (code &H") + code + ")");
    }
    push(Tok::Operator, std::string(1, c));
    ++pos_;
  }

  const std::string &src_;
  const std::string &file_;
  int line_;
  size_t pos_ = 0;
  std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> tokenize(const std::string &source, const std::string &file, int firstLine) {
  return Lexer(source, file, firstLine).run();
}

} // namespace basic
