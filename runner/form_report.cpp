#include "form_report.h"

#include "code_page.h"
#include "desktop.h"
#include "names.h"

namespace quindle {

namespace {

int64_t number(const vbhost::Value &v) {
  if (const auto *n = std::get_if<int64_t>(&v))
    return *n;
  if (const auto *d = std::get_if<double>(&v))
    return static_cast<int64_t>(*d);
  return 0;
}

std::string text(const vbhost::Value &v) {
  const auto *s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}

// What each kind of standard control shows in its line.
struct ListedProperty {
  const char *className, *property, *label;
  bool quoted;
};
constexpr ListedProperty kListed[] = {
    {"TextBox", "Text", "text", true},     {"CheckBox", "Value", "value", false},
    {"Label", "Caption", "caption", true}, {"CommandButton", "Caption", "caption", true},
    {"Frame", "Caption", "caption", true},
};

void listItemsOf(vbhost::Control &c, int64_t count, std::ostream &out) {
  for (int64_t i = 0; i < count && i <= 32767; ++i) {
    vbhost::Value checked, itemText;
    c.get("ItemChecked", checked, static_cast<int>(i));
    c.get("ItemText", itemText, static_cast<int>(i));
    out << c.name() << " item " << i << ": checked=" << number(checked) << " text=\""
        << escapedForList(text(itemText)) << "\"\n";
  }
}

void listControl(vbhost::Control &c, std::ostream &out) {
  for (const ListedProperty &p : kListed) {
    if (!platform::sameName(c.className(), p.className))
      continue;
    vbhost::Value v;
    c.get(p.property, v);
    out << c.name() << " " << p.label << "=";
    if (p.quoted)
      out << "\"" << escapedForList(text(v)) << "\"\n";
    else
      out << number(v) << "\n";
  }
}

} // namespace

std::string escapedForList(const std::string &s) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\r': out += "\\r"; break;
    case '\n': out += "\\n"; break;
    case '\t': out += "\\t"; break;
    default:
      if (byte < 0x20) {
        out += "\\x";
        out += hex[byte >> 4];
        out += hex[byte & 0x0F];
      } else {
        out += c;
      }
    }
  }
  return basic::utf8FromWindows1252(out);
}

// The items of every Quindle first, then one line for each other control.
void listItems(vbhost::Form &form, std::ostream &out) {
  std::vector<vbhost::Control *> others;
  for (vbhost::Control *c : form.controls()) {
    vbhost::Value count;
    if (c->get("ListCount", count))
      listItemsOf(*c, number(count), out);
    else
      others.push_back(c);
  }
  for (vbhost::Control *c : others)
    listControl(*c, out);
}

bool screenshot(vbhost::Form &form, const std::string &path) {
  return win16::saveClientPng(form.hwnd(), path);
}

} // namespace quindle
