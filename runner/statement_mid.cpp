// The Mid$ statement: Mid$(text, start[, length]) = replacement writes the
// replacement over the characters from start, never past the text's end, so
// the text keeps its length.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

void runMid(Evaluator &evaluator, const Stmt &s) {
  std::string text = evaluator.evaluate(*s.target).toString();
  long start = evaluator.evaluate(*s.exprs[0]).toLong();
  long length = s.exprs[1] ? evaluator.evaluate(*s.exprs[1]).toLong() : -1;
  std::string replacement = evaluator.evaluate(*s.exprs[2]).toString();
  if (start < 1 || static_cast<size_t>(start) > text.size() || (s.exprs[1] && length < 0))
    raise(5);
  size_t at = static_cast<size_t>(start - 1);
  size_t count = std::min(replacement.size(), text.size() - at);
  if (length >= 0)
    count = std::min(count, static_cast<size_t>(length));
  text.replace(at, count, replacement, 0, count);
  evaluator.store(*s.target, Value::string(std::move(text)));
}

} // namespace

std::unique_ptr<Stmt> parseMid(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = runMid;
  p.expect("(");
  s->target = p.postfix();
  p.expect(",");
  s->exprs.push_back(p.expression());
  s->exprs.push_back(p.accept(",") ? p.expression() : nullptr);
  p.expect(")");
  p.expect("=");
  s->exprs.push_back(p.expression());
  return s;
}

} // namespace basic
