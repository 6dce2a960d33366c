// Update regions, WM_PAINT, window DCs and what the frame looks like.
#include <functional>
#include <memory>
#include <string>

#include "user_fixture.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class UserPaint : public UserTest {
protected:
  void TearDown() override {
    for (HBRUSH b : brushes_)
      DeleteObject(b);
    UserTest::TearDown();
  }
  HBRUSH brush(COLORREF c) {
    brushes_.push_back(CreateSolidBrush(c));
    return brushes_.back();
  }
  // Fills all a window DC of the window may draw on; false without a DC.
  bool fillThroughWindowDc(HWND hwnd, COLORREF c) {
    HDC dc = GetDC(hwnd);
    if (!dc)
      return false;
    RECT all{0, 0, 1000, 1000};
    FillRect(dc, &all, brush(c));
    ReleaseDC(hwnd, dc);
    return true;
  }
  // Windows that paint their whole client area in one colour.
  void paintSolid(HWND hwnd, COLORREF c) {
    HBRUSH b = brush(c);
    painters_.push_back({hwnd, b});
    answer = [this](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_PAINT)
        return std::nullopt;
      for (const auto &[who, with] : painters_)
        if (who == h) {
          PAINTSTRUCT ps;
          HDC dc = BeginPaint(h, &ps);
          RECT r;
          GetClientRect(h, &r);
          FillRect(dc, &r, with);
          EndPaint(h, &ps);
          return 0;
        }
      return std::nullopt;
    };
  }
  static COLORREF at(const std::shared_ptr<win16::Pixmap> &p, int x, int y) {
    return p ? p->pixel(x, y) : CLR_INVALID;
  }

  std::vector<HBRUSH> brushes_;
  std::vector<std::pair<HWND, HBRUSH>> painters_;
};

// The erase comes inside the paint, from BeginPaint, before any drawing.
TEST_F(UserPaint, AnInvalidationWithEraseBringsOnePaintThatErasesFirst) {
  HWND w = topLevel();
  win16::pumpMessages();
  struct Case {
    BOOL erase;
    std::vector<UINT> expected;
  } const cases[] = {{TRUE, {WM_PAINT, WM_ERASEBKGND}}, {FALSE, {WM_PAINT}}};
  for (const Case &c : cases) {
    log_.clear();
    RECT a{0, 0, 10, 10}, b{5, 5, 20, 30};
    InvalidateRect(w, &a, c.erase);
    InvalidateRect(w, &b, FALSE);
    EXPECT_TRUE(log_.empty()) << "painting waits for the queue";
    win16::pumpMessages();
    std::vector<UINT> msgs;
    for (const Seen &s : seen({WM_ERASEBKGND, WM_PAINT}))
      msgs.push_back(s.msg);
    EXPECT_EQ(msgs, c.expected) << "erase " << c.erase;
  }
}

TEST_F(UserPaint, ThePaintCoversTheBoundsOfEveryInvalidation) {
  HWND w = topLevel();
  win16::pumpMessages();
  RECT painted{};
  answer = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT)
      return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(h, &ps);
    painted = ps.rcPaint;
    EndPaint(h, &ps);
    return 0;
  };
  RECT a{10, 10, 20, 20}, b{30, 5, 40, 15};
  InvalidateRect(w, &a, FALSE);
  InvalidateRect(w, &b, FALSE);
  UpdateWindow(w);
  EXPECT_EQ((std::vector<int>{painted.left, painted.top, painted.right, painted.bottom}),
            (std::vector<int>{10, 5, 40, 20}));
  log_.clear();
  UpdateWindow(w);
  EXPECT_TRUE(received(WM_PAINT).empty()) << "nothing is left to paint";
}

TEST_F(UserPaint, ValidatingTheWholeWindowCancelsThePaint) {
  HWND w = topLevel();
  win16::pumpMessages();
  InvalidateRect(w, nullptr, TRUE);
  ValidateRect(w, nullptr);
  log_.clear();
  win16::pumpMessages();
  EXPECT_TRUE(seen({WM_PAINT, WM_ERASEBKGND}).empty());
}

TEST_F(UserPaint, TheClassBrushErasesTheBackground) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 30, 30});
  answer = [](HWND h, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_PAINT)
      return std::nullopt;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    SetPixel(dc, 3, 3, RGB(0, 255, 0));
    EndPaint(h, &ps);
    (void)wParam;
    return 0;
  };
  win16::pumpMessages();
  auto before = win16::captureClient(w);
  EXPECT_EQ(at(before, 3, 3), RGB(0, 255, 0));
  InvalidateRect(w, nullptr, TRUE);
  answer = nullptr;
  win16::pumpMessages();
  auto after = win16::captureClient(w);
  EXPECT_EQ(at(after, 3, 3), GetSysColor(COLOR_WINDOW)) << "the class asks for COLOR_WINDOW";
}

