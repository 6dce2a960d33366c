// Window classes, creation and destruction, and what a window keeps.
#include <cstring>
#include <string>

#include "user_fixture.h"

namespace {

// Each test drives the windowing calls directly and checks three things: return values, the
// messages that reached the window procedure, and the count of live windows. Windows come from the
// fixture's topLevel and child helpers, and their messages collect in log_, which seen and
// received filter. A test that needs a particular reply, or has to look at a message while it is
// being handled, sets answer; returning nullopt from it leaves the message to its usual handling.
// Tests clear log_ after their setup so that creation messages don't mix with those under test.
class UserWindows : public UserTest {
protected:
  long liveWindows() const { return platform::liveCounts()[platform::Resource::Window]; }
};

TEST_F(UserWindows, AClassNameIsTakenOncePerInstanceWhateverItsCase) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = kInstance;
  // The same name as the fixture's class but in lower case, so the refusal shows that names are
  // compared without regard to case.
  wc.lpszClassName = "usertestwindow";
  EXPECT_EQ(RegisterClass(&wc), 0) << "the fixture registered it already";
  // The rest of wc is unchanged, so the instance alone makes the second registration acceptable.
  wc.hInstance = kInstance + 1;
  EXPECT_NE(RegisterClass(&wc), 0) << "another instance may have its own";
  WNDCLASS info{};
  ASSERT_TRUE(GetClassInfo(kInstance + 1, "USERTESTWINDOW", &info));
  EXPECT_EQ(info.lpfnWndProc, DefWindowProc);
  EXPECT_TRUE(UnregisterClass("UserTestWindow", kInstance + 1));
  // The second call fails because the first already removed the class, which also shows that the
  // fixture's class under kInstance is not taken in its place.
  EXPECT_FALSE(UnregisterClass("UserTestWindow", kInstance + 1));
  EXPECT_FALSE(GetClassInfo(kInstance + 1, "NoSuchClass", &info));
  EXPECT_TRUE(GetClassInfo(0, "LISTBOX", &info)) << "system classes are there from the start";
}

TEST_F(UserWindows, ARegistrationWithoutAProcedureNameOrSensibleSizesIsRefused) {
  std::string longName(100000, 'n');
  struct Case {
    const char *what;
    WNDPROC proc;
    const char *name;
    // 0x10000 is 65536, one more than 16 bits can hold; cut to a word it would become 0 and look
    // harmless.
    int extra;
  } const cases[] = {
      {"no procedure", nullptr, "NoProc", 0},
      {"no name", DefWindowProc, nullptr, 0},
      {"an empty name", DefWindowProc, "", 0},
      {"an atom for a name", DefWindowProc, MAKEINTRESOURCE(5), 0},
      {"huge extra bytes", DefWindowProc, "HugeExtra", 0x10000},
  };
  for (const Case &c : cases) {
    // A fresh, zeroed structure for each case leaves the field under test as the sole reason for
    // refusal.
    WNDCLASS wc{};
    wc.lpfnWndProc = c.proc;
    wc.hInstance = kInstance;
    wc.cbWndExtra = c.extra;
    wc.lpszClassName = c.name;
    EXPECT_EQ(RegisterClass(&wc), 0) << c.what;
  }
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = kInstance;
  wc.lpszClassName = longName.c_str();
  EXPECT_NE(RegisterClass(&wc), 0) << "a long name is kept in part";
  // Creating by the full 100000-character name works only if the lookup shortens the name just as
  // the registration did.
  EXPECT_NE(CreateWindow(longName.c_str(), "", WS_POPUP, 0, 0, 5, 5, 0, 0, kInstance, nullptr), 0);
}

TEST_F(UserWindows, AnInjectedFailureRefusesTheRegistration) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = kInstance;
  wc.lpszClassName = "Refused";
  // The count starts here, so 1 means the next registration. The repeat further down is the second
  // call and goes through.
  platform::FaultPlan::failNth(platform::FaultPoint::ClassRegister, 1);
  EXPECT_EQ(RegisterClass(&wc), 0);
  WNDCLASS info{};
  EXPECT_FALSE(GetClassInfo(kInstance, "Refused", &info));
  EXPECT_NE(RegisterClass(&wc), 0) << "only the chosen call fails";
}

