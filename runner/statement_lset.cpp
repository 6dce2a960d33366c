// LSet and RSet: text = value, the value placed at the left (LSet) or the
// right (RSet) of the variable's present length, padded with spaces or cut.
// LSet of one record to another copies the bytes the host holds, as many as
// the shorter one has.
#include "evaluator.h"
#include "record_bytes.h"
#include "statements.h"

namespace basic {

namespace {

void runAligned(Evaluator &evaluator, const Stmt &s, bool left) {
  const Value target = evaluator.evaluate(*s.target);
  const Value source = evaluator.evaluate(*s.exprs[0]);
  const bool records = target.type() == Type::Record, fromRecord = source.type() == Type::Record;
  if (records != fromRecord || (records && !left))
    raise(13);
  if (records) {
    evaluator.store(*s.target, recordWithMemory(target, recordMemory(source)));
    return;
  }
  size_t width = target.toString().size();
  std::string value = source.toString();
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
