// The multi-line EDIT class as measured on the real system: its lines,
// wrapped in the room its scroll bar leaves or not wrapped when it scrolls
// sideways, Enter and Ctrl+Enter, the line messages, the alignments by the
// pixels of the text, and Up, Down and Backspace over a line break.
#include <cstring>
#include <string>

#include "host_font.h"
#include "user_fixture.h"

namespace {

class EditLines : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 200});
    font_ = createHostFont();
  }
  void TearDown() override {
    if (edit_)
      DestroyWindow(edit_);
    DeleteObject(font_);
    UserTest::TearDown();
  }
  // 120 x 60 with its border, in the host's bold 8-point face, as the probe has it.
  void make(LONG style) {
    if (edit_)
      DestroyWindow(edit_);
    edit_ = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | style, 10,
                         10, 120, 60, parent_, 7, kInstance, nullptr);
    SendMessage(edit_, WM_SETFONT, font_, 0);
  }
  std::string starts() {
    std::string out;
    const LRESULT n = SendMessage(edit_, EM_GETLINECOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i)
      out += std::to_string(SendMessage(edit_, EM_LINEINDEX, static_cast<WPARAM>(i), 0)) + " ";
    return "lines=" + std::to_string(n) + " starts=" + out;
  }
  std::string text() {
    char buffer[128] = {};
    GetWindowText(edit_, buffer, sizeof buffer);
    return buffer;
  }
  void key(UINT vk) {
    win16::keyEvent(vk, true);
    win16::keyEvent(vk, false);
    win16::pumpMessages();
  }
  HWND parent_ = 0;
  HFONT font_ = 0;
  HWND edit_ = 0;
};

TEST_F(EditLines, LinesWrapAndBreakAsMeasured) {
  make(ES_AUTOVSCROLL | WS_VSCROLL);
  EXPECT_EQ(SendMessage(edit_, WM_GETDLGCODE, 0, 0), 0x8d) << "edit_multi_dlgcode";
  SetWindowText(edit_, "The quick brown fox jumps over the lazy dog again and again");
  EXPECT_EQ(starts(), "lines=4 starts=0 16 31 44 ") << "edit_multi_wrap";
  SetWindowText(edit_, "one\r\ntwo\r\n\r\nfour");
  EXPECT_EQ(starts(), "lines=4 starts=0 5 10 12 ") << "edit_multi_breaks";
  EXPECT_EQ(SendMessage(edit_, EM_LINELENGTH, 5, 0), 3) << "edit_multi_linelength_1";
  EXPECT_EQ(SendMessage(edit_, EM_LINEFROMCHAR, 11, 0), 2);
  EXPECT_EQ(SendMessage(edit_, EM_LINEINDEX, 9, 0), -1) << "no such line";
  // Enter and Ctrl+Enter (a line feed) both break the line.
  SetWindowText(edit_, "ab");
  SetFocus(edit_);
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(2, 2));
  for (char c : {'\r', 'c', '\n', 'd'})
    SendMessage(edit_, WM_CHAR, static_cast<WPARAM>(c), 1);
  EXPECT_EQ(text(), "ab\r\nc\r\nd") << "edit_multi_enter_ctrl_enter";
  make(WS_HSCROLL | ES_AUTOHSCROLL);
  SetWindowText(edit_, "The quick brown fox jumps over the lazy dog again and again");
  EXPECT_EQ(starts(), "lines=1 starts=0 ") << "edit_multi_hscroll_nowrap";
}

