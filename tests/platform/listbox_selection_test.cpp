// The plain list box as measured on the real system: sorted lists, and lists
// that select many items (LBS_MULTIPLESEL, LBS_EXTENDEDSEL), driven by the
// messages of clicks and keys as their parent and the user send them.
#include <cstring>

#include "listbox_fixture.h"

namespace {

constexpr DWORD kPlainStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOTIFY;

class ListBoxSelection : public HostFontListTest {
protected:
  // A list in the bold 8-point face the host gives its controls: 13-pixel items.
  void makeList(DWORD styles, int items) {
    ASSERT_NE(createList(148, 98, kPlainStyle | styles), 0);
    send(WM_SETFONT, font_, 0);
    for (int i = 0; i < items; ++i)
      send(LB_ADDSTRING, 0, text(kWords[i]));
  }
  void clickItem(int item, WPARAM keys = 0) {
    const LPARAM at = MAKELPARAM(5, 13 * item + 5);
    send(WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    send(WM_LBUTTONUP, keys, at);
  }
  void key(WPARAM vk) {
    send(WM_KEYDOWN, vk, 1);
    send(WM_KEYUP, vk, 1);
  }
  // As the probe prints it: count, LB_GETCURSEL, caret, the GETSEL of each
  // item, the selection changes told.
  std::string selection() {
    std::string sel;
    for (LRESULT i = 0; i < send(LB_GETCOUNT); ++i)
      sel += std::to_string(send(LB_GETSEL, static_cast<WPARAM>(i)));
    int changes = 0;
    for (UINT code : commandCodes())
      changes += code == LBN_SELCHANGE;
    return "count=" + std::to_string(send(LB_GETSELCOUNT)) +
           " cursel=" + std::to_string(send(LB_GETCURSEL)) +
           " caret=" + std::to_string(send(LB_GETCARETINDEX)) + " sel=" + sel +
           " selchange=" + std::to_string(changes);
  }
};

TEST_F(ListBoxSelection, SortedListsOrderAsTheSystemCompares) {
  makeList(LBS_SORT, 0);
  EXPECT_EQ(send(LB_GETITEMHEIGHT, 0), 13) << "lb_itemheight_host_font";
  std::string adds, order;
  for (const char *w : kWords)
    adds += " " + std::to_string(send(LB_ADDSTRING, 0, text(w)));
  EXPECT_EQ(adds, " 0 0 2 0 0 1 2 7 3 4 5 5") << "lb_sorted_adds";
  for (LRESULT i = 0; i < send(LB_GETCOUNT); ++i) {
    char t[64];
    send(LB_GETTEXT, static_cast<WPARAM>(i), text(t));
    order += std::string(" [") + t + "]";
  }
  EXPECT_EQ(order,
            " [_under] [10] [9] [a b] [ab] [ac] [a-c] [apple] [Apple] [banana] [cherry] [Zed]")
      << "lb_sorted";
  EXPECT_EQ(send(LB_INSERTSTRING, 0, text("zzz")), 0) << "lb_sorted_insert_at_0: no sorting";
  EXPECT_EQ(send(LB_FINDSTRING, 0xFFFF, text("ap")), 8) << "lb_findstring_ap";
  EXPECT_EQ(send(LB_FINDSTRINGEXACT, 0xFFFF, text("APPLE")), 8) << "lb_findstringexact_apple";
  EXPECT_EQ(send(LB_FINDSTRINGEXACT, 8, text("APPLE")), 9) << "the next one after";
  EXPECT_EQ(send(LB_FINDSTRINGEXACT, 0xFFFF, text("APPL")), LB_ERR) << "a prefix is not exact";
  // A list of one selection: LB_SETSEL selects, LB_GETSELCOUNT has no answer.
  EXPECT_EQ(send(LB_SETSEL, 1, 2), 0) << "lb_setsel_single";
  EXPECT_EQ(send(LB_GETSELCOUNT), LB_ERR) << "lb_getselcount_single";
  send(LB_SETCURSEL, 2);
  EXPECT_EQ(send(LB_GETSEL, 2), 1);
  EXPECT_EQ(send(LB_GETSEL, 3), 0) << "lb_getsel_single";
  EXPECT_EQ(send(LB_GETSEL, 99), LB_ERR) << "lb_getsel_out_of_range";
}

TEST_F(ListBoxSelection, MultipleSelectionTurnsItemsOver) {
  makeList(LBS_MULTIPLESEL, 6);
  EXPECT_EQ(selection(), "count=0 cursel=0 caret=0 sel=000000 selchange=0") << "lb_multi_initial";
  clickItem(1);
  clickItem(3);
  EXPECT_EQ(selection(), "count=2 cursel=3 caret=3 sel=010100 selchange=2") << "lb_multi_click_1_3";
  clickItem(1);
  EXPECT_EQ(selection(), "count=1 cursel=1 caret=1 sel=000100 selchange=3")
      << "lb_multi_click_1_again";
  SetFocus(list_);
  key(VK_DOWN);
  EXPECT_EQ(selection(), "count=1 cursel=2 caret=2 sel=000100 selchange=4") << "lb_multi_down";
  send(WM_CHAR, ' ', 0);
  key(VK_SPACE);
  EXPECT_EQ(selection(), "count=2 cursel=2 caret=2 sel=001100 selchange=4") << "lb_multi_space";
  EXPECT_EQ(send(LB_SETSEL, 1, -1), 0) << "lb_multi_setsel_all";
  EXPECT_EQ(selection(), "count=6 cursel=2 caret=2 sel=111111 selchange=4") << "lb_multi_all";
  EXPECT_EQ(send(LB_SETCURSEL, 2), LB_ERR) << "lb_multi_setcursel";
  EXPECT_EQ(send(LB_SETSEL, 0, 99), LB_ERR) << "lb_multi_setsel_past";
  // Items inserted and deleted keep the others' marks with them.
  send(LB_SETSEL, 0, -1);
  send(LB_SETSEL, 1, 4);
  send(LB_INSERTSTRING, 0, text("new"));
  send(LB_DELETESTRING, 2);
  EXPECT_EQ(send(LB_GETSEL, 4), 1);
  EXPECT_EQ(send(LB_GETSELCOUNT), 1);
  // Every selected item is drawn on the highlight.
  send(LB_SETSEL, 1, 0);
  win16::pumpMessages();
  auto shot = win16::captureClient(list_);
  EXPECT_EQ(shot->pixel(140, 13 * 0 + 6), GetSysColor(COLOR_HIGHLIGHT)) << "item 0";
  EXPECT_EQ(shot->pixel(140, 13 * 4 + 6), GetSysColor(COLOR_HIGHLIGHT)) << "item 4";
  EXPECT_EQ(shot->pixel(140, 13 * 2 + 6), GetSysColor(COLOR_WINDOW)) << "item 2";
}

TEST_F(ListBoxSelection, ExtendedSelectionTakesRangesAndSingleItems) {
  makeList(LBS_EXTENDEDSEL, 6);
  const struct {
    int item;
    WPARAM keys;
    const char *after, *row;
  } steps[] = {
      {1, 0, "count=1 cursel=1 caret=1 sel=010000 selchange=1", "lb_ext_click_1"},
      {4, MK_SHIFT, "count=4 cursel=4 caret=4 sel=011110 selchange=2", "lb_ext_shift_click_4"},
      {2, MK_CONTROL, "count=3 cursel=2 caret=2 sel=010110 selchange=3", "lb_ext_ctrl_click_2"},
      {0, 0, "count=1 cursel=0 caret=0 sel=100000 selchange=4", "lb_ext_click_0"},
  };
  for (const auto &step : steps) {
    clickItem(step.item, step.keys);
    EXPECT_EQ(selection(), step.after) << step.row;
  }
  // The keys: an arrow selects one item, Shift with it the range from the anchor.
  SetFocus(list_);
  pressKey(VK_DOWN);
  EXPECT_EQ(send(LB_GETSELCOUNT), 1);
  EXPECT_EQ(send(LB_GETSEL, 1), 1);
  win16::keyEvent(VK_SHIFT, true);
  pressKey(VK_DOWN);
  pressKey(VK_DOWN);
  win16::keyEvent(VK_SHIFT, false);
  win16::pumpMessages();
  EXPECT_EQ(send(LB_GETSELCOUNT), 3) << "items 1 to 3";
  EXPECT_EQ(send(LB_GETSEL, 3), 1);
  EXPECT_EQ(send(LB_GETCARETINDEX), 3);
}

} // namespace
