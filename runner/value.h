// Basic's values: a small tagged type and the host language's conversions,
// all in one place. Conversions that fail raise a BasicError with Basic's
// number (6 Overflow, 13 Type mismatch, ...).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace basic {

enum class Type {
  Empty,
  Integer,
  Long,
  Single,
  Double,
  String,
  Object,
  Picture,
  Variant,
  Date,
  Null,     // a Variant that holds no valid data
  Currency, // 64-bit fixed point, four decimals
  Record,   // a user-defined type's value (Type ... End Type), or an array field of one
};

struct RecordType;
class Value;
// A record's fields in order, or an array field's elements (the first
// subscript varying fastest).
struct Record {
  const RecordType *type = nullptr; // null for an array field
  std::vector<Value> items;
};

// A run-time error as Basic sees it: a number and its message; subject names
// what it concerns (the file of a 53), and the place is the statement that
// raised it (line 0 until the evaluator knows it).
struct BasicError {
  BasicError() = default;
  BasicError(int n, std::string m, std::string about = "")
      : number(n), message(std::move(m)), subject(std::move(about)) {}
  int number = 0;
  std::string message;
  std::string subject;
  int line = 0;
  std::string procedure;
  std::string file; // the file of the procedure's code
};
[[noreturn]] void raise(int number);
[[noreturn]] void raise(int number, std::string message);
// The message Basic itself gives for an error number ("" when it has none).
std::string standardErrorMessage(int number);

class Value {
public:
  Value() = default;
  static Value integer(long v);    // error 6 outside -32768..32767
  static Value longInt(int64_t v); // error 6 outside 32 bits
  static Value single(double v);
  static Value dbl(double v);
  static Value boolean(bool b) { return integer(b ? -1 : 0); }
  static Value null();
  static Value currency(double v);           // rounded to four decimals; 6 outside its range
  static Value currencyUnits(int64_t units); // in ten-thousandths
  static Value string(std::string s);
  static Value date(double serial); // days since 30 December 1899; 6 outside 100..9999
  static Value object(std::string name);
  static Value record(std::shared_ptr<Record> r);
  // A picture handle; keep holds the reference that keeps it alive, if any.
  static Value picture(int handle, std::shared_ptr<void> keep = nullptr);

  Type type() const { return type_; }
  bool isEmpty() const { return type_ == Type::Empty; }
  // Held in a Variant: arithmetic on it widens a result instead of overflowing.
  bool isVariant() const { return variant_ || type_ == Type::Empty; }
  Value asVariant() const;
  bool isNumeric() const;
  bool isString() const { return type_ == Type::String; }
  bool isNull() const { return type_ == Type::Null; }
  int64_t currencyUnits() const { return integer_; } // Currency: ten-thousandths
  int64_t wholeNumber() const { return integer_; }   // Integer and Long: the number
  Record *record() const { return record_.get(); }   // Record: its fields
  const RecordType *recordType() const { return record_ ? record_->type : nullptr; }
  Value copied() const; // a record with fields of its own; any other value as it is
  const std::string &text() const { return text_ ? *text_ : noText(); } // String and Object names
  // Appends to a string's text where it lies when no other value holds it;
  // false, and nothing changed, when another does.
  bool appendInPlace(const std::string &tail);
  int pictureHandle() const { return static_cast<int>(integer_); }

  // Conversions as Basic makes them.
  double toDouble() const;                                     // strings must be numeric (13)
  int16_t toInteger() const;                                   // banker's rounding, 6 outside range
  int32_t toLong() const;                                      // banker's rounding, 6 outside range
  bool toBool() const { return !isNull() && toDouble() != 0; } // Null tests as False
  std::string toString() const;                                // as CStr: numbers without padding
  Value convertTo(Type t) const; // for typed variables; Variant keeps the value
  int varType() const;           // VarType: 0 Empty, 1 Null, 2 Integer ... 8 String

private:
  Type type_ = Type::Empty;
  int64_t integer_ = 0;
  double real_ = 0;
  // Copies share the text; a text is written only where one value holds it.
  std::shared_ptr<std::string> text_;
  static const std::string &noText();
  std::shared_ptr<void> keep_;
  std::shared_ptr<Record> record_;
  bool variant_ = false;
};

// A new variable's value of a type (0, "", Empty, ...).
Value defaultValue(Type t);
// A text padded with spaces or cut to a fixed length (0: as it is).
Value fitToLength(const Value &v, int length);

// Numbers as Str$ and Print show them, without the sign padding.
std::string formatNumber(const Value &v);
// Parses a numeric string as Val does: leading number, the rest ignored.
double parseVal(const std::string &s);
// True when the whole string (blanks around allowed) is a number.
bool parseNumeric(const std::string &s, double &out);
// Banker's rounding to an integer (halves go to the even neighbour).
double roundEven(double v);

} // namespace basic
