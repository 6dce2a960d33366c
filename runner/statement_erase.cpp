// Erase a, b, ...: a fixed array's elements go back to their first values; a
// dynamic array gives up its elements and its bounds until the next ReDim.
#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

void runErase(Evaluator &evaluator, const Stmt &s) {
  for (const ExprPtr &name : s.exprs) {
    SlotPtr slot = evaluator.variable(name->name);
    if (!slot || !slot->isArray)
      raise(13);
    if (slot->isDynamic) {
      slot->elements.clear();
      slot->dims.clear();
    } else {
      std::fill(slot->elements.begin(), slot->elements.end(), slot->initial());
    }
  }
}

} // namespace

std::unique_ptr<Stmt> parseErase(StatementParser &p) {
  auto s = p.make(Stmt::Kind::Run, p.advance().line);
  s->run = runErase;
  do {
    auto name = std::make_unique<Expr>();
    name->kind = Expr::Kind::Name;
    name->line = s->line;
    name->name = p.identifier("an array name");
    s->exprs.push_back(std::move(name));
  } while (p.accept(","));
  return s;
}

} // namespace basic
