// The list box as the real system's answers were measured: a bordered list
// of 30 items 16 pixels high, 200 x 162 with its scroll bar, driven by
// messages as its parent and the user drive it; what it asks its parent to
// draw, in which order and state, and where the keys and clicks leave it.
#include "listbox_fixture.h"

namespace {

// A draw request with the top of its rectangle.
struct Drawn {
  // Signed, because drawn() narrows the id to 16 bits: a request for item 0xFFFF would show as -1.
  int item;
  UINT action, state;
  int top;
  // Compares all four fields, so an EXPECT_EQ on two vectors checks order, action, state and
  // position together.
  bool operator==(const Drawn &) const = default;
};
// GoogleTest finds this by argument lookup when a comparison fails. The state is printed in hex,
// so a focus request for selected item 2 reads "(2 a4 s11 t32)"; std::dec then restores the stream
// for the numbers after it.
void PrintTo(const Drawn &d, std::ostream *os) {
  *os << "(" << d.item << " a" << d.action << " s" << std::hex << d.state << std::dec << " t"
      << d.top << ")";
}

// Starts each test with the same 30 items, of which exactly ten fill the 160-pixel client. The
// helpers clear the records before they act, so drawn() afterwards shows the requests of that one
// step.
class ListBoxMeasured : public ListBoxTest {
protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    // createList adds a pixel of border on each side, which makes the window 200 x 162.
    ASSERT_NE(createList(198, 160), 0);
    // Must come before the insertions, since the parent is asked for each height while its item is
    // inserted.
    nextHeight_ = 16;
    // Position 0xFFFF appends, and position 1 equals the count at that moment, so both ways put
    // the item at the end.
    send(LB_INSERTSTRING, 0xFFFF, text("first"));
    send(LB_INSERTSTRING, 1, text("second"));
    for (int i = 2; i < 30; ++i) {
      std::string name = "item " + std::to_string(i);
      send(LB_INSERTSTRING, 0xFFFF, text(name.c_str()));
    }
    win16::pumpMessages();
  }

