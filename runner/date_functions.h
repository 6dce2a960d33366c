// The built-ins of dates and the clock: Now, Date, Time, Timer, Date$, Time$,
// the parts of a date and the dates made from parts or text.
#pragma once

#include <vector>

#include "builtins.h"

namespace basic {

using DateArgs = std::vector<Value>;

Value fnNow(const DateArgs &a, BuiltinContext &ctx);
Value fnDate(const DateArgs &a, BuiltinContext &ctx);
Value fnTime(const DateArgs &a, BuiltinContext &ctx);
Value fnTimer(const DateArgs &a, BuiltinContext &ctx);
Value fnDateText(const DateArgs &a, BuiltinContext &ctx); // Date$: mm-dd-yyyy
Value fnTimeText(const DateArgs &a, BuiltinContext &ctx); // Time$: hh:mm:ss

// Day, Month, Year, Weekday (1 Sunday), Hour, Minute, Second: that part of
// a date, a number or a text that is a date; 13 for anything else.
CivilTime datePartsOf(const Value &v);
template <int CivilTime::*Part> Value fnDatePart(const DateArgs &a, BuiltinContext &) {
  return Value::integer(datePartsOf(a[0]).*Part);
}
// DateSerial(y, m, d) and TimeSerial(h, n, s): parts past their range carry
// into the next (month 13 is January of the next year, day 0 the last of the
// month before); years 0 to 99 are 1900 to 1999.
Value fnDateSerial(const DateArgs &a, BuiltinContext &ctx);
Value fnTimeSerial(const DateArgs &a, BuiltinContext &ctx);
// DateValue, TimeValue and CVDate of a text or a number; IsDate.
Value fnDateValue(const DateArgs &a, BuiltinContext &ctx);
Value fnTimeValue(const DateArgs &a, BuiltinContext &ctx);
Value fnCVDate(const DateArgs &a, BuiltinContext &ctx);
Value fnIsDate(const DateArgs &a, BuiltinContext &ctx);

} // namespace basic
