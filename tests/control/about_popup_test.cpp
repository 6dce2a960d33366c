// The About box: its popup class, the popup the design environment shows for
// "(About)", and the modal dialog that popup runs.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "desktop.h"
#include "draw_fixture.h"
#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

using InitCC = BOOL(FAR PASCAL *)(USHORT, BOOL);

// The buffer starts zeroed, so a window without text gives an empty string; a longer text is cut
// at 127 characters.
std::string windowText(HWND hwnd) {
  char text[128] = {};
  GetWindowText(hwnd, text, sizeof(text));
  return text;
}

// The caption alone identifies the box. The handle is tested first because GetActiveWindow gives 0
// when no window is active.
bool isAboutBox(HWND hwnd) {
  return hwnd && windowText(hwnd) == "About Quindle";
}

class AboutBox : public QuindleTest {
protected:
  void TearDown() override {
    // The handler holds a pointer to this fixture, so it is removed first, before the module and
    // the host go away.
    win16::setIdleHandler(nullptr);
    // Only a test that called module() has a reference to give back, so the fixture drops exactly
    // the one it took.
    if (module_)
      FreeLibrary(module_);
    QuindleTest::TearDown();
  }

  // The loaded module, as a host reaches its entry points.
  HINSTANCE module() {
    // Loading a module that is already loaded raises its reference count, so the handle is kept
    // and the later calls reuse it; one FreeLibrary then balances it.
    if (!module_)
      module_ = LoadLibrary(modulePath().c_str());
    return module_;
  }
  // Calls the exported entry directly, so a test can pick the version and the run-time flag
  // itself. 0 means the model is refused.
  BOOL initCC(USHORT version, BOOL runtime) {
    auto entry = reinterpret_cast<InitCC>(GetProcAddress(module(), "VBINITCC"));
    return entry(version, runtime);
  }
  bool popupClassExists() {
    WNDCLASS wc{};
    return GetClassInfo(module(), "QuindlePopup", &wc);
  }

  // While an About box waits for the user, this user answers it once with
  // the action; counts the boxes that were answered.
  void answerAboutBoxes(std::function<void(HWND)> action) {
    // The action is copied into the handler, which outlives this call; the fixture is captured for
    // its counters.
    win16::setIdleHandler([this, action] {
      HWND active = GetActiveWindow();
      if (!isAboutBox(active))
        return false;
      ++boxesShown;
      // The focus is read before the action runs, because the action closes the box and the focus
      // moves on.
      focusAtStart = windowText(GetFocus());
      action(active);
      return true;
    });
  }
  int boxesShown = 0;
  std::string focusAtStart; // text of the window with the focus

  // A whole stroke is needed: a button acts on Space when the key is released, not when it goes
  // down.
  static void press(UINT key) {
    win16::keyEvent(key, true);
    win16::keyEvent(key, false);
  }

private:
  HINSTANCE module_ = 0;
};

// -------------------------------------------------------- the popup class

TEST_F(AboutBox, TheFirstDesignTimeStartRegistersThePopupClassAsTabled) {
  start(vbhost::Mode::Design);
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(module(), "QuindlePopup", &wc));
  EXPECT_EQ(wc.style, 0);
  EXPECT_EQ(reinterpret_cast<FARPROC>(wc.lpfnWndProc), GetProcAddress(module(), "POPUPWNDPROC"));
  // The procedure must be reachable by name and by ordinal 5, and both must lead to the same
  // address.
  EXPECT_EQ(reinterpret_cast<FARPROC>(wc.lpfnWndProc),
            GetProcAddress(module(), MAKEINTRESOURCE(5)));
  EXPECT_EQ(wc.cbClsExtra, 0);
  EXPECT_EQ(wc.cbWndExtra, 0);
  EXPECT_EQ(wc.hInstance, module());
  EXPECT_EQ(wc.hIcon, 0);
  EXPECT_EQ(wc.hCursor, 0);
  EXPECT_EQ(wc.hbrBackground, 0);
  EXPECT_EQ(wc.lpszMenuName, nullptr);

  // A second design-time call does not register again: a registration that
  // would fail now goes unnoticed.
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::ClassRegister; });
  EXPECT_NE(initCC(VB_VERSION, FALSE), 0);
  platform::FaultPlan::clear();
}

