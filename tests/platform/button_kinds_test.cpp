// Check boxes, radio buttons and group boxes of the BUTTON class, as this system draws them
// and as they answer the mouse and BM_ messages.
#include <string>
#include <vector>

#include "user_fixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

class ButtonKinds : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  }
  HWND make(LONG style, const char *text, int width = 120, int height = 21, int top = 10) {
    return CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, top, width, height,
                        parent_, 3, kInstance, nullptr);
  }
  void clickOn(HWND button) {
    RECT r;
    GetWindowRect(button, &r);
    win16::advanceTime(1000);
    click({static_cast<int16_t>(r.left + 5), static_cast<int16_t>(r.top + 10)});
  }
  std::string checks(const std::vector<HWND> &buttons) {
    std::string out;
    for (HWND b : buttons)
      out += std::to_string(SendMessage(b, BM_GETCHECK, 0, 0));
    return out;
  }
  HWND parent_ = 0;
};

// A 13-pixel square with a black frame at the left, centred on the height,
// white inside; a check is a cross corner to corner; grayed is a gray inside
// with a gray cross.
TEST_F(ButtonKinds, CheckBoxSquareForEachState) {
  HWND box = make(BS_3STATE, "Done");
  const int top = (21 - 13) / 2;
  struct Case {
    int check;
    COLORREF inside, onCross;
  } const cases[] = {
      {0, kWhite, kWhite},
      {1, kWhite, kBlack},
      {2, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNSHADOW)},
  };
  for (const Case &c : cases) {
    SendMessage(box, BM_SETCHECK, static_cast<WPARAM>(c.check), 0);
    EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), c.check);
    win16::pumpMessages();
    auto shot = win16::captureClient(box);
    for (int i = 0; i < 13; ++i) {
      EXPECT_EQ(shot->pixel(i, top), kBlack) << "top edge " << i;
      EXPECT_EQ(shot->pixel(i, top + 12), kBlack) << "bottom edge " << i;
      EXPECT_EQ(shot->pixel(0, top + i), kBlack) << "left edge " << i;
      EXPECT_EQ(shot->pixel(12, top + i), kBlack) << "right edge " << i;
    }
    EXPECT_EQ(shot->pixel(6, top + 6), c.onCross) << "the middle, check " << c.check;
    EXPECT_EQ(shot->pixel(2, top + 2), c.onCross) << "a diagonal, check " << c.check;
    EXPECT_EQ(shot->pixel(10, top + 2), c.onCross) << "the other diagonal, check " << c.check;
    EXPECT_EQ(shot->pixel(6, top + 2), c.inside) << "off the cross, check " << c.check;
    EXPECT_EQ(shot->pixel(13, top + 6), kWhite) << "nothing right of the square";
  }
  // The text starts four pixels after the square.
  auto shot = win16::captureClient(box);
  int firstInk = -1;
  for (int x = 13; x < 60 && firstInk < 0; ++x)
    for (int y = 0; y < 21 && firstInk < 0; ++y)
      if (shot->pixel(x, y) == kBlack)
        firstInk = x;
  EXPECT_GE(firstInk, 13 + 4);
  EXPECT_LE(firstInk, 13 + 6);
}

TEST_F(ButtonKinds, AutomaticCheckBoxesTurnTheirOwnCheckAndNotify) {
  struct Case {
    LONG style;
    int after[3];
  } const cases[] = {
      {BS_AUTOCHECKBOX, {1, 0, 1}},
      {BS_AUTO3STATE, {1, 2, 0}},
      {BS_CHECKBOX, {0, 0, 0}}, // the parent decides
  };
  for (const Case &c : cases) {
    HWND box = make(c.style, "x");
    RECT r;
    GetWindowRect(box, &r);
    for (int n = 0; n < 3; ++n) {
      win16::advanceTime(1000);
      click({static_cast<int16_t>(r.left + 5), static_cast<int16_t>(r.top + 10)});
      EXPECT_EQ(SendMessage(box, BM_GETCHECK, 0, 0), c.after[n]) << c.style << " click " << n;
    }
    int clicked = 0;
    for (const Received &m : received(WM_COMMAND))
      clicked += HIWORD(m.lParam) == BN_CLICKED && LOWORD(m.lParam) == box;
    EXPECT_EQ(clicked, 3);
    DestroyWindow(box);
    log_.clear();
  }
}

// As measured on the real system: a double click is a click then, for a plain
// radio button alone, BN_DOUBLECLICKED; every other kind takes the second
// press as another click.
TEST_F(ButtonKinds, DoubleClickNotifiesOnlyAPlainRadioButton) {
  struct Case {
    LONG style;
    std::vector<int> notes;
    int check;
  } const cases[] = {
      {BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}, 0},
      {BS_CHECKBOX, {BN_CLICKED, BN_CLICKED}, 0},
      {BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}, 0},
      {BS_RADIOBUTTON, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
      {BS_AUTORADIOBUTTON, {BN_CLICKED, BN_CLICKED}, 1},
  };
  for (const Case &c : cases) {
    HWND button = make(c.style, "x");
    RECT r;
    GetWindowRect(button, &r);
    win16::advanceTime(1000);
    const POINT at{static_cast<int16_t>(r.left + 5), static_cast<int16_t>(r.top + 10)};
    click(at);
    click(at);
    std::vector<int> notes;
    for (const Received &m : received(WM_COMMAND))
      if (LOWORD(m.lParam) == button)
        notes.push_back(HIWORD(m.lParam));
    EXPECT_EQ(notes, c.notes) << "style " << c.style;
    EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), c.check) << "style " << c.style;
    DestroyWindow(button);
    log_.clear();
  }
}

