// DialogBoxParam as a program sees it: templates found by name or number,
// sizes in the dialog font's units, -1 for a template that is not there,
// system-modal while open, nothing left behind.
#include "dialog_fixture.h"

namespace {

TEST_F(DialogTest, MissingTemplatesGiveMinusOne) {
  EXPECT_EQ(run(dialogs_, "NOSUCHDIALOG", {}), -1);
  EXPECT_EQ(run(dialogs_, MAKEINTRESOURCE(99), {}), -1);
  EXPECT_EQ(log().dialog, 0);
}

TEST_F(DialogTest, TemplateNamesMatchWithoutRegardToCase) {
  for (const char *name : {"dlgAboutQuindle", "DLGABOUTQUINDLE", "DlgAboutQuindle"}) {
    log() = DialogLog{};
    EXPECT_EQ(run(quindle_, name, {press(VK_ESCAPE)}), 100 + IDCANCEL) << name;
  }
  EXPECT_EQ(run(quindle_, MAKEINTRESOURCE(1), {press(VK_RETURN)}), 100 + IDOK);
}

TEST_F(DialogTest, ClientAreaIsTheTemplateSizeInDialogUnits) {
  RECT client{}, mapped{0, 0, 194, 104}, unit{0, 0, 4, 8};
  run(quindle_, "dlgAboutQuindle",
      {[&](HWND dialog) {
         GetClientRect(dialog, &client);
         MapDialogRect(dialog, &mapped);
         MapDialogRect(dialog, &unit);
       },
       press(VK_ESCAPE)});
  // One horizontal unit is a quarter of the font's average width, a vertical
  // one an eighth of its height: bold "MS Sans Serif" 8 is 7 x 13 at 96 dpi.
  EXPECT_GE(unit.right, 5);
  EXPECT_LE(unit.right, 8);
  EXPECT_GE(unit.bottom, 11);
  EXPECT_LE(unit.bottom, 15);
  EXPECT_EQ(mapped.right, MulDiv(194, unit.right, 4));
  EXPECT_EQ(mapped.bottom, MulDiv(104, unit.bottom, 8));
  EXPECT_EQ(client.right, mapped.right);
  EXPECT_EQ(client.bottom, mapped.bottom);
}

TEST_F(DialogTest, ControlsSitWhereTheTemplatePutsThem) {
  RECT ok{}, okUnits{72, 77, 72 + 50, 77 + 14};
  POINT origin{0, 0};
  run(quindle_, "dlgAboutQuindle",
      {[&](HWND dialog) {
         GetWindowRect(GetDlgItem(dialog, IDOK), &ok);
         ClientToScreen(dialog, &origin);
         MapDialogRect(dialog, &okUnits);
       },
       press(VK_ESCAPE)});
  EXPECT_EQ(ok.left - origin.x, okUnits.left);
  EXPECT_EQ(ok.top - origin.y, okUnits.top);
  EXPECT_EQ(ok.right - ok.left, okUnits.right - okUnits.left);
  EXPECT_EQ(ok.bottom - ok.top, okUnits.bottom - okUnits.top);
}

// The system font's alphabet is 429 pixels wide, so its average is
// (429 / 26 + 1) / 2 = 8 across (not its tmAveCharWidth, 7), and 16 high, as
// the real system answers.
TEST_F(DialogTest, GetDialogBaseUnitsAreThoseOfTheSystemFont) {
  const LONG units = GetDialogBaseUnits();
  EXPECT_EQ(LOWORD(units), 8);
  EXPECT_EQ(HIWORD(units), 16);
}

// While a system-modal dialog is open no other window gets input.
TEST_F(DialogTest, SystemModalDialogKeepsInputFromOtherWindows) {
  static int clicks = 0;
  clicks = 0;
  WNDCLASS wc{};
  wc.lpfnWndProc = [](HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) -> LRESULT {
    if (msg == WM_LBUTTONDOWN)
      ++clicks;
    return DefWindowProc(hwnd, msg, wParam, lParam);
  };
  wc.hInstance = dialogs_;
  wc.lpszClassName = "OtherWindow";
  ASSERT_NE(RegisterClass(&wc), 0);
  HWND other = CreateWindow("OtherWindow", "", WS_POPUP | WS_VISIBLE, 800, 600, 100, 100, 0, 0,
                            dialogs_, nullptr);
  ASSERT_NE(other, 0);
  int clicksWhileOpen = -1;
  run(quindle_, "dlgAboutQuindle",
      {[](HWND) { clickScreen(850, 650); }, [&](HWND) { clicksWhileOpen = clicks; },
       press(VK_ESCAPE)});
  EXPECT_EQ(clicksWhileOpen, 0);
  clickScreen(850, 650);
  win16::pumpMessages();
  EXPECT_EQ(clicks, 1);
  DestroyWindow(other);
  UnregisterClass("OtherWindow", dialogs_);
}

TEST_F(DialogTest, TwoDialogsOneAfterTheOtherEachRunOnce) {
  EXPECT_EQ(run(quindle_, "dlgAboutQuindle", {press(VK_RETURN)}), 100 + IDOK);
  HWND first = log().dialog;
  log() = DialogLog{};
  EXPECT_EQ(run(quindle_, "dlgAboutQuindle", {press(VK_ESCAPE)}), 100 + IDCANCEL);
  EXPECT_FALSE(IsWindow(first));
  EXPECT_FALSE(IsWindow(log().dialog));
}

// A template with the modal frame style gets the thick dialog frame: the
// frame line, a band of the caption colour SM_CXDLGFRAME wide in all, and the
// caption inside the band, set off from it by a white line. Without the style
// a captioned dialog has the one-pixel border.
TEST_F(DialogTest, AModalFrameIsTheThickFrameWithTheCaptionInside) {
  struct Case {
    LPCSTR name;
    int frame;    // the frame's width on the left, right and bottom
    int captionY; // the client's top
  } cases[] = {{"CHOICES", 4, 4 + 19}, {MAKEINTRESOURCE(7), 1, 20}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.frame);
    log() = DialogLog{};
    std::shared_ptr<win16::Pixmap> shot;
    RECT window{}, client{};
    run(dialogs_, c.name,
        {[&](HWND dialog) {
           shot = win16::captureWindow(dialog);
           GetWindowRect(dialog, &window);
           GetClientRect(dialog, &client);
           if (c.frame == 4)
             win16::savePng(*shot,
                            RECT{0, 0, static_cast<int16_t>(shot->width()),
                                 static_cast<int16_t>(shot->height())},
                            std::string(QUINDLE_TEST_OUTPUT) + "/choices_window.png");
         },
         press(VK_ESCAPE)});
    ASSERT_TRUE(shot);
    const int w = window.right - window.left, h = window.bottom - window.top;
    EXPECT_EQ(w - client.right, 2 * c.frame);
    EXPECT_EQ(h - client.bottom, c.captionY + c.frame);
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    const COLORREF band = GetSysColor(COLOR_ACTIVECAPTION);
    for (POINT p : {POINT{0, 0}, POINT{0, 40}, POINT{static_cast<int16_t>(w - 1), 40},
                    POINT{40, static_cast<int16_t>(h - 1)}})
      EXPECT_EQ(shot->pixel(p.x, p.y), black) << p.x << "," << p.y;
    if (c.frame == 1) {
      EXPECT_NE(shot->pixel(1, 40), band) << "no band";
      continue;
    }
    for (int k = 1; k < 4; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(shot->pixel(k, 40), band);
      EXPECT_EQ(shot->pixel(w - 1 - k, 40), band);
      EXPECT_EQ(shot->pixel(40, h - 1 - k), band);
    }
    EXPECT_EQ(shot->pixel(1, 1), band);
    EXPECT_EQ(shot->pixel(2, 2), band);
    EXPECT_EQ(shot->pixel(40, 3), white) << "the line above the caption";
    EXPECT_EQ(shot->pixel(4, 10), white) << "the line left of the caption";
    EXPECT_EQ(shot->pixel(w - 5, 10), white) << "the line right of the caption";
    EXPECT_EQ(shot->pixel(w - 7, 10), band) << "the caption bar";
    EXPECT_EQ(shot->pixel(w - 7, 22), black) << "the line under the caption";
    EXPECT_EQ(shot->pixel(w - 7, 23), GetSysColor(COLOR_WINDOW)) << "the client";
  }
}
} // namespace

