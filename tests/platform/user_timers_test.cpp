// Timers: WM_TIMER as each interval falls due on the timers' own clock,
// which moves only when time is let pass; a window's timers end with it.
#include "user_fixture.h"

namespace {

class UserTimers : public UserTest {
protected:
  // The (window, id) of each WM_TIMER received, in order.
  std::vector<std::pair<HWND, WPARAM>> firings() const {
    std::vector<std::pair<HWND, WPARAM>> out;
    for (const Received &r : received(WM_TIMER))
      out.push_back({r.hwnd, r.wParam});
    return out;
  }
};

TEST_F(UserTimers, TimersFireInTheOrderTheyFallDueAndOnlyWhenTimePasses) {
  HWND a = topLevel(), b = topLevel();
  EXPECT_TRUE(SetTimer(a, 7, 100, nullptr));
  EXPECT_TRUE(SetTimer(b, 9, 250, nullptr));
  EXPECT_TRUE(SetTimer(a, 8, 250, nullptr)) << "set after b's: fires after it when both are due";
  win16::advanceTime(5000);
  win16::pumpMessages();
  EXPECT_TRUE(firings().empty()) << "the message clock alone fires nothing";
  EXPECT_EQ(win16::passTime(99), 0);
  EXPECT_EQ(win16::passTime(401), 9);
  using F = std::pair<HWND, WPARAM>;
  EXPECT_EQ(
      firings(),
      (std::vector<F>{{a, 7}, {a, 7}, {b, 9}, {a, 8}, {a, 7}, {a, 7}, {a, 7}, {b, 9}, {a, 8}}));
  EXPECT_EQ(win16::passTime(0), 0);
  EXPECT_TRUE(KillTimer(a, 7));
  EXPECT_FALSE(KillTimer(a, 7)) << "already gone";
  EXPECT_FALSE(KillTimer(b, 8)) << "that id is a's";
  EXPECT_TRUE(KillTimer(a, 8));
  EXPECT_TRUE(KillTimer(b, 9));
}

TEST_F(UserTimers, SettingATimerAgainStartsItsIntervalAfresh) {
  HWND w = topLevel();
  SetTimer(w, 1, 100, nullptr);
  win16::passTime(60);
  SetTimer(w, 1, 100, nullptr);
  win16::passTime(99);
  EXPECT_TRUE(firings().empty());
  win16::passTime(1);
  EXPECT_EQ(firings().size(), 1u);
  EXPECT_EQ(SetTimer(0x7777, 1, 100, nullptr), 0u) << "no such window";
  const UINT own = SetTimer(0, 0, 50, nullptr);
  EXPECT_NE(own, 0u) << "a timer without a window gets an id";
  EXPECT_TRUE(KillTimer(0, own));
  SetTimer(w, 2, 100, nullptr);
  DestroyWindow(w);
  EXPECT_FALSE(KillTimer(w, 1)) << "the window's timers end with it";
  EXPECT_FALSE(KillTimer(w, 2));
}

// A handler may kill timers, set new ones or destroy its window while time
// passes: what is gone fires no more, what is new fires when due.
TEST_F(UserTimers, HandlersThatKillSetOrDestroyAreSafe) {
  HWND keeper = topLevel(), doomed = topLevel();
  SetTimer(keeper, 1, 10, nullptr);
  SetTimer(doomed, 1, 10, nullptr);
  SetTimer(doomed, 2, 15, nullptr);
  int keeperFired = 0;
  answer = [&](HWND h, UINT m, WPARAM id, LPARAM) -> std::optional<LRESULT> {
    if (m != WM_TIMER)
      return std::nullopt;
    if (h == doomed)
      DestroyWindow(doomed);
    else if (++keeperFired == 2)
      SetTimer(keeper, 2, 1, nullptr);
    else if (id == 2)
      KillTimer(keeper, 2);
    return 0;
  };
  win16::passTime(100);
  using F = std::pair<HWND, WPARAM>;
  EXPECT_EQ(firings(), (std::vector<F>{{keeper, 1},
                                       {doomed, 1},
                                       {keeper, 1},
                                       {keeper, 2},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1},
                                       {keeper, 1}}));
  EXPECT_FALSE(IsWindow(doomed));
}

// However long the wait and short the interval, one pass fires a bounded
// number of times; the ticks beyond are dropped, the timer then due a whole
// interval after the end.
TEST_F(UserTimers, AHugeWaitFiresABoundedNumberOfTimes) {
  HWND w = topLevel();
  SetTimer(w, 1, 1, nullptr);
  EXPECT_EQ(win16::passTime(0xFFFFFFFFu), win16::kMostTimerFirings);
  EXPECT_EQ(win16::passTime(1), 1);
  SetTimer(w, 1, 0, nullptr);
  EXPECT_EQ(win16::passTime(3), 3) << "a zero interval fires every millisecond";
}

} // namespace