TEST_F(UserWindows, CreationSendsItsMessagesWithTheCreateStruct) {
  CREATESTRUCT copy{};
  std::string name;
  answer = [&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_CREATE) {
      copy = *reinterpret_cast<CREATESTRUCT *>(lp);
      // The struct copy takes just the pointer to the title, so the text itself is copied while
      // the message is still being handled.
      name = copy.lpszName;
    }
    return std::nullopt;
  };
  int param = 0;
  HWND parent = topLevel();
  log_.clear();
  // For a child window the menu argument carries its identifier, so 9 comes back both as hMenu in
  // the create struct and as GWW_ID.
  HWND w = CreateWindow(kClass, "Hello", WS_CHILD | WS_VISIBLE | WS_BORDER, 5, 6, 50, 40, parent, 9,
                        kInstance, &param);
  ASSERT_NE(w, 0);
  EXPECT_EQ(seen(),
            (std::vector<Seen>{
                {w, WM_NCCREATE}, {w, WM_CREATE}, {w, WM_SIZE}, {w, WM_MOVE}, {w, WM_SHOWWINDOW}}));
  EXPECT_EQ(copy.lpCreateParams, &param);
  EXPECT_EQ(copy.hwndParent, parent);
  EXPECT_EQ(copy.hMenu, 9);
  EXPECT_EQ(copy.hInstance, kInstance);
  EXPECT_EQ(copy.x, 5);
  EXPECT_EQ(copy.y, 6);
  EXPECT_EQ(copy.cx, 50);
  EXPECT_EQ(copy.cy, 40);
  EXPECT_EQ(name, "Hello");
  // A one-pixel border on each side takes 2 from both dimensions: 50 x 40 becomes 48 x 38.
  EXPECT_EQ(received(WM_SIZE)[0].lParam, MAKELPARAM(48, 38))
      << "the client size, inside the border";
  EXPECT_EQ(received(WM_SHOWWINDOW)[0].wParam, TRUE);
  EXPECT_EQ(GetWindowWord(w, GWW_ID), 9);
  EXPECT_EQ(GetParent(w), parent);
  EXPECT_EQ(GetWindowWord(w, GWW_HINSTANCE), kInstance);
  EXPECT_TRUE(IsWindowVisible(w));
}

TEST_F(UserWindows, MinusOneFromWmCreateFailsTheCreationAndLeavesNothing) {
  answer = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_CREATE)
      return -1;
    return std::nullopt;
  };
  const long before = liveWindows();
  EXPECT_EQ(topLevel(), 0);
  EXPECT_EQ(liveWindows(), before);
  // WM_NCCREATE and WM_CREATE come first, then the two destruction messages: a window that refuses
  // WM_CREATE is still torn down in the normal order.
  ASSERT_EQ(log_.size(), 4u);
  EXPECT_EQ(log_[2].msg, static_cast<UINT>(WM_DESTROY));
  EXPECT_EQ(log_[3].msg, static_cast<UINT>(WM_NCDESTROY));
  // topLevel returned 0, so the log is the one place the short-lived handle can be found.
  EXPECT_FALSE(IsWindow(log_[0].hwnd));
}

TEST_F(UserWindows, AnInjectedFailureRefusesTheWindowBeforeAnyMessage) {
  platform::FaultPlan::failNth(platform::FaultPoint::WindowCreate, 1);
  EXPECT_EQ(topLevel(), 0);
  EXPECT_TRUE(log_.empty());
  EXPECT_NE(topLevel(), 0);
}