// As measured on the real system: an automatic radio button checks itself
// and clears the others of its group (up to the next WS_GROUP), a plain one
// leaves the choice to the parent; BM_SETCHECK clears nothing, and a radio
// button has no third state.
TEST_F(ButtonKinds, RadioButtonsChooseWithinTheirGroup) {
  std::vector<HWND> r = {make(BS_AUTORADIOBUTTON | WS_GROUP, "a", 120, 20, 10),
                         make(BS_AUTORADIOBUTTON, "b", 120, 20, 30),
                         make(BS_AUTORADIOBUTTON, "c", 120, 20, 50),
                         make(BS_AUTORADIOBUTTON | WS_GROUP, "next group", 120, 20, 70)};
  EXPECT_EQ(SendMessage(r[0], WM_GETDLGCODE, 0, 0), 0x2040) << "radio_dlgcode";
  SendMessage(r[3], BM_SETCHECK, 1, 0);
  const struct {
    int click;
    const char *after;
  } steps[] = {{1, "0101"}, {2, "0011"}, {2, "0011"}, {0, "1001"}};
  for (const auto &step : steps) {
    clickOn(r[static_cast<size_t>(step.click)]);
    EXPECT_EQ(checks(r), step.after) << "after a click on " << step.click;
  }
  SendMessage(r[2], BM_SETCHECK, 1, 0);
  EXPECT_EQ(checks(r), "1011") << "radio_setcheck_keeps_others";
  SendMessage(r[1], BM_SETCHECK, 2, 0);
  EXPECT_EQ(SendMessage(r[1], BM_GETCHECK, 0, 0), 1) << "radio_setcheck_2";
  for (HWND b : r)
    SendMessage(b, BM_SETCHECK, 0, 0);
  SetFocus(r[1]);
  SendMessage(r[1], WM_KEYDOWN, VK_SPACE, 0);
  SendMessage(r[1], WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(checks(r), "0100") << "radio_auto_space";

  HWND plain = make(BS_RADIOBUTTON, "plain", 120, 20, 100);
  log_.clear();
  clickOn(plain);
  EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), 0) << "radio_plain_click";
  ASSERT_EQ(received(WM_COMMAND).size(), 1u);
  EXPECT_EQ(HIWORD(received(WM_COMMAND)[0].lParam), BN_CLICKED);
  EXPECT_EQ(SendMessage(plain, WM_GETDLGCODE, 0, 0), 0x2040) << "radio_plain_dlgcode";
}

// Moving within a group wraps round and passes over hidden and disabled
// controls; a control alone in its group answers itself.
TEST_F(ButtonKinds, GroupItemsWrapAndSkipWhatCannotTakeTheFocus) {
  HWND a = make(BS_RADIOBUTTON | WS_GROUP, "a", 120, 20, 10);
  HWND b = make(BS_RADIOBUTTON, "b", 120, 20, 30);
  HWND c = make(BS_RADIOBUTTON, "c", 120, 20, 50);
  HWND alone = make(BS_RADIOBUTTON | WS_GROUP, "alone", 120, 20, 70);
  EXPECT_EQ(GetNextDlgGroupItem(parent_, a, FALSE), b);
  EXPECT_EQ(GetNextDlgGroupItem(parent_, c, FALSE), a) << "wraps forward";
  EXPECT_EQ(GetNextDlgGroupItem(parent_, a, TRUE), c) << "wraps back";
  EXPECT_EQ(GetNextDlgGroupItem(parent_, alone, FALSE), alone);
  EnableWindow(b, FALSE);
  ShowWindow(c, SW_HIDE);
  EXPECT_EQ(GetNextDlgGroupItem(parent_, a, FALSE), a) << "nothing else can take it";
  EXPECT_EQ(GetNextDlgGroupItem(parent_, a, FALSE), a);
  EXPECT_EQ(GetNextDlgGroupItem(0, a, FALSE), 0) << "not a parent";
  EXPECT_EQ(GetNextDlgGroupItem(parent_, 0, FALSE), 0) << "no control";
}

