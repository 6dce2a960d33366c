// The single-line EDIT class driven as a user and a program drive it: keys
// and characters through the desktop's input, EM_ messages, notifications to
// the parent, and the pixels of its text, selection and caret.
#include <string>

#include "user_fixture.h"

namespace {

class Edit : public UserTest {
protected:
  // Builds a visible parent with one edit child of identifier 7 and focuses it. Messages are
  // pumped before the log is cleared, so that what creation and focus caused does not count in the
  // tests.
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 300, 100});
    edit_ = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 120, 20,
                         parent_, 7, kInstance, nullptr);
    ASSERT_NE(edit_, 0);
    SetFocus(edit_);
    win16::pumpMessages();
    log_.clear();
  }

  // Plays a script in which the punctuation marks below stand for keys and other characters are
  // typed. "abc{<<}" types three letters, then extends the selection left twice, giving 1 to 3.
  // shift_ is a member, so a script without its '}' would leave Shift on for the next call.
  void keys(const std::string &script) {
    for (char c : script) {
      switch (c) {
      case '<': stroke(VK_LEFT); break;
      case '>': stroke(VK_RIGHT); break;
      case '^': stroke(VK_HOME); break;
      case '$': stroke(VK_END); break;
      case '~': stroke(VK_BACK); break;
      case '#': stroke(VK_DELETE); break;
      case '{': shift_ = true; break; // Shift held until '}'
      case '}': shift_ = false; break;
      default: type(c);
      }
    }
  }
  // Shift goes down and up around each stroke, and messages are pumped after each event so that
  // the control handles the key while the shift state still applies to it.
  void stroke(UINT key) {
    if (shift_)
      win16::keyEvent(VK_SHIFT, true);
    win16::pumpMessages();
    win16::keyEvent(key, true);
    win16::pumpMessages();
    win16::keyEvent(key, false);
    win16::pumpMessages();
    if (shift_)
      win16::keyEvent(VK_SHIFT, false);
    win16::pumpMessages();
  }
  void type(char c) {
    // The cast keeps characters above 127 from turning negative on the way to a wider type.
    win16::characterEvent(static_cast<unsigned char>(c));
    win16::pumpMessages();
  }
  std::string text() const {
    // One more than the length makes room for the terminator; the resize below then trims to the
    // count GetWindowText returns, which leaves it out.
    std::string s(static_cast<size_t>(SendMessage(edit_, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
    s.resize(static_cast<size_t>(GetWindowText(edit_, s.data(), static_cast<int>(s.size()))));
    return s;
  }
  std::pair<int, int> selection() const {
    // EM_GETSEL packs the start into the low word and the end into the high word.
    const auto sel = static_cast<DWORD>(SendMessage(edit_, EM_GETSEL, 0, 0));
    return {LOWORD(sel), HIWORD(sel)};
  }
  // Counts the WM_COMMAND messages the parent got from this control with the given code. In the
  // 16-bit layout wParam is the control identifier, and lParam holds the window in its low word
  // and the code in its high word.
  int notifications(UINT code) const {
    int n = 0;
    for (const Received &r : received(WM_COMMAND))
      if (r.wParam == 7 && HIWORD(r.lParam) == code && LOWORD(r.lParam) == edit_)
        ++n;
    return n;
  }
  // The width of s in the edit's font (the system font).
  int extent(const std::string &s) const {
    HDC hdc = GetDC(edit_);
    HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
    // The low word of the result is the width, the high word the height.
    const DWORD e = GetTextExtent(hdc, s.c_str(), static_cast<int>(s.size()));
    SelectObject(hdc, old);
    ReleaseDC(edit_, hdc);
    return LOWORD(e);
  }

  HWND parent_ = 0, edit_ = 0;
  bool shift_ = false;
};

// Each script starts from an empty text. In "ab<<<>x" the third Left has nowhere to go, Right
// moves to 1, and x lands there: "axb" with the caret at 2. Backspace at the start and Delete at
// the end change nothing, but Backspace with a selection removes the selection.
TEST_F(Edit, KeysEditTheTextAtTheCaretAndShiftSelects) {
  struct Case {
    const char *script;
    const char *text;
    int selStart, selEnd;
  } const cases[] = {
      {"abc", "abc", 3, 3},     {"abc<<", "abc", 1, 1},    {"abc^", "abc", 0, 0},
      {"abc^$", "abc", 3, 3},   {"abc^{>>}", "abc", 0, 2}, {"abc^{>>}X", "Xc", 1, 1},
      {"abc{<<}", "abc", 1, 3}, {"abc{^}~", "", 0, 0},     {"abc~", "ab", 2, 2},
      {"abc^~", "abc", 0, 0},   {"abc^#", "bc", 0, 0},     {"abc#", "abc", 3, 3},
      {"abc<#", "ab", 2, 2},    {"ab<<<>x", "axb", 2, 2},
  };
  for (const Case &c : cases) {
    SetWindowText(edit_, "");
    keys(c.script);
    EXPECT_EQ(text(), c.text) << c.script;
    EXPECT_EQ(selection(), std::make_pair(c.selStart, c.selEnd)) << c.script;
  }
}

// Measured on "abcdefgh": without Shift, Left and Right step one character
// from the caret (the selection's end that moved last), not from the
// selection's edge, and the selection goes.
TEST_F(Edit, ArrowsOverASelectionStepFromTheCaret) {
  struct Case {
    int anchor, caret;
    const char *script;
    int after;
  } const cases[] = {{2, 5, "<", 4}, {5, 2, "<", 1}, {2, 5, ">", 6},
                     {5, 2, ">", 3}, {2, 5, "^", 0}, {2, 5, "$", 8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.anchor << " to " << c.caret << " then " << c.script);
    SetWindowText(edit_, "abcdefgh");
    SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(c.anchor, c.caret));
    keys(c.script);
    EXPECT_EQ(selection(), std::make_pair(c.after, c.after));
  }
  // Shift keeps the anchor: from 5 back to 2, then one more to 1.
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(5, 2));
  keys("{<}");
  EXPECT_EQ(selection(), std::make_pair(1, 5));
}

