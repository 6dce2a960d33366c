// The mouse, the keyboard, focus, capture and the scroll bar, as a user works
// them through the desktop.
#include "surface.h"
#include "user_fixture.h"

namespace {

class UserInput : public UserTest {};

TEST_F(UserInput, FocusMovesWithKillFocusToTheOldThenSetFocusToTheNew) {
  HWND top = topLevel();
  HWND a = child(top, {0, 0, 20, 20}, 1);
  HWND b = child(top, {30, 0, 50, 20}, 2);
  log_.clear();
  EXPECT_EQ(SetFocus(a), 0);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(log_, (std::vector<Received>{
                      {a, WM_SETFOCUS, 0, 0}, {a, WM_KILLFOCUS, b, 0}, {b, WM_SETFOCUS, a, 0}}));
  log_.clear();
  EXPECT_EQ(SetFocus(b), b);
  EXPECT_TRUE(log_.empty()) << "no change, no messages";
  EXPECT_EQ(GetActiveWindow(), top);
}

TEST_F(UserInput, ActivationGoesToTopLevelWindows) {
  HWND one = topLevel();
  HWND two = topLevel();
  EXPECT_EQ(GetActiveWindow(), two) << "the last shown";
  log_.clear();
  EXPECT_EQ(SetActiveWindow(one), two);
  EXPECT_EQ(log_, (std::vector<Received>{{two, WM_ACTIVATE, 0, MAKELPARAM(one, 0)},
                                         {one, WM_ACTIVATE, 1, MAKELPARAM(two, 0)}}));
  DestroyWindow(one);
  EXPECT_EQ(GetActiveWindow(), 0);
}

TEST_F(UserInput, ClicksReachTheDeepestEnabledChildAtClientCoordinates) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {100, 100, 300, 300});
  HWND outer = child(top, {10, 10, 110, 110}, 1);
  HWND inner = child(outer, {20, 20, 60, 60}, 2);
  HWND off = child(outer, {70, 70, 90, 90}, 3, WS_CHILD | WS_VISIBLE | WS_DISABLED);
  win16::pumpMessages();
  struct Case {
    POINT screen;
    HWND expected;
    LPARAM at;
  } const cases[] = {
      {{135, 136}, inner, MAKELPARAM(5, 6)},
      {{115, 115}, outer, MAKELPARAM(5, 5)},
      {{185, 185}, outer, MAKELPARAM(75, 75)}, // over the disabled child
      {{250, 250}, top, MAKELPARAM(150, 150)},
  };
  for (const Case &c : cases) {
    log_.clear();
    win16::advanceTime(1000);
    click(c.screen);
    auto downs = received(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u) << c.screen.x;
    EXPECT_EQ(downs[0].hwnd, c.expected) << c.screen.x;
    EXPECT_EQ(downs[0].lParam, c.at) << c.screen.x;
    EXPECT_EQ(downs[0].wParam, MK_LBUTTON);
    ASSERT_EQ(received(WM_LBUTTONUP).size(), 1u);
    EXPECT_EQ(received(WM_LBUTTONUP)[0].wParam, 0);
  }
  (void)off;
}

TEST_F(UserInput, TheCaptureWindowGetsTheMouseWherever) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND a = child(top, {0, 0, 50, 50}, 1);
  win16::pumpMessages();
  EXPECT_EQ(SetCapture(a), 0);
  EXPECT_EQ(GetCapture(), a);
  log_.clear();
  win16::mouseMove(150, 160);
  win16::pumpMessages();
  ASSERT_EQ(received(WM_MOUSEMOVE).size(), 1u);
  EXPECT_EQ(received(WM_MOUSEMOVE)[0].hwnd, a);
  EXPECT_EQ(received(WM_MOUSEMOVE)[0].lParam, MAKELPARAM(150, 160));
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), 0);
  log_.clear();
  win16::mouseMove(150, 160);
  win16::pumpMessages();
  EXPECT_EQ(received(WM_MOUSEMOVE)[0].hwnd, top);
  SetCapture(a);
  DestroyWindow(a);
  EXPECT_EQ(GetCapture(), 0) << "the capture goes with its window";
}

struct SecondClick {
  const char *name;
  bool classTakesDoubleClicks;
  DWORD delay;
  int dx, dy;
  bool otherWindow;
  UINT expected;
};

class UserDoubleClick : public UserTest, public ::testing::WithParamInterface<SecondClick> {};

