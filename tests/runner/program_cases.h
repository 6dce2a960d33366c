// Rows of the tables of programs the command runs: a program's code and
// what it prints, or a line that stops it with a run-time error and the
// first line the command then writes on standard error.
#pragma once

#include <ostream>
#include <string>

namespace command_test {

struct ProgramCase {
  const char *name;
  const char *code;
  const char *output;
};
inline void PrintTo(const ProgramCase &c, std::ostream *os) {
  *os << c.name;
}

// The Basic line tried (or the project's listing).
struct RunTimeFault {
  const char *name;
  const char *line;
  const char *error;
};
inline void PrintTo(const RunTimeFault &c, std::ostream *os) {
  *os << c.name;
}

// Standard error's first line.
inline std::string firstLine(const std::string &text) {
  return text.substr(0, text.find('\n'));
}

} // namespace command_test
