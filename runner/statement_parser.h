// What a statement's parse routine reads through: the cursor over the line's
// tokens, and the parser's own routines for expressions, types and blocks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ast.h"
#include "lexer.h"

namespace basic {

class StatementParser {
public:
  StatementParser(std::vector<Token> tokens, std::string file)
      : tokens_(std::move(tokens)), file_(std::move(file)) {}
  virtual ~StatementParser() = default;

  // ------------------------------------------------------------ tokens
  const Token &peek(size_t ahead = 0) const;
  const Token &advance();
  bool accept(const char *word);              // advances past word when it is next
  void expect(const char *word);              // that word, or a fault naming what is there
  std::string identifier(const char *what);   // a name, or a fault saying what was expected
  bool atSeparator() const;                   // ':' or the end of the line
  bool atEndOfLine() const;                   // the end of the line
  std::string describe(const Token &t) const; // a token as a message quotes it
  [[noreturn]] void fail(int line, const std::string &message) const;
  std::unique_ptr<Stmt> make(Stmt::Kind kind, int line) const;

  // ------------------------------------------------------------ the parser's routines
  virtual ExprPtr expression() = 0;
  // A name with its member accesses and argument lists (an assignment's target).
  virtual ExprPtr postfix(bool lastParens = true) = 0;
  virtual Type typeName() = 0; // after As
  // Statements up to a word that ends a block; unclosed is the fault at openLine.
  virtual Block block(int openLine, const std::string &unclosed) = 0;

protected:
  std::vector<Token> tokens_;
  std::string file_;
  size_t pos_ = 0;
};

} // namespace basic