TEST_P(UserDoubleClick, TheSecondDownIsADoubleClickOnlyWhenTheSystemSaysSo) {
  const SecondClick &c = GetParam();
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 100});
  const char *cls = c.classTakesDoubleClicks ? kDblClass : kClass;
  HWND left = child(top, {0, 0, 100, 100}, 1, WS_CHILD | WS_VISIBLE, cls);
  child(top, {100, 0, 200, 100}, 2, WS_CHILD | WS_VISIBLE, cls);
  win16::pumpMessages();
  win16::advanceTime(5000);
  click(POINT{50, 50});
  win16::advanceTime(c.delay);
  log_.clear();
  const POINT second{static_cast<int16_t>((c.otherWindow ? 150 : 50) + c.dx),
                     static_cast<int16_t>(50 + c.dy)};
  click(second);
  std::vector<UINT> downs = {};
  for (const Seen &s : seen({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}))
    downs.push_back(s.msg);
  EXPECT_EQ(downs, std::vector<UINT>{c.expected});
  (void)left;
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, UserDoubleClick,
    ::testing::Values(SecondClick{"SoonAndNear", true, 200, 1, -1, false, WM_LBUTTONDBLCLK},
                      SecondClick{"AtTheTimeLimit", true, 500, 0, 0, false, WM_LBUTTONDBLCLK},
                      SecondClick{"TooLate", true, 501, 0, 0, false, WM_LBUTTONDOWN},
                      SecondClick{"AtTheDistanceLimit", true, 100, 2, 2, false, WM_LBUTTONDBLCLK},
                      SecondClick{"TooFarAcross", true, 100, 3, 0, false, WM_LBUTTONDOWN},
                      SecondClick{"TooFarDown", true, 100, 0, -3, false, WM_LBUTTONDOWN},
                      SecondClick{"OnAnotherWindow", true, 100, 0, 0, true, WM_LBUTTONDOWN},
                      SecondClick{"ClassWithoutDoubleClicks", false, 100, 0, 0, false,
                                  WM_LBUTTONDOWN}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(UserDoubleClick, AThirdClickStartsAfresh) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100}, kDblClass);
  win16::pumpMessages();
  win16::advanceTime(5000);
  for (int i = 0; i < 3; ++i) {
    click(POINT{10, 10});
    win16::advanceTime(50);
  }
  std::vector<UINT> downs;
  for (const Seen &s : seen({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}))
    downs.push_back(s.msg);
  EXPECT_EQ(downs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
  (void)w;
}

class UserScrollBar : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    // A 100 x 200 window with a border: the bar is x 82..98, y 1..198.
    w_ = topLevel(WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL, {0, 0, 100, 200});
    SetScrollRange(w_, SB_VERT, 0, 10, FALSE);
    SetScrollPos(w_, SB_VERT, 5, TRUE);
    win16::pumpMessages();
    win16::advanceTime(5000);
    log_.clear();
  }
  // The WM_VSCROLL codes (and positions) a press and release at y bring.
  std::vector<std::pair<WPARAM, WORD>> pressAt(int y, int releaseY = -1) {
    log_.clear();
    win16::advanceTime(1000);
    win16::mouseButton(90, y, true);
    if (releaseY >= 0)
      win16::mouseMove(90, releaseY);
    win16::mouseButton(90, releaseY >= 0 ? releaseY : y, false);
    win16::pumpMessages();
    std::vector<std::pair<WPARAM, WORD>> out;
    for (const Received &r : received(WM_VSCROLL))
      out.push_back({r.wParam, LOWORD(r.lParam)});
    return out;
  }
  HWND w_ = 0;
};

TEST_F(UserScrollBar, EachPartOfTheBarSendsItsCode) {
  // Track 18..181, thumb 17 high: at position 5 of 10 its top is 18 + 73.
  struct Case {
    int y;
    WPARAM code;
  } const cases[] = {{5, SB_LINEUP},
                     {190, SB_LINEDOWN},
                     {40, SB_PAGEUP},
                     {150, SB_PAGEDOWN},
                     {95, SB_THUMBPOSITION}};
  for (const Case &c : cases) {
    auto codes = pressAt(c.y);
    ASSERT_EQ(codes.size(), 2u) << "y " << c.y;
    EXPECT_EQ(codes[0].first, c.code) << "y " << c.y;
    EXPECT_EQ(codes[1].first, static_cast<WPARAM>(SB_ENDSCROLL));
    EXPECT_TRUE(received(WM_LBUTTONDOWN).empty()) << "the bar keeps its clicks";
  }
}

