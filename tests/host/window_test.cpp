// The instance's window: every message the control leaves to default
// processing reaches the list box, the form reflects its children's requests,
// and the host's font and colours reach the control.
#include "desktop.h"
#include "host_test.h"

using vbhost::Mode;

namespace {

// Puts a TESTCTL control on a form and checks its window from outside: a test sends messages or
// sets properties, then reads the outcome back through Windows calls, the properties or the call
// trace. The tests call start() before they touch the control. Those that count calls turn the
// trace on only after start(), so that creation adds nothing to the counts. Loops over resolutions
// or modes rebuild the fixture by hand between passes.
class WindowTest : public TestCtlFixture {};

TEST_F(WindowTest, MessagesLeftToDefaultProcessingReachTheListBoxUnchanged) {
  start();
  platform::Trace::enable(true);
  const struct {
    UINT msg;
    WPARAM wp;
    LPARAM lp;
  } messages[] = {
      {LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("first")},
      {LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("second")},
      {LB_SETCURSEL, 1, 0},
      {LB_GETCURSEL, 0, 0},
      {LB_GETCOUNT, 0, 0},
  };
  std::vector<LRESULT> results;
  for (const auto &m : messages)
    results.push_back(SendMessage(hwnd(), m.msg, m.wp, m.lp));
  // The two additions return their indices 0 and 1, selecting returns the index 1, reading the
  // selection gives 1 again, and the count is 2.
  EXPECT_EQ(results, (std::vector<LRESULT>{0, 1, 1, 1, 2}));
  for (const auto &m : messages) {
    const auto calls = controlCalls(static_cast<USHORT>(m.msg));
    ASSERT_FALSE(calls.empty()) << m.msg;
    bool defaulted = false;
    // The whole argument lists are compared, so a call passed on with a different wParam or lParam
    // would not count.
    for (const auto &e : platform::Trace::entries())
      if (e.name == "VBDefControlProc" && e.args == calls[0].args)
        defaulted = true;
    EXPECT_TRUE(defaulted) << "message " << m.msg << " reached default processing unchanged";
  }
  // LB_GETTEXT takes no buffer length, so the buffer must already have room for the string and its
  // terminating null, seven bytes here.
  char buffer[16] = {};
  SendMessage(hwnd(), LB_GETTEXT, 1, reinterpret_cast<LPARAM>(buffer));
  EXPECT_STREQ(buffer, "second");
}

TEST_F(WindowTest, AControlsHandleFindsNothingOnceTheControlIsGone) {
  start();
  // Both handles are copied now because the calls after unloadForm() need the old values.
  const HCTL hctl = ctl().hctl();
  const HWND window = hwnd();
  ASSERT_NE(VBDerefControl(hctl), nullptr);
  ASSERT_EQ(VBGetControlHwnd(hctl), window);
  EXPECT_EQ(VBDefControlProc(hctl, window, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one")), 0);
  unloadForm();
  EXPECT_EQ(VBDerefControl(hctl), nullptr);
  EXPECT_EQ(VBGetControlHwnd(hctl), 0);
  // The list held one string, so a list box that still answered would give 1; the 0 shows that the
  // message reached nothing.
  EXPECT_EQ(VBDefControlProc(hctl, window, LB_GETCOUNT, 0, 0), 0);
}

TEST_F(WindowTest, TheFormReflectsItsChildrensRequestsToTheControl) {
  start();
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.CtlID = GetWindowWord(hwnd(), GWW_ID);
  dis.hwndItem = hwnd();
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_LISTBOX;
  mis.CtlID = dis.CtlID;
  HDC hdc = GetDC(hwnd());
  const struct {
    UINT msg;
    USHORT reflected;
    WPARAM wp;
    // For WM_COMMAND and WM_CTLCOLOR the low word of lParam names the child window, and the high
    // word holds the notification or the kind of control.
    LPARAM lp;
  } cases[] = {
      {WM_DRAWITEM, VBN_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis)},
      {WM_MEASUREITEM, VBN_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis)},
      {WM_COMMAND, VBN_COMMAND, dis.CtlID, MAKELPARAM(hwnd(), LBN_SELCHANGE)},
      {WM_CTLCOLOR, VBN_CTLCOLOR, hdc, MAKELPARAM(hwnd(), CTLCOLOR_LISTBOX)},
  };
  platform::Trace::enable(true);
  for (const auto &c : cases) {
    SendMessage(form().hwnd(), c.msg, c.wp, c.lp);
    const auto calls = controlCalls(c.reflected);
    ASSERT_EQ(calls.size(), 1u) << c.msg;
    // The traced arguments follow the control procedure's order: hCtl, hWnd, usMessage, wParam,
    // lParam. Indices 3 and 4 are therefore the two message parameters.
    EXPECT_EQ(calls[0].args[3], c.wp) << c.msg;
    EXPECT_EQ(calls[0].args[4], c.lp) << c.msg;
  }
  ReleaseDC(hwnd(), hdc);
}

TEST_F(WindowTest, ArrowKeysAreAskedForByTheModel) {
  start();
  EXPECT_TRUE(SendMessage(hwnd(), WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS);
}

TEST_F(WindowTest, TheControlGetsTheHostsDefaultFontAfterCreation) {
  // Both heights fit 8.25 points: 8.25 * 96 / 72 = 11, and 8.25 * 120 / 72 = 13.75, which rounds
  // to 14. The minus sign makes lfHeight the character height without internal leading.
  for (auto [dpi, height] : {std::pair{96, -11}, std::pair{120, -14}}) {
    start(Mode::Run, dpi);
    const auto font = static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0));
    LOGFONT lf{};
    ASSERT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf)) << dpi;
    EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
    EXPECT_EQ(lf.lfHeight, height) << dpi;
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    // The next pass needs a fresh fixture. The SetUp() of the last pass is matched by the
    // TearDown() that the test framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(WindowTest, EachFontPropertyMakesANewFontAndTheOldOneIsDeleted) {
  start();
  // The baseline is taken with the control's first font already made. Three fonts made and three
  // deleted must leave it unchanged, while undeleted ones would raise it.
  const long objects = platform::liveCounts()[platform::Resource::GdiObject];
  platform::Trace::enable(true);
  const struct {
    const char *property;
    vbhost::Value value;
  } edits[] = {
      {"FontName", std::string("Courier New")}, {"FontSize", 12.0}, {"FontBold", int64_t{0}}};
  for (const auto &e : edits)
    ASSERT_EQ(set(e.property, e.value), 0) << e.property;
  EXPECT_EQ(controlCalls(WM_SETFONT).size(), 3u);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::GdiObject], objects);
  // The final font shows all three edits together, so a change to one font property must keep the
  // others.
  LOGFONT lf{};
  GetObject(static_cast<HFONT>(SendMessage(hwnd(), WM_GETFONT, 0, 0)), sizeof lf, &lf);
  EXPECT_STREQ(lf.lfFaceName, "Courier New");
  // 12 points at 96 dpi are 12 * 96 / 72 = 16 pixels.
  EXPECT_EQ(lf.lfHeight, -16);
  EXPECT_EQ(lf.lfWeight, FW_NORMAL);
  // lfFaceName has 32 bytes including the terminating null, so 40 characters cannot fit.
  EXPECT_EQ(set("FontName", std::string(40, 'x')), 380) << "a face name longer than its field";
  EXPECT_EQ(set("FontSize", 0.0), 380);
}

