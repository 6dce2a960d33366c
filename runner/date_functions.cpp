#include "date_functions.h"

#include <cmath>
#include <cstdio>

#include "dates.h"

namespace basic {

Value fnNow(const DateArgs &, BuiltinContext &ctx) {
  return Value::date(ctx.clock.now());
}
Value fnDate(const DateArgs &, BuiltinContext &ctx) {
  return Value::date(std::floor(ctx.clock.now()));
}
Value fnTime(const DateArgs &, BuiltinContext &ctx) {
  double now = ctx.clock.now();
  return Value::date(now - std::floor(now));
}
Value fnTimer(const DateArgs &, BuiltinContext &ctx) {
  return Value::single(static_cast<float>(ctx.clock.timer()));
}
// Date$ and Time$ give text: mm-dd-yyyy and hh:mm:ss.
Value fnDateText(const DateArgs &, BuiltinContext &ctx) {
  CivilTime t = civilFromSerial(ctx.clock.now());
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.month, t.day, t.year);
  return Value::string(buf);
}
Value fnTimeText(const DateArgs &, BuiltinContext &ctx) {
  CivilTime t = civilFromSerial(ctx.clock.now());
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return Value::string(buf);
}

namespace {

// A date, a number or a text that is one, as a serial; 13 for anything else.
double serialOf(const Value &v) {
  double serial = 0;
  if (v.isString()) {
    if (!parseNumeric(v.text(), serial) && !parseDate(v.text(), serial))
      raise(13);
  } else {
    serial = v.toDouble();
  }
  if (!(serial >= kFirstDate && serial <= kLastDate))
    raise(5);
  return serial;
}

} // namespace

CivilTime datePartsOf(const Value &v) {
  return civilFromSerial(serialOf(v));
}

Value fnDateSerial(const DateArgs &a, BuiltinContext &) {
  long year = a[0].toInteger(), month = a[1].toInteger(), day = a[2].toInteger();
  if (year >= 0 && year <= 99)
    year += 1900;
  long months = year * 12 + month - 1; // months past the start of year 0
  long y = months >= 0 ? months / 12 : (months - 11) / 12;
  int m = static_cast<int>(months - y * 12) + 1;
  if (y < 100 || y > 9999)
    raise(5);
  return Value::date(serialFromCivil(static_cast<int>(y), m, 1) + static_cast<double>(day - 1));
}

Value fnTimeSerial(const DateArgs &a, BuiltinContext &) {
  double seconds = a[0].toInteger() * 3600.0 + a[1].toInteger() * 60.0 + a[2].toInteger();
  return Value::date(seconds / 86400.0);
}

Value fnDateValue(const DateArgs &a, BuiltinContext &) {
  return Value::date(std::trunc(serialOf(a[0])));
}
Value fnTimeValue(const DateArgs &a, BuiltinContext &) {
  double serial = serialOf(a[0]);
  return Value::date(std::fabs(serial - std::trunc(serial)));
}
Value fnCVDate(const DateArgs &a, BuiltinContext &) {
  return Value::date(serialOf(a[0]));
}
Value fnIsDate(const DateArgs &a, BuiltinContext &) {
  double serial = 0;
  bool isDate = a[0].type() == Type::Date || (a[0].isString() && parseDate(a[0].text(), serial));
  return Value::boolean(isDate);
}

} // namespace basic
