// The user at the machine: the clock, the mouse and the keyboard, and the
// windows they reach (capture, focus, the active window, double clicks).
#include <algorithm>
#include <array>
#include <cstdlib>

#include "desktop.h"
#include "menu_mode.h"
#include "window_manager.h"

namespace win16::user {
namespace {

struct LastDown {
  HWND hwnd = 0;
  UINT message = 0;
  DWORD time = 0;
  POINT pt{0, 0};
};

struct ThumbDrag {
  HWND hwnd = 0;
  int bar = SB_VERT;
  int grab = 0; // from the thumb's start to the point that holds it, along the bar
  int pos = 0;
};

struct InputState {
  DWORD clock = 0;
  DWORD messageTime = 0;
  HWND focus = 0;
  HWND active = 0;
  HWND capture = 0;
  HWND scrolling = 0; // a window whose scroll bar holds the button
  int scrollingBar = SB_VERT;
  ThumbDrag drag;
  LastDown last;
  std::array<bool, 256> keys{};     // as the hardware has them now
  std::array<bool, 256> keysRead{}; // as of the last key message taken
  bool left = false;
  bool right = false;
  POINT cursor{0, 0};
};

InputState &state() {
  static InputState s;
  return s;
}

bool within(HWND candidate, HWND root) {
  for (Window *w = findWindow(candidate); w; w = findWindow(w->parent))
    if (w->hwnd == root)
      return true;
  return false;
}

bool contains(const RECT &r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

RECT screenRect(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return r;
}

// The deepest visible, enabled window under a screen point.
HWND childAt(HWND parent, POINT pt) {
  Window *p = findWindow(parent);
  if (!p)
    return parent;
  for (auto it = p->children.rbegin(); it != p->children.rend(); ++it) {
    Window *c = findWindow(*it);
    if (c && isShown(*c) && !(c->style & WS_DISABLED) && contains(screenRect(*it), pt))
      return childAt(*it, pt);
  }
  return parent;
}

HWND windowAt(POINT pt) {
  std::vector<Window *> tops;
  for (HWND h : topLevelWindows())
    if (Window *w = findWindow(h); w && isShown(*w))
      tops.push_back(w);
  // The active window is on top, then the newest.
  std::sort(tops.begin(), tops.end(), [](const Window *a, const Window *b) {
    const bool aActive = a->hwnd == state().active, bActive = b->hwnd == state().active;
    if (aActive != bActive)
      return aActive;
    return a->sequence > b->sequence;
  });
  for (Window *w : tops)
    if (contains(screenRect(w->hwnd), pt))
      return (w->style & WS_DISABLED) ? 0 : childAt(w->hwnd, pt);
  return 0;
}

WPARAM mouseKeys() {
  const InputState &s = state();
  WPARAM k = 0;
  if (s.left)
    k |= MK_LBUTTON;
  if (s.right)
    k |= MK_RBUTTON;
  if (s.keys[VK_SHIFT])
    k |= MK_SHIFT;
  if (s.keys[VK_CONTROL])
    k |= MK_CONTROL;
  return k;
}

LPARAM clientPoint(HWND hwnd, POINT pt) {
  ScreenToClient(hwnd, &pt);
  return MAKELPARAM(pt.x, pt.y);
}

POINT windowPoint(HWND hwnd, POINT pt) {
  const RECT r = screenRect(hwnd);
  return POINT{static_cast<int16_t>(pt.x - r.left), static_cast<int16_t>(pt.y - r.top)};
}

void postScroll(HWND hwnd, int bar, int code, int pos, POINT pt) {
  postInput({hwnd, static_cast<UINT>(bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL),
             static_cast<WPARAM>(code), MAKELPARAM(pos, 0), pt});
}

// The system's double-click judgement: same window, same button, soon and near.
bool isSecondClick(HWND hwnd, UINT down, POINT pt) {
  const LastDown &l = state().last;
  return l.hwnd == hwnd && l.message == down && state().clock - l.time <= GetDoubleClickTime() &&
         std::abs(pt.x - l.pt.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
         std::abs(pt.y - l.pt.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// A press or release over a scroll bar: the bar handles it itself.
bool scrollBarButton(HWND hwnd, POINT pt, bool down) {
  InputState &s = state();
  if (!down) {
    if (s.scrolling == 0)
      return false;
    if (s.drag.hwnd)
      postScroll(s.drag.hwnd, s.drag.bar, SB_THUMBPOSITION, s.drag.pos, pt);
    postScroll(s.scrolling, s.scrollingBar, SB_ENDSCROLL, 0, pt);
    s.scrolling = 0;
    s.drag = ThumbDrag{};
    return true;
  }
  Window *w = findWindow(hwnd);
  if (!w)
    return false;
  const POINT wp = windowPoint(hwnd, pt);
  const BarPart hit = scrollBarPart(*w, wp);
  if (hit.part < 0)
    return false;
  s.scrolling = hwnd;
  s.scrollingBar = hit.bar;
  const bool vertical = hit.bar == SB_VERT;
  if (hit.part == SB_THUMBTRACK)
    s.drag = ThumbDrag{hwnd, hit.bar, (vertical ? wp.y : wp.x) - thumbStart(*w, hit.bar),
                       (vertical ? w->vscroll : w->hscroll).pos};
  else
    postScroll(hwnd, hit.bar, hit.part, 0, pt);
  return true;
}

bool inNonClient(HWND hwnd, POINT pt) {
  POINT c = pt;
  ScreenToClient(hwnd, &c);
  RECT client;
  GetClientRect(hwnd, &client);
  return !contains(client, c);
}

} // namespace

DWORD ticks() {
  return state().clock;
}

void setMessageTime(DWORD t) {
  state().messageTime = t;
}

void windowGone(HWND hwnd) {
  if (!dropDownsOf(hwnd).empty() || selectedBarItem(hwnd) >= 0)
    cancelMenuMode(); // the menu's window is going: its menu goes with it
  InputState &s = state();
  Window *w = findWindow(hwnd);
  if (within(s.focus, hwnd)) {
    Window *p = w ? findWindow(w->parent) : nullptr;
    SetFocus(p && !p->destroying ? p->hwnd : 0);
  }
  if (within(s.capture, hwnd))
    s.capture = 0;
  if (within(s.scrolling, hwnd) || within(s.drag.hwnd, hwnd)) {
    s.scrolling = 0;
    s.drag = ThumbDrag{};
  }
  if (within(s.last.hwnd, hwnd))
    s.last = LastDown{};
  if (s.active == hwnd) {
    Window *owner = w ? findWindow(w->owner) : nullptr;
    if (owner && !owner->destroying)
      SetActiveWindow(owner->hwnd);
    else
      s.active = 0;
  }
}

void keyMessageTaken(const MSG &m) {
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN)
    state().keysRead[m.wParam & 0xFF] = true;
  else if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP)
    state().keysRead[m.wParam & 0xFF] = false;
}

void resetInput() {
  cancelMenuMode();
  state() = InputState{};
}

} // namespace win16::user

namespace win16 {

using namespace user;

DWORD now() {
  return state().clock;
}

void advanceTime(DWORD milliseconds) {
  state().clock += milliseconds;
}

void mouseMove(int screenX, int screenY) {
  InputState &s = state();
  const POINT pt{static_cast<int16_t>(screenX), static_cast<int16_t>(screenY)};
  s.cursor = pt;
  if (s.drag.hwnd) {
    if (Window *w = findWindow(s.drag.hwnd)) {
      const POINT at = windowPoint(s.drag.hwnd, pt);
      const int start = (s.drag.bar == SB_VERT ? at.y : at.x) - s.drag.grab;
      s.drag.pos = positionForThumbStart(*w, s.drag.bar, start);
      postScroll(s.drag.hwnd, s.drag.bar, SB_THUMBTRACK, s.drag.pos, pt);
    }
    return;
  }
  const HWND target = s.capture ? s.capture : windowAt(pt);
  if (target == 0 || (!s.capture && inNonClient(target, pt)))
    return;
  postInput({target, WM_MOUSEMOVE, mouseKeys(), clientPoint(target, pt), pt});
}

void mouseButton(int screenX, int screenY, bool down, bool rightButton) {
  InputState &s = state();
  const POINT pt{static_cast<int16_t>(screenX), static_cast<int16_t>(screenY)};
  s.cursor = pt;
  (rightButton ? s.right : s.left) = down;
  if (!s.capture && menuTakesButton(pt, down, rightButton))
    return;
  if (!rightButton && scrollBarButton(s.capture ? 0 : windowAt(pt), pt, down))
    return;
  const HWND target = s.capture ? s.capture : windowAt(pt);
  if (target == 0)
    return;
  if (down) {
    Window *top = topLevelOf(findWindow(target));
    if (top && top->hwnd != s.active)
      SetActiveWindow(top->hwnd);
  }
  if (!s.capture && inNonClient(target, pt))
    return;
  const UINT downMsg = rightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
  UINT msg = down ? downMsg : (rightButton ? WM_RBUTTONUP : WM_LBUTTONUP);
  if (down) {
    if (isSecondClick(target, downMsg, pt)) {
      Window *w = findWindow(target);
      if (w && (w->cls->wc.style & CS_DBLCLKS))
        msg = rightButton ? WM_RBUTTONDBLCLK : WM_LBUTTONDBLCLK;
      s.last = LastDown{};
    } else {
      s.last = LastDown{target, downMsg, s.clock, pt};
    }
  }
  postInput({target, msg, mouseKeys(), clientPoint(target, pt), pt});
}

void mouseWheel(int screenX, int screenY, int notches) {
  const POINT pt{static_cast<int16_t>(screenX), static_cast<int16_t>(screenY)};
  state().cursor = pt;
  HWND target = windowAt(pt);
  while (Window *w = findWindow(target)) {
    if (w->style & WS_VSCROLL)
      break;
    target = w->parent;
  }
  if (target == 0 || notches == 0)
    return;
  // A scroll range spans at most 0xFFFF positions: no more steps can change
  // anything.
  const int steps = std::min(3 * std::abs(notches), 0xFFFF);
  for (int i = 0; i < steps; ++i)
    postScroll(target, SB_VERT, notches > 0 ? SB_LINEDOWN : SB_LINEUP, 0, pt);
  postScroll(target, SB_VERT, SB_ENDSCROLL, 0, pt);
}

void keyEvent(UINT virtualKey, bool down) {
  InputState &s = state();
  s.keys[virtualKey & 0xFF] = down;
  const HWND target = s.focus ? s.focus : s.active;
  if (target == 0)
    return;
  const bool alt = s.keys[VK_MENU] || virtualKey == VK_MENU; // Alt's own release too
  const UINT msg = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  const LPARAM lp = down ? 1 : static_cast<LPARAM>(0xC0000001UL);
  postInput({target, msg, static_cast<WPARAM>(virtualKey), lp, s.cursor});
}

void characterEvent(unsigned char ch) {
  InputState &s = state();
  const HWND target = s.focus ? s.focus : s.active;
  if (target != 0)
    postInput({target, WM_CHAR, static_cast<WPARAM>(ch), 1, s.cursor});
}

} // namespace win16

using namespace win16::user;

extern "C" {

HWND WINAPI SetFocus(HWND hwnd) {
  InputState &s = state();
  if (hwnd != 0 && findWindow(hwnd) == nullptr)
    return 0;
  const HWND old = s.focus;
  if (hwnd == old)
    return old;
  if (hwnd != 0) {
    Window *top = topLevelOf(findWindow(hwnd));
    if (top && top->hwnd != s.active)
      SetActiveWindow(top->hwnd);
  }
  s.focus = hwnd;
  if (Window *w = findWindow(old))
    send(*w, WM_KILLFOCUS, hwnd, 0);
  if (Window *w = findWindow(hwnd); w && s.focus == hwnd)
    send(*w, WM_SETFOCUS, old, 0);
  return old;
}

HWND WINAPI GetFocus(void) {
  return state().focus;
}

HWND WINAPI GetActiveWindow(void) {
  return state().active;
}

HWND WINAPI SetActiveWindow(HWND hwnd) {
  InputState &s = state();
  Window *w = topLevelOf(findWindow(hwnd));
  if (w == nullptr)
    return 0;
  const HWND old = s.active;
  if (w->hwnd == old)
    return old;
  s.active = w->hwnd;
  if (Window *o = findWindow(old))
    send(*o, WM_ACTIVATE, 0, MAKELPARAM(w->hwnd, 0));
  if (Window *n = findWindow(s.active))
    send(*n, WM_ACTIVATE, 1, MAKELPARAM(old, 0));
  return old;
}

HWND WINAPI SetCapture(HWND hwnd) {
  const HWND old = state().capture;
  state().capture = findWindow(hwnd) ? hwnd : 0;
  return old;
}

void WINAPI ReleaseCapture(void) {
  state().capture = 0;
}

HWND WINAPI GetCapture(void) {
  return state().capture;
}

void WINAPI GetCursorPos(LPPOINT lppt) {
  if (lppt)
    *lppt = state().cursor;
}

HWND WINAPI WindowFromPoint(POINT pt) {
  return windowAt(pt);
}

void WINAPI MessageBeep(UINT) {}

DWORD WINAPI GetTickCount(void) {
  return state().clock;
}

DWORD WINAPI GetMessageTime(void) {
  return state().messageTime;
}

UINT WINAPI GetDoubleClickTime(void) {
  return 500;
}

int WINAPI GetKeyState(int nVirtKey) {
  return state().keysRead[static_cast<unsigned>(nVirtKey) & 0xFF] ? -32768 : 0;
}

} // extern "C"