TEST_F(WindowTest, PositionsInTwipsMoveTheWindow) {
  // An inch has 1440 twips, so a pixel is 1440 / 96 = 15 twips or 1440 / 120 = 12.
  for (auto [dpi, twips] : {std::pair{96, 15}, std::pair{120, 12}}) {
    start(Mode::Run, dpi);
    ASSERT_EQ(set("Left", int64_t{twips * 10}), 0);
    ASSERT_EQ(set("Top", int64_t{twips * 20}), 0);
    ASSERT_EQ(set("Width", int64_t{twips * 100}), 0);
    ASSERT_EQ(set("Height", int64_t{twips * 50}), 0);
    RECT form{}, rc{};
    // GetWindowRect answers in screen coordinates but Left and Top count from the form's client
    // area, so its origin is subtracted below.
    POINT origin{0, 0};
    ClientToScreen(this->form().hwnd(), &origin);
    GetWindowRect(hwnd(), &rc);
    EXPECT_EQ(rc.left - origin.x, 10) << dpi;
    EXPECT_EQ(rc.top - origin.y, 20) << dpi;
    EXPECT_EQ(rc.right - rc.left, 100) << dpi;
    EXPECT_EQ(rc.bottom - rc.top, 50) << dpi;
    // The local RECT named form hides the fixture's form(), hence the this-> here. A width of 4800
    // twips gives 320 pixels at 96 dpi and 400 at 120.
    GetClientRect(this->form().hwnd(), &form);
    EXPECT_EQ(form.right, 4800 / twips) << dpi;
    EXPECT_EQ(number("Width"), twips * 100);
    EXPECT_EQ(set("Width", int64_t{-1}), 380);
    // The monostate stands for the omitted Top, between a Left of 0 and a Width of 30 pixels.
    ASSERT_TRUE(ctl().call("Move", {int64_t{0}, std::monostate{}, int64_t{twips * 30}}));
    GetWindowRect(hwnd(), &rc);
    EXPECT_EQ(rc.left - origin.x, 0);
    EXPECT_EQ(rc.top - origin.y, 20) << "an omitted argument keeps its value";
    EXPECT_EQ(rc.right - rc.left, 30);
    TearDown();
    SetUp();
  }
}

