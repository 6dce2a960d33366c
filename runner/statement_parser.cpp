#include "statement_parser.h"

#include "source_error.h"

namespace basic {

const Token &StatementParser::peek(size_t ahead) const {
  size_t i = pos_ + ahead;
  return i < tokens_.size() ? tokens_[i] : tokens_.back();
}

const Token &StatementParser::advance() {
  const Token &t = peek();
  if (pos_ < tokens_.size() - 1)
    ++pos_;
  return t;
}

bool StatementParser::accept(const char *word) {
  if (!peek().is(word))
    return false;
  advance();
  return true;
}

void StatementParser::expect(const char *word) {
  if (!accept(word))
    fail(peek().line, std::string("expected '") + word + "' but found " + describe(peek()));
}

std::string StatementParser::identifier(const char *what) {
  if (peek().kind != Tok::Identifier)
    fail(peek().line, std::string("expected ") + what + " but found " + describe(peek()));
  return advance().text;
}

bool StatementParser::atSeparator() const {
  return atEndOfLine() || peek().is(":");
}

bool StatementParser::atEndOfLine() const {
  return peek().kind == Tok::Newline || peek().kind == Tok::End;
}

std::string StatementParser::describe(const Token &t) const {
  switch (t.kind) {
  case Tok::Newline: return "end of line";
  case Tok::End: return "end of file";
  case Tok::String: return "\"" + t.text + "\"";
  default: return "'" + t.text + "'";
  }
}

void StatementParser::fail(int line, const std::string &message) const {
  throw SourceError{file_, line, message};
}

std::unique_ptr<Stmt> StatementParser::make(Stmt::Kind kind, int line) const {
  auto s = std::make_unique<Stmt>();
  s->kind = kind;
  s->line = line;
  return s;
}

} // namespace basic
