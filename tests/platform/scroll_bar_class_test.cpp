// The SCROLLBAR class as measured on the real system: what its arrows, page
// areas, thumb and keys ask the parent for (WM_HSCROLL, WM_VSCROLL), and the
// range and position SB_CTL gives it.
#include <string>

#include "user_fixture.h"

namespace {

class ScrollBarClass : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 400, 300});
  }
  HWND make(LONG style, int width, int height) {
    return CreateWindow("SCROLLBAR", "", WS_CHILD | WS_VISIBLE | style, 10, 10, width, height,
                        parent_, 30, kInstance, nullptr);
  }
  // The probe's log: (bar code position) for each request.
  std::string asked() {
    std::string out;
    for (const Received &r : log_)
      if (r.msg == WM_HSCROLL || r.msg == WM_VSCROLL)
        out += std::string("(") + (r.msg == WM_HSCROLL ? "h " : "v ") + std::to_string(r.wParam) +
               " " + std::to_string(static_cast<int16_t>(LOWORD(r.lParam))) + ")";
    log_.clear();
    return out;
  }
  // The button down and up at a point of the bar, as the probe sends them.
  void press(HWND bar, int x, int y, int moveTo = -1) {
    SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    if (moveTo >= 0)
      SendMessage(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(moveTo, y));
    SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(moveTo >= 0 ? moveTo : x, y));
  }
  HWND parent_ = 0;
};

TEST_F(ScrollBarClass, ThePartsAskAsMeasured) {
  HWND bar = make(SBS_HORZ, 200, 17);
  int low = -1, high = -1;
  GetScrollRange(bar, SB_CTL, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 0) << "sb_initial";
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 50, TRUE), 0) << "sb_setpos_50";
  EXPECT_EQ(SetScrollPos(bar, SB_CTL, 150, TRUE), 50) << "sb_setpos_150";
  SetScrollPos(bar, SB_CTL, 50, TRUE);
  log_.clear();
  const struct {
    int x, moveTo;
    const char *asked, *row;
  } presses[] = {
      {5, -1, "(h 0 0)(h 8 0)", "sb_left_arrow"},
      {195, -1, "(h 1 0)(h 8 0)", "sb_right_arrow"},
      {30, -1, "(h 2 0)(h 8 0)", "sb_page_left"},
      {170, -1, "(h 3 0)(h 8 0)", "sb_page_right"},
      {100, 140, "(h 5 50)(h 5 77)(h 4 77)(h 8 0)", "sb_thumb_drag"},
  };
  for (const auto &p : presses) {
    press(bar, p.x, 8, p.moveTo);
    EXPECT_EQ(asked(), p.asked) << p.row;
  }
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 50) << "the parent moves the thumb, not the bar";
  for (UINT key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END}) {
    SendMessage(bar, WM_KEYDOWN, key, 1);
    SendMessage(bar, WM_KEYUP, key, 1);
  }
  EXPECT_EQ(asked(), "(h 0 0)(h 1 0)(h 0 0)(h 1 0)(h 2 0)(h 3 0)(h 6 0)(h 7 0)") << "sb_keys";
  SetScrollRange(bar, SB_CTL, 100, 0, TRUE);
  GetScrollRange(bar, SB_CTL, &low, &high);
  EXPECT_EQ(high - low, 0) << "sb_range_backwards";
  EXPECT_EQ(GetScrollPos(bar, SB_CTL), 0);
  HWND down = make(SBS_VERT, 17, 120);
  SetScrollRange(down, SB_CTL, 0, 10, TRUE);
  press(down, 8, 5);
  EXPECT_EQ(asked(), "(v 0 0)(v 8 0)") << "sb_vert_up_arrow";
}

// The era's look: a black frame, raised arrow boxes with black arrows, the
// thumb a raised box where the position puts it, none without a range.
TEST_F(ScrollBarClass, TheThumbStandsWhereThePositionPutsIt) {
  HWND bar = make(SBS_HORZ, 200, 17);
  SetScrollRange(bar, SB_CTL, 0, 100, TRUE);
  for (int pos : {0, 50, 100}) {
    SetScrollPos(bar, SB_CTL, pos, TRUE);
    win16::pumpMessages();
    auto shot = win16::captureClient(bar);
    const int thumb = 17 + (200 - 34 - 17) * pos / 100;
    EXPECT_EQ(shot->pixel(thumb, 8), RGB(0, 0, 0)) << "the thumb's left edge at " << pos;
    EXPECT_EQ(shot->pixel(thumb + 16, 8), RGB(0, 0, 0)) << "its right edge at " << pos;
    EXPECT_EQ(shot->pixel(thumb + 8, 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised";
    EXPECT_EQ(shot->pixel(8, 8), RGB(0, 0, 0)) << "the left arrow";
  }
  SetScrollRange(bar, SB_CTL, 0, 0, TRUE);
  win16::pumpMessages();
  auto shot = win16::captureClient(bar);
  EXPECT_EQ(shot->pixel(100, 1), GetSysColor(COLOR_SCROLLBAR)) << "no thumb";
}

} // namespace
