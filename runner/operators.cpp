// Basic's operators: the type of a result follows its operands (Integer,
// Long, Single, Double); Integer and Long results out of range are error 6,
// unless an operand is a Variant, whose results widen instead.
#include <cmath>
#include <cstdint>

#include "builtins.h"
#include "currency.h"
#include "evaluator.h"

namespace basic {

namespace {

// Rank of a numeric kind, from the least precise; a numeric string counts as Double.
enum Rank { kInteger, kLong, kSingle, kDouble, kCurrency };
int rank(const Value &v) {
  switch (v.type()) {
  case Type::Empty:
  case Type::Integer: return kInteger;
  case Type::Long:
  case Type::Picture: return kLong;
  case Type::Single: return kSingle;
  case Type::Double:
  case Type::Date:
  case Type::String: return kDouble;
  case Type::Currency: return kCurrency;
  default: raise(13);
  }
}
// The kind of a result: the more precise operand's, Currency before Double
// only against the exact kinds (Integer, Long, Single, Currency).
int resultRank(const Value &a, const Value &b) {
  int x = rank(a), y = rank(b);
  if ((x == kCurrency && y == kDouble) || (x == kDouble && y == kCurrency))
    return kDouble;
  return std::max(x, y);
}

Value ofRank(int r, double v) {
  switch (r) {
  case 0:
    if (v < -32768 || v > 32767)
      raise(6);
    return Value::integer(static_cast<long>(v));
  case 1:
    if (v < -2147483648.0 || v > 2147483647.0)
      raise(6);
    return Value::longInt(static_cast<int64_t>(v));
  case kSingle: return Value::single(v);
  case kCurrency: return Value::currency(v);
  default: return Value::dbl(v);
  }
}

// A Variant operation: a result its kind cannot hold is widened, Integer to
// Long to Double, Single to Double.
Value ofRankWidening(int r, double v) {
  if (r == 0 && (v < -32768 || v > 32767))
    r = 1;
  if (r == 1 && (v < -2147483648.0 || v > 2147483647.0))
    r = 3;
  if ((r == kSingle && std::isfinite(v) && std::fabs(v) > 3.402823e38) ||
      (r == kCurrency && !(std::fabs(v) <= 922337203685477.0)))
    r = kDouble;
  return ofRank(r, v).asVariant();
}

Value result(const Value &a, const Value &b, int r, double v) {
  return a.isVariant() || b.isVariant() ? ofRankWidening(r, v) : ofRank(r, v);
}

// Currency against a number: in ten-thousandths where both hold them exactly.
int compareCurrency(const Value &a, const Value &b) {
  int64_t x = 0, y = 0;
  if (exactUnits(a, x) && exactUnits(b, y))
    return x < y ? -1 : x > y;
  if (a.type() == Type::Currency)
    return compareUnits(a.currencyUnits(), b.toDouble());
  return -compareUnits(b.currencyUnits(), a.toDouble());
}

int compare(const Value &a, const Value &b) {
  bool textA = a.isString() || a.isEmpty(), textB = b.isString() || b.isEmpty();
  if (a.isString() && textB) {
    int c = a.text().compare(b.toString());
    return c < 0 ? -1 : c > 0;
  }
  if (b.isString() && textA) {
    int c = a.toString().compare(b.text());
    return c < 0 ? -1 : c > 0;
  }
  if (a.type() == Type::Currency || b.type() == Type::Currency)
    return compareCurrency(a, b);
  double x = a.toDouble(), y = b.toDouble();
  return x < y ? -1 : x > y;
}

// + - * with a Currency result, in whole ten-thousandths; a Variant's result
// that Currency cannot hold widens to a Double.
Value currencyResult(char op, const Value &a, const Value &b) {
  const bool variant = a.isVariant() || b.isVariant();
  int64_t units = 0;
  if (currencyArithmetic(op, unitsOf(a), unitsOf(b), units))
    return variant ? Value::currencyUnits(units).asVariant() : Value::currencyUnits(units);
  if (!variant)
    raise(6);
  const double x = a.toDouble(), y = b.toDouble();
  return Value::dbl(op == '+' ? x + y : op == '-' ? x - y : x * y).asVariant();
}

// Operands of the logical and integer operators, as Integer or Long.
bool bothShort(const Value &a, const Value &b) {
  auto isShort = [](const Value &v) {
    return v.type() == Type::Integer || v.type() == Type::Empty;
  };
  return isShort(a) && isShort(b);
}

// And, Or and the others with Null: Null unless the other operand decides
// the result alone (False And Null is False, True Or Null is True).
Value logicalWithNull(Op op, const Value &a, const Value &b) {
  const Value &other = a.isNull() ? b : a;
  if (!other.isNull()) {
    int32_t x = other.toLong();
    if (op == Op::And && x == 0)
      return other.type() == Type::Long ? Value::longInt(0) : Value::integer(0);
    if (op == Op::Or && x == -1)
      return other.type() == Type::Long ? Value::longInt(-1) : Value::integer(-1);
    if (op == Op::Imp && a.isNull() && x == -1)
      return Value::integer(-1);
    if (op == Op::Imp && b.isNull() && x == 0)
      return Value::integer(-1);
  }
  return Value::null();
}

Value logical(Op op, const Value &a, const Value &b) {
  if (a.isNull() || b.isNull())
    return logicalWithNull(op, a, b);
  int32_t x = a.toLong(), y = b.toLong();
  int32_t r = op == Op::And   ? (x & y)
              : op == Op::Or  ? (x | y)
              : op == Op::Xor ? (x ^ y)
              : op == Op::Eqv ? ~(x ^ y)
                              : (~x | y);
  if (bothShort(a, b))
    return Value::integer(static_cast<int16_t>(r));
  return Value::longInt(r);
}

Value integerDivision(Op op, const Value &a, const Value &b) {
  int64_t x = a.toLong(), y = b.toLong();
  if (y == 0)
    raise(11);
  int64_t r = op == Op::Mod ? x % y : x / y;
  return result(a, b, bothShort(a, b) ? 0 : 1, static_cast<double>(r));
}

bool isLogical(Op op) {
  return op >= Op::Imp && op <= Op::And;
}

// Integer and Long operands, neither a Variant: + - * and the comparisons in
// whole numbers, with the same results and overflows as through Double.
bool exactIntegers(const Value &a, const Value &b) {
  auto whole = [](const Value &v) {
    return (v.type() == Type::Integer || v.type() == Type::Long) && !v.isVariant();
  };
  return whole(a) && whole(b);
}

Value integerArithmetic(Op op, const Value &a, const Value &b) {
  const int64_t x = a.wholeNumber(), y = b.wholeNumber();
  const int64_t r = op == Op::Add ? x + y : op == Op::Subtract ? x - y : x * y;
  return bothShort(a, b) ? Value::integer(static_cast<long>(r)) : Value::longInt(r);
}

bool compared(Op op, int c) {
  switch (op) {
  case Op::Eq: return c == 0;
  case Op::Ne: return c != 0;
  case Op::Lt: return c < 0;
  case Op::Gt: return c > 0;
  case Op::Le: return c <= 0;
  default: return c >= 0;
  }
}

struct OperatorWord {
  const char *word;
  Op op;
};
constexpr OperatorWord kOperatorWords[] = {
    {"Imp", Op::Imp},    {"Eqv", Op::Eqv},   {"Xor", Op::Xor},      {"Or", Op::Or},
    {"And", Op::And},    {"Not", Op::Not},   {"=", Op::Eq},         {"<>", Op::Ne},
    {"<", Op::Lt},       {">", Op::Gt},      {"<=", Op::Le},        {">=", Op::Ge},
    {"Is", Op::Is},      {"Like", Op::Like}, {"&", Op::Concat},     {"+", Op::Add},
    {"-", Op::Subtract}, {"Mod", Op::Mod},   {"\\", Op::IntDivide}, {"*", Op::Multiply},
    {"/", Op::Divide},   {"^", Op::Power},   {"ByVal", Op::ByVal},
};

} // namespace

Op operatorCode(const std::string &word) {
  for (const OperatorWord &w : kOperatorWords)
    if (word == w.word)
      return w.op;
  return Op::None;
}

Value applyBinary(Op op, const Value &a, const Value &b) {
  if (exactIntegers(a, b)) {
    if (op == Op::Add || op == Op::Subtract || op == Op::Multiply)
      return integerArithmetic(op, a, b);
    if (isComparison(op)) {
      const int64_t x = a.wholeNumber(), y = b.wholeNumber();
      return Value::boolean(compared(op, x < y ? -1 : x > y));
    }
  }
  if (a.type() == Type::Object || b.type() == Type::Object)
    raise(13);
  if (op == Op::Concat) {
    // Null joins as nothing; two Nulls make Null.
    if (a.isNull() && b.isNull())
      return Value::null();
    return checkedString((a.isNull() ? "" : a.toString()) + (b.isNull() ? "" : b.toString()));
  }
  bool logicalOp = isLogical(op);
  if ((a.isNull() || b.isNull()) && !logicalOp)
    return Value::null(); // Null spreads through arithmetic and comparisons
  // + joins two texts, or a text and Empty.
  if (op == Op::Add && (a.isString() || a.isEmpty()) && (b.isString() || b.isEmpty()) &&
      (a.isString() || b.isString()))
    return checkedString(a.toString() + b.toString());
  if (isComparison(op))
    return Value::boolean(compared(op, compare(a, b)));
  if (logicalOp)
    return logical(op, a, b);
  if (op == Op::IntDivide || op == Op::Mod)
    return integerDivision(op, a, b);
  int r = resultRank(a, b);
  if (r == kCurrency && (op == Op::Add || op == Op::Subtract || op == Op::Multiply))
    return currencyResult(op == Op::Add ? '+' : op == Op::Subtract ? '-' : '*', a, b);
  double x = a.toDouble(), y = b.toDouble();
  // A date moved by a number of days is a date; two dates differ by a number.
  bool dateA = a.type() == Type::Date, dateB = b.type() == Type::Date;
  if ((op == Op::Add && dateA != dateB) || (op == Op::Subtract && dateA && !dateB))
    return Value::date(op == Op::Add ? x + y : x - y);
  switch (op) {
  case Op::Add: return result(a, b, r, x + y);
  case Op::Subtract: return result(a, b, r, x - y);
  case Op::Multiply: return result(a, b, r, x * y);
  case Op::Divide:
    if (y == 0)
      raise(x == 0 ? 6 : 11);
    if (r == kCurrency) // a Double, from the exact ten-thousandths
      return result(a, b, kDouble, currencyQuotient(unitsOf(a), unitsOf(b)));
    return result(a, b, r == kInteger || r == kSingle ? kSingle : kDouble, x / y);
  case Op::Power:
    if (x == 0 && y < 0)
      raise(5);
    if (x < 0 && y != std::floor(y))
      raise(5);
    return Value::dbl(std::pow(x, y));
  default: raise(5);
  }
}

Value applyUnary(Op op, const Value &a) {
  if (op == Op::ByVal)
    return a; // what the argument passes, not its value, is what ByVal changes
  if (a.isNull())
    return a;
  if (op == Op::Not) {
    int32_t x = a.toLong();
    if (a.type() == Type::Integer || a.type() == Type::Empty)
      return Value::integer(static_cast<int16_t>(~x));
    return Value::longInt(~x);
  }
  // Negation
  if (a.type() == Type::Object)
    raise(13);
  if (a.type() == Type::Currency)
    return currencyResult('-', Value::currencyUnits(0), a);
  return result(a, a, rank(a), -a.toDouble());
}

} // namespace basic