TEST_F(WindowTest, VisibleHidesTheWindowOnlyAtRunTime) {
  for (auto [mode, shown] : {std::pair{Mode::Run, false}, std::pair{Mode::Design, true}}) {
    start(mode);
    ASSERT_EQ(set("Visible", int64_t{0}), 0);
    EXPECT_EQ(number("Visible"), 0);
    // The window's own style bit is read because IsWindowVisible would also depend on the parent.
    // At design time the property reads 0 while the window stays shown.
    EXPECT_EQ((GetWindowLong(hwnd(), GWL_STYLE) & WS_VISIBLE) != 0, shown);
    TearDown();
    SetUp();
  }
}

TEST_F(WindowTest, BorderStyleAndAlignChangeTheWindow) {
  start(Mode::Design);
  ASSERT_TRUE(ctl().sheetSet("BorderStyle", std::string("0 - None")));
  EXPECT_EQ(GetWindowLong(hwnd(), GWL_STYLE) & WS_BORDER, 0);
  ASSERT_TRUE(ctl().sheetSet("BorderStyle", int64_t{1}));
  EXPECT_EQ(GetWindowLong(hwnd(), GWL_STYLE) & WS_BORDER, WS_BORDER);
  EXPECT_EQ(ctl().sheetSet("BorderStyle", int64_t{2}).number, 380);
  const struct {
    int64_t align;
    int64_t left, top, width;
  } cases[] = {{1, 0, 0, 4800}, {2, 0, 3600 - 2400, 4800}};
  for (const auto &c : cases) {
    ASSERT_EQ(set("Align", c.align), 0);
    EXPECT_EQ(number("Left"), c.left) << c.align;
    EXPECT_EQ(number("Top"), c.top) << c.align;
    EXPECT_EQ(number("Width"), c.width) << c.align;
  }
  // Align is still 2 from the last case, so the new height moves the control to 3000 - 2400 = 600.
  form().setClientSize(6000, 3000);
  EXPECT_EQ(number("Width"), 6000) << "an aligned control follows the form";
  EXPECT_EQ(number("Top"), 3000 - 2400);
}

