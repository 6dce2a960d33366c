// The desktop as tests, the host and the runner drive it from outside: the
// mouse and keyboard as hardware, the clock, the message pump and pictures of
// windows. Input goes into the system queue and reaches windows through the
// same path real input takes (hit testing, capture, focus, double clicks).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "surface.h"
#include "windows.h"

namespace win16 {

// Mouse, at screen coordinates. A button down that follows a down of the same
// button within GetDoubleClickTime() and SM_CXDOUBLECLK x SM_CYDOUBLECLK
// becomes a double click for windows whose class has CS_DBLCLKS.
void mouseMove(int screenX, int screenY);
void mouseButton(int screenX, int screenY, bool down, bool rightButton = false);

// The mouse wheel, which this system's windows know only by their scroll
// bars: each notch (positive downward) is three line steps of the vertical
// scroll bar of the window under the point, or of its nearest parent that has
// one, ended as a press on the bar ends.
void mouseWheel(int screenX, int screenY, int notches);

// Keyboard: a key down or up for the window with the focus. TranslateMessage
// in the pump turns key downs that have a character into WM_CHAR.
void keyEvent(UINT virtualKey, bool down);

// A character typed without a key of its own (as Alt and the number pad
// give it): WM_CHAR for the window with the focus.
void characterEvent(unsigned char ch);

// The keyboard layout: the character a key gives (-1 for none; Ctrl with a
// letter gives its control character), and the key (and Shift) that types ch.
int characterOfKey(UINT virtualKey, bool shift, bool ctrl);
bool keyForCharacter(unsigned char ch, UINT &virtualKey, bool &shift);

// The clock that stamps messages; it only moves when told.
DWORD now();
void advanceTime(DWORD milliseconds);

// Lets time pass for the timers: their clock (and the clock above) moves on
// by the milliseconds given, each timer firing as its interval falls due, in
// the order they fall due (timers due together in the order they were set),
// the queue pumped after each. Nothing else moves their clock, so input
// between two calls fires none. At most kMostTimerFirings fire in one call;
// past that the rest of the time passes at once and each timer next falls due
// a whole interval after the end, as the system drops the ticks of a program
// that cannot keep up. Answers how many fired.
constexpr long kMostTimerFirings = 10000;
long passTime(DWORD milliseconds);

// Dispatches every pending message (posted, input, paint) until none is left.
void pumpMessages();

// Called by GetMessage when the queue is empty (a modal loop waiting for the
// user): the handler may give input or post messages, as a user would, and is
// asked again while it answers true and the queue stays empty. When it answers
// false (or keeps the queue empty for thousands of rounds), GetMessage returns
// FALSE as if WM_QUIT had come, so that no loop waits forever.
using IdleHandler = std::function<bool()>;
void setIdleHandler(IdleHandler handler);

// Called by pumpMessages with each message before it is translated and
// dispatched, as a program's own message loop looks at its keys first (a
// run time moving the focus with Tab, pressing its default button on Enter);
// answering true takes the message. An empty filter takes nothing.
using MessageFilter = std::function<bool(const MSG &)>;
void setMessageFilter(MessageFilter filter);

// Copies a window's client area as it is on screen, children included.
std::shared_ptr<Pixmap> captureClient(HWND hwnd);
bool saveClientPng(HWND hwnd, const std::string &path);
// The same with the menu bar above it and the drop-downs open over it.
std::shared_ptr<Pixmap> captureWithMenus(HWND hwnd);
bool saveWithMenusPng(HWND hwnd, const std::string &path);
// A whole top-level window with its frame and caption.
std::shared_ptr<Pixmap> captureWindow(HWND hwnd);
bool saveWindowPng(HWND hwnd, const std::string &path);

// Menus as a user sees them over a top-level window: whether it is in menu
// mode, and the menus its open drop-downs show, outermost first; the middle of a bar item (level
// -1) or of an item of open drop-down `level`, on the screen, false when there is none.
struct MenuView {
  bool tracking = false; // in menu mode
  bool popup = false;    // TrackPopupMenu's, not the bar's
  int barItem = -1;      // the bar item selected
  std::vector<HMENU> dropDowns;
};
MenuView menuView(HWND owner);
bool menuItemMiddle(HWND owner, int level, int position, POINT &screen);
// An item's caption as the menu shows it: no '&' marks, no shortcut.
std::string menuItemCaption(HMENU menu, int position);
bool menuItemIsSeparator(HMENU menu, int position);

// Destroys every window and forgets the classes registered since start-up,
// restoring a fresh desktop (for test fixtures).
void resetDesktop();

} // namespace win16
