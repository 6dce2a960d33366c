#include "printer.h"

#include "code_page.h"

namespace basic {

std::string Printer::show(const Value &v) {
  switch (v.type()) {
  case Type::Empty: return "";
  case Type::String:
  case Type::Date: return v.toString();
  case Type::Object: raise(438);
  case Type::Null: return "Null";
  default: {
    std::string s = formatNumber(v);
    return (v.toDouble() < 0 ? "" : " ") + s + " ";
  }
  }
}

void Printer::text(const std::string &s) {
  if (!width_) {
    write(s);
    return;
  }
  for (char c : s) {
    if (column_ >= width_ && c != '\r' && c != '\n')
      endLine();
    write(std::string(1, c));
  }
}

void Printer::write(const std::string &s) {
  if (target_ == PrintTarget::File)
    out_ << s;
  else
    out_ << utf8FromWindows1252(s); // columns count the program's own characters
  size_t nl = s.rfind('\n');
  column_ = nl == std::string::npos ? column_ + s.size() : s.size() - nl - 1;
}

void Printer::nextZone() {
  size_t next = (column_ / kZoneWidth + 1) * kZoneWidth;
  text(std::string(next - column_, ' '));
}

void Printer::tab(int column) {
  size_t target = column < 1 ? 0 : static_cast<size_t>(column - 1);
  if (column_ > target)
    endLine();
  text(std::string(target - column_, ' '));
}

void Printer::spaces(int count) {
  text(std::string(count < 0 ? 0 : static_cast<size_t>(count), ' '));
}

void Printer::endLine() {
  out_ << (target_ == PrintTarget::File ? "\r\n" : "\n");
  column_ = 0;
}

void Printer::finish() {
  if (column_)
    endLine();
  out_.flush();
}

} // namespace basic
