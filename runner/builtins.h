// Basic's built-in functions: Len, Left$, Mid$, Str$, CInt, RGB, LoadPicture, ...
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dates.h"
#include "drives.h"
#include "file_table.h"
#include "object_model.h"
#include "printer.h"
#include "value.h"

namespace basic {

// Rnd's generator: a 24-bit seed, whose last value is also the last number.
struct RandomState {
  uint32_t seed = 0x50000;
};

// Dir$'s search: the names still to give, once a pattern started it.
struct DirSearch {
  std::vector<std::string> names;
  bool started = false;
};

// What a built-in may reach besides its arguments.
struct BuiltinContext {
  ObjectModel &objects;
  int errNumber;
  std::string errMessage;
  std::string (*messageFor)(const ObjectModel &, int);
  Printer &printer;
  RandomState &random;
  const Clock &clock;
  bool compareText;               // Option Compare Text
  long errLine;                   // Erl
  const std::string &commandText; // Command$
  FileTable &files;
  const Drives &drives;
  DirSearch &search;
  const std::string &form; // the form instance whose code runs ("" in a module)
};

// True when name (any case, with or without $) is a built-in; min and max
// receive the number of arguments it takes.
bool isBuiltin(const std::string &name, size_t *minArgs = nullptr, size_t *maxArgs = nullptr);
// A built-in's code, found once for a name (any case, with or without $);
// kNoBuiltin for none.
constexpr int kNoBuiltin = -1;
int builtinCode(const std::string &name);
// LBound and UBound: built-ins the evaluator runs itself, as they take the
// array rather than a value.
bool isArrayBound(int code);
// The argument (from 0) a built-in takes as an array, passed as a Record of
// its elements (IRR, MIRR, NPV); -1 for none.
int arrayArgumentOf(int code);
// Calls the built-in of a code, written as name; the argument count has been checked.
Value callBuiltin(int code, const std::string &name, const std::vector<Value> &args,
                  BuiltinContext &ctx);

// The longest string Basic holds.
constexpr size_t kMaxStringLength = 65535;
Value checkedString(std::string s); // error 14 when longer
std::string upperCase(std::string s);

} // namespace basic
