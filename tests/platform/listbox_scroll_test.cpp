// Scrolling a list of items of different heights: by line, by page, to
// either end and by the thumb, and the layout that follows a resize.
#include "listbox_fixture.h"

namespace {

// Ten items in a 40-pixel list; the last full page starts at item 7.
const std::vector<int> kMixed = {10, 20, 15, 5, 30, 10, 10, 25, 5, 5};

class ListBoxScroll : public ListBoxTest {
protected:
  void SetUp() override {
    ListBoxTest::SetUp();
    ASSERT_NE(createList(100, 40), 0);
    addItems(kMixed);
  }
  LRESULT scroll(WPARAM code, WPARAM position = 0) {
    return send(WM_VSCROLL, code, MAKELPARAM(position, 0));
  }
};

TEST_F(ListBoxScroll, PagesMoveByTheItemsThatFitAndKeepTheLastPageFull) {
  struct Step {
    WPARAM code;
    LRESULT top;
  } steps[] = {{SB_PAGEDOWN, 2}, {SB_PAGEDOWN, 4}, {SB_PAGEDOWN, 6}, {SB_PAGEDOWN, 7},
               {SB_PAGEDOWN, 7}, {SB_PAGEUP, 5},   {SB_PAGEUP, 3},   {SB_PAGEUP, 1},
               {SB_PAGEUP, 0},   {SB_PAGEUP, 0}};
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << (s.code == SB_PAGEDOWN ? "down to " : "up to ") << s.top);
    // As the control sends it: its own handle in the low word.
    EXPECT_EQ(send(WM_VSCROLL, s.code, MAKELPARAM(list_, 0)), 0);
    EXPECT_EQ(send(LB_GETTOPINDEX), s.top);
    EXPECT_EQ(GetScrollPos(list_, SB_VERT), s.top);
  }
}

TEST_F(ListBoxScroll, AfterAPageTheVisibleItemsAreDrawn) {
  scroll(SB_PAGEDOWN);
  scroll(SB_PAGEDOWN);
  EXPECT_EQ(repaintAll(), (std::vector<UINT>{4, 5}));
  scroll(SB_BOTTOM);
  EXPECT_EQ(repaintAll(), (std::vector<UINT>{7, 8, 9}));
}

TEST_F(ListBoxScroll, LinesEndsAndThumbMoveTheTopWithinRange) {
  send(LB_SETTOPINDEX, 3);
  struct Step {
    WPARAM code;
    WPARAM position;
    LRESULT top;
  } steps[] = {{SB_LINEUP, 0, 2},        {SB_LINEDOWN, 0, 3},        {SB_TOP, 0, 0},
               {SB_LINEUP, 0, 0},        {SB_BOTTOM, 0, 7},          {SB_LINEDOWN, 0, 7},
               {SB_THUMBPOSITION, 5, 5}, {SB_THUMBPOSITION, 100, 7}, {SB_THUMBTRACK, 1, 1},
               {SB_ENDSCROLL, 0, 1}};
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << "code " << s.code << " pos " << s.position);
    scroll(s.code, s.position);
    EXPECT_EQ(send(LB_GETTOPINDEX), s.top);
  }
}

TEST_F(ListBoxScroll, SetTopIndexKeepsTheLastPageFull) {
  EXPECT_EQ(send(LB_SETTOPINDEX, 9), LB_OKAY);
  EXPECT_EQ(send(LB_GETTOPINDEX), 7);
  EXPECT_EQ(send(LB_SETTOPINDEX, 10), LB_ERR);
  EXPECT_EQ(send(LB_GETTOPINDEX), 7);
}

TEST_F(ListBoxScroll, SelectingAnItemOutOfViewScrollsItIn) {
  struct Case {
    WPARAM item;
    LRESULT top;
  } cases[] = {{4, 3}, {9, 7}, {6, 6}, {0, 0}, {2, 1}, {3, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    send(LB_SETCURSEL, c.item);
    EXPECT_EQ(send(LB_GETTOPINDEX), c.top);
  }
}

TEST_F(ListBoxScroll, AResizeLaysTheListOutAgain) {
  send(LB_SETTOPINDEX, 7);
  MoveWindow(list_, 10, 10, 102, 202, TRUE); // everything fits now
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
  int low = 0, high = 0;
  GetScrollRange(list_, SB_VERT, &low, &high);
  EXPECT_LE(high, low);
  EXPECT_EQ(repaintAll().size(), kMixed.size());

  MoveWindow(list_, 10, 10, 102, 42, TRUE);
  GetScrollRange(list_, SB_VERT, &low, &high);
  EXPECT_EQ(high, 7);
}

TEST_F(ListBoxScroll, ClicksOnTheScrollBarScrollTheList) {
  RECT window{};
  GetWindowRect(list_, &window);
  int x = window.right - 1 - 8;
  win16::mouseButton(x, window.bottom - 1 - 8, true); // the down arrow
  win16::mouseButton(x, window.bottom - 1 - 8, false);
  win16::pumpMessages();
  EXPECT_EQ(send(LB_GETTOPINDEX), 1);
  win16::advanceTime(2000);
  win16::mouseButton(x, window.top + 1 + 8, true); // the up arrow
  win16::mouseButton(x, window.top + 1 + 8, false);
  win16::pumpMessages();
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
}

// The wheel turns into line steps of the bar of the window under the mouse:
// three a notch, the last page kept full.
TEST_F(ListBoxScroll, EachWheelNotchIsThreeLineSteps) {
  struct Turn {
    int notches;
    LRESULT top;
  } turns[] = {{1, 3}, {-1, 0}, {2, 6}, {1, 7}, {-2, 1}, {-1, 0}, {0, 0}, {300, 7}};
  RECT window{};
  GetWindowRect(list_, &window);
  for (const Turn &t : turns) {
    SCOPED_TRACE(t.notches);
    win16::mouseWheel(window.left + 20, window.top + 10, t.notches);
    win16::pumpMessages();
    EXPECT_EQ(send(LB_GETTOPINDEX), t.top);
  }
  // Beside the list the list does not scroll; over a window without a bar of
  // its own or a parent with one, nothing does.
  win16::mouseWheel(window.right + 20, window.top + 10, -1);
  win16::mouseWheel(window.left - 200, window.top - 200, -1);
  win16::pumpMessages();
  EXPECT_EQ(send(LB_GETTOPINDEX), 7);
}

} // namespace
