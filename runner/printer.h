// Print's formatting: numbers padded with a sign space and a trailing
// space, ',' to the next 14-column zone, a trailing ';' or ',' keeps the
// line open.
#pragma once

#include <ostream>
#include <string>

#include "value.h"

namespace basic {

// Where the lines go: the terminal (UTF-8, '\n') or a file of the program's
// (its own bytes, DOS line ends).
enum class PrintTarget { Screen, File };

class Printer {
public:
  explicit Printer(std::ostream &out, PrintTarget target = PrintTarget::Screen)
      : out_(out), target_(target) {}
  void nextZone();                 // ','
  void tab(int column);            // Tab(n): to column n, on the next line if past it
  void spaces(int count);          // Spc(n)
  void endLine();                  // a Print without a trailing separator
  void text(const std::string &s); // raw text (MsgBox)
  void finish();                   // closes an open line at the end
  // Width #: a line reaching width characters goes on on a new one (0: no limit).
  void setWidth(size_t width) { width_ = width; }

  static constexpr int kZoneWidth = 14;
  static std::string show(const Value &v);

private:
  std::ostream &out_;
  PrintTarget target_;
  size_t column_ = 0;
  size_t width_ = 0;
  void write(const std::string &s);
};

} // namespace basic
