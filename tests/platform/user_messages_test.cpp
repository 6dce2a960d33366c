// Sending, posting, the queue and the pump, as window procedures see them.
#include <cstring>
#include <string>

#include "user_fixture.h"

namespace {

// Checks the two ways a message travels: SendMessage runs the window procedure at once and hands
// back its result, while PostMessage queues until pumpMessages, PeekMessage or GetMessage takes
// it. Tests steer the procedure through answer and then compare log_ or the MSG they got. A window
// just shown still owes a paint, so tests that look at the queue usually pump once before they
// post. The others cover characters made from keys, the call trace, bad handles, default
// processing and a pump that would not end.
constexpr UINT kCountDown = WM_USER + 1;

class UserMessages : public UserTest {};

TEST_F(UserMessages, AProcedureMaySendToItselfAndEachSendReturnsItsOwnResult) {
  HWND w = topLevel();
  // Each level sends the next one down and adds one to what it gets back.
  answer = [](HWND hwnd, UINT msg, WPARAM n, LPARAM) -> std::optional<LRESULT> {
    if (msg != kCountDown)
      return std::nullopt;
    // From 3 the calls nest down to 0, which gives 100, and each level adds one on the way back:
    // 101, 102, 103. The function is entered again while outer calls still run, so it must not be
    // replaced from inside.
    return n == 0 ? 100 : SendMessage(hwnd, kCountDown, static_cast<WPARAM>(n - 1), 0) + 1;
  };
  log_.clear();
  EXPECT_EQ(SendMessage(w, kCountDown, 3, 0), 103);
  std::vector<WPARAM> depths;
  for (const Received &r : received(kCountDown))
    depths.push_back(r.wParam);
  // The procedure logs a message before it answers, so the outermost call comes first.
  EXPECT_EQ(depths, (std::vector<WPARAM>{3, 2, 1, 0}));
}

TEST_F(UserMessages, PostedMessagesArriveInOrderWhenPumped) {
  HWND a = topLevel(), b = topLevel();
  win16::pumpMessages(); // the first paints
  log_.clear();
  EXPECT_TRUE(PostMessage(a, WM_USER + 1, 1, 10));
  EXPECT_TRUE(PostMessage(b, WM_USER + 2, 2, 20));
  EXPECT_TRUE(PostMessage(a, WM_USER + 3, 3, 30));
  EXPECT_TRUE(log_.empty()) << "posting delivers nothing by itself";
  win16::pumpMessages();
  // The whole log is compared, so a first paint left over would break the match.
  EXPECT_EQ(log_, (std::vector<Received>{
                      {a, WM_USER + 1, 1, 10}, {b, WM_USER + 2, 2, 20}, {a, WM_USER + 3, 3, 30}}));
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) << "the pump leaves nothing behind";
}

TEST_F(UserMessages, PeekFiltersByWindowAndRangeAndCanLeaveTheMessage) {
  HWND a = topLevel(), b = topLevel();
  win16::pumpMessages();
  PostMessage(a, WM_USER + 1, 0, 0);
  PostMessage(b, WM_USER + 5, 0, 0);
  MSG msg{};
  // The window filter passes over the older message for a. A range of 0 to 0 means no range
  // filter.
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_USER + 5u);
  // Finds the same message again, because PM_NOREMOVE left it. The one for a is WM_USER + 1, just
  // below the range.
  ASSERT_TRUE(PeekMessage(&msg, 0, WM_USER + 2, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, b);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, a);
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(UserMessages, MessagesPostedToADestroyedWindowAreDropped) {
  HWND a = topLevel(), b = topLevel();
  win16::pumpMessages();
  PostMessage(a, WM_USER, 0, 0);
  PostMessage(b, WM_USER, 0, 0);
  DestroyWindow(a);
  // Drops what the destruction itself logged. The message for b then shows that the pump ran and
  // that only a's was lost.
  log_.clear();
  win16::pumpMessages();
  EXPECT_EQ(seen({WM_USER}), (std::vector<Seen>{{b, WM_USER}}));
}

TEST_F(UserMessages, GetMessageEndsAtQuitAndAsksTheIdleHandlerWhenEmpty) {
  HWND w = topLevel();
  win16::pumpMessages();
  int idleCalls = 0;
  // GetMessage calls this when the queue is empty: true means look again, false means end the
  // loop. The first call supplies a WM_USER, the second a quit with code 3.
  win16::setIdleHandler([&] {
    ++idleCalls;
    if (idleCalls == 1)
      PostMessage(w, WM_USER, 7, 0);
    else
      PostQuitMessage(3);
    return true;
  });
  MSG msg{};
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_USER));
  EXPECT_EQ(msg.wParam, 7);
  // GetMessage gives FALSE for WM_QUIT but still fills in msg, whose wParam is the exit code.
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3);
  // A user with nothing more to give ends the loop too.
  win16::setIdleHandler([] { return false; });
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  // Takes the handler out so that it does not outlast the test.
  win16::setIdleHandler(nullptr);
}

