#include "key_names.h"

#include <cctype>
#include <strings.h>

#include "windows.h"

namespace quindle {

namespace {

struct KeyName {
  const char *name;
  unsigned key;
};
constexpr KeyName kKeys[] = {
    {"SPACE", VK_SPACE}, {"ENTER", VK_RETURN},  {"ESC", VK_ESCAPE},    {"TAB", VK_TAB},
    {"BACK", VK_BACK},   {"DELETE", VK_DELETE}, {"INSERT", VK_INSERT}, {"UP", VK_UP},
    {"DOWN", VK_DOWN},   {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},   {"PGUP", VK_PRIOR},
    {"PGDN", VK_NEXT},   {"HOME", VK_HOME},     {"END", VK_END},       {"ALT", VK_MENU},
};

bool takePrefix(std::string &name, const char *prefix) {
  const size_t n = std::char_traits<char>::length(prefix);
  if (name.size() <= n || strncasecmp(name.c_str(), prefix, n) != 0)
    return false;
  name.erase(0, n);
  return true;
}

unsigned keyOf(const std::string &name) {
  for (const auto &k : kKeys)
    if (strcasecmp(name.c_str(), k.name) == 0)
      return k.key;
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(name[0])));
  if (name.size() >= 2 && name.size() <= 3 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    for (size_t i = 1; i < name.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(name[i])))
        return 0;
      n = n * 10 + (name[i] - '0');
    }
    if (n >= 1 && n <= 12 && name[1] != '0')
      return static_cast<unsigned>(VK_F1 + n - 1);
  }
  return 0;
}

} // namespace

bool parseKeyName(const std::string &name, KeyStroke &out) {
  std::string rest = name;
  out = KeyStroke{};
  for (bool more = true; more;) {
    more = false;
    if (!out.shift && takePrefix(rest, "SHIFT+"))
      more = out.shift = true;
    else if (!out.ctrl && takePrefix(rest, "CTRL+"))
      more = out.ctrl = true;
    else if (!out.alt && takePrefix(rest, "ALT+"))
      more = out.alt = true;
  }
  out.key = keyOf(rest);
  return out.key != 0;
}

} // namespace quindle
