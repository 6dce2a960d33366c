#include "currency.h"

#include <cctype>
#include <limits>

namespace basic {

namespace {

constexpr int64_t kUnit = 10000;

// Halves go to the even neighbour, as CCur rounds.
__int128 divideRoundingEven(__int128 n, __int128 d) {
  __int128 q = n / d, r = n % d;
  if (r < 0)
    r = -r;
  const __int128 twice = 2 * r, magnitude = d < 0 ? -d : d;
  if (twice > magnitude || (twice == magnitude && (q & 1) != 0))
    q += (n < 0) != (d < 0) ? -1 : 1;
  return q;
}

bool fits(__int128 v, int64_t &out) {
  if (v < std::numeric_limits<int64_t>::min() || v > std::numeric_limits<int64_t>::max())
    return false;
  out = static_cast<int64_t>(v);
  return true;
}

} // namespace

bool parseCurrency(const std::string &text, int64_t &units) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos)
    return false;
  bool negative = false;
  if (text[i] == '-' || text[i] == '+')
    negative = text[i++] == '-';
  __int128 value = 0;
  int decimals = 0, digits = 0;
  bool point = false, beyond = false, roundUp = false, sticky = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!std::isdigit(static_cast<unsigned char>(c)))
      break;
    ++digits;
    if (point && decimals == 4) {
      // Past the fourth decimal only the rounding counts.
      if (!beyond)
        roundUp = c >= '5', sticky = c > '5';
      else if (c != '0')
        sticky = true;
      beyond = true;
      continue;
    }
    if (value > static_cast<__int128>(std::numeric_limits<int64_t>::max()))
      raise(6);
    value = value * 10 + (c - '0');
    decimals += point;
  }
  if (digits == 0 || text.find_first_not_of(' ', i) != std::string::npos)
    return false;
  for (; decimals < 4; ++decimals)
    value *= 10;
  if (roundUp && (sticky || (value & 1) != 0))
    ++value;
  if (!fits(negative ? -value : value, units))
    raise(6);
  return true;
}

bool exactUnits(const Value &v, int64_t &units) {
  switch (v.type()) {
  case Type::Empty: units = 0; return true;
  case Type::Integer:
  case Type::Long: units = static_cast<int64_t>(v.toLong()) * kUnit; return true;
  case Type::Currency: units = v.currencyUnits(); return true;
  case Type::String: return parseCurrency(v.text(), units);
  default: return false;
  }
}

int64_t unitsOf(const Value &v) {
  int64_t units = 0;
  if (exactUnits(v, units))
    return units;
  return Value::currency(v.toDouble()).currencyUnits();
}

bool currencyArithmetic(char op, int64_t a, int64_t b, int64_t &result) {
  const __int128 x = a, y = b;
  switch (op) {
  case '+': return fits(x + y, result);
  case '-': return fits(x - y, result);
  default: return fits(divideRoundingEven(x * y, kUnit), result);
  }
}

double currencyQuotient(int64_t a, int64_t b) {
  // A long double holds every 64-bit integer, so the one rounding is the last.
  return static_cast<double>(static_cast<long double>(a) / static_cast<long double>(b));
}

int compareUnits(int64_t units, double other) {
  const long double x = static_cast<long double>(units),
                    y = static_cast<long double>(other) * kUnit;
  return x < y ? -1 : x > y;
}

int64_t currencyTruncated(int64_t units) {
  return units / kUnit * kUnit;
}

int64_t currencyFloor(int64_t units) {
  const int64_t whole = currencyTruncated(units);
  int64_t below = whole;
  if (whole > units && __builtin_sub_overflow(whole, kUnit, &below))
    raise(6);
  return below;
}

int64_t currencyMagnitude(int64_t units) {
  if (units == std::numeric_limits<int64_t>::min())
    raise(6);
  return units < 0 ? -units : units;
}

} // namespace basic