TEST_F(WindowTest, ReadOnlyStandardPropertiesAnswerWhatTheHostKnows) {
  start();
  EXPECT_EQ(number("hWnd"), hwnd());
  vbhost::Value parent;
  ASSERT_TRUE(ctl().get("Parent", parent));
  EXPECT_EQ(std::get<std::string>(parent), "Form1");
  EXPECT_EQ(set("Parent", std::string("x")), 383);
  EXPECT_EQ(readError("Index"), 343) << "not part of a control array";
}

TEST_F(WindowTest, ControlNamesMustBeBasicNames) {
  start(Mode::Design);
  const struct {
    std::string name;
    // Forty characters is the longest name accepted. A digit may not come first, and a space or an
    // empty name is refused.
    int error;
  } cases[] = {{"Good_Name1", 0},         {"1Bad", 380},
               {"has space", 380},        {"", 380},
               {std::string(40, 'a'), 0}, {std::string(41, 'a'), 380}};
  for (const auto &c : cases) {
    EXPECT_EQ(set("CtlName", c.name), c.error) << c.name;
    if (c.error == 0) {
      EXPECT_EQ(ctl().name(), c.name);
    }
  }
  platform::Trace::enable(true);
  ASSERT_EQ(set("Name", std::string("Renamed")), 0);
  const auto sets = controlCalls(VBM_SETPROPERTY);
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].args[3], 0) << "the control hears of index 0";
  // The lookup ignores case, and so does the check for duplicates below, where "second" collides
  // with "Second".
  EXPECT_NE(form().control("renamed"), nullptr);
  ASSERT_NE(form().addControl("TestCtl", "Second", 0, 0, 100, 100), nullptr);
  EXPECT_EQ(set("CtlName", std::string("second")), 380) << "a name another control has";
}

TEST_F(WindowTest, TheFormAnswersColourRequestsFromBackColor) {
  start();
  ASSERT_EQ(set("BackColor", int64_t{RGB(255, 0, 0)}), 0);
  ASSERT_EQ(set("ForeColor", int64_t{RGB(0, 0, 255)}), 0);
  HDC hdc = GetDC(hwnd());
  const auto brush = static_cast<HBRUSH>(
      SendMessage(form().hwnd(), WM_CTLCOLOR, hdc, MAKELPARAM(hwnd(), CTLCOLOR_LISTBOX)));
  EXPECT_NE(brush, 0);
  // The form sets the text and background colours in the caller's device context, and returns a
  // brush of the same background colour for the rest of the area.
  EXPECT_EQ(GetBkColor(hdc), RGB(255, 0, 0));
  EXPECT_EQ(GetTextColor(hdc), RGB(0, 0, 255));
  ReleaseDC(hwnd(), hdc);
  LOGBRUSH lb{};
  ASSERT_EQ(GetObject(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(255, 0, 0));
}

TEST_F(WindowTest, AScreenshotOfAFormWithAControl) {
  start();
  ASSERT_EQ(set("BackColor", int64_t{RGB(255, 255, 192)}), 0);
  for (const char *s : {"Apples", "Pears", "Plums"})
    SendMessage(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
  form().show();
  // Painting happens as messages are handled, so they are pumped before the pixels are captured.
  env().pumpMessages();
  const std::string path = testOutputPath("host_form_with_control.png");
  ASSERT_TRUE(win16::saveClientPng(form().hwnd(), path));
  auto pixels = win16::captureClient(form().hwnd());
  ASSERT_TRUE(pixels);
  EXPECT_EQ(pixels->pixel(2, 2), RGB(255, 255, 255)) << "the form's background";
  // This point lies far below the three short rows of text, so only the background colour can show
  // there.
  EXPECT_EQ(pixels->pixel(8 + 50, 8 + 150), RGB(255, 255, 192)) << "the list box's background";
}

} // namespace