TEST_F(UserWindows, DestroyTellsTheWindowThenItsChildrenThenFreesChildrenFirst) {
  // The tree is top with children a and b, and a1 inside a. It shows both orders: WM_DESTROY goes
  // parent first (top, a, a1, b), while WM_NCDESTROY goes children first (a1, a, b, top).
  HWND top = topLevel();
  HWND a = child(top, {0, 0, 50, 50}, 1);
  HWND a1 = child(a, {0, 0, 10, 10}, 2);
  HWND b = child(top, {60, 0, 90, 50}, 3);
  SetFocus(a1);
  EXPECT_EQ(liveWindows(), 4);
  log_.clear();
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_EQ(seen({WM_DESTROY, WM_NCDESTROY}), (std::vector<Seen>{{top, WM_DESTROY},
                                                                 {a, WM_DESTROY},
                                                                 {a1, WM_DESTROY},
                                                                 {b, WM_DESTROY},
                                                                 {a1, WM_NCDESTROY},
                                                                 {a, WM_NCDESTROY},
                                                                 {b, WM_NCDESTROY},
                                                                 {top, WM_NCDESTROY}}));
  EXPECT_EQ(received(WM_KILLFOCUS).size(), 1u) << "the focus left before the window went";
  EXPECT_EQ(GetFocus(), 0);
  EXPECT_EQ(liveWindows(), 0);
  for (HWND h : {top, a, a1, b})
    EXPECT_FALSE(IsWindow(h));
}

TEST_F(UserWindows, AWindowStillAnswersDuringItsOwnDestruction) {
  HWND w = topLevel();
  SetWindowWord(w, 0, 0x1234);
  WORD seenWord = 0;
  // Starts as TRUE so that the later check for FALSE proves the nested DestroyWindow really ran
  // and was refused.
  BOOL again = TRUE;
  answer = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_DESTROY) {
      seenWord = GetWindowWord(hwnd, 0);
      again = DestroyWindow(hwnd);
    }
    return std::nullopt;
  };
  EXPECT_TRUE(DestroyWindow(w));
  EXPECT_EQ(seenWord, 0x1234);
  EXPECT_FALSE(again) << "a window is destroyed once";
  EXPECT_EQ(received(WM_NCDESTROY).size(), 1u);
}

TEST_F(UserWindows, HandlesAreNeverZeroOrAllOnesAndNotReusedSoon) {
  HWND first = topLevel();
  DestroyWindow(first);
  HWND second = topLevel();
  EXPECT_NE(second, first);
  EXPECT_NE(second, 0);
  EXPECT_NE(second, 0xFFFF);
  // Since the new window got another handle, a stale copy of the old one cannot reach it by
  // mistake.
  EXPECT_FALSE(IsWindow(first));
}

TEST_F(UserWindows, WindowWordsKeepTheirValuesWithinTheExtraBytes) {
  HWND w = topLevel();
  struct Case {
    int offset;
    WORD value;
    // The window has 8 extra bytes, so a word fits at offsets 0 to 6. At 7 it would run one byte
    // over, and the write is dropped and the read gives 0. GWW_ID is negative too but names a real
    // field, unlike -2.
    WORD readBack;
  } const cases[] = {{0, 0xBEEF, 0xBEEF}, {6, 0x0102, 0x0102}, {7, 0x5555, 0},
                     {8, 0x7777, 0},      {-2, 0x1111, 0},     {GWW_ID, 44, 44}};
  for (const Case &c : cases) {
    SetWindowWord(w, c.offset, c.value);
    EXPECT_EQ(GetWindowWord(w, c.offset), c.readBack) << "offset " << c.offset;
  }
  SetWindowLong(w, 2, 0x11223344);
  EXPECT_EQ(GetWindowLong(w, 2), 0x11223344);
  // The long fills bytes 2 to 5 with its low word first, so the word at 2 is 0x3344.
  EXPECT_EQ(GetWindowWord(w, 2), 0x3344);
  // Bytes 6 and 7 still hold 0x0102 from the table, so 0 means the read was refused and not cut
  // short.
  EXPECT_EQ(GetWindowLong(w, 6), 0) << "a long must fit whole";
  EXPECT_EQ(GetWindowLong(w, GWL_STYLE), static_cast<LONG>(WS_POPUP | WS_VISIBLE));
}

LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// A window procedure is a plain function with no context of its own, so the procedure to chain to
// has to live outside it. It must be set before SubclassProc passes a message on.
WNDPROC previousProc = nullptr;
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_USER + 1)
    return 77;
  // Adding 1 to wParam marks what came through here: 10 sent arrives in the log as 11.
  return CallWindowProc(previousProc, hwnd, msg, wParam + 1, lParam);
}