TEST_F(AboutBox, TheRunTimeNeverRegistersThePopupClass) {
  start(vbhost::Mode::Run);
  EXPECT_FALSE(popupClassExists());
  // Every registration would fail from here on, so a nonzero answer shows that the run-time call
  // does not depend on one.
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::ClassRegister; });
  EXPECT_NE(initCC(VB_VERSION, TRUE), 0);
  platform::FaultPlan::clear();
  EXPECT_FALSE(popupClassExists());
}

TEST_F(AboutBox, AnOldDesignEnvironmentStillRegistersTheClassBeforeBeingRefused) {
  // Starting in run mode leaves the class unregistered, so its presence after the call below can
  // only come from that call.
  start(vbhost::Mode::Run);
  EXPECT_EQ(initCC(0x0200, FALSE), 0);
  EXPECT_TRUE(popupClassExists());
}

TEST_F(AboutBox, AFailedRegistrationRefusesTheModelAndIsTriedAgain) {
  start(vbhost::Mode::Run);
  platform::FaultPlan::failNth(platform::FaultPoint::ClassRegister, 1);
  EXPECT_EQ(initCC(VB_VERSION, FALSE), 0);
  // One failure counted proves that the refusal came from the registration and not from the
  // version, which is the one accepted below.
  EXPECT_EQ(platform::FaultPlan::failures(), 1);
  platform::FaultPlan::clear();
  EXPECT_FALSE(popupClassExists());
  EXPECT_NE(initCC(VB_VERSION, FALSE), 0);
  EXPECT_TRUE(popupClassExists());
}

// --------------------------------------------------------------- the popup

TEST_F(AboutBox, AboutAnswersWithANewHiddenPopupAndOtherPropertiesWithNone) {
  start(vbhost::Mode::Design);
  const long windows = liveCount(platform::Resource::Window);
  EXPECT_EQ(send(VBM_INITPROPPOPUP, 31, 0), 0) << "TextAlign has no popup of the control's";
  EXPECT_EQ(liveCount(platform::Resource::Window), windows);

  // Two requests without a destroy between them must give two windows. The caller owns both, and
  // the loop below destroys them.
  const LRESULT first = send(VBM_INITPROPPOPUP, 27, 0);
  const LRESULT second = send(VBM_INITPROPPOPUP, 27, 0);
  ASSERT_NE(first, 0);
  ASSERT_NE(second, 0);
  EXPECT_NE(first, second);
  // Sign extension would spoil a handle with its top bit set: 0x8001 would arrive as 0xFFFF8001
  // and the shift would give -1.
  EXPECT_EQ(first >> 16, 0) << "a window handle, zero-extended";
  for (LRESULT result : {first, second}) {
    const auto popup = static_cast<HWND>(result);
    char className[32] = {};
    GetClassName(popup, className, sizeof(className));
    EXPECT_STREQ(className, "QuindlePopup");
    EXPECT_FALSE(IsWindowVisible(popup));
    // The whole style is compared, so WS_VISIBLE or a border bit would fail. WS_POPUP is the top
    // bit, hence both casts to an unsigned type.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLong(popup, GWL_STYLE)), static_cast<DWORD>(WS_POPUP));
    EXPECT_EQ(GetParent(popup), 0);
    EXPECT_EQ(windowText(popup), "");
    RECT rc{};
    GetWindowRect(popup, &rc);
    EXPECT_EQ(rc.right - rc.left, 0);
    EXPECT_EQ(rc.bottom - rc.top, 0);
    DestroyWindow(popup);
  }
  EXPECT_EQ(liveCount(platform::Resource::Window), windows);
}

