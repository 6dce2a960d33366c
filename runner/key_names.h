// The key names of --input: SPACE, ENTER, ESC, TAB, BACK, DELETE, INSERT,
// the arrows, PGUP, PGDN, HOME, END, F1 to F12, one letter or digit, each
// with optional SHIFT+ and CTRL+ prefixes.
#pragma once

#include <string>

namespace quindle {

struct KeyStroke {
  unsigned key = 0; // the virtual key
  bool shift = false, ctrl = false, alt = false;
};

// False when name is not a key name (case does not matter).
bool parseKeyName(const std::string &name, KeyStroke &out);

} // namespace quindle
