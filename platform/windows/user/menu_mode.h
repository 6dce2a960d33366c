// Menus on screen: the bar of a top-level window, the drop-downs that open
// from it or from TrackPopupMenu, and the menu mode that tracks them with the
// keyboard and the mouse. Shared by menu_bar.cpp, menu_drop_down.cpp and
// menu_tracking.cpp.
#pragma once

#include <string>
#include <vector>

#include "window_manager.h"

namespace win16::user {

// ------------------------------------------------------------ menu_bar.cpp
// The System font menus are drawn in.
const gdi::FontInstance &menuFont();
// An item's text as a menu shows it: without its '&' marks ("&&" shows one),
// the letter after the first single '&' underlined (-1 for none), and what
// follows a tab apart (a shortcut, shown right-aligned in a drop-down).
struct ShownText {
  std::string shown;
  int underline = -1;
  std::string shortcut;
};
ShownText shownText(const std::string &text);
// An item's MF_ flags by position; a pop-up's without the count of its
// items that GetMenuState gives in the high byte.
UINT itemState(HMENU menu, int position);
// The text of an item by position, as shown; its access key, upper case (0 for none).
ShownText itemText(HMENU menu, int position);
char accessKey(const ShownText &text);
// Draws the text (not the shortcut) with its pen at x, the access key underlined.
void drawShownText(Pixmap &s, const ShownText &t, int x, int baseline, RECT clip, COLORREF colour);
// The strip of the bar and each item's box, in window coordinates.
RECT barRect(const Window &w);
std::vector<RECT> barItemBoxes(const Window &w);

// ------------------------------------------------------ menu_drop_down.cpp
// A drop-down's items in its client area (a separator's box is its strip),
// and the size of the client area that holds them.
struct DropDownLayout {
  std::vector<RECT> boxes;
  int width = 0, height = 0;
};
DropDownLayout dropDownLayout(HMENU menu);
// A new drop-down window (shown, not active) whose top-left corner is at a
// screen point, kept on the screen; 0 when it cannot be made.
HWND openDropDown(HMENU menu, POINT screenTopLeft);
// Item `selected` of a drop-down window highlighted (-1: none).
void drawDropDownItems(Window &w, HMENU menu, int selected);

// ------------------------------------------------------ menu_tracking.cpp
// The bar item shown selected, or -1 when the window's bar is not tracked.
int selectedBarItem(HWND hwnd);
// The menu a drop-down window shows and its selected item; false for another window.
bool dropDownState(HWND hwnd, HMENU &menu, int &selected);
// Menu mode's share of the input: true when it took the message or the press.
bool menuTakesKey(const MSG &m);
bool menuTakesButton(POINT screen, bool down, bool rightButton);
// Leaves menu mode without a choice (the owner going, a fresh desktop).
void cancelMenuMode();
// The drop-downs open over a window, outermost first.
std::vector<HWND> dropDownsOf(HWND owner);

} // namespace win16::user
