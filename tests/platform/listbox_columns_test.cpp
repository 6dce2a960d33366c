// The multi-column list box (LBS_MULTICOLUMN) as measured on the real system:
// twelve items in the host's bold 8-point face (13-pixel rows) in a 150 x 60
// window with a border and a horizontal bar, 50-pixel columns. The window
// fits whole rows both before and after its bar appears (45 high, two rows);
// the items run down each column, two whole columns in view; the bar has a
// position per column; the top index is a column's first item.
#include <cstring>
#include <string>

#include "listbox_fixture.h"

namespace {

constexpr DWORD kColumnsStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | LBS_HASSTRINGS | LBS_NOTIFY | LBS_MULTICOLUMN;

class ListBoxColumns : public HostFontListTest {
protected:
  void makeList(DWORD extra = 0, bool columnWidth = true) {
    ASSERT_NE(createList(148, 58, kColumnsStyle | extra), 0);
    send(WM_SETFONT, font_, 0);
    if (columnWidth)
      send(LB_SETCOLUMNWIDTH, 50);
    for (const char *w : kWords)
      send(LB_ADDSTRING, 0, text(w));
  }
  std::string rect(int item) {
    RECT r{};
    send(LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r));
    return std::to_string(item) + "=(" + std::to_string(r.left) + "," + std::to_string(r.top) +
           "," + std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
  }
  // As the probe prints it.
  std::string state() {
    int lo = -1, hi = -1;
    GetScrollRange(list_, SB_HORZ, &lo, &hi);
    return "top=" + std::to_string(send(LB_GETTOPINDEX)) +
           " cursel=" + std::to_string(send(LB_GETCURSEL)) +
           " caret=" + std::to_string(send(LB_GETCARETINDEX)) + " hbar=" + std::to_string(lo) +
           ".." + std::to_string(hi) + "@" + std::to_string(GetScrollPos(list_, SB_HORZ));
  }
  void key(WPARAM vk) {
    send(WM_KEYDOWN, vk, 1);
    send(WM_KEYUP, vk, 1);
  }
};

TEST_F(ListBoxColumns, ItemsRunDownEachColumnInWholeRows) {
  makeList();
  EXPECT_EQ(rect(0) + " " + rect(1) + " " + rect(3) + " " + rect(4) + " " + rect(11),
            "0=(0,0,50,13) 1=(0,13,50,26) 3=(50,13,100,26) 4=(100,0,150,13) 11=(250,13,300,26)")
      << "lb_columns_rects";
  RECT client{}, window{};
  GetClientRect(list_, &client);
  GetWindowRect(list_, &window);
  EXPECT_EQ(client.right, 148) << "lb_columns_client";
  EXPECT_EQ(client.bottom, 26) << "lb_columns_client";
  EXPECT_EQ(window.bottom - window.top, 45) << "lb_columns_window";
  EXPECT_EQ(state(), "top=0 cursel=-1 caret=0 hbar=0..5@0") << "lb_columns_start";
  send(LB_SETTOPINDEX, 5);
  EXPECT_EQ(state(), "top=4 cursel=-1 caret=0 hbar=0..5@2") << "lb_columns_settop_5";
  send(LB_SETTOPINDEX, 0);
  send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 18));
  send(WM_LBUTTONUP, 0, MAKELPARAM(60, 18));
  EXPECT_EQ(state(), "top=0 cursel=3 caret=3 hbar=0..5@0") << "lb_columns_click_col1_row1";
  send(LB_SETCURSEL, 11);
  EXPECT_EQ(state(), "top=8 cursel=11 caret=11 hbar=0..5@4") << "lb_columns_setcursel_11";
}

// Left and Right go a column across, Up and Down an item; a page is the
// whole columns in view less one item; the list scrolls to keep the caret.
TEST_F(ListBoxColumns, TheKeysMoveAcrossAndDownTheColumns) {
  makeList();
  SetFocus(list_);
  send(LB_SETCURSEL, 0);
  const struct {
    WPARAM vk;
    const char *row, *state;
  } steps[] = {
      {VK_RIGHT, "lb_columns_key_right", "top=0 cursel=2 caret=2 hbar=0..5@0"},
      {VK_RIGHT, "lb_columns_key_right2", "top=2 cursel=4 caret=4 hbar=0..5@1"},
      {VK_DOWN, "lb_columns_key_down", "top=2 cursel=5 caret=5 hbar=0..5@1"},
      {VK_RIGHT, "lb_columns_key_right3", "top=4 cursel=7 caret=7 hbar=0..5@2"},
      {VK_RIGHT, "lb_columns_key_right4", "top=6 cursel=9 caret=9 hbar=0..5@3"},
      {VK_LEFT, "lb_columns_key_left", "top=6 cursel=7 caret=7 hbar=0..5@3"},
      {VK_UP, "lb_columns_key_up", "top=6 cursel=6 caret=6 hbar=0..5@3"},
      {VK_NEXT, "lb_columns_key_next", "top=6 cursel=9 caret=9 hbar=0..5@3"},
      {VK_PRIOR, "lb_columns_key_prior", "top=6 cursel=6 caret=6 hbar=0..5@3"},
      {VK_END, "lb_columns_key_end", "top=8 cursel=11 caret=11 hbar=0..5@4"},
      {VK_HOME, "lb_columns_key_home", "top=0 cursel=0 caret=0 hbar=0..5@0"},
  };
  for (const auto &step : steps) {
    key(step.vk);
    EXPECT_EQ(state(), step.state) << step.row;
  }
}

// The bar's codes move the columns in view, not the selection.
TEST_F(ListBoxColumns, TheBarScrollsAColumnOrAPageOfThem) {
  makeList();
  send(LB_SETCURSEL, 0);
  const struct {
    WPARAM code;
    int position;
    const char *row, *state;
  } steps[] = {
      {SB_LINEDOWN, 0, "lb_columns_bar_linedown", "top=2 cursel=0 caret=0 hbar=0..5@1"},
      {SB_PAGEDOWN, 0, "lb_columns_bar_pagedown", "top=6 cursel=0 caret=0 hbar=0..5@3"},
      {SB_LINEUP, 0, "lb_columns_bar_lineup", "top=4 cursel=0 caret=0 hbar=0..5@2"},
      {SB_THUMBPOSITION, 1, "lb_columns_bar_thumb1", "top=2 cursel=0 caret=0 hbar=0..5@1"},
      {SB_TOP, 0, "lb_columns_bar_top", "top=0 cursel=0 caret=0 hbar=0..5@0"},
      {SB_BOTTOM, 0, "lb_columns_bar_bottom", "top=8 cursel=0 caret=0 hbar=0..5@4"},
  };
  for (const auto &step : steps) {
    send(WM_HSCROLL, step.code, MAKELPARAM(step.position, 0));
    EXPECT_EQ(state(), step.state) << step.row;
  }
}

// Before LB_SETCOLUMNWIDTH a column is as wide as the window; a list that
// keeps its height shows as many rows as fit above its bar.
TEST_F(ListBoxColumns, AColumnIsTheWindowWideUntilToldAndTheHeightCanStay) {
  makeList(LBS_NOINTEGRALHEIGHT, false);
  RECT client{};
  GetClientRect(list_, &client);
  EXPECT_EQ(rect(3) + " client=" + std::to_string(client.right) + "x" +
                std::to_string(client.bottom),
            "3=(150,0,300,13) client=148x41")
      << "lb_columns_default";
}

} // namespace