TEST_F(UserMessages, KeyDownsWithACharacterAlsoBringWmChar) {
  struct Case {
    // Letter keys have the code of their capital, so 'A' without shift types 'a'.
    UINT key;
    bool shift;
    int ch; // -1: no character
  } const cases[] = {
      {'A', false, 'a'},      {'Q', true, 'Q'},         {'7', false, '7'},
      {VK_SPACE, false, ' '}, {VK_RETURN, false, 0x0D}, {VK_ESCAPE, false, 0x1B},
      {VK_TAB, false, 0x09},  {VK_BACK, false, 0x08},   {VK_LEFT, false, -1},
      {VK_F1, false, -1},     {VK_SHIFT, false, -1},
  };
  HWND w = topLevel();
  SetFocus(w);
  win16::pumpMessages();
  for (const Case &c : cases) {
    log_.clear();
    if (c.shift)
      win16::keyEvent(VK_SHIFT, true);
    win16::keyEvent(c.key, true);
    win16::keyEvent(c.key, false);
    if (c.shift)
      win16::keyEvent(VK_SHIFT, false);
    // All the events are in before the pump runs. 'Q' must therefore become a capital from the
    // shift state at its own place in the order, although the shift is up again by now.
    win16::pumpMessages();
    std::vector<Received> chars = received(WM_CHAR);
    if (c.ch < 0) {
      EXPECT_TRUE(chars.empty()) << "key " << c.key;
    } else {
      ASSERT_EQ(chars.size(), 1u) << "key " << c.key;
      EXPECT_EQ(chars[0].wParam, c.ch) << "key " << c.key;
    }
  }
}

TEST_F(UserMessages, TheTraceRecordsSendsAndPostsWithTheirResults) {
  HWND w = topLevel();
  // Gets the first paint out of the way before recording starts.
  win16::pumpMessages();
  answer = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_USER + 9)
      return 42;
    return std::nullopt;
  };
  platform::Trace::enable(true);
  platform::Trace::clear();
  SendMessage(w, WM_USER + 9, 5, 6);
  PostMessage(w, WM_USER + 8, 1, 2);
  // Stops recording before the entries are read and before the final pump, so just the two calls
  // above are in the trace.
  platform::Trace::enable(false);
  const auto &entries = platform::Trace::entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].door, "win");
  EXPECT_EQ(entries[0].name, "SendMessage");
  EXPECT_EQ(entries[0].args, (std::vector<intptr_t>{w, WM_USER + 9, 5, 6}));
  // The result is what the window procedure answered, whereas a post records its own success.
  EXPECT_EQ(entries[0].result, 42);
  EXPECT_EQ(entries[1].name, "PostMessage");
  EXPECT_EQ(entries[1].args, (std::vector<intptr_t>{w, WM_USER + 8, 1, 2}));
  EXPECT_EQ(entries[1].result, TRUE);
  platform::Trace::clear();
  win16::pumpMessages();
}

TEST_F(UserMessages, APaintHandlerThatNeverValidatesDoesNotHangThePump) {
  HWND w = topLevel();
  answer = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The window stays invalid after this, so it would be due for a paint again at once. The pump
    // must give it one WM_PAINT and still return.
    if (msg == WM_PAINT)
      return 0; // neither BeginPaint nor DefWindowProc
    return std::nullopt;
  };
  win16::pumpMessages();
  EXPECT_EQ(received(WM_PAINT).size(), 1u);
  (void)w;
}

