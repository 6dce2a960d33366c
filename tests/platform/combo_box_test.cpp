// The COMBOBOX class as measured on the real system in its three styles:
// its height from the font, what CB_SETCURSEL, F4, Alt+Down, typing and
// Down do to the choice, the text and the drop-down state, and what the
// parent hears; then the button and the dropped list as a user meets them.
#include <cstring>
#include <string>

#include "host_font.h"
#include "user_fixture.h"

namespace {

class ComboBoxClass : public UserTest {
protected:
  void SetUp() override {
    UserTest::SetUp();
    parent_ = topLevel(WS_POPUP | WS_VISIBLE, {0, 0, 400, 420});
    font_ = createHostFont();
  }
  void TearDown() override {
    if (parent_)
      DestroyWindow(parent_);
    DeleteObject(font_);
    UserTest::TearDown();
  }
  HWND make(LONG style, int height = 100) {
    HWND cb = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 10, 250, 120,
                           height, parent_, 40, kInstance, nullptr);
    SendMessage(cb, WM_SETFONT, font_, 0);
    for (const char *item : {"one", "two", "three"})
      SendMessage(cb, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    return cb;
  }
  int heard(int code) {
    int n = 0;
    for (const Received &r : received(WM_COMMAND))
      n += static_cast<int16_t>(HIWORD(r.lParam)) == code ? 1 : 0;
    return n;
  }
  static std::string text(HWND cb) {
    char buffer[64] = {};
    GetWindowText(cb, buffer, sizeof buffer);
    return buffer;
  }
  static void key(HWND h, UINT vk) {
    SendMessage(h, WM_KEYDOWN, vk, 1);
    SendMessage(h, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001L));
  }
  HWND parent_ = 0;
  HFONT font_ = 0;
};

TEST_F(ComboBoxClass, EachStyleAnswersAsMeasured) {
  const struct {
    const char *name;
    LONG style;
    int height;
    bool edit, drops;
    int typedSel;
    const char *typed, *typedAgain;
    int typedAgainSel, downSel;
    const char *down;
  } styles[] = {
      {"dropdown", CBS_DROPDOWN, 21, true, true, -1, "t", "tt", -1, 0, "one"},
      {"simple", CBS_SIMPLE, 100, true, false, -1, "t", "tt", -1, 0, "one"},
      {"dropdownlist", CBS_DROPDOWNLIST, 21, false, true, 2, "three", "two", 1, 2, "three"},
  };
  for (const auto &s : styles) {
    SCOPED_TRACE(s.name);
    HWND cb = make(s.style);
    RECT r;
    GetWindowRect(cb, &r);
    EXPECT_EQ(r.bottom - r.top, s.height) << "cb_height";
    EXPECT_EQ(SendMessage(cb, CB_GETITEMHEIGHT, 0xFFFF, 0), 17) << "itemheight_field";
    EXPECT_EQ(SendMessage(cb, CB_GETITEMHEIGHT, 0, 0), 13) << "itemheight_list";
    EXPECT_EQ(GetWindow(cb, GW_CHILD) != 0, s.edit) << "edit";
    log_.clear();
    SendMessage(cb, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(text(cb), "two") << "setcursel_1";
    EXPECT_EQ(heard(CBN_SELCHANGE), 0);
    SetFocus(cb);
    key(GetFocus(), VK_F4);
    EXPECT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), s.drops ? 1 : 0) << "f4";
    EXPECT_EQ(heard(CBN_DROPDOWN), s.drops ? 1 : 0);
    SendMessage(cb, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 0) << "showdropdown_false";
    EXPECT_EQ(heard(CBN_CLOSEUP), s.drops ? 1 : 0);
    SendMessage(GetFocus(), WM_SYSKEYDOWN, VK_DOWN, static_cast<LPARAM>(0x20000001L));
    EXPECT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), s.drops ? 1 : 0) << "alt_down";
    SendMessage(cb, CB_SHOWDROPDOWN, FALSE, 0);
    SetFocus(cb);
    SendMessage(GetFocus(), WM_CHAR, 't', 1);
    EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), s.typedSel) << "char_t";
    EXPECT_EQ(text(cb), s.typed);
    EXPECT_EQ(heard(CBN_SELCHANGE), s.edit ? 0 : 1);
    EXPECT_EQ(heard(CBN_EDITCHANGE), s.edit ? 1 : 0);
    SendMessage(GetFocus(), WM_CHAR, 't', 1);
    EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), s.typedAgainSel) << "char_t_again";
    EXPECT_EQ(text(cb), s.typedAgain);
    key(GetFocus(), VK_DOWN);
    EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), s.downSel) << "down";
    EXPECT_EQ(text(cb), s.down);
    EXPECT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 0);
    EXPECT_EQ(SendMessage(cb, CB_FINDSTRINGEXACT, 0xFFFF, reinterpret_cast<LPARAM>("TWO")), 1)
        << "findstringexact_two";
    DestroyWindow(cb);
  }
}

