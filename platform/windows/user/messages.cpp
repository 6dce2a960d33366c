// Sending, posting and the message queue: posted messages first, then input,
// then paint requests when nothing else is waiting, as the real system orders
// them.
#include <cstdio>
#include <deque>

#include "desktop.h"
#include "diagnostics.h"
#include "kernel/door_trace.h"
#include "menu_mode.h"
#include "window_manager.h"

namespace win16::user {
namespace {

struct Queue {
  std::deque<MSG> posted;
  std::deque<MSG> input;
  bool quit = false;
  int quitCode = 0;
};

Queue &queue() {
  static Queue q;
  return q;
}

IdleHandler &idleHandler() {
  static IdleHandler handler;
  return handler;
}

MessageFilter &messageFilter() {
  static MessageFilter filter;
  return filter;
}

bool matches(const MSG &m, HWND hwnd, UINT min, UINT max) {
  if (hwnd != 0 && m.hwnd != hwnd)
    return false;
  if (min == 0 && max == 0)
    return true;
  return m.message >= min && m.message <= max;
}

bool takeFrom(std::deque<MSG> &list, MSG &out, HWND hwnd, UINT min, UINT max, bool remove) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (matches(*it, hwnd, min, max)) {
      out = *it;
      if (remove)
        list.erase(it);
      return true;
    }
  return false;
}

// The next message for the caller, or false when none waits.
bool nextMessage(MSG &out, HWND hwnd, UINT min, UINT max, bool remove) {
  Queue &q = queue();
  if (takeFrom(q.posted, out, hwnd, min, max, remove) ||
      takeFrom(q.input, out, hwnd, min, max, remove)) {
    setMessageTime(out.time);
    if (remove)
      keyMessageTaken(out);
    return true;
  }
  if (q.quit && hwnd == 0) {
    out = MSG{0, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, ticks(), {0, 0}};
    if (remove)
      q.quit = false;
    return true;
  }
  // Frames are drawn on the way; a client area that needs paint is a message.
  const bool paintWanted = (min == 0 && max == 0) || (WM_PAINT >= min && WM_PAINT <= max);
  if (!paintWanted)
    return false;
  while (Window *w = hwnd ? findWindow(hwnd) : nextToPaint()) {
    if (!isShown(*w))
      return false;
    if (w->needsFrame)
      drawFrame(*w);
    if (w->needsPaint) {
      out = MSG{w->hwnd, WM_PAINT, 0, 0, ticks(), {0, 0}};
      return true;
    }
    if (hwnd)
      return false;
  }
  return false;
}

MSG makeMsg(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, POINT pt) {
  return MSG{hwnd, msg, wParam, lParam, ticks(), pt};
}

} // namespace

namespace {

[[gnu::noinline]] LRESULT sendTraced(Window &w, UINT msg, WPARAM wParam, LPARAM lParam) {
  const size_t i = platform::Trace::record("win", "SendMessage", {w.hwnd, msg, wParam, lParam});
  const LRESULT r = w.proc(w.hwnd, msg, wParam, lParam);
  platform::Trace::setResult(i, r);
  return r;
}

} // namespace

LRESULT send(Window &w, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!platform::Trace::enabled()) [[likely]]
    return w.proc(w.hwnd, msg, wParam, lParam);
  return sendTraced(w, msg, wParam, lParam);
}

void dropPostedMessages(HWND hwnd) {
  for (auto *list : {&queue().posted, &queue().input})
    std::erase_if(*list, [hwnd](const MSG &m) { return m.hwnd == hwnd; });
}

void resetQueue() {
  queue() = Queue{};
  idleHandler() = nullptr;
  messageFilter() = nullptr;
}

void postInput(const InputMessage &m) {
  queue().input.push_back(makeMsg(m.hwnd, m.message, m.wParam, m.lParam, m.pt));
}

} // namespace win16::user