namespace {

// Push buttons as this system draws them: a one-pixel outline lit from the
// top left, two pixels for the default button; a pressed button sunk in.
TEST_F(DialogTest, PushButtonsShowWhichIsDefaultAndWhichIsPressed) {
  std::shared_ptr<win16::Pixmap> up, down;
  RECT one{40, 24, 80, 38}, ok{40, 56, 80, 70};
  Step pressTwo = [](HWND dialog) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, 11), &r);
    win16::mouseMove(r.left + 3, r.top + 3);
    win16::mouseButton(r.left + 3, r.top + 3, true);
  };
  RECT two{90, 24, 130, 38};
  run(dialogs_, "CHOICES",
      {[&](HWND dialog) {
         up = win16::captureClient(dialog);
         win16::saveClientPng(dialog, std::string(QUINDLE_TEST_OUTPUT) + "/choices.png");
         for (RECT *r : {&one, &ok, &two})
           MapDialogRect(dialog, r);
       },
       pressTwo, [&](HWND dialog) { down = win16::captureClient(dialog); },
       [](HWND dialog) {
         RECT r;
         GetWindowRect(GetDlgItem(dialog, 11), &r);
         win16::mouseButton(r.left + 3, r.top + 3, false);
       }});
  ASSERT_TRUE(up && down);
  const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  int midOne = (one.left + one.right) / 2, midOk = (ok.left + ok.right) / 2;
  EXPECT_EQ(up->pixel(midOne, one.top), black);
  EXPECT_EQ(up->pixel(midOne, one.top + 1), white) << "lit edge inside a single outline";
  EXPECT_EQ(up->pixel(midOne, one.bottom - 2), shadow);
  EXPECT_EQ(up->pixel(midOk, ok.top + 1), black) << "the default button's second outline";
  EXPECT_EQ(up->pixel(midOk, ok.top + 2), white);
  int midTwo = (two.left + two.right) / 2;
  EXPECT_EQ(up->pixel(midTwo, two.top + 1), white);
  EXPECT_EQ(down->pixel(midTwo, two.top + 1), shadow) << "pressed in";
  EXPECT_EQ(log().commands, std::vector<WPARAM>{11}) << "released over it: clicked";
}

} // namespace
