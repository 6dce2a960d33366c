// Currency's own arithmetic: 64-bit ten-thousandths, computed in whole units so
// that no digit is lost on the way through a double.
#pragma once

#include <cstdint>
#include <string>

#include "value.h"

namespace basic {

// A text's ten-thousandths when it is a plain decimal number (blanks around,
// a sign, digits and a point; digits past the fourth decimal round half to
// even); false for anything else. Error 6 when it is outside Currency's range.
bool parseCurrency(const std::string &text, int64_t &units);
// The ten-thousandths of a value that holds them exactly (Empty, Integer,
// Long, Currency, a text parseCurrency reads); false for the others.
bool exactUnits(const Value &v, int64_t &units);
// Any number as Currency: exact where exactUnits is, else through its double.
int64_t unitsOf(const Value &v);

// a op b for + - * on ten-thousandths; a product rounds half to even at the
// fourth decimal. False when the result is outside Currency's range.
bool currencyArithmetic(char op, int64_t a, int64_t b, int64_t &result);
// The quotient of two ten-thousandths as the nearest double.
double currencyQuotient(int64_t a, int64_t b);
// -1, 0 or 1 as units (ten-thousandths) stands against a double.
int compareUnits(int64_t units, double other);

// Int, Fix and Abs of Currency, kept whole: error 6 when -minimum is asked.
int64_t currencyFloor(int64_t units);
int64_t currencyTruncated(int64_t units);
int64_t currencyMagnitude(int64_t units);

} // namespace basic