TEST_F(UserPaint, ChildrenArePaintedAfterTheirParent) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
  HWND c = child(top, {20, 20, 60, 60});
  paintSolid(top, kRed);
  paintSolid(c, kBlue);
  win16::pumpMessages();
  InvalidateRect(top, nullptr, TRUE); // the parent alone
  log_.clear();
  win16::pumpMessages();
  EXPECT_EQ(seen({WM_PAINT}), (std::vector<Seen>{{top, WM_PAINT}, {c, WM_PAINT}}));
  auto pixels = win16::captureClient(top);
  EXPECT_EQ(at(pixels, 5, 5), kRed);
  EXPECT_EQ(at(pixels, 30, 30), kBlue) << "the parent's paint did not wipe its child";
  auto inner = win16::captureClient(c);
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->width(), 40);
  EXPECT_EQ(at(inner, 0, 0), kBlue);
}

TEST_F(UserPaint, AWindowDcIsClippedToWhatTheParentShows) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 50, 50});
  HWND c = child(top, {30, 30, 80, 80}); // sticks out of its parent
  win16::pumpMessages();
  HDC dc = GetDC(c);
  ASSERT_NE(dc, 0);
  RECT all{-100, -100, 100, 100};
  FillRect(dc, &all, brush(kRed));
  ReleaseDC(c, dc);
  auto pixels = win16::captureClient(top);
  EXPECT_EQ(at(pixels, 29, 29), GetSysColor(COLOR_WINDOW)) << "outside the child";
  EXPECT_EQ(at(pixels, 30, 30), kRed);
  EXPECT_EQ(at(pixels, 49, 49), kRed);
  platform::FaultPlan::failNth(platform::FaultPoint::DeviceContextGet, 1);
  EXPECT_EQ(GetDC(c), 0);
}

// A DC is made for where the window is now, whatever moved, hid or showed it.
TEST_F(UserPaint, AWindowDcFollowsEveryChangeOfPlaceAndVisibility) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 200, 200});
  HWND c = child(top, {10, 10, 60, 60});
  win16::pumpMessages();
  fillThroughWindowDc(c, kBlue); // the place of a first DC, kept
  struct Step {
    const char *what;
    std::function<void()> change;
    POINT inside, outside; // on the top-level window's client
  };
  const Step steps[] = {
      {"moved", [&] { MoveWindow(c, 100, 100, 50, 50, FALSE); }, {100, 100}, {99, 99}},
      {"its parent made smaller",
       [&] { MoveWindow(top, 0, 0, 120, 120, FALSE); },
       {119, 119},
       {99, 99}},
      {"a border added",
       [&] { SetWindowLong(c, GWL_STYLE, WS_CHILD | WS_VISIBLE | WS_BORDER); },
       {101, 101},
       {100, 100}},
      {"hidden and shown",
       [&] {
         ShowWindow(c, SW_HIDE);
         ShowWindow(c, SW_SHOW);
       },
       {101, 101},
       {100, 100}},
  };
  COLORREF colour = RGB(1, 2, 3);
  for (const Step &step : steps) {
    step.change();
    colour += RGB(10, 10, 10);
    fillThroughWindowDc(c, colour);
    auto pixels = win16::captureClient(top);
    EXPECT_EQ(at(pixels, step.inside.x, step.inside.y), colour) << step.what;
    EXPECT_NE(at(pixels, step.outside.x, step.outside.y), colour) << step.what;
  }
  ShowWindow(top, SW_HIDE);
  fillThroughWindowDc(c, kRed);
  EXPECT_NE(at(win16::captureClient(top), 101, 101), kRed) << "a hidden window's DC draws nothing";
}

// Ended window DCs are kept for the next ones; a kept DC of one window must
// not draw on another, however the windows take their turns.
TEST_F(UserPaint, WindowDcsTakenInTurnDrawEachOnItsOwnWindow) {
  const HWND windows[] = {topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 40, 40}),
                          topLevel(WS_POPUP | WS_VISIBLE, {50, 0, 90, 40})};
  win16::pumpMessages();
  const int turns[] = {0, 0, 1, 0, 1, 1, 0};
  COLORREF colour = RGB(5, 5, 5);
  for (int turn : turns) {
    colour += RGB(20, 10, 5);
    ASSERT_TRUE(fillThroughWindowDc(windows[turn], colour));
    EXPECT_EQ(at(win16::captureClient(windows[turn]), 20, 20), colour) << "window " << turn;
    EXPECT_NE(at(win16::captureClient(windows[1 - turn]), 20, 20), colour) << "window " << 1 - turn;
  }
}