TEST_F(AboutBox, ThePopupRunsTheBoxOnlyAfterBeingShown) {
  start(vbhost::Mode::Design);
  // Installed before the popup exists, so a box that opens too early is counted and closed instead
  // of waiting for input without end.
  answerAboutBoxes([](HWND) { press(VK_ESCAPE); });
  const auto popup = static_cast<HWND>(send(VBM_INITPROPPOPUP, 27, 0));
  ASSERT_NE(popup, 0);

  EXPECT_EQ(SendMessage(popup, WM_SHOWWINDOW, 0, 0), 0);
  env().pumpMessages();
  EXPECT_EQ(boxesShown, 0) << "hiding opens nothing";

  EXPECT_EQ(SendMessage(popup, WM_SHOWWINDOW, 1, 0), 0);
  EXPECT_EQ(boxesShown, 0) << "not while the showing is handled";
  env().pumpMessages();
  EXPECT_EQ(boxesShown, 1);
  // A second pump would run any message left over from the first showing and open another box.
  env().pumpMessages();
  EXPECT_EQ(boxesShown, 1) << "once per showing";
  DestroyWindow(popup);
}

TEST_F(AboutBox, EachAboutRequestRunsTheBoxOnceAndLeavesNothing) {
  start(vbhost::Mode::Design);
  answerAboutBoxes([](HWND) { press(VK_RETURN); });
  const platform::Counts before = platform::liveCounts();
  EXPECT_TRUE(q().openPropertyPopup("(About)"));
  EXPECT_EQ(boxesShown, 1);
  EXPECT_TRUE(q().openPropertyPopup("(About)"));
  EXPECT_EQ(boxesShown, 2);
  EXPECT_EQ(focusAtStart, "OK") << "the first tab stop has the focus";
  // The counts are compared as text, so a mismatch shows what differs. The first count was taken
  // after the start, which leaves the host's own resources out.
  EXPECT_EQ(platform::liveCounts().describe(), before.describe());
}

TEST_F(AboutBox, APopupOrDialogThatCannotBeMadeShowsNothingAndLeavesNothing) {
  start(vbhost::Mode::Design);
  answerAboutBoxes([](HWND) { press(VK_ESCAPE); });
  const platform::Counts before = platform::liveCounts();

  platform::FaultPlan::failNth(platform::FaultPoint::WindowCreate, 1);
  EXPECT_EQ(send(VBM_INITPROPPOPUP, 27, 0), 0) << "no popup: the handle 0";
  platform::FaultPlan::clear();

  // The popup is made, the dialog's own window is not.
  const auto popup = static_cast<HWND>(send(VBM_INITPROPPOPUP, 27, 0));
  ASSERT_NE(popup, 0);
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::WindowCreate; });
  EXPECT_EQ(SendMessage(popup, WM_SHOWWINDOW, 1, 0), 0);
  env().pumpMessages();
  platform::FaultPlan::clear();
  EXPECT_EQ(boxesShown, 0);
  // The failed dialog must not take the popup with it; the popup is destroyed here before the
  // counts are compared.
  EXPECT_TRUE(IsWindow(popup));
  DestroyWindow(popup);
  EXPECT_EQ(platform::liveCounts().describe(), before.describe());
}

// ----------------------------------------------------------------- the box

// The box run with the exported dialog procedure, closed by a user action.
TEST_F(AboutBox, EveryWayOfClosingTheBoxEndsItWithOne) {
  start(vbhost::Mode::Design);
  const auto dialogProc = reinterpret_cast<DLGPROC>(GetProcAddress(module(), "ABOUTDLGPROC"));
  ASSERT_NE(dialogProc, nullptr);
  const struct {
    const char *name;
    std::function<void(HWND)> close;
  } closers[] = {
      {"Escape", [](HWND) { press(VK_ESCAPE); }},
      {"Enter", [](HWND) { press(VK_RETURN); }},
      {"Space on OK", [](HWND) { press(VK_SPACE); }},
      {"OK clicked",
       [](HWND dlg) {
         RECT rc{};
         GetWindowRect(GetDlgItem(dlg, IDOK), &rc);
         // The press and the release land on the same point, the middle of the button, since a
         // click counts only when released over it.
         const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
         win16::mouseButton(x, y, true);
         win16::mouseButton(x, y, false);
       }},
      {"Close from the system menu",
       [](HWND dlg) { PostMessage(dlg, WM_SYSCOMMAND, SC_CLOSE, 0); }},
  };
  for (const auto &closer : closers) {
    SCOPED_TRACE(closer.name);
    // The handler only adds to the count, so it starts at 0 for each way of closing.
    boxesShown = 0;
    answerAboutBoxes(closer.close);
    // The call returns only when the dialog ends, so the idle handler has to close it from inside.
    // The 1 is the result the dialog was ended with.
    EXPECT_EQ(DialogBoxParam(module(), "dlgAboutQuindle", 0, dialogProc, 0), 1);
    EXPECT_EQ(boxesShown, 1);
  }
}

