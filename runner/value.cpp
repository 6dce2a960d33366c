#include "value.h"

#include "currency.h"
#include "dates.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace basic {

namespace {

struct ErrorText {
  int number;
  const char *message;
};

constexpr ErrorText kErrorTexts[] = {
    {3, "Return without GoSub"},
    {5, "Invalid procedure call"},
    {6, "Overflow"},
    {7, "Out of memory"},
    {9, "Subscript out of range"},
    {10, "Duplicate definition"},
    {11, "Division by zero"},
    {13, "Type mismatch"},
    {14, "Out of string space"},
    {20, "Resume without error"},
    {28, "Out of stack space"},
    {35, "Sub or Function not defined"},
    {48, "Error in loading DLL"},
    {49, "Bad DLL calling convention"},
    {52, "Bad file name or number"},
    {53, "File not found"},
    {54, "Bad file mode"},
    {55, "File already open"},
    {57, "Device I/O error"},
    {58, "File already exists"},
    {59, "Bad record length"},
    {61, "Disk full"},
    {62, "Input past end of file"},
    {63, "Bad record number"},
    {67, "Too many files"},
    {68, "Device unavailable"},
    {70, "Permission denied"},
    {71, "Disk not ready"},
    {74, "Can't rename with different drive"},
    {75, "Path/File access error"},
    {76, "Path not found"},
    {91, "Object variable not set"},
    {93, "Invalid pattern string"},
    {94, "Invalid use of Null"},
    {340, "Control array element does not exist"},
    {361, "Can't load or unload this object"},
    {364, "Object was unloaded"},
    {366, "No MDI form available to load"},
    {380, "Invalid property value"},
    {381, "Invalid property array index"},
    {382, "Property cannot be set at run time"},
    {383, "Property is read-only"},
    {393, "Property cannot be read at run time"},
    {400, "Form already displayed; can't show modally"},
    {401, "Can't show non-modal form when modal form is displayed"},
    {424, "Object required"},
    {429, "OLE Automation server can't create object"},
    {438, "Object doesn't support this property or method"},
    {449, "Argument not optional"},
    {450, "Wrong number of arguments"},
    {453, "Specified DLL function not found"},
    {461, "Specified format doesn't match format of data"},
    {481, "Invalid picture"},
    {482, "Printer error"},
    {521, "Can't open Clipboard"},
};

bool fitsInteger(double v) {
  return v >= -32768.0 && v <= 32767.0;
}
bool fitsLong(double v) {
  return v >= -2147483648.0 && v <= 2147483647.0;
}

} // namespace

[[noreturn]] void raise(int number) {
  throw BasicError{number, standardErrorMessage(number)};
}
[[noreturn]] void raise(int number, std::string message) {
  throw BasicError{number, std::move(message)};
}

std::string standardErrorMessage(int number) {
  for (const auto &e : kErrorTexts)
    if (e.number == number)
      return e.message;
  return "";
}

double roundEven(double v) {
  return std::nearbyint(v); // the default rounding mode rounds halves to even
}

Value Value::integer(long v) {
  if (v < -32768 || v > 32767)
    raise(6);
  Value r;
  r.type_ = Type::Integer;
  r.integer_ = v;
  return r;
}

Value Value::longInt(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX)
    raise(6);
  Value r;
  r.type_ = Type::Long;
  r.integer_ = v;
  return r;
}

Value Value::single(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 3.402823e38)
    raise(6);
  Value r;
  r.type_ = Type::Single;
  r.real_ = static_cast<float>(v);
  return r;
}

Value Value::dbl(double v) {
  if (!std::isfinite(v))
    raise(6);
  Value r;
  r.type_ = Type::Double;
  r.real_ = v;
  return r;
}

Value Value::date(double serial) {
  if (!(serial >= kFirstDate && serial <= kLastDate))
    raise(6);
  Value r;
  r.type_ = Type::Date;
  r.real_ = serial;
  return r;
}

Value Value::record(std::shared_ptr<Record> r) {
  Value v;
  v.type_ = Type::Record;
  v.record_ = std::move(r);
  return v;
}

Value Value::copied() const {
  if (!record_)
    return *this;
  auto r = std::make_shared<Record>();
  r->type = record_->type;
  for (const Value &item : record_->items)
    r->items.push_back(item.copied());
  return record(std::move(r));
}