TEST_F(UserWindows, ASubclassSeesMessagesFirstAndPassesTheRestOn) {
  HWND w = topLevel();
  previousProc = SetWindowProc(w, SubclassProc);
  ASSERT_NE(previousProc, nullptr);
  EXPECT_EQ(GetWindowProc(w), SubclassProc);
  log_.clear();
  EXPECT_EQ(SendMessage(w, WM_USER + 1, 0, 0), 77);
  SendMessage(w, WM_USER + 2, 10, 20);
  // One entry in all: WM_USER + 1 was answered with 77 and never reached the original procedure.
  EXPECT_EQ(log_, (std::vector<Received>{{w, WM_USER + 2, 11, 20}}));
  EXPECT_EQ(SetWindowProc(w, previousProc), SubclassProc);
}

TEST_F(UserWindows, TextIsKeptWholeAndCopiedOutWithinTheBuffer) {
  HWND w = topLevel(WS_POPUP, {0, 0, 50, 50}, kClass, "Caption");
  char buffer[5] = "";
  // The size counts the terminator, so 5 bytes hold 4 characters and the return value leaves the
  // terminator out.
  EXPECT_EQ(GetWindowText(w, buffer, sizeof buffer), 4);
  EXPECT_STREQ(buffer, "Capt");
  std::string huge(100000, 'z');
  SetWindowText(w, huge.c_str());
  EXPECT_EQ(SendMessage(w, WM_GETTEXTLENGTH, 0, 0), 100000);
  std::string back(100001, '\0');
  // The buffer's size travels in 16 bits: the copy stops within 64K.
  EXPECT_EQ(GetWindowText(w, back.data(), static_cast<int>(back.size())), 0xFFFE);
  EXPECT_EQ(std::strlen(back.c_str()), 0xFFFEu);
  EXPECT_TRUE(back.compare(0, 0xFFFE, huge, 0, 0xFFFE) == 0);
  // Filled beforehand, so finding a terminator proves that the call wrote one even with no room
  // for text.
  char small[1] = {'q'};
  EXPECT_EQ(GetWindowText(w, small, 1), 0);
  EXPECT_EQ(small[0], '\0');
  char name[6];
  EXPECT_EQ(GetClassName(w, name, sizeof name), 5);
  EXPECT_STREQ(name, "UserT");
}

TEST_F(UserWindows, EnablingSendsWmEnableOnlyOnAChange) {
  HWND w = topLevel();
  log_.clear();
  // EnableWindow returns whether the window was disabled before the call, not whether the call
  // succeeded.
  EXPECT_FALSE(EnableWindow(w, FALSE)) << "it was enabled";
  EXPECT_TRUE(EnableWindow(w, FALSE)) << "it was disabled";
  EXPECT_FALSE(IsWindowEnabled(w));
  EXPECT_TRUE(EnableWindow(w, TRUE));
  EXPECT_TRUE(IsWindowEnabled(w));
  std::vector<WPARAM> flags;
  for (const Received &r : received(WM_ENABLE))
    flags.push_back(r.wParam);
  // Three calls but two messages: disabling an already disabled window sends none.
  EXPECT_EQ(flags, (std::vector<WPARAM>{FALSE, TRUE}));
  HWND d = topLevel(WS_POPUP | WS_DISABLED);
  EXPECT_FALSE(IsWindowEnabled(d));
}

TEST_F(UserWindows, ShowingAndHidingTellTheWindowAndFollowTheParent) {
  HWND top = topLevel(WS_POPUP);
  HWND c = child(top, {0, 0, 20, 20});
  EXPECT_FALSE(IsWindowVisible(c)) << "its parent is hidden";
  log_.clear();
  // ShowWindow returns whether the window was visible before, hence FALSE for the first show.
  EXPECT_FALSE(ShowWindow(top, SW_SHOWNORMAL));
  EXPECT_TRUE(IsWindowVisible(c));
  EXPECT_TRUE(ShowWindow(top, SW_SHOW));
  EXPECT_TRUE(ShowWindow(top, SW_HIDE));
  EXPECT_FALSE(IsWindowVisible(c));
  std::vector<WPARAM> flags;
  for (const Received &r : received(WM_SHOWWINDOW))
    flags.push_back(r.wParam);
  // SW_SHOW on a visible window adds no message, and neither does the child, whose visibility
  // changes just through its parent.
  EXPECT_EQ(flags, (std::vector<WPARAM>{TRUE, FALSE}));
}