TEST_F(UserScrollBar, DraggingTheThumbTracksAndEndsAtTheNewPosition) {
  auto codes = pressAt(95, 182);
  ASSERT_EQ(codes.size(), 3u);
  EXPECT_EQ(codes[0], (std::pair<WPARAM, WORD>{SB_THUMBTRACK, 10}));
  EXPECT_EQ(codes[1], (std::pair<WPARAM, WORD>{SB_THUMBPOSITION, 10}));
  EXPECT_EQ(codes[2].first, static_cast<WPARAM>(SB_ENDSCROLL));
  EXPECT_EQ(GetScrollPos(w_, SB_VERT), 5) << "the window moves the bar itself";
}

TEST_F(UserScrollBar, AHiddenBarLeavesItsStripToTheClient) {
  SetScrollRange(w_, SB_VERT, 0, 0, TRUE);
  win16::pumpMessages();
  auto codes = pressAt(5);
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(received(WM_LBUTTONDOWN).size(), 1u);
}

// The horizontal bar of a window with both: x 1..81 at y 182..198 (the
// corner beyond is neither bar's); each part sends its WM_HSCROLL code.
TEST_F(UserInput, TheHorizontalBarSendsItsCodesAndTheCornerNone) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, {0, 0, 100, 200});
  SetScrollRange(w, SB_HORZ, 0, 10, FALSE);
  SetScrollPos(w, SB_HORZ, 5, TRUE);
  win16::pumpMessages();
  // Track 18..64 after the 17-pixel left arrow, thumb 17 wide at 18 + 15.
  struct Case {
    int x, y;
    std::vector<WPARAM> codes; // WM_HSCROLL codes, none for the corner
  } const cases[] = {
      {5, 190, {SB_LINEUP, SB_ENDSCROLL}},         {75, 190, {SB_LINEDOWN, SB_ENDSCROLL}},
      {20, 190, {SB_PAGEUP, SB_ENDSCROLL}},        {60, 190, {SB_PAGEDOWN, SB_ENDSCROLL}},
      {40, 190, {SB_THUMBPOSITION, SB_ENDSCROLL}}, {90, 190, {}},
  };
  for (const Case &c : cases) {
    log_.clear();
    win16::advanceTime(1000);
    win16::mouseButton(c.x, c.y, true);
    win16::mouseButton(c.x, c.y, false);
    win16::pumpMessages();
    std::vector<WPARAM> codes;
    for (const Received &r : received(WM_HSCROLL))
      codes.push_back(r.wParam);
    EXPECT_EQ(codes, c.codes) << "x " << c.x;
    EXPECT_TRUE(received(WM_VSCROLL).empty()) << "x " << c.x;
    EXPECT_TRUE(received(WM_LBUTTONDOWN).empty()) << "x " << c.x;
  }
  // Dragging the thumb to the right end tracks to the last position.
  log_.clear();
  win16::advanceTime(1000);
  win16::mouseButton(40, 190, true);
  win16::mouseMove(80, 190);
  win16::mouseButton(80, 190, false);
  win16::pumpMessages();
  const auto scrolls = received(WM_HSCROLL);
  ASSERT_EQ(scrolls.size(), 3u);
  EXPECT_EQ(scrolls[0].wParam, static_cast<WPARAM>(SB_THUMBTRACK));
  EXPECT_EQ(LOWORD(scrolls[0].lParam), 10);
  EXPECT_EQ(scrolls[1].wParam, static_cast<WPARAM>(SB_THUMBPOSITION));
}

TEST_F(UserInput, KeysGoToTheFocusOrElseTheActiveWindow) {
  HWND top = topLevel();
  HWND c = child(top, {0, 0, 10, 10});
  win16::pumpMessages();
  log_.clear();
  win16::keyEvent(VK_DOWN, true);
  win16::keyEvent(VK_DOWN, false);
  win16::pumpMessages();
  EXPECT_EQ(seen({WM_KEYDOWN, WM_KEYUP}), (std::vector<Seen>{{top, WM_KEYDOWN}, {top, WM_KEYUP}}));
  EXPECT_EQ(received(WM_KEYDOWN)[0].lParam & 0xFFFF, 1) << "a repeat count of one";
  SetFocus(c);
  log_.clear();
  int shiftWhileDown = 0;
  answer = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_KEYDOWN)
      shiftWhileDown = GetKeyState(VK_SHIFT);
    return std::nullopt;
  };
  win16::keyEvent(VK_SHIFT, true);
  win16::keyEvent(VK_DOWN, true);
  win16::keyEvent(VK_SHIFT, false);
  win16::pumpMessages();
  EXPECT_EQ(received(WM_KEYDOWN).back().hwnd, c);
  EXPECT_LT(shiftWhileDown, 0) << "the shift was down when that key came";
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
  win16::keyEvent(VK_DOWN, false);
  win16::pumpMessages();
}

