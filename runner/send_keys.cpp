#include "send_keys.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "value.h"
#include "windows.h"

namespace basic {

namespace {

struct NamedKey {
  const char *name;
  unsigned key;
};
constexpr NamedKey kNamedKeys[] = {
    {"ENTER", VK_RETURN},   {"TAB", VK_TAB},    {"BS", VK_BACK},       {"BKSP", VK_BACK},
    {"BACKSPACE", VK_BACK}, {"DEL", VK_DELETE}, {"DELETE", VK_DELETE}, {"INS", VK_INSERT},
    {"INSERT", VK_INSERT},  {"HOME", VK_HOME},  {"END", VK_END},       {"PGUP", VK_PRIOR},
    {"PGDN", VK_NEXT},      {"UP", VK_UP},      {"DOWN", VK_DOWN},     {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},    {"ESC", VK_ESCAPE}, {"ESCAPE", VK_ESCAPE},
};

// The most keys one {NAME n} repeats, so a text cannot ask for millions.
constexpr long kMaxRepeat = 255;

// {NAME} or {NAME n}: the key, or a character; false for an unknown name.
bool namedKey(const std::string &inside, SentKey &k, long &times) {
  std::string name = inside;
  times = 1;
  if (size_t space = inside.find(' '); space != std::string::npos && space > 0) {
    name = inside.substr(0, space);
    std::string count = inside.substr(space + 1);
    if (count.empty() || count.size() > 3 ||
        count.find_first_not_of("0123456789") != std::string::npos)
      return false;
    times = std::atol(count.c_str());
    if (times > kMaxRepeat)
      return false;
  }
  if (name.size() == 1) {
    k.character = static_cast<unsigned char>(name[0]);
    return true;
  }
  for (const NamedKey &n : kNamedKeys)
    if (strcasecmp(name.c_str(), n.name) == 0) {
      k.key = n.key;
      return true;
    }
  if ((name[0] == 'F' || name[0] == 'f') && name.size() <= 3 &&
      name.find_first_not_of("0123456789", 1) == std::string::npos && name[1] != '0') {
    int n = std::atoi(name.c_str() + 1);
    if (n >= 1 && n <= 12) {
      k.key = static_cast<unsigned>(VK_F1 + n - 1);
      return true;
    }
  }
  return false;
}

} // namespace

std::vector<SentKey> parseSendKeys(const std::string &text) {
  std::vector<SentKey> keys;
  SentKey held; // the modifiers for the next key or group
  bool inGroup = false;
  SentKey group;
  auto add = [&](SentKey k, long times) {
    const SentKey &mods = inGroup ? group : held;
    k.shift = mods.shift;
    k.ctrl = mods.ctrl;
    k.alt = mods.alt;
    for (long i = 0; i < times; ++i)
      keys.push_back(k);
    if (!inGroup)
      held = SentKey{};
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+' || c == '^' || c == '%') {
      (c == '+' ? held.shift : c == '^' ? held.ctrl : held.alt) = true;
    } else if (c == '(') {
      if (inGroup)
        raise(5);
      inGroup = true;
      group = held;
      held = SentKey{};
    } else if (c == ')') {
      if (!inGroup)
        raise(5);
      inGroup = false;
    } else if (c == '{') {
      // {}} names the closing brace itself.
      size_t close = text.find('}', i + 2);
      if (close == std::string::npos)
        raise(5);
      SentKey k;
      long times = 1;
      if (!namedKey(text.substr(i + 1, close - i - 1), k, times))
        raise(5);
      add(k, times);
      i = close;
    } else if (c == '}') {
      raise(5);
    } else if (c == '~') {
      SentKey k;
      k.key = VK_RETURN;
      add(k, 1);
    } else {
      SentKey k;
      k.character = static_cast<unsigned char>(c);
      add(k, 1);
    }
  }
  if (inGroup)
    raise(5);
  return keys;
}

} // namespace basic
