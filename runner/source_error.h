// A fault in a form file or its Basic code, found while reading it: the form
// cannot be run and the command says where.
#pragma once

#include <string>

#include "code_page.h"

namespace basic {

struct SourceError {
  std::string file;
  int line = 0;
  std::string message;
  // The message quotes the form's own text, Windows-1252, for a UTF-8 terminal.
  std::string describe() const {
    return file + ":" + std::to_string(line) + ": " + utf8FromWindows1252(message);
  }
};

} // namespace basic