namespace win16 {

void setIdleHandler(IdleHandler handler) {
  user::idleHandler() = std::move(handler);
}

void setMessageFilter(MessageFilter filter) {
  user::messageFilter() = std::move(filter);
}

void pumpMessages() {
  constexpr long kBound = 1000000;
  MSG msg;
  for (long n = 0; n < kBound; ++n) {
    if (!PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
      return;
    if (msg.message == WM_QUIT) {
      PostQuitMessage(msg.wParam); // left for the loop that waits for it
      return;
    }
    if (user::menuTakesKey(msg) || (user::messageFilter() && user::messageFilter()(msg)))
      continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  std::fprintf(stderr, "pumpMessages: still busy after %ld messages; stopped\n", kBound);
}

} // namespace win16

using namespace win16::user;

extern "C" {

LRESULT WINAPI SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window *w = findWindow(hwnd);
  if (w == nullptr) {
    if (platform::Trace::enabled())
      platform::Trace::record("win", "SendMessage", {hwnd, msg, wParam, lParam});
    return 0;
  }
  return send(*w, msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam,
                              LPARAM lParam) {
  return lpPrevWndFunc ? lpPrevWndFunc(hwnd, msg, wParam, lParam) : 0;
}

BOOL WINAPI PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const bool ok = hwnd == 0 || findWindow(hwnd) != nullptr;
  if (ok)
    queue().posted.push_back(makeMsg(hwnd, msg, wParam, lParam, {0, 0}));
  return win16::traced<BOOL>("PostMessage", {hwnd, msg, wParam, lParam}, ok ? TRUE : FALSE);
}

void WINAPI PostQuitMessage(int nExitCode) {
  queue().quit = true;
  queue().quitCode = nExitCode;
}

BOOL WINAPI PeekMessage(LPMSG lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax,
                        UINT fuRemove) {
  MSG m{};
  if (!nextMessage(m, hwnd, uMsgFilterMin, uMsgFilterMax, (fuRemove & PM_REMOVE) != 0))
    return FALSE;
  if (lpmsg)
    *lpmsg = m;
  return TRUE;
}

// Waits for a message; with nothing left, asks the idle handler (the user).
// It gives up as if WM_QUIT had come when the handler has nothing more to
// give, or keeps answering without ever leaving a message.
BOOL WINAPI GetMessage(LPMSG lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
  constexpr int kIdleBound = 10000;
  MSG m{};
  int idleRounds = 0;
  while (!nextMessage(m, hwnd, uMsgFilterMin, uMsgFilterMax, true)) {
    win16::IdleHandler &idle = idleHandler();
    if (!idle || ++idleRounds > kIdleBound || !idle()) {
      m = MSG{0, WM_QUIT, 0, 0, ticks(), {0, 0}};
      break;
    }
  }
  if (lpmsg)
    *lpmsg = m;
  return m.message != WM_QUIT;
}

// Key downs that have a character post it as WM_CHAR.
BOOL WINAPI TranslateMessage(const MSG FAR *lpmsg) {
  if (lpmsg == nullptr || lpmsg->message != WM_KEYDOWN)
    return FALSE;
  const int ch =
      win16::characterOfKey(lpmsg->wParam, GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0);
  if (ch < 0)
    return FALSE;
  queue().posted.push_back(
      MSG{lpmsg->hwnd, WM_CHAR, static_cast<WPARAM>(ch), lpmsg->lParam, lpmsg->time, lpmsg->pt});
  return TRUE;
}

LRESULT WINAPI DispatchMessage(const MSG FAR *lpmsg) {
  if (lpmsg == nullptr)
    return 0;
  if (menuTakesKey(*lpmsg))
    return 0;
  Window *w = findWindow(lpmsg->hwnd);
  if (w == nullptr)
    return 0;
  setMessageTime(lpmsg->time);
  if (lpmsg->message == WM_PAINT) {
    paintNow(*w);
    return 0;
  }
  return w->proc(w->hwnd, lpmsg->message, lpmsg->wParam, lpmsg->lParam);
}

} // extern "C"