// The round box of the era: a 13-pixel circle at the left, centred on the
// height, white inside, with a black dot when chosen.
TEST_F(ButtonKinds, RadioButtonCircleAndDot) {
  HWND radio = make(BS_RADIOBUTTON, "Red");
  const int top = (21 - 13) / 2;
  for (int check : {0, 1}) {
    SendMessage(radio, BM_SETCHECK, static_cast<WPARAM>(check), 0);
    win16::pumpMessages();
    auto shot = win16::captureClient(radio);
    EXPECT_EQ(shot->pixel(6, top), kBlack) << "top of the circle";
    EXPECT_EQ(shot->pixel(0, top + 6), kBlack) << "left";
    EXPECT_EQ(shot->pixel(12, top + 6), kBlack) << "right";
    EXPECT_EQ(shot->pixel(6, top + 12), kBlack) << "bottom";
    EXPECT_EQ(shot->pixel(0, top), kWhite) << "a corner outside the circle";
    EXPECT_EQ(shot->pixel(3, top + 3), kWhite) << "inside, off the dot";
    EXPECT_EQ(shot->pixel(6, top + 6), check ? kBlack : kWhite) << "the dot, check " << check;
    EXPECT_EQ(shot->pixel(4, top + 4), kWhite) << "the dot is round, check " << check;
  }
}

// A black frame whose top runs through the middle of the caption, broken
// where the caption stands eight pixels in.
// Measured: BM_SETCHECK 1 then 2, read back with BM_GETCHECK after each. Push
// buttons and group boxes hold no check and ignore it; a two-state box takes
// 2 as 1.
TEST_F(ButtonKinds, OnlyCheckBoxesTakeACheck) {
  struct Case {
    LONG style;
    LRESULT afterOne, afterTwo;
  } const cases[] = {{BS_PUSHBUTTON, 0, 0}, {BS_DEFPUSHBUTTON, 0, 0}, {BS_GROUPBOX, 0, 0},
                     {BS_CHECKBOX, 1, 1},   {BS_AUTOCHECKBOX, 1, 1},  {BS_3STATE, 1, 2}};
  for (const Case &c : cases) {
    HWND button = make(c.style, "Go");
    SendMessage(button, BM_SETCHECK, 1, 0);
    EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), c.afterOne) << c.style;
    SendMessage(button, BM_SETCHECK, 2, 0);
    EXPECT_EQ(SendMessage(button, BM_GETCHECK, 0, 0), c.afterTwo) << c.style;
    EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 3, c.afterTwo) << c.style;
    DestroyWindow(button);
  }
}

// As measured on the real system: a check box asks only to be a button, a push
// button also to be a plain one; Space clicks on its own key's release, and
// the focus leaving while it is down lifts the button without a click.
TEST_F(ButtonKinds, SpaceClicksOnlyWhenPressedAndReleasedOnTheButton) {
  const struct {
    LONG style;
    LRESULT code;
  } codes[] = {{BS_CHECKBOX, 0x2000}, {BS_AUTOCHECKBOX, 0x2000}, {BS_PUSHBUTTON, 0x2020}};
  for (const auto &c : codes) {
    HWND button = make(c.style, "Go");
    EXPECT_EQ(SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
    DestroyWindow(button);
  }
  HWND button = make(BS_PUSHBUTTON, "Go");
  HWND other = make(BS_PUSHBUTTON, "Other", 120, 21, 40);
  auto clicks = [&] {
    int n = 0;
    for (const Received &m : received(WM_COMMAND))
      n += HIWORD(m.lParam) == BN_CLICKED && LOWORD(m.lParam) == button;
    return n;
  };
  SetFocus(button);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(clicks(), 0) << "a release without its press";
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 4, 4) << "down while Space is";
  SetFocus(other);
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & 4, 0) << "lifted as the focus leaves";
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(clicks(), 0) << "released after the focus left";
  SetFocus(button);
  SendMessage(button, WM_KEYDOWN, VK_SPACE, 0);
  SendMessage(button, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(clicks(), 1);
  DestroyWindow(other);
  DestroyWindow(button);
}

TEST_F(ButtonKinds, GroupBoxFrameBreaksForItsCaption) {
  HWND group = make(BS_GROUPBOX, "Group", 150, 80);
  win16::pumpMessages();
  HDC hdc = GetDC(group);
  HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
  const DWORD extent = GetTextExtent(hdc, "Group", 5);
  SelectObject(hdc, old);
  ReleaseDC(group, hdc);
  const int lineY = HIWORD(extent) / 2, textWidth = LOWORD(extent);
  auto shot = win16::captureClient(group);
  EXPECT_EQ(shot->pixel(2, lineY), kBlack) << "the top line before the caption";
  EXPECT_EQ(shot->pixel(8 + textWidth + 4, lineY), kBlack) << "and after it";
  EXPECT_EQ(shot->pixel(0, 60), kBlack) << "left side";
  EXPECT_EQ(shot->pixel(149, 60), kBlack) << "right side";
  EXPECT_EQ(shot->pixel(70, 79), kBlack) << "bottom";
  EXPECT_EQ(shot->pixel(0, lineY - 1), kWhite) << "nothing above the line";
  int onLine = 0;
  for (int x = 8; x < 8 + textWidth; ++x)
    onLine += shot->pixel(x, lineY) == kBlack;
  EXPECT_LT(onLine, textWidth) << "the caption breaks the line";
  EXPECT_EQ(SendMessage(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC) << "takes no keys";
}

} // namespace