// A window DC ended with objects selected, live or saved, lets go of them,
// and the next DC of the window starts with the stock objects and colours.
TEST_F(UserPaint, AWindowDcEndedHoldingObjectsLetsThemGoAndTheNextStartsFresh) {
  HWND w = topLevel();
  win16::pumpMessages();
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "with a saved state" : "live state only");
    HBRUSH red = CreateSolidBrush(kRed);
    HBRUSH blue = CreateSolidBrush(kBlue);
    HFONT font = CreateFontIndirect(std::make_unique<LOGFONT>().get());
    HDC dc = GetDC(w);
    SelectObject(dc, red);
    SelectObject(dc, font);
    SetTextColor(dc, kBlue);
    if (save) {
      SaveDC(dc);
      SelectObject(dc, blue);
    }
    EXPECT_FALSE(DeleteObject(red)) << "the DC holds the brush";
    ASSERT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(ReleaseDC(w, dc), 0) << "a DC is released once";
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(blue));
    EXPECT_TRUE(DeleteObject(font));

    HDC next = GetDC(w);
    EXPECT_EQ(SelectObject(next, GetStockObject(BLACK_BRUSH)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(next, GetStockObject(ANSI_VAR_FONT)), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetTextColor(next), RGB(0, 0, 0));
    EXPECT_FALSE(RestoreDC(next, -1)) << "no saved state comes with it";
    ReleaseDC(w, next);
  }
}

// A new colour scheme: GetSysColor answers it, every top-level window is
// told with WM_SYSCOLORCHANGE and everything is painted again in it.
TEST_F(UserPaint, ANewColourSchemeIsAnnouncedAndPainted) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_CAPTION, {0, 0, 200, 120}, kClass, "Scheme");
  win16::pumpMessages();
  int told = 0;
  answer = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    told += h == w && msg == WM_SYSCOLORCHANGE;
    return std::nullopt;
  };
  const int elements[] = {COLOR_ACTIVECAPTION, 99, -1};
  const COLORREF before[] = {GetSysColor(COLOR_ACTIVECAPTION), 0, 0};
  const COLORREF scheme[] = {kRed, kBlue, kBlue};
  SetSysColors(3, elements, scheme);
  EXPECT_EQ(GetSysColor(COLOR_ACTIVECAPTION), kRed);
  EXPECT_EQ(GetSysColor(99), 0u) << "an index with no colour is passed over";
  EXPECT_EQ(told, 1);
  win16::pumpMessages();
  auto pixels = win16::captureWindow(w);
  EXPECT_EQ(at(pixels, 190, 10), kRed) << "the caption bar in the new colour";
  SetSysColors(1, elements, before);
  win16::pumpMessages();
  EXPECT_EQ(at(win16::captureWindow(w), 190, 10), before[0]);
}

TEST_F(UserPaint, TheFrameShowsBorderCaptionAndScrollBar) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_VSCROLL, {0, 0, 200, 120},
                    kClass, "Quindle");
  SetScrollRange(w, SB_VERT, 0, 10, TRUE);
  SetScrollPos(w, SB_VERT, 5, TRUE);
  win16::pumpMessages();
  auto pixels = win16::captureWindow(w);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(at(pixels, 0, 0), RGB(0, 0, 0)) << "the border";
  EXPECT_EQ(at(pixels, 199, 119), RGB(0, 0, 0));
  EXPECT_EQ(at(pixels, 190, 10), GetSysColor(COLOR_ACTIVECAPTION)) << "the caption bar";
  EXPECT_EQ(at(pixels, 100, 19), RGB(0, 0, 0)) << "the line under the caption";
  int white = 0;
  for (int y = 1; y < 19; ++y)
    for (int x = 60; x < 140; ++x)
      white += at(pixels, x, y) == RGB(255, 255, 255);
  EXPECT_GT(white, 20) << "the caption text";
  EXPECT_EQ(at(pixels, 190, 20), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the up arrow box";
  EXPECT_EQ(at(pixels, 182, 50), RGB(0, 0, 0)) << "the line left of the bar";
  EXPECT_EQ(at(pixels, 190, 45), GetSysColor(COLOR_SCROLLBAR)) << "the track above the thumb";
  EXPECT_EQ(at(pixels, 150, 60), GetSysColor(COLOR_WINDOW)) << "the client area";

  RECT all{0, 0, 200, 120};
  EXPECT_TRUE(win16::savePng(*pixels, all, std::string(QUINDLE_TEST_OUTPUT) + "/user_framed.png"));
}

