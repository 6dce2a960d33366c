// LSet and RSet: text = value, the value placed at the left (LSet) or the
// right (RSet) of the variable's present length, padded with spaces or cut.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

void runAligned(Evaluator &evaluator, const Stmt &s, bool left) {
  size_t width = evaluator.evaluate(*s.target).toString().size();
  std::string value = evaluator.evaluate(*s.exprs[0]).toString();
  value.resize(std::min(value.size(), width));
  std::string padding(width - value.size(), ' ');
  evaluator.store(*s.target, Value::string(left ? value + padding : padding + value));
}
void runLSet(Evaluator &evaluator, const Stmt &s) {
  runAligned(evaluator, s, true);
}
void runRSet(Evaluator &evaluator, const Stmt &s) {
  runAligned(evaluator, s, false);
}

} // namespace

std::unique_ptr<Stmt> parseLSetOrRSet(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.peek().line);
  s->run = p.advance().is("LSet") ? runLSet : runRSet;
  s->target = p.postfix();
  p.expect("=");
  s->exprs.push_back(p.expression());
  return s;
}

} // namespace basic
