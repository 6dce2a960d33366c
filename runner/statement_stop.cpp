// Stop: the program stops where it stands; no handler takes it, and the
// command names the place.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

void runStop(Evaluator &evaluator, const Stmt &s) {
  evaluator.stopAt(s);
}

} // namespace

std::unique_ptr<Stmt> parseStop(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = runStop;
  return s;
}

} // namespace basic