// The thumb's top as the screen shows it (window coordinates of a bordered
// window), or -1 when the track shows no thumb.
int shownThumbTop(HWND hwnd) {
  auto pixels = win16::captureWindow(hwnd);
  if (!pixels)
    return -1;
  const int x = pixels->width() - 1 - GetSystemMetrics(SM_CXVSCROLL) / 2;
  const int trackTop = 1 + GetSystemMetrics(SM_CYVSCROLL);
  const int trackBottom = pixels->height() - 1 - GetSystemMetrics(SM_CYVSCROLL);
  for (int y = trackTop; y < trackBottom; ++y)
    if (pixels->pixel(x, y) == GetSysColor(COLOR_WINDOWFRAME))
      return y;
  return -1;
}

TEST_F(UserPaint, TheScrollBarShowsEveryPositionRangeAndPlaceItIsGiven) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  HWND c = child(top, {10, 10, 110, 170}, 1, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL);
  SetScrollRange(c, SB_VERT, 0, 10, TRUE);
  win16::pumpMessages();
  const int trackTop = 1 + GetSystemMetrics(SM_CYVSCROLL);
  const int room = 160 - 2 - 2 * GetSystemMetrics(SM_CYVSCROLL) - GetSystemMetrics(SM_CYVTHUMB);
  struct Step {
    const char *what;
    std::function<void()> change;
    int thumb; // expected top
  };
  const Step steps[] = {
      {"position 0", [&] { SetScrollPos(c, SB_VERT, 0, TRUE); }, trackTop},
      {"position 10 of 10", [&] { SetScrollPos(c, SB_VERT, 10, TRUE); }, trackTop + room},
      {"the range grows to 20", [&] { SetScrollRange(c, SB_VERT, 0, 20, TRUE); },
       trackTop + room / 2},
      {"the same position again", [&] { SetScrollPos(c, SB_VERT, 10, TRUE); }, trackTop + room / 2},
      {"the same range again", [&] { SetScrollRange(c, SB_VERT, 0, 20, TRUE); },
       trackTop + room / 2},
      {"moved without a repaint, then the same position",
       [&] {
         MoveWindow(c, 150, 10, 100, 160, FALSE);
         SetScrollPos(c, SB_VERT, 10, TRUE);
       },
       trackTop + room / 2},
      {"hidden and shown without a paint, then the same position",
       [&] {
         ShowWindow(c, SW_HIDE);
         ShowWindow(c, SW_SHOW);
         fillThroughWindowDc(top, kRed);
         SetScrollPos(c, SB_VERT, 10, TRUE);
       },
       trackTop + room / 2},
  };
  for (const Step &step : steps) {
    step.change();
    EXPECT_EQ(shownThumbTop(c), step.thumb) << step.what;
  }
}

TEST_F(UserPaint, AnEmptyRangeHidesTheScrollBarAndWidensTheClient) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL, {0, 0, 100, 80});
  RECT r;
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 81) << "a new scroll bar is shown";
  log_.clear();
  SetScrollRange(w, SB_VERT, 0, 0, TRUE);
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 98);
  ASSERT_EQ(received(WM_SIZE).size(), 1u);
  EXPECT_EQ(received(WM_SIZE)[0].lParam, MAKELPARAM(98, 78));
  int lo = -1, hi = -1;
  GetScrollRange(w, SB_VERT, &lo, &hi);
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 0);
  SetScrollRange(w, SB_VERT, 2, 9, FALSE);
  EXPECT_EQ(SetScrollPos(w, SB_VERT, 50, FALSE), 2) << "the old position, moved into the range";
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 9);
  ShowScrollBar(w, SB_VERT, FALSE);
  GetClientRect(w, &r);
  EXPECT_EQ(r.right, 98);
}

} // namespace

namespace {

TEST_F(UserPaint, AHugeWindowKeepsPixelsForABoundedPartOfItself) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_CAPTION, {0, 0, 20, 20}, kClass, "Huge");
  ASSERT_TRUE(MoveWindow(w, -50000, -50000, 100000, 100000, TRUE));
  win16::pumpMessages();
  RECT r;
  GetWindowRect(w, &r);
  EXPECT_EQ(r.left, -32768);
  auto pixels = win16::captureWindow(w);
  ASSERT_TRUE(pixels);
  EXPECT_LE(pixels->width(), 4096);
  EXPECT_EQ(pixels->pixel(0, 0), RGB(0, 0, 0));
  EXPECT_TRUE(win16::captureClient(w));
}

} // namespace