TEST_F(AboutBox, TheDialogProcedureAnswersOnlyItsMessages) {
  start(vbhost::Mode::Design);
  const auto dialogProc = reinterpret_cast<DLGPROC>(GetProcAddress(module(), MAKEINTRESOURCE(6)));
  ASSERT_NE(dialogProc, nullptr);
  // The procedure is called without a window, so only its answers are tested. TRUE lets the dialog
  // manager set the first focus.
  EXPECT_EQ(dialogProc(0, WM_INITDIALOG, 0, 0), TRUE);
  EXPECT_EQ(dialogProc(0, WM_COMMAND, 3, 0), FALSE) << "another identifier";
  EXPECT_EQ(dialogProc(0, WM_PAINT, 0, 0), FALSE);
  // FALSE hands WM_CLOSE to the default dialog handling, which turns it into the Cancel command.
  EXPECT_EQ(dialogProc(0, WM_CLOSE, 0, 0), FALSE);
}

TEST_F(AboutBox, TheBoxShowsIconTextsAndButtonWhereTheTemplatePutsThem) {
  start(vbhost::Mode::Design);
  std::shared_ptr<win16::Pixmap> shot;
  RECT gap{37, 68, 180, 76}; // between the texts and the button
  struct Place {
    const char *what;
    RECT units; // dialog units
    RECT pixels;
  };
  std::vector<Place> places = {
      {"icon", {9, 6, 27, 26}, {}},
      {"QUINDLE.VBX", {37, 6, 180, 14}, {}},
      {"Version 1.00", {37, 15, 180, 23}, {}},
      {"notice 1", {37, 26, 180, 35}, {}},
      {"notice 2", {37, 36, 180, 44}, {}},
      {"notice 3", {37, 49, 180, 57}, {}},
      {"notice 4", {37, 59, 180, 67}, {}},
      {"OK", {72, 77, 122, 91}, {}},
  };
  answerAboutBoxes([&](HWND dlg) {
    // Dialog units depend on the dialog's font, so the conversion needs the live box. With an 8 by
    // 16 base unit the gap becomes 74, 136, 360, 152.
    MapDialogRect(dlg, &gap);
    for (Place &p : places) {
      p.pixels = p.units;
      MapDialogRect(dlg, &p.pixels);
    }
    shot = win16::captureClient(dlg);
    win16::saveClientPng(dlg, outputPath("about_box.png"));
    // Escape comes last, because measuring and capturing need the box still open.
    press(VK_ESCAPE);
  });
  EXPECT_TRUE(q().openPropertyPopup("(About)"));
  ASSERT_TRUE(shot);
  // This corner pixel serves as the bare background for every comparison below.
  const COLORREF face = shot->pixel(1, 1);
  for (const Place &p : places) {
    SCOPED_TRACE(p.what);
    int marked = 0;
    for (int y = p.pixels.top; y < p.pixels.bottom; ++y)
      for (int x = p.pixels.left; x < p.pixels.right; ++x)
        marked += shot->pixel(x, y) != face;
    EXPECT_GT(marked, 10) << "something is drawn there";
  }
  // An empty gap would let the loop below pass without testing a pixel.
  EXPECT_GT(gap.bottom, gap.top);
  for (int y = gap.top; y < gap.bottom; ++y)
    for (int x = gap.left; x < gap.right; ++x)
      ASSERT_EQ(shot->pixel(x, y), face) << x << "," << y;
}

} // namespace
} // namespace quindle_test
