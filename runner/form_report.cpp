#include "form_report.h"

#include <cctype>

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

void listItemsOf(vbhost::Control &c, int64_t count, std::ostream &out, const std::string &prefix) {
  for (int64_t i = 0; i < count && i <= 32767; ++i) {
    vbhost::Value checked, itemText;
    c.get("ItemChecked", checked, static_cast<int>(i));
    c.get("ItemText", itemText, static_cast<int>(i));
    out << prefix << vbhost::referenceName(c) << " item " << i << ": checked=" << number(checked)
        << " text=\"" << escapedForList(text(itemText)) << "\"\n";
  }
}

// One line per item of a standard list: its selection where it keeps one,
// and its text.
void listRowItems(vbhost::Control &c, std::ostream &out, const std::string &prefix) {
  vbhost::Value count;
  c.get("ListCount", count);
  for (int64_t i = 0; i < number(count) && i <= 32767; ++i) {
    vbhost::Value selected, itemText;
    out << prefix << c.name() << " item " << i << ":";
    if (c.get("Selected", selected, static_cast<int>(i)))
      out << " selected=" << (number(selected) ? 1 : 0);
    c.get("List", itemText, static_cast<int>(i));
    out << " text=\"" << escapedForList(text(itemText)) << "\"\n";
  }
}

// One line for each property its class's row lists, named in lower case:
// a text in quotes, anything else as a number.
void listControl(vbhost::Control &c, const std::vector<std::string> &listed, std::ostream &out,
                 const std::string &prefix) {
  for (const std::string &property : listed) {
    vbhost::Value v;
    c.get(property, v);
    std::string label = property;
    for (char &ch : label)
      ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    out << prefix << vbhost::referenceName(c) << " " << label << "=";
    if (std::holds_alternative<std::string>(v))
      out << "\"" << escapedForList(text(v)) << "\"\n";
    else
      out << number(v) << "\n";
  }
}

// One line per menu, in the order the menus show them: its level (0 on the
// bar), its caption and its states, the shortcut as the form writes it.
void listMenus(vbhost::Form &form, std::ostream &out, const std::string &prefix) {
  for (const auto &[menu, level] : form.menuTree()) {
    std::string shortcut;
    for (const auto &[name, value] : menu->savedProperties())
      if (name == "Shortcut")
        shortcut = text(value);
    vbhost::Value caption, checked, enabled, visible;
    menu->get("Caption", caption);
    menu->get("Checked", checked);
    menu->get("Enabled", enabled);
    menu->get("Visible", visible);
    out << prefix << vbhost::referenceName(*menu) << " menu level=" << level << " caption=\""
        << escapedForList(text(caption)) << "\" checked=" << (number(checked) ? 1 : 0)
        << " enabled=" << (number(enabled) ? 1 : 0) << " visible=" << (number(visible) ? 1 : 0)
        << " shortcut=\"" << escapedForList(shortcut) << "\"\n";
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
void listItems(vbhost::Environment &environment, vbhost::Form &form, std::ostream &out,
               const std::string &prefix) {
  std::vector<std::pair<vbhost::Control *, vbhost::ControlClassInfo>> others;
  for (vbhost::Control *c : form.controls()) {
    auto entry = environment.controlClass(c->className());
    vbhost::Value count;
    if (entry && !entry->listed.empty())
      others.emplace_back(c, std::move(*entry));
    else if (c->get("ListCount", count))
      listItemsOf(*c, number(count), out, prefix);
  }
  for (const auto &[c, entry] : others) {
    if (entry.listsItems)
      listRowItems(*c, out, prefix);
    listControl(*c, entry.listed, out, prefix);
  }
  listMenus(form, out, prefix);
}

bool screenshot(vbhost::Form &form, const std::string &path) {
  return win16::saveWithMenusPng(form.hwnd(), path);
}

bool framedScreenshot(vbhost::Form &form, const std::string &path) {
  return win16::saveWindowPng(form.hwnd(), path);
}

} // namespace quindle
