#include "form_report.h"

#include "desktop.h"

namespace quindle {

namespace {

int64_t number(const vbhost::Value &v) {
  if (const auto *n = std::get_if<int64_t>(&v))
    return *n;
  if (const auto *d = std::get_if<double>(&v))
    return static_cast<int64_t>(*d);
  return 0;
}

} // namespace

void listItems(vbhost::Form &form, std::ostream &out) {
  for (vbhost::Control *c : form.controls()) {
    vbhost::Value count;
    if (!c->get("ListCount", count))
      continue;
    for (int64_t i = 0; i < number(count) && i <= 32767; ++i) {
      vbhost::Value checked, text;
      c->get("ItemChecked", checked, static_cast<int>(i));
      c->get("ItemText", text, static_cast<int>(i));
      const auto *s = std::get_if<std::string>(&text);
      out << c->name() << " item " << i << ": checked=" << number(checked) << " text=\""
          << (s ? *s : "") << "\"\n";
    }
  }
}

bool screenshot(vbhost::Form &form, const std::string &path) {
  return win16::saveClientPng(form.hwnd(), path);
}

} // namespace quindle