// As measured: a double click on a character takes its word, the run of
// characters other than spaces with the spaces after it; on a space, the
// word before it; past the end, the last word; never past a line break.
TEST_F(Edit, ADoubleClickTakesTheWordUnderTheMouse) {
  struct Case {
    const char *row, *text;
    int at, selStart, selEnd;
    bool multiLine = false;
  } const cases[] = {
      {"edit_dblclk_word", "abc def  ghi", 5, 4, 9},
      {"edit_dblclk_first", "abc def  ghi", 1, 0, 4},
      {"edit_dblclk_space", "abc def  ghi", 8, 4, 9},
      {"edit_dblclk_last", "abc def  ghi", 11, 9, 12},
      {"edit_dblclk_punct", "one,two;three", 5, 0, 13},
      {"edit_dblclk_end", "abc def", 7, 4, 7},
      {"edit_dblclk_multi", "abc def\r\nghi jkl", 10, 9, 13, true},
  };
  for (const Case &c : cases) {
    HWND e = CreateWindow("EDIT", c.text,
                          WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL |
                              (c.multiLine ? ES_MULTILINE : 0),
                          10, 10, 200, 60, parent_, 8, kInstance, nullptr);
    // The middle of the character in the system font, a few pixels in.
    const std::string text = c.text;
    const size_t lineStart = text.rfind('\n', static_cast<size_t>(c.at));
    const size_t from = lineStart == std::string::npos ? 0 : lineStart + 1;
    HDC dc = GetDC(e);
    const DWORD before = GetTextExtent(dc, c.text + from, c.at - static_cast<int>(from));
    const DWORD one = GetTextExtent(dc, c.text + c.at, 1);
    ReleaseDC(e, dc);
    RECT r;
    GetWindowRect(e, &r);
    const int line = from ? 1 : 0;
    const int x = r.left + 1 + 2 + LOWORD(before) + LOWORD(one) / 2;
    const int y = r.top + 1 + 3 + line * HIWORD(one) + HIWORD(one) / 2;
    win16::advanceTime(1000);
    for (int click = 0; click < 2; ++click) {
      win16::mouseButton(x, y, true);
      win16::mouseButton(x, y, false);
    }
    win16::pumpMessages();
    const DWORD sel = static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0));
    EXPECT_EQ(LOWORD(sel), c.selStart) << c.row;
    EXPECT_EQ(HIWORD(sel), c.selEnd) << c.row;
    DestroyWindow(e);
  }
}

TEST_F(Edit, EachChangeNotifiesTheParentAndTheLimitStopsTyping) {
  keys("ab~");
  // Two letters typed and one erased make three changes; SetWindowText below adds the fourth.
  EXPECT_EQ(notifications(EN_CHANGE), 3);
  SetWindowText(edit_, "xyz");
  EXPECT_EQ(notifications(EN_CHANGE), 4);
  // With "xyz" in place a limit of 4 leaves room for the 1, while the 2 is refused and reported
  // once with EN_MAXTEXT.
  SendMessage(edit_, EM_LIMITTEXT, 4, 0);
  keys("$12");
  EXPECT_EQ(text(), "xyz1");
  EXPECT_EQ(notifications(EN_MAXTEXT), 1);
  // A selection typed over makes room.
  keys("{<<}9");
  // Shift and Left twice selected "z1", and the 9 took its place, so a full control still accepts
  // it.
  EXPECT_EQ(text(), "xy9");
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(0, 0));
  // Three characters are there and the limit is 4, so just the A of the replacement goes in and a
  // second EN_MAXTEXT follows.
  SendMessage(edit_, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("ABCDEF"));
  EXPECT_EQ(text(), "Axy9") << "EM_REPLACESEL keeps the limit too";
  EXPECT_EQ(notifications(EN_MAXTEXT), 2);
}