TEST_F(UserWindows, TheFrameDecidesTheClientArea) {
  struct Case {
    DWORD style;
    // A border takes 1 on each side (100 to 98), a caption takes 20 at the top plus 1 at the
    // bottom (80 to 59), a vertical scroll bar takes 17 more of the width (98 to 81), and a dialog
    // frame takes 4 on each side.
    RECT client; // for a 100 x 80 window
  } const cases[] = {
      {WS_POPUP, {0, 0, 100, 80}},
      {WS_POPUP | WS_BORDER, {0, 0, 98, 78}},
      {WS_POPUP | WS_CAPTION, {0, 0, 98, 59}},
      {WS_POPUP | WS_BORDER | WS_VSCROLL, {0, 0, 81, 78}},
      {WS_POPUP | WS_DLGFRAME, {0, 0, 92, 72}},
  };
  for (const Case &c : cases) {
    HWND w = topLevel(c.style, {0, 0, 100, 80});
    RECT r;
    GetClientRect(w, &r);
    EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
              (std::vector<int>{c.client.left, c.client.top, c.client.right, c.client.bottom}))
        << "style " << std::hex << c.style;
    DestroyWindow(w);
  }
}

TEST_F(UserWindows, CoordinatesGoThroughEveryParentsFrame) {
  HWND top = topLevel(WS_POPUP | WS_VISIBLE | WS_CAPTION, {100, 50, 400, 300});
  HWND mid = child(top, {10, 20, 110, 120}, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
  HWND inner = child(mid, {5, 5, 25, 25});
  POINT pt{2, 3};
  ClientToScreen(inner, &pt);
  // 100 + border 1 + 10 + border 1 + 5 + 2; 50 + caption 20 + 20 + 1 + 5 + 3
  EXPECT_EQ(pt.x, 119);
  EXPECT_EQ(pt.y, 99);
  ScreenToClient(inner, &pt);
  EXPECT_EQ(pt.x, 2);
  EXPECT_EQ(pt.y, 3);
  RECT r;
  GetWindowRect(mid, &r);
  // The window rectangle includes mid's own border, so that is not added: 100 + 1 + 10 = 111 and
  // 50 + 20 + 20 = 90, with the 100 x 100 size kept.
  EXPECT_EQ((std::vector<int>{r.left, r.top, r.right, r.bottom}),
            (std::vector<int>{111, 90, 211, 190}));
}

TEST_F(UserWindows, MovingTellsThePlaceAndTheClientSize) {
  HWND top = topLevel();
  HWND c = child(top, {0, 0, 20, 20}, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
  log_.clear();
  EXPECT_TRUE(MoveWindow(c, 7, 8, 40, 30, TRUE));
  ASSERT_EQ(received(WM_MOVE).size(), 1u);
  // The window goes to 7, 8 and its border moves the client area one further, to 8, 9.
  EXPECT_EQ(received(WM_MOVE)[0].lParam, MAKELPARAM(8, 9)) << "where the client area starts";
  EXPECT_EQ(received(WM_SIZE)[0].lParam, MAKELPARAM(38, 28));
  RECT r;
  GetClientRect(c, &r);
  EXPECT_EQ(r.right, 38);
  EXPECT_EQ(r.bottom, 28);
}

TEST_F(UserWindows, ResetDesktopDestroysEverythingAndForgetsApplicationClasses) {
  HWND top = topLevel();
  child(top, {0, 0, 10, 10});
  // One call has to clear the windows, the classes registered by applications and the clock, while
  // system classes such as LISTBOX stay usable.
  win16::resetDesktop();
  EXPECT_EQ(liveWindows(), 0);
  WNDCLASS info{};
  EXPECT_FALSE(GetClassInfo(kInstance, kClass, &info));
  EXPECT_TRUE(GetClassInfo(0, "LISTBOX", &info));
  EXPECT_EQ(win16::now(), 0u);
}

} // namespace