Value defaultValue(Type t) {
  switch (t) {
  case Type::Integer: return Value::integer(0);
  case Type::Long: return Value::longInt(0);
  case Type::Single: return Value::single(0);
  case Type::Double: return Value::dbl(0);
  case Type::String: return Value::string("");
  case Type::Currency: return Value::currencyUnits(0);
  case Type::Object: return Value::object(""); // Nothing
  default: return Value();
  }
}

Value fitToLength(const Value &v, int length) {
  if (!length)
    return v;
  std::string text = v.text();
  text.resize(static_cast<size_t>(length), ' ');
  return Value::string(std::move(text));
}

Value Value::null() {
  Value r;
  r.type_ = Type::Null;
  return r;
}

// The range of 64-bit ten-thousandths.
constexpr double kCurrencyLimit = 922337203685477.5807;

Value Value::currency(double v) {
  if (!(std::fabs(v) <= kCurrencyLimit))
    raise(6);
  // The whole part exactly, then the fraction's ten-thousandths.
  double whole = std::trunc(v);
  int64_t units = 0;
  if (__builtin_add_overflow(static_cast<int64_t>(whole) * 10000,
                             static_cast<int64_t>(roundEven((v - whole) * 10000.0)), &units))
    raise(6);
  return currencyUnits(units);
}

Value Value::currencyUnits(int64_t units) {
  Value r;
  r.type_ = Type::Currency;
  r.integer_ = units;
  return r;
}

int Value::varType() const {
  switch (type_) {
  case Type::Empty: return 0;
  case Type::Null: return 1;
  case Type::Integer:
  case Type::Picture: return 2;
  case Type::Long: return 3;
  case Type::Single: return 4;
  case Type::Double: return 5;
  case Type::Currency: return 6;
  case Type::Date: return 7;
  case Type::String: return 8;
  default: return 9; // a reference to a control
  }
}

Value Value::string(std::string s) {
  Value r;
  r.type_ = Type::String;
  if (!s.empty())
    r.text_ = std::make_shared<std::string>(std::move(s));
  return r;
}

Value Value::object(std::string name) {
  Value r;
  r.type_ = Type::Object;
  if (!name.empty())
    r.text_ = std::make_shared<std::string>(std::move(name));
  return r;
}

const std::string &Value::noText() {
  static const std::string none;
  return none;
}

bool Value::appendInPlace(const std::string &tail) {
  if (type_ != Type::String || !text_ || text_.use_count() != 1)
    return false;
  text_->append(tail);
  return true;
}

Value Value::picture(int handle, std::shared_ptr<void> keep) {
  Value r;
  r.type_ = Type::Picture;
  r.integer_ = handle;
  r.keep_ = std::move(keep);
  return r;
}

bool Value::isNumeric() const {
  switch (type_) {
  case Type::Integer:
  case Type::Long:
  case Type::Single:
  case Type::Double:
  case Type::Picture:
  case Type::Date:
  case Type::Currency:
  case Type::Empty: return true;
  default: return false;
  }
}

double Value::toDouble() const {
  switch (type_) {
  case Type::Empty: return 0;
  case Type::Integer:
  case Type::Long:
  case Type::Picture: return static_cast<double>(integer_);
  case Type::Single:
  case Type::Double:
  case Type::Date: return real_;
  case Type::Currency: return static_cast<double>(integer_) / 10000.0;
  case Type::Null: raise(94);
  case Type::String: {
    double d = 0;
    if (!parseNumeric(text(), d))
      raise(13);
    return d;
  }
  default: raise(13);
  }
}

int16_t Value::toInteger() const {
  double d = roundEven(toDouble());
  if (!fitsInteger(d))
    raise(6);
  return static_cast<int16_t>(d);
}

int32_t Value::toLong() const {
  double d = roundEven(toDouble());
  if (!fitsLong(d))
    raise(6);
  return static_cast<int32_t>(d);
}

std::string Value::toString() const {
  switch (type_) {
  case Type::Empty: return "";
  case Type::String: return text();
  case Type::Object:
  case Type::Record: raise(13);
  case Type::Null: raise(94);
  case Type::Date: return generalDate(real_);
  default: return formatNumber(*this);
  }
}

Value Value::asVariant() const {
  Value v = *this;
  v.variant_ = true;
  return v;
}

