// Timers on a clock of their own that moves only when time is let pass, so
// that a run of the same input fires the same timers at the same moments.
#include <algorithm>
#include <vector>

#include "desktop.h"
#include "diagnostics.h"
#include "window_manager.h"

namespace win16::user {
namespace {

struct Timer {
  HWND hwnd;
  UINT id;
  DWORD interval;
  unsigned long long due;   // on the timers' clock
  unsigned long long order; // when it was set, for timers due together
  TIMERPROC proc;
};

struct TimerState {
  unsigned long long clock = 0;
  unsigned long long sets = 0;
  UINT nextId = 1; // for timers without a window
  std::vector<Timer> timers;
};

TimerState &timerState() {
  static TimerState s;
  return s;
}

std::vector<Timer>::iterator findTimer(HWND hwnd, UINT id) {
  auto &t = timerState().timers;
  return std::find_if(t.begin(), t.end(),
                      [&](const Timer &x) { return x.hwnd == hwnd && x.id == id; });
}

// The timer that falls due first, up to `until`; null when none does.
Timer *nextDue(unsigned long long until) {
  Timer *best = nullptr;
  for (Timer &t : timerState().timers)
    if (t.due <= until &&
        (!best || t.due < best->due || (t.due == best->due && t.order < best->order)))
      best = &t;
  return best;
}

} // namespace

void killTimersOf(HWND hwnd) {
  auto &t = timerState().timers;
  const auto gone =
      std::remove_if(t.begin(), t.end(), [&](const Timer &x) { return x.hwnd == hwnd; });
  for (auto it = gone; it != t.end(); ++it)
    platform::accountReleased(platform::Resource::Timer);
  t.erase(gone, t.end());
}

void resetTimers() {
  for (size_t i = 0; i < timerState().timers.size(); ++i)
    platform::accountReleased(platform::Resource::Timer);
  timerState() = TimerState{};
}

} // namespace win16::user

namespace win16 {

using namespace user;

long passTime(DWORD milliseconds) {
  TimerState &s = timerState();
  const unsigned long long end = s.clock + milliseconds;
  long fired = 0;
  while (Timer *t = nextDue(end)) {
    if (fired >= kMostTimerFirings) {
      for (Timer &late : s.timers)
        if (late.due <= end)
          late.due = end + late.interval;
      break;
    }
    advanceTime(static_cast<DWORD>(t->due - s.clock));
    s.clock = t->due;
    t->due += t->interval;
    const Timer firing = *t; // the handler may set or kill timers
    ++fired;
    if (firing.proc)
      firing.proc(firing.hwnd, WM_TIMER, firing.id, now());
    else
      PostMessage(firing.hwnd, WM_TIMER, static_cast<WPARAM>(firing.id), 0);
    pumpMessages();
  }
  advanceTime(static_cast<DWORD>(end - s.clock));
  s.clock = end;
  return fired;
}

} // namespace win16

using namespace win16::user;

extern "C" {

// A timer of a window is known by the window and its id, and setting it again
// starts its interval afresh; one without a window gets an id of its own.
UINT WINAPI SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc) {
  TimerState &s = timerState();
  if (hwnd && !findWindow(hwnd))
    return 0;
  if (!hwnd) {
    idTimer = s.nextId++;
    if (s.nextId == 0)
      s.nextId = 1;
  }
  const DWORD interval = uTimeout ? uTimeout : 1;
  const Timer timer{hwnd, idTimer, interval, s.clock + interval, s.sets++, tmprc};
  if (auto it = findTimer(hwnd, idTimer); it != s.timers.end()) {
    *it = timer;
  } else {
    s.timers.push_back(timer);
    platform::accountCreated(platform::Resource::Timer);
  }
  return hwnd ? TRUE : idTimer;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT idTimer) {
  auto it = findTimer(hwnd, idTimer);
  if (it == timerState().timers.end())
    return FALSE;
  timerState().timers.erase(it);
  platform::accountReleased(platform::Resource::Timer);
  return TRUE;
}

} // extern "C"