  std::vector<Drawn> drawn() const {
    std::vector<Drawn> out;
    for (const DrawRecord &d : draws_)
      out.push_back({static_cast<int16_t>(d.itemId), d.action, d.state, d.rc.top});
    return out;
  }
  void repaint() {
    clearRecords();
    // InvalidateRect just marks the area; UpdateWindow paints it at once, so the records are
    // complete when this returns.
    InvalidateRect(list_, nullptr, TRUE);
    UpdateWindow(list_);
  }
  void focus(HWND hwnd) {
    clearRecords();
    SetFocus(hwnd);
    win16::pumpMessages();
  }
  // A click as the messages of one, at client coordinates.
  void clickAt(int x, int y, bool twice = false) {
    const LPARAM at = MAKELPARAM(x, y);
    send(WM_LBUTTONDOWN, MK_LBUTTON, at);
    send(WM_LBUTTONUP, 0, at);
    // Windows sends a double click as down, up, double-click, up: the third message takes the
    // place of a second WM_LBUTTONDOWN. Sending them directly makes the result independent of
    // click timing.
    if (twice) {
      send(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      send(WM_LBUTTONUP, 0, at);
    }
  }
  size_t notified(UINT code) const {
    size_t n = 0;
    for (const CommandRecord &c : commands_)
      n += c.code == code;
    return n;
  }
  // Every item of the first page drawn entire, item `selected` selected.
  static std::vector<Drawn> firstPage(int selected) {
    // Tops run from 0 to 144 in steps of 16. The list must stand at top item 0 for this page to
    // match.
    std::vector<Drawn> page;
    for (int i = 0; i < 10; ++i)
      page.push_back(
          {i, ODA_DRAWENTIRE, static_cast<UINT>(i == selected ? ODS_SELECTED : 0), 16 * i});
    return page;
  }
};

constexpr UINT kSel = ODS_SELECTED, kFocus = ODS_FOCUS;

TEST_F(ListBoxMeasured, TheClientLeavesRoomForBorderAndScrollBar) {
  RECT rc{};
  GetClientRect(list_, &rc);
  // The scroll bar takes 17 of the 198 pixels inside the border.
  EXPECT_EQ(rc.right, 181);
  EXPECT_EQ(rc.bottom, 160);
}

TEST_F(ListBoxMeasured, TheFocusFrameHasRequestsOfItsOwn) {
  // Puts the focus elsewhere first, so that the first step really paints an unfocused list.
  SetFocus(parent_);
  win16::pumpMessages();
  send(LB_SETCURSEL, 2);
  std::vector<Drawn> focusedPage = firstPage(2);
  // In a focused paint the frame comes after the whole page, as an extra request at 2 * 16 = 32.
  focusedPage.push_back({2, ODA_FOCUS, kSel | kFocus, 32});
  // The order of the steps matters: each starts from the focus the one before it left.
  struct Step {
    const char *what;
    std::function<void()> act;
    std::vector<Drawn> requests;
  } steps[] = {
      {"unfocused paint", [&] { repaint(); }, firstPage(2)},
      {"focus", [&] { focus(list_); }, {{2, ODA_FOCUS, kSel | kFocus, 32}}},
      {"focused paint", [&] { repaint(); }, focusedPage},
      {"focus lost", [&] { focus(parent_); }, {{2, ODA_FOCUS, kSel, 32}}},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(drawn(), s.requests);
  }
}

TEST_F(ListBoxMeasured, ClicksSelectAndNotifyEvenOnTheSelectedItem) {
  send(LB_SETCURSEL, 2);
  focus(list_);
  clearRecords();
  clickAt(20, 16 * 4 + 5);
  EXPECT_EQ(notified(LBN_SELCHANGE), 1u);
  EXPECT_EQ(send(LB_GETCURSEL), 4);
  // The old item is finished before the new one begins: item 2 loses its frame while still
  // selected, then its selection; item 4 is then selected and framed last. Owner drawing that
  // inverts pixels depends on this order.
  EXPECT_EQ(drawn(), (std::vector<Drawn>{{2, ODA_FOCUS, kSel, 32},
                                         {2, ODA_SELECT, 0, 32},
                                         {4, ODA_SELECT, kSel, 64},
                                         {4, ODA_FOCUS, kSel | kFocus, 64}}));

  clearRecords();
  clickAt(20, 16 * 4 + 5);
  EXPECT_EQ(notified(LBN_SELCHANGE), 1u) << "the same item again";

  clearRecords();
  // y is 101, inside item 6, which covers 96 to 111. The first press changes the selection and the
  // double-click message adds only LBN_DBLCLK.
  clickAt(20, 16 * 6 + 5, true);
  EXPECT_EQ(notified(LBN_SELCHANGE), 1u);
  EXPECT_EQ(notified(LBN_DBLCLK), 1u);
  EXPECT_EQ(send(LB_GETCURSEL), 6);
}

TEST_F(ListBoxMeasured, KeysMoveTheCaretAndTheSelection) {
  send(LB_SETCURSEL, 6);
  focus(list_);
  // Each step goes on from the last. A page down moves by nine, one less than the ten visible: 6 +
  // 9 = 15 with item 6 at the top. A space matches no item's first letter, and 'i' goes on to the
  // following item, 16.
  struct Step {
    const char *what;
    UINT msg;
    WPARAM key;
    LRESULT selected;
    LRESULT top; // -1: not looked at
    size_t selChanges;
  } steps[] = {
      {"page down from item 6", WM_KEYDOWN, VK_NEXT, 15, 6, 1},
      {"space key", WM_KEYDOWN, VK_SPACE, 15, 6, 0},
      {"space", WM_CHAR, ' ', 15, 6, 0},
      {"the next item starting with i", WM_CHAR, 'i', 16, -1, 1},
  };
  for (const Step &s : steps) {
    SCOPED_TRACE(s.what);
    clearRecords();
    send(s.msg, s.key);
    EXPECT_EQ(send(LB_GETCURSEL), s.selected);
    if (s.top >= 0) {
      EXPECT_EQ(send(LB_GETTOPINDEX), s.top);
    }
    EXPECT_EQ(notified(LBN_SELCHANGE), s.selChanges);
  }
}

TEST_F(ListBoxMeasured, TheScrollBarPagesByAWholePage) {
  // The scroll bar moves by all ten visible items, unlike the page key, which keeps one of them in
  // view.
  send(WM_VSCROLL, SB_PAGEDOWN, list_);
  EXPECT_EQ(send(LB_GETTOPINDEX), 10);
  send(WM_VSCROLL, SB_PAGEUP, list_);
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
}

TEST_F(ListBoxMeasured, AFocusedRepaintAndDownDrawTheFrameApart) {
  focus(list_);
  // The selection is set after the focus, so the caret and its frame are on item 3 when the
  // repaint starts.
  send(LB_SETCURSEL, 3);
  win16::pumpMessages();
  repaint();
  std::vector<Drawn> page = firstPage(3);
  page.push_back({3, ODA_FOCUS, kSel | kFocus, 48});
  EXPECT_EQ(drawn(), page);

  clearRecords();
  send(WM_KEYDOWN, VK_DOWN);
  win16::pumpMessages();
  EXPECT_EQ(send(LB_GETCURSEL), 4);
  // A key gives the same four requests in the same order as a click on another item.
  EXPECT_EQ(drawn(), (std::vector<Drawn>{{3, ODA_FOCUS, kSel, 48},
                                         {3, ODA_SELECT, 0, 48},
                                         {4, ODA_SELECT, kSel, 64},
                                         {4, ODA_FOCUS, kSel | kFocus, 64}}));
}

// An empty list answers the height of a line of its font: the system font's
// 16 pixels.
TEST_F(ListBoxMeasured, AnEmptyListAnswersTheDefaultItemHeight) {
  // Index 0 is accepted here although there is no item, for owner-drawn and plain lists alike.
  for (DWORD style :
       {kControlListStyle, DWORD{WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY}}) {
    SCOPED_TRACE(style);
    HWND empty =
        CreateWindow("LISTBOX", "", style, 220, 10, 150, 100, parent_, 3, kInstance, nullptr);
    ASSERT_NE(empty, 0);
    EXPECT_EQ(SendMessage(empty, LB_GETITEMHEIGHT, 0, 0), 16);
    DestroyWindow(empty);
  }
}

} // namespace
