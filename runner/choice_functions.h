// The built-ins that choose among their arguments: IIf, Choose, Switch and
// Partition, and CVar. Each argument is evaluated before the choice, as the
// host evaluates them all.
#pragma once

#include <vector>

#include "builtins.h"

namespace basic {

using ChoiceArgs = std::vector<Value>;

Value fnIIf(const ChoiceArgs &a, BuiltinContext &ctx); // IIf(test, true part, false part)
// Choose(index, first, ...): the index'th, rounded; Null outside the list.
Value fnChoose(const ChoiceArgs &a, BuiltinContext &ctx);
// Switch(test, value, ...): the value of the first true test; Null when none
// is; an odd number of arguments is 5.
Value fnSwitch(const ChoiceArgs &a, BuiltinContext &ctx);
// Partition(number, start, stop, interval): the range holding number, as
// "lower:upper", each side padded to as many characters as stop + 1 has
// (or start - 1, when it has more); "   :-1" below start, "101:   " above.
Value fnPartition(const ChoiceArgs &a, BuiltinContext &ctx);
Value fnCVar(const ChoiceArgs &a, BuiltinContext &ctx);

} // namespace basic
