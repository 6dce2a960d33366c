// Basic's built-in functions: Len, Left$, Mid$, Str$, CInt, RGB, LoadPicture, ...
#pragma once

#include <string>
#include <vector>

#include "object_model.h"
#include "printer.h"
#include "value.h"

namespace basic {

// What a built-in may reach besides its arguments.
struct BuiltinContext {
  ObjectModel &objects;
  int errNumber;
  std::string errMessage;
  std::string (*messageFor)(const ObjectModel &, int);
  Printer &printer;
};

// True when name (any case, with or without $) is a built-in; min and max
// receive the number of arguments it takes.
bool isBuiltin(const std::string &name, size_t *minArgs = nullptr, size_t *maxArgs = nullptr);
// Calls a built-in; the argument count has been checked.
Value callBuiltin(const std::string &name, const std::vector<Value> &args, BuiltinContext &ctx);

// The longest string Basic holds.
constexpr size_t kMaxStringLength = 65535;
Value checkedString(std::string s); // error 14 when longer

} // namespace basic