TEST_F(Edit, SelectionMessagesClampAndMinusOneMeansNone) {
  SetWindowText(edit_, "hello");
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(1, 3));
  EXPECT_EQ(SendMessage(edit_, EM_GETSEL, 0, 0), MAKELONG(1, 3));
  // 0xFFFF is -1 as a 16-bit word; the end is in the high half of lParam.
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  EXPECT_EQ(selection(), std::make_pair(0, 5)) << "0 to -1 selects everything";
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(2, 900));
  EXPECT_EQ(selection(), std::make_pair(2, 5));
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(0xFFFF, 0));
  EXPECT_EQ(selection(), std::make_pair(5, 5)) << "-1 removes the selection";
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(1, 4));
  // Replaces characters 1 up to 4, the "ell" of "hello", leaving the h and the o around "ipp".
  SendMessage(edit_, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("ipp"));
  EXPECT_EQ(text(), "hippo");
  EXPECT_EQ(SendMessage(edit_, EM_LINELENGTH, 0, 0), 5);
  EXPECT_TRUE(SendMessage(edit_, EM_GETMODIFY, 0, 0));
}

// Whatever it holds can be read back whole through WM_GETTEXT, whose size
// travels in 16 bits: a longer text is refused and the old one stays.
TEST_F(Edit, HoldsWhatAWordSizedBufferCanReadBack) {
  const std::string most(65534, 'm');
  EXPECT_TRUE(SendMessage(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(most.c_str())));
  EXPECT_EQ(text(), most);
  const std::string tooLong(65535, 'x');
  EXPECT_FALSE(SendMessage(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(tooLong.c_str())));
  EXPECT_EQ(notifications(EN_ERRSPACE), 1);
  EXPECT_EQ(text(), most);
  // A short buffer takes what fits before its terminating zero, and nothing past it.
  SetWindowText(edit_, "abcdef");
  char buffer[8] = "zzzzzzz";
  EXPECT_EQ(GetWindowText(edit_, buffer, 4), 3);
  EXPECT_EQ(std::string(buffer, 5), std::string("abc\0z", 5));
  SetWindowText(edit_, most.c_str());
  // A limit of 0 is as much as it holds.
  SendMessage(edit_, EM_LIMITTEXT, 0, 0);
  keys("$z");
  EXPECT_EQ(text().size(), 65534u);
}

TEST_F(Edit, DrawsTextACaretAndASelectionOnlyWhileFocused) {
  SetWindowText(edit_, "Hi");
  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(2, 2));
  win16::pumpMessages();
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  auto shot = win16::captureClient(edit_);
  // The text starts one pixel in, so the caret after "Hi" stands at 1 plus the width of the text.
  const int caretX = 1 + extent("Hi");
  EXPECT_EQ(shot->pixel(caretX, 1), black) << "the caret: one pixel wide, inverted";
  EXPECT_EQ(shot->pixel(caretX, 10), black);
  EXPECT_EQ(shot->pixel(caretX + 1, 10), white);
  EXPECT_EQ(shot->pixel(0, 10), white) << "the text starts a pixel in";

  SendMessage(edit_, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  win16::pumpMessages();
  shot = win16::captureClient(edit_);
  const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
  // Letter pixels inside the selection are not in the highlight colour, so the check asks for more
  // than half the width instead of all of it.
  int highlighted = 0;
  for (int x = 1; x < caretX; ++x)
    highlighted += shot->pixel(x, 2) == highlight;
  EXPECT_GT(highlighted, extent("Hi") / 2) << "the selection in the highlight colour";
  EXPECT_NE(shot->pixel(caretX, 10), black) << "no caret with a selection";

  SetFocus(parent_);
  win16::pumpMessages();
  shot = win16::captureClient(edit_);
  for (int x = 0; x < shot->width(); ++x)
    ASSERT_NE(shot->pixel(x, 2), highlight) << "a selection hidden without the focus, x " << x;
}

TEST_F(Edit, ScrollsToKeepTheCaretInViewAndAClickPlacesIt) {
  const std::string longText(60, 'w');
  SetWindowText(edit_, longText.c_str());
  keys("$");
  win16::pumpMessages();
  auto shot = win16::captureClient(edit_);
  int caretColumns = 0;
  for (int x = 0; x < shot->width(); ++x)
    caretColumns += shot->pixel(x, 2) == RGB(0, 0, 0) && shot->pixel(x, 1) == RGB(0, 0, 0);
  EXPECT_GT(caretColumns, 0) << "the caret at the end is in view";
  keys("^");
  EXPECT_EQ(selection(), std::make_pair(0, 0));

  SetWindowText(edit_, "abcdef");
  // The boundary nearest the click: just past one, or just short of the next.
  const struct { int x, at; } clicks[] = {{1 + extent("abc") + 1, 3}, {1 + extent("abcd") - 1, 4}};
  for (const auto &c : clicks) {
    POINT p{static_cast<int16_t>(c.x), 5};
    ClientToScreen(edit_, &p);
    win16::advanceTime(1000);
    click(p);
    EXPECT_EQ(selection(), std::make_pair(c.at, c.at)) << "a click at " << c.x;
  }
}

} // namespace