// Bad handles and bad arguments answer 0 or FALSE and change nothing.
TEST_F(UserMessages, BadHandlesAnswerNothingAndNeverCrash) {
  HWND gone = topLevel();
  DestroyWindow(gone);
  char text[8] = "x";
  RECT r{1, 2, 3, 4};
  POINT pt{5, 6};
  // No handle, an impossible one, one whose window is destroyed and one that was not given out by
  // this test.
  for (HWND bad : {HWND(0), HWND(0xFFFF), gone, HWND(0x4321)}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(SendMessage(bad, WM_USER, 1, 2), 0);
    EXPECT_FALSE(IsWindow(bad));
    EXPECT_FALSE(DestroyWindow(bad));
    EXPECT_FALSE(IsWindowVisible(bad));
    EXPECT_FALSE(IsWindowEnabled(bad));
    EXPECT_FALSE(EnableWindow(bad, FALSE));
    EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
    EXPECT_FALSE(MoveWindow(bad, 0, 0, 10, 10, TRUE));
    EXPECT_EQ(GetParent(bad), 0);
    EXPECT_EQ(GetWindowWord(bad, 0), 0);
    EXPECT_EQ(SetWindowWord(bad, 0, 7), 0);
    EXPECT_EQ(GetWindowLong(bad, GWL_STYLE), 0);
    EXPECT_EQ(GetWindowProc(bad), nullptr);
    EXPECT_EQ(GetWindowText(bad, text, sizeof text), 0);
    // A failed call still ends the buffer with a terminator, which replaces the "x".
    EXPECT_STREQ(text, "");
    EXPECT_EQ(GetClassName(bad, text, sizeof text), 0);
    // GetDC(0) means the whole screen on Windows and is no error, so 0 is swapped for a bad
    // handle.
    EXPECT_EQ(GetDC(bad == 0 ? HWND(0xFFFF) : bad), 0);
    EXPECT_EQ(BeginPaint(bad, nullptr), 0);
    GetClientRect(bad, &r);
    EXPECT_EQ(r.right, 0);
    ClientToScreen(bad, &pt);
    EXPECT_EQ(pt.x, 5);
    InvalidateRect(bad, nullptr, TRUE);
    UpdateWindow(bad);
    EXPECT_EQ(GetScrollPos(bad, SB_VERT), 0);
    // Handle 0 has a meaning for both calls: a post to the thread itself, and taking the focus
    // from everyone.
    if (bad != 0) {
      EXPECT_FALSE(PostMessage(bad, WM_USER, 0, 0));
      EXPECT_EQ(SetFocus(bad), 0);
    }
  }
  EXPECT_EQ(GetFocus(), 0);
  EXPECT_EQ(DispatchMessage(nullptr), 0);
  EXPECT_FALSE(TranslateMessage(nullptr));
  EXPECT_EQ(CallWindowProc(nullptr, 0, 0, 0, 0), 0);
  EXPECT_EQ(RegisterClass(nullptr), 0);
  EXPECT_EQ(CreateWindow(nullptr, "", WS_POPUP, 0, 0, 1, 1, 0, 0, kInstance, nullptr), 0);
  EXPECT_EQ(CreateWindow("NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, 0, 0, kInstance, nullptr), 0);
  EXPECT_EQ(CreateWindow(kClass, "", WS_CHILD, 0, 0, 1, 1, 0, 0, kInstance, nullptr), 0)
      << "a child needs a parent";
}

} // namespace

namespace {

TEST_F(UserMessages, DefaultProcessingClosesTextsAndColoursAsTheSystemDoes) {
  HWND a = topLevel(WS_POPUP, {0, 0, 20, 20}, kClass, "A");
  HWND b = topLevel(WS_POPUP, {0, 0, 20, 20}, kClass, "B");
  EXPECT_EQ(SendMessage(a, WM_SYSCOMMAND, SC_CLOSE, 0), 0);
  EXPECT_FALSE(IsWindow(a)) << "SC_CLOSE becomes WM_CLOSE, which destroys";
  EXPECT_EQ(seen({WM_CLOSE, WM_DESTROY}), (std::vector<Seen>{{a, WM_CLOSE}, {a, WM_DESTROY}}));

  EXPECT_TRUE(SendMessage(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Text")));
  EXPECT_EQ(SendMessage(b, WM_GETTEXTLENGTH, 0, 0), 4);
  char buffer[3];
  // The size counts the terminator: three bytes hold "Te" and a zero, and the result counts the 2
  // characters.
  EXPECT_EQ(SendMessage(b, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 2);
  EXPECT_STREQ(buffer, "Te");

  HDC dc = GetDC(b);
  // Unusual colours first, so that the checks below prove WM_CTLCOLOR set both.
  SetTextColor(dc, RGB(1, 2, 3));
  SetBkColor(dc, RGB(4, 5, 6));
  EXPECT_EQ(SendMessage(b, WM_CTLCOLOR, dc, MAKELPARAM(b, CTLCOLOR_LISTBOX)),
            GetStockObject(WHITE_BRUSH));
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW));
  ReleaseDC(b, dc);
  EXPECT_EQ(SendMessage(b, WM_USER + 50, 1, 2), 0) << "anything else answers 0";
}

TEST_F(UserMessages, APumpThatNeverRunsDryStopsAndSaysSo) {
  HWND w = topLevel();
  answer = [](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Each delivery posts the next message, so the queue is never empty and the pump has to give
    // up by itself.
    if (msg == WM_USER)
      PostMessage(hwnd, WM_USER, 0, 0); // for ever
    return std::nullopt;
  };
  PostMessage(w, WM_USER, 0, 0);
  testing::internal::CaptureStderr();
  win16::pumpMessages();
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("pumpMessages"), std::string::npos);
  // One message is still queued. With answer gone it is delivered without posting another, so this
  // pump can end.
  answer = nullptr;
  win16::pumpMessages(); // the last one posted
}

TEST_F(UserMessages, AFilterForOneWindowTakesOnlyItsPaint) {
  // No pump here: both windows must still owe their first paint.
  HWND a = topLevel(), b = topLevel();
  MSG msg{};
  ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, b);
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_PAINT));
  // The paint of a is still due, but it does not pass a range of WM_USER alone.
  EXPECT_FALSE(PeekMessage(&msg, a, WM_USER, WM_USER, PM_NOREMOVE)) << "a paint is not a WM_USER";
  win16::pumpMessages();
  EXPECT_FALSE(PeekMessage(&msg, a, 0, 0, PM_NOREMOVE));
}

} // namespace