// The button is raised with a black arrow; a press on it drops the list over
// the parent below the combo box, and a click on an item chooses it, closes
// the list and tells the parent.
TEST_F(ComboBoxClass, TheButtonDropsTheListAndAClickChooses) {
  HWND cb = make(CBS_DROPDOWNLIST);
  win16::pumpMessages();
  auto shot = win16::captureClient(cb);
  const int buttonLeft = 120 - GetSystemMetrics(SM_CXVSCROLL);
  EXPECT_EQ(shot->pixel(buttonLeft, 10), RGB(0, 0, 0)) << "the button's frame";
  EXPECT_EQ(shot->pixel(buttonLeft + 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised";
  EXPECT_EQ(shot->pixel(buttonLeft + 8, 7), GetSysColor(COLOR_BTNTEXT)) << "the arrow";
  EXPECT_EQ(shot->pixel(buttonLeft + 8, 12), GetSysColor(COLOR_BTNTEXT)) << "the bar under it";
  log_.clear();
  POINT button{static_cast<int16_t>(buttonLeft + 8), 10};
  ClientToScreen(cb, &button);
  click(button);
  ASSERT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 1);
  EXPECT_EQ(GetFocus(), cb);
  RECT list;
  SendMessage(cb, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
  RECT field;
  GetWindowRect(cb, &field);
  EXPECT_EQ(list.top, field.bottom);
  EXPECT_EQ(list.left, field.left);
  POINT third{static_cast<int16_t>(list.left + 20),
              static_cast<int16_t>(list.top + 1 + 13 * 2 + 6)};
  EXPECT_EQ(WindowFromPoint(third) != parent_, true) << "the list lies over the parent";
  click(third);
  EXPECT_EQ(SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), 0);
  EXPECT_EQ(SendMessage(cb, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(text(cb), "three");
  EXPECT_EQ(heard(CBN_DROPDOWN), 1);
  EXPECT_EQ(heard(CBN_SELCHANGE), 1);
  EXPECT_EQ(heard(CBN_CLOSEUP), 1);
  DestroyWindow(cb);
}

// The edit's notices and selection reach the parent as the combo box's; a
// drop-down list has no edit to limit or select in.
TEST_F(ComboBoxClass, TheEditIsTheComboBoxs) {
  HWND cb = make(CBS_DROPDOWN);
  SetFocus(cb);
  EXPECT_EQ(heard(CBN_SETFOCUS), 1);
  EXPECT_EQ(SendMessage(cb, CB_LIMITTEXT, 3, 0), TRUE);
  for (char c : std::string("abcdef"))
    SendMessage(GetFocus(), WM_CHAR, static_cast<WPARAM>(c), 1);
  EXPECT_EQ(text(cb), "abc");
  SendMessage(cb, CB_SETEDITSEL, 0, MAKELPARAM(1, 2));
  EXPECT_EQ(SendMessage(cb, CB_GETEDITSEL, 0, 0), MAKELONG(1, 2));
  SendMessage(cb, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(SendMessage(cb, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(text(cb), "");
  SetFocus(parent_);
  EXPECT_EQ(heard(CBN_KILLFOCUS), 1);
  HWND list = make(CBS_DROPDOWNLIST);
  EXPECT_EQ(SendMessage(list, CB_LIMITTEXT, 3, 0), CB_ERR);
  EXPECT_EQ(SendMessage(list, CB_GETEDITSEL, 0, 0), CB_ERR);
  EXPECT_EQ(SendMessage(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("none")), CB_ERR);
  EXPECT_EQ(SendMessage(list, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("two")), TRUE);
  EXPECT_EQ(SendMessage(list, CB_GETCURSEL, 0, 0), 1);
  DestroyWindow(cb);
  DestroyWindow(list);
}

} // namespace
