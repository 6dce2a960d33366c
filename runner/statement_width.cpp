// Width #N, WIDTH: the line width of a file's Print # output (0 to 255; 0
// is no limit). Width alone, without '#', is the form's property.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

void runWidth(Evaluator &ev, const Stmt &s) {
  const int number = fileNumber(ev, *s.exprs[0]);
  ev.files().setWidth(number, ev.evaluate(*s.exprs[1]).toLong());
}

} // namespace

std::unique_ptr<Stmt> parseWidth(StatementParser &p) {
  if (!p.peek(1).is("#")) { // Width = n
    auto s = p.make(Stmt::Kind::Assign, p.peek().line);
    s->target = p.postfix();
    p.expect("=");
    s->exprs.push_back(p.expression());
    return s;
  }
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = runWidth;
  s->exprs.push_back(fileNumberOperand(p));
  p.expect(",");
  s->exprs.push_back(p.expression());
  return s;
}

} // namespace basic