Value Value::convertTo(Type t) const {
  if (isNull() && t != Type::Variant)
    raise(94);
  if (type_ == Type::Record || t == Type::Record) // a record goes only to its own type
    raise(13);
  // A value of the type already: itself, out of its Variant (a text still shared).
  if (type_ == t && (t == Type::String || t == Type::Integer || t == Type::Long ||
                     t == Type::Single || t == Type::Double || t == Type::Currency)) {
    Value r = *this;
    r.variant_ = false;
    return r;
  }
  switch (t) {
  case Type::Variant: return asVariant();
  case Type::Currency: return currencyUnits(unitsOf(*this));
  case Type::Integer: return integer(toInteger());
  case Type::Long: return longInt(toLong());
  case Type::Single: return single(toDouble());
  case Type::Double: return dbl(toDouble());
  case Type::String: return string(toString());
  case Type::Object:
    if (type_ != Type::Object)
      raise(13);
    return *this;
  default: return *this;
  }
}

// Currency as its digits: up to four decimals, no trailing zeros, no zero before the point.
static std::string currencyText(int64_t units) {
  bool negative = units < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  std::string whole = std::to_string(magnitude / 10000);
  std::string fraction = std::to_string(10000 + magnitude % 10000).substr(1);
  while (!fraction.empty() && fraction.back() == '0')
    fraction.pop_back();
  if (whole == "0" && !fraction.empty())
    whole.clear();
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string formatNumber(const Value &v) {
  switch (v.type()) {
  case Type::Empty: return "0";
  case Type::Integer:
  case Type::Long:
  case Type::Picture: return std::to_string(static_cast<long long>(v.toDouble()));
  case Type::Null: return "Null";
  case Type::Currency: return currencyText(v.currencyUnits());
  default: break;
  }
  int digits = v.type() == Type::Single ? 7 : 15;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v.toDouble());
  std::string s = buf;
  // Basic writes no zero before the point: .5 and -.5.
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

namespace {

// Reads a number at the start of s from position i: digits, point,
// exponent, or &H / &O forms. Returns the characters used (0 for none).
size_t scanNumber(const std::string &s, size_t i, double &out) {
  size_t start = i;
  if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'H' || s[i + 1] == 'h')) {
    size_t j = i + 2;
    uint32_t v = 0;
    while (j < s.size() && std::isxdigit(static_cast<unsigned char>(s[j])) && j - i < 10) {
      v = v * 16 + static_cast<uint32_t>(std::stoi(std::string(1, s[j]), nullptr, 16));
      ++j;
    }
    if (j == i + 2)
      return 0;
    out = (j - i - 2) <= 4 ? static_cast<int16_t>(v) : static_cast<int32_t>(v);
    return j - start;
  }
  if (i + 1 < s.size() && s[i] == '&' && (s[i + 1] == 'O' || s[i + 1] == 'o')) {
    size_t j = i + 2;
    uint64_t v = 0;
    while (j < s.size() && s[j] >= '0' && s[j] <= '7' && v <= 0xFFFFFFFFu)
      v = v * 8 + static_cast<uint64_t>(s[j++] - '0');
    if (j == i + 2 || v > 0xFFFFFFFFu)
      return 0;
    out = v <= 0xFFFF ? static_cast<int16_t>(v) : static_cast<int32_t>(static_cast<uint32_t>(v));
    return j - start;
  }
  std::string digits;
  if (i < s.size() && (s[i] == '+' || s[i] == '-'))
    digits += s[i++];
  bool any = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && digits.size() < 400) {
    digits += s[i++];
    any = true;
  }
  if (i < s.size() && s[i] == '.') {
    digits += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && digits.size() < 400) {
      digits += s[i++];
      any = true;
    }
  }
  if (!any)
    return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-'))
      exp += s[j++];
    size_t expDigits = 0;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])) && expDigits < 6) {
      exp += s[j++];
      ++expDigits;
    }
    if (expDigits) {
      digits += exp;
      i = j;
    }
  }
  out = std::strtod(digits.c_str(), nullptr);
  return i - start;
}

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

} // namespace

bool parseNumeric(const std::string &s, double &out) {
  size_t i = 0;
  while (i < s.size() && isBlank(s[i]))
    ++i;
  size_t used = scanNumber(s, i, out);
  if (!used)
    return false;
  i += used;
  while (i < s.size() && isBlank(s[i]))
    ++i;
  return i == s.size() && std::isfinite(out);
}

double parseVal(const std::string &s) {
  // Val skips blanks anywhere in the number.
  std::string packed;
  for (char c : s)
    if (!isBlank(c) && c != '\n' && c != '\r')
      packed += c;
  double out = 0;
  if (!scanNumber(packed, 0, out))
    return 0;
  if (!std::isfinite(out))
    raise(6); // a number beyond a Double
  return out;
}

} // namespace basic
