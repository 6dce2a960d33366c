// Calls of the procedures a program declares with Declare ... Lib.
#pragma once

#include <vector>

#include "evaluator.h"

namespace basic {

// The Declare'd procedure proc called with these arguments; its value
// (Empty for a Sub).
Value callDeclared(Evaluator &ev, const Procedure &proc, const std::vector<ExprPtr> &args);

} // namespace basic
