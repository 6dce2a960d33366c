// CreateObject and GetObject: the OLE Automation of the host's Basic. No
// application serves objects on this system, so each gives the host's
// error 429 when it is called, as the host did for a class no server has.
#pragma once

#include <vector>

#include "builtins.h"

namespace basic {

Value fnCreateObject(const std::vector<Value> &a, BuiltinContext &ctx); // CreateObject(class)
Value fnGetObject(const std::vector<Value> &a, BuiltinContext &ctx); // GetObject([file][, class])

} // namespace basic
