// Lock and Unlock [#]N[, RECORD | [FIRST] To LAST]: records of a Random
// file, bytes of a Binary one, the whole file when no range is given or the
// file is a text file. The same range must be unlocked as was locked.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

// exprs: the file; then nothing (the whole file), the one record, or the
// first record (null: from 1) and the last.
void runLockOrUnlock(Evaluator &ev, const Stmt &s, bool locking) {
  const int number = fileNumber(ev, *s.exprs[0]);
  long first = 0, last = 0;
  if (s.exprs.size() == 2) {
    first = last = ev.evaluate(*s.exprs[1]).toLong();
  } else if (s.exprs.size() == 3) {
    first = s.exprs[1] ? ev.evaluate(*s.exprs[1]).toLong() : 1;
    last = ev.evaluate(*s.exprs[2]).toLong();
  }
  if (s.exprs.size() > 1 && (first < 1 || last < 1))
    raise(63);
  if (last < first)
    raise(5);
  ev.files().lock(number, first, last, locking);
}
void runLock(Evaluator &ev, const Stmt &s) {
  runLockOrUnlock(ev, s, true);
}
void runUnlock(Evaluator &ev, const Stmt &s) {
  runLockOrUnlock(ev, s, false);
}

} // namespace

std::unique_ptr<Stmt> parseLockOrUnlock(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.peek().line);
  s->run = p.advance().is("Lock") ? runLock : runUnlock;
  s->exprs.push_back(fileNumberOperand(p));
  if (!p.accept(","))
    return s;
  s->exprs.push_back(p.peek().is("To") ? nullptr : p.expression());
  if (p.accept("To"))
    s->exprs.push_back(p.expression());
  else if (!s->exprs.back())
    p.fail(s->line, "expected a record number after ','");
  return s;
}

} // namespace basic