TEST_F(UserInput, TheClockStampsMessagesAndMovesOnlyWhenTold) {
  HWND w = topLevel();
  win16::pumpMessages();
  const DWORD start = GetTickCount();
  win16::advanceTime(1234);
  EXPECT_EQ(GetTickCount(), start + 1234);
  EXPECT_EQ(win16::now(), start + 1234);
  PostMessage(w, WM_USER, 0, 0);
  win16::advanceTime(10);
  DWORD stamped = 0;
  answer = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER)
      stamped = GetMessageTime();
    return std::nullopt;
  };
  win16::pumpMessages();
  EXPECT_EQ(stamped, start + 1234);
  EXPECT_EQ(GetDoubleClickTime(), 500u);
}

// Every metric the door names, as Windows 3.1 answers on this 1024 x 768
// display, at both resolutions: the measures come from the display driver's
// bitmaps and the System font, which the logical resolution does not change.
// Where Wine answers otherwise (it follows later systems: a 19-pixel caption
// and menu, 3-pixel dialog frames, everything scaled at 120 dpi) the row
// keeps Windows 3.1's value; SM_CXMIN, SM_CYMIN and the tracking minimum are
// Wine's, measured.
TEST_F(UserInput, MetricsAndColoursAreThoseOfTheDisplayAndTheDefaultScheme) {
  struct Metric {
    int index, value;
  } const metrics[] = {
      {SM_CXSCREEN, 1024},     {SM_CYSCREEN, 768},     {SM_CXVSCROLL, 17},   {SM_CYHSCROLL, 17},
      {SM_CYCAPTION, 20},      {SM_CXBORDER, 1},       {SM_CYBORDER, 1},     {SM_CXDLGFRAME, 4},
      {SM_CYDLGFRAME, 4},      {SM_CYVTHUMB, 17},      {SM_CXHTHUMB, 17},    {SM_CXICON, 32},
      {SM_CYICON, 32},         {SM_CXCURSOR, 32},      {SM_CYCURSOR, 32},    {SM_CYMENU, 18},
      {SM_CXFULLSCREEN, 1024}, {SM_CYFULLSCREEN, 748}, {SM_MOUSEPRESENT, 1}, {SM_CYVSCROLL, 17},
      {SM_CXHSCROLL, 17},      {SM_SWAPBUTTON, 0},     {SM_CXMIN, 112},      {SM_CYMIN, 27},
      {SM_CXSIZE, 18},         {SM_CYSIZE, 18},        {SM_CXFRAME, 4},      {SM_CYFRAME, 4},
      {SM_CXMINTRACK, 112},    {SM_CYMINTRACK, 27},    {SM_CXDOUBLECLK, 4},  {SM_CYDOUBLECLK, 4}};
  for (int dpi : {96, 120}) {
    win16::displayConfig().logPixels = dpi;
    for (const Metric &m : metrics)
      EXPECT_EQ(GetSystemMetrics(m.index), m.value) << "metric " << m.index << " at " << dpi;
  }
  win16::displayConfig().logPixels = 96;
  struct Colour {
    int index;
    COLORREF value;
  } const colours[] = {{COLOR_ACTIVECAPTION, RGB(0, 0, 128)},
                       {COLOR_WINDOW, RGB(255, 255, 255)},
                       {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
                       {COLOR_BTNFACE, RGB(192, 192, 192)},
                       {COLOR_BTNSHADOW, RGB(128, 128, 128)},
                       {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
                       {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
                       {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},
                       {COLOR_BTNTEXT, RGB(0, 0, 0)},
                       {COLOR_GRAYTEXT, RGB(128, 128, 128)}};
  for (const Colour &c : colours)
    EXPECT_EQ(GetSysColor(c.index), c.value) << "colour " << c.index;
}

} // namespace
