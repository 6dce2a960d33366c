// Check boxes and group boxes of the BUTTON class, as this system draws them
// and as they answer the mouse and BM_ messages.
#include <string>

#include "user_fixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

class ButtonKinds : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
  }
  HWND make(LONG style, const char *text, int width = 120, int height = 21) {
    return CreateWindow("BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, 10, width, height,
                        parent_, 3, kInstance, nullptr);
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

// A black frame whose top runs through the middle of the caption, broken
// where the caption stands eight pixels in.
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
