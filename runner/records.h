// A user-defined type's values: a new record with every field at its first
// value (fixed-length texts of spaces, array fields filled, records within).
#pragma once

#include "ast.h"
#include "value.h"

namespace basic {

Value newRecord(const RecordType &type);

} // namespace basic
