// The Date and Time statements (Date$ and Time$ too): they set the run's own
// clock, which moves on from the time set; this machine's clock is never
// touched. A text that is no date or time, or a date outside the years DOS
// keeps (1980 to 2099), is error 5.
#include <cmath>

#include "dates.h"
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

double serialOf(const Value &v) {
  double serial = 0;
  if (v.isString()) {
    if (!parseDate(v.text(), serial))
      raise(5);
    return serial;
  }
  if (v.isNull())
    raise(94);
  if (!v.isNumeric())
    raise(13);
  return v.toDouble();
}

void runDate(Evaluator &evaluator, const Stmt &s) {
  const double day = std::floor(serialOf(evaluator.evaluate(*s.exprs[0])));
  if (day < serialFromCivil(1980, 1, 1) || day > serialFromCivil(2099, 12, 31))
    raise(5);
  Clock &clock = evaluator.clock();
  const double now = clock.now();
  clock.set(day + (now - std::floor(now)));
}

void runTime(Evaluator &evaluator, const Stmt &s) {
  const double serial = serialOf(evaluator.evaluate(*s.exprs[0]));
  Clock &clock = evaluator.clock();
  clock.set(std::floor(clock.now()) + (serial - std::floor(serial)));
}

} // namespace

std::unique_ptr<Stmt> parseDateOrTime(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.peek().line);
  s->run = p.peek().is("Time") || p.peek().is("Time$") ? runTime : runDate;
  p.advance();
  p.expect("=");
  s->exprs.push_back(p.expression());
  return s;
}

} // namespace basic
