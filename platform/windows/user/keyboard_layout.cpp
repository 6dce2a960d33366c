// The keyboard layout (United States): which character a key gives with or
// without Shift, and which key types a character.
#include <cctype>

#include "desktop.h"

namespace win16 {
namespace {

// Maps a virtual key to the character it types and back again, using two small tables and the fact
// that letter and digit keys have character codes of their own. characterOfKey answers -1 when
// there is no character, keyForCharacter false when there is no key.
struct OemKey {
  UINT key;
  char plain, shifted;
};
constexpr OemKey kOemKeys[] = {
    {0xBA, ';', ':'},  {0xBB, '=', '+'}, {0xBC, ',', '<'},  {0xBD, '-', '_'},
    {0xBE, '.', '>'},  {0xBF, '/', '?'}, {0xC0, '`', '~'},  {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

} // namespace

int characterOfKey(UINT vk, bool shift, bool ctrl) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl)
      return static_cast<int>(vk - 'A' + 1);
    return shift ? static_cast<int>(vk) : static_cast<int>(vk - 'A' + 'a');
  }
  if (ctrl)
    return vk == VK_RETURN ? '\n' : -1; // Ctrl+Enter is a line feed
  if (vk >= '0' && vk <= '9')
    return shift ? kShiftedDigits[vk - '0'] : static_cast<int>(vk);
  if (vk == VK_SPACE || vk == VK_RETURN || vk == VK_ESCAPE || vk == VK_TAB || vk == VK_BACK)
    return static_cast<int>(vk);
  for (const OemKey &k : kOemKeys)
    if (k.key == vk)
      return shift ? k.shifted : k.plain;
  return -1;
}

// On false, vk is left as it was, though shift has been cleared.
bool keyForCharacter(unsigned char ch, UINT &vk, bool &shift) {
  shift = false;
  if (std::isalpha(ch) && ch < 0x80) {
    vk = static_cast<UINT>(std::toupper(ch));
    shift = std::isupper(ch) != 0;
    return true;
  }
  // The digits' keys and these have their characters for codes.
  if ((ch >= '0' && ch <= '9') || ch == ' ' || ch == '\r' || ch == '\t' || ch == '\b') {
    vk = ch;
    return true;
  }
  // The place in the table is the digit: '@' is at 2, so Shift and the 2 key. Stopping at 10
  // leaves out the closing zero, so character 0 finds no key.
  for (UINT k = 0; k < 10; ++k)
    if (kShiftedDigits[k] == static_cast<char>(ch)) {
      vk = '0' + k;
      shift = true;
      return true;
    }
  for (const OemKey &k : kOemKeys)
    if (k.plain == static_cast<char>(ch) || k.shifted == static_cast<char>(ch)) {
      vk = k.key;
      shift = k.shifted == static_cast<char>(ch);
      return true;
    }
  return false;
}

} // namespace win16
