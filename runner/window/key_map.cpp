/*
 * Turns an SDL key code into a virtual key number: letters, digits and F1 to F12 by arithmetic on
 * contiguous ranges, everything else by a linear search of a fixed table.
 */
#include "key_map.h"

namespace quindle {

namespace {

struct KeyPair {
  SDL_Keycode key;
  UINT virtualKey;
};
// Several keys may share one virtual key: left and right Shift both give VK_SHIFT, so the side is
// lost.
constexpr KeyPair kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},
    {SDLK_TAB, VK_TAB},
    {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},
    {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},
    {SDLK_DOWN, VK_DOWN},
    {SDLK_DELETE, VK_DELETE},
    {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},
    {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
    {SDLK_INSERT, VK_INSERT},
    // The punctuation keys of the layout, by the system's own key numbers.
    {SDLK_SEMICOLON, 0xBA},
    {SDLK_EQUALS, 0xBB},
    {SDLK_COMMA, 0xBC},
    {SDLK_MINUS, 0xBD},
    {SDLK_PERIOD, 0xBE},
    {SDLK_SLASH, 0xBF},
    {SDLK_BACKQUOTE, 0xC0},
    {SDLK_LEFTBRACKET, 0xDB},
    {SDLK_BACKSLASH, 0xDC},
    {SDLK_RIGHTBRACKET, 0xDD},
    {SDLK_QUOTE, 0xDE},
};

} // namespace

UINT virtualKeyOf(SDL_Keycode key) {
  // SDL numbers letters by their lowercase code, virtual keys by the uppercase one: SDLK_c gives
  // 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<UINT>('A' + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<UINT>('0' + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<UINT>(VK_F1 + (key - SDLK_F1));
  for (const KeyPair &k : kKeys)
    if (k.key == key)
      return k.virtualKey;
  // SdlWindow drops a key that maps to 0.
  return 0;
}

} // namespace quindle