namespace {

// Whatever takes a child away shows its parent again where it was.
TEST_F(UserPaint, AChildThatGoesAwayUncoversItsParent) {
  struct Case {
    const char *name;
    std::function<void(HWND)> away;
  } const cases[] = {
      {"hidden", [](HWND c) { ShowWindow(c, SW_HIDE); }},
      {"destroyed", [](HWND c) { DestroyWindow(c); }},
      {"moved", [](HWND c) { MoveWindow(c, 60, 60, 20, 20, TRUE); }},
  };
  for (const Case &k : cases) {
    HWND top = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 100, 100});
    HWND c = child(top, {20, 20, 50, 50});
    painters_.clear();
    paintSolid(top, kRed);
    paintSolid(c, kBlue);
    win16::pumpMessages();
    ASSERT_EQ(at(win16::captureClient(top), 30, 30), kBlue) << k.name;
    k.away(c);
    win16::pumpMessages();
    EXPECT_EQ(at(win16::captureClient(top), 30, 30), kRed) << k.name;
    DestroyWindow(top);
  }
}

// As measured: a window with both bars keeps 81 x 181 of its 100 x 200 (a
// border each side, 17 for each bar); the bars stop short of the corner
// between them, and each one hides and shows on its own.
TEST_F(UserPaint, BothBarsShareTheFrameAndLeaveTheCornerToNeither) {
  HWND w = topLevel(WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, {0, 0, 100, 200});
  struct Step {
    const char *what;
    std::function<void()> change;
    int width, height;
  } const steps[] = {
      {"both, as created", [] {}, 81, 181},
      {"the horizontal one hidden", [&] { SetScrollRange(w, SB_HORZ, 0, 0, TRUE); }, 81, 198},
      {"shown again", [&] { SetScrollRange(w, SB_HORZ, 0, 10, TRUE); }, 81, 181},
      {"both hidden", [&] { ShowScrollBar(w, SB_BOTH, FALSE); }, 98, 198},
      {"both shown", [&] { ShowScrollBar(w, SB_BOTH, TRUE); }, 81, 181},
  };
  for (const Step &step : steps) {
    step.change();
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ(r.right, step.width) << step.what;
    EXPECT_EQ(r.bottom, step.height) << step.what;
  }
  int lo = -1, hi = -1;
  GetScrollRange(w, SB_HORZ, &lo, &hi);
  EXPECT_EQ(hi, 10);
  EXPECT_EQ(SetScrollPos(w, SB_HORZ, 30, TRUE), 0);
  EXPECT_EQ(GetScrollPos(w, SB_HORZ), 10) << "kept within the range";
  EXPECT_EQ(GetScrollPos(w, SB_VERT), 0) << "each bar has its own position";
  win16::pumpMessages();
  auto pixels = win16::captureWindow(w);
  ASSERT_TRUE(pixels);
  EXPECT_EQ(at(pixels, 90, 190), GetSysColor(COLOR_BTNFACE)) << "the corner";
  EXPECT_EQ(at(pixels, 1, 190), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the left arrow box";
  EXPECT_EQ(at(pixels, 40, 182), RGB(0, 0, 0)) << "the line above the bar";
  EXPECT_EQ(at(pixels, 40, 190), GetSysColor(COLOR_SCROLLBAR)) << "the track";
  // The thumb at 10 of 10 stands at the track's right end, before the arrow.
  const int thumbRight = 82 - GetSystemMetrics(SM_CXHSCROLL);
  EXPECT_EQ(at(pixels, thumbRight - 1, 190), RGB(0, 0, 0)) << "the thumb's right edge";
  EXPECT_EQ(at(pixels, thumbRight - GetSystemMetrics(SM_CXHTHUMB), 190), RGB(0, 0, 0))
      << "the thumb's left edge";
  // The left arrow points left: four columns of 1, 3, 5 and 7 pixels of the
  // text colour from its point, as the vertical arrows' rows.
  for (int column = 0; column < 4; ++column) {
    int ink = 0;
    for (int y = 183; y < 198; ++y)
      ink += at(pixels, 7 + column, y) == GetSysColor(COLOR_BTNTEXT);
    EXPECT_EQ(ink, 2 * column + 1) << "the arrow's column " << column;
  }
}

} // namespace
