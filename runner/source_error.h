// A fault in a form file or its Basic code, found while reading it: the form
// cannot be run and the command says where.
#pragma once

#include <string>

namespace basic {

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  std::string describe() const { return file + ":" + std::to_string(line) + ": " + message; }
};

} // namespace basic