// An unwrapped line shifts sideways to keep the caret in view, and the
// horizontal bar shifts it back without moving the caret; the bar's strip
// comes out of the client.
TEST_F(EditLines, AnUnwrappedLineShiftsForTheCaretAndTheBar) {
  make(WS_HSCROLL | ES_AUTOHSCROLL);
  RECT client;
  GetClientRect(edit_, &client);
  EXPECT_EQ(client.bottom, 60 - 2 - GetSystemMetrics(SM_CYHSCROLL));
  const char *const line = "abc and a long line running well past the edge W";
  SetWindowText(edit_, line);
  SetFocus(edit_);
  auto inkLeft = [&] {
    win16::pumpMessages();
    auto shot = win16::captureClient(edit_);
    for (int x = 0; x < client.right; ++x)
      for (int y = 0; y < 20; ++y)
        if (shot->pixel(x, y) == RGB(0, 0, 0))
          return x;
    return -1;
  };
  EXPECT_EQ(inkLeft(), 2) << "the caret at the line's start";
  key(VK_END);
  const DWORD end = static_cast<DWORD>(SendMessage(edit_, EM_GETSEL, 0, 0));
  EXPECT_EQ(HIWORD(end), std::strlen(line));
  EXPECT_EQ(GetScrollPos(edit_, SB_HORZ), 100) << "shifted as far as the line goes";
  EXPECT_LT(inkLeft(), 3) << "the start scrolled out at the left";
  win16::pumpMessages();
  auto shot = win16::captureClient(edit_);
  int rightInk = -1;
  for (int x = 0; x < client.right; ++x)
    for (int y = 0; y < 20; ++y)
      if (shot->pixel(x, y) == RGB(0, 0, 0))
        rightInk = x;
  EXPECT_GE(rightInk, client.right - 14) << "the W at the end in view";
  for (int i = 0; i < 10; ++i)
    SendMessage(edit_, WM_HSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(GetScrollPos(edit_, SB_HORZ), 0);
  EXPECT_EQ(inkLeft(), 3) << "back to the start, the caret out of view";
  EXPECT_EQ(static_cast<DWORD>(SendMessage(edit_, EM_GETSEL, 0, 0)), end) << "the caret stays";
  SendMessage(edit_, WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(100, 0));
  EXPECT_EQ(GetScrollPos(edit_, SB_HORZ), 100);
  key(VK_HOME);
  EXPECT_EQ(GetScrollPos(edit_, SB_HORZ), 0) << "Home brings the start back";
  EXPECT_EQ(inkLeft(), 2);
}

// Where the text's black pixels fall in each alignment (left, centred, right).
TEST_F(EditLines, AlignmentPlacesTheLines) {
  const struct {
    LONG style;
    int left, right;
  } cases[] = {{ES_LEFT, 3, 22}, {ES_CENTER, 50, 69}, {ES_RIGHT, 98, 117}};
  for (const auto &c : cases) {
    make(c.style);
    SetWindowText(edit_, "abc");
    win16::pumpMessages();
    auto shot = win16::captureClient(edit_);
    int left = -1, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < 58; ++y)
      for (int x = 0; x < 118; ++x)
        if (shot->pixel(x, y) == RGB(0, 0, 0)) {
          left = left < 0 || x < left ? x : left;
          right = x > right ? x : right;
          top = top < 0 ? y : top;
          bottom = y;
        }
    EXPECT_EQ(left, c.left) << "edit_multi_align " << c.style;
    EXPECT_EQ(right, c.right) << "edit_multi_align " << c.style;
    EXPECT_EQ(top, 4);
    EXPECT_EQ(bottom, 12);
  }
}

// A line break is one character to the keys: the arrows step over it,
// Backspace and Delete take it whole; Up and Down keep to the column.
TEST_F(EditLines, TheKeysTakeALineBreakWhole) {
  make(ES_AUTOVSCROLL);
  SetWindowText(edit_, "abcd\r\nef\r\nghij");
  SetFocus(edit_);
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(6, 6)); // the start of "ef"
  key(VK_LEFT);
  EXPECT_EQ(LOWORD(SendMessage(edit_, EM_GETSEL, 0, 0)), 4) << "over the break";
  key(VK_RIGHT);
  EXPECT_EQ(LOWORD(SendMessage(edit_, EM_GETSEL, 0, 0)), 6);
  key(VK_BACK);
  EXPECT_EQ(text(), "abcdef\r\nghij");
  key(VK_END);
  key(VK_DELETE);
  EXPECT_EQ(text(), "abcdefghij");
  SetWindowText(edit_, "abcd\r\nef\r\nghij");
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(2, 2));
  key(VK_DOWN);
  EXPECT_EQ(LOWORD(SendMessage(edit_, EM_GETSEL, 0, 0)), 8) << "the end of the shorter line";
  key(VK_DOWN);
  EXPECT_EQ(SendMessage(edit_, EM_LINEFROMCHAR, 0xFFFF, 0), 2);
  key(VK_HOME);
  EXPECT_EQ(LOWORD(SendMessage(edit_, EM_GETSEL, 0, 0)), 10);
}

} // namespace
