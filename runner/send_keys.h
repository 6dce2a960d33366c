// SendKeys' text into keys: a character stands for its key, + Shift, ^ Ctrl
// and % Alt hold for the next key or a (group), ~ is Enter, and {NAME} or
// {NAME n} a named key (ENTER, TAB, BS, DEL, INS, HOME, END, PGUP, PGDN, UP,
// DOWN, LEFT, RIGHT, ESC, F1 to F12) or a character that is otherwise
// special ({+} {^} {%} {~} {(} {)} {{} {}}), n times.
#pragma once

#include <string>
#include <vector>

namespace basic {

struct SentKey {
  unsigned key = 0; // a virtual key, or 0 for a character
  unsigned char character = 0;
  bool shift = false, ctrl = false, alt = false;
};

// Error 5 for a text SendKeys refuses (an unknown name, a brace or
// parenthesis never closed).
std::vector<SentKey> parseSendKeys(const std::string &text);

} // namespace basic
