// The user's side: the mouse, the keys and typed characters move the one
// selection, and every change the user makes is told to the parent.
#include "listbox_fixture.h"

namespace {

class ListBoxInput : public ListBoxTest {
protected:
  std::vector<UINT> selChanges() const {
    std::vector<UINT> codes;
    for (UINT code : commandCodes())
      if (code == LBN_SELCHANGE)
        codes.push_back(code);
    return codes;
  }
};

TEST_F(ListBoxInput, AClickSelectsTheItemUnderTheMouseAndNotifies) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 20, 15});
  struct Case {
    int y;
    LRESULT selected;
    bool notified;
  } cases[] = {{15, 1, true},
               {29, 1, true} /* the same item again */,
               {0, 0, true},
               {44, 2, true},
               {50, 2, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.y);
    clearRecords();
    click(20, c.y);
    EXPECT_EQ(send(LB_GETCURSEL), c.selected);
    EXPECT_EQ(selChanges().size(), c.notified ? 1u : 0u);
    EXPECT_EQ(GetCapture(), 0);
  }
  EXPECT_EQ(GetFocus(), list_);
}

TEST_F(ListBoxInput, TheNotificationNamesTheListBoxAndItsId) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 10});
  click(5, 15);
  ASSERT_EQ(commands_.size(), 2u);
  EXPECT_EQ(commands_[0].code, static_cast<UINT>(LBN_SETFOCUS));
  EXPECT_EQ(commands_[1].code, static_cast<UINT>(LBN_SELCHANGE));
  for (const CommandRecord &c : commands_) {
    EXPECT_EQ(c.id, kListId);
    EXPECT_EQ(c.from, list_);
  }
}

TEST_F(ListBoxInput, DraggingWithTheButtonDownFollowsTheMouse) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 10, 10, 10, 10});
  POINT start = screenPoint(5, 5);
  win16::mouseButton(start.x, start.y, true);
  win16::pumpMessages();
  EXPECT_EQ(GetCapture(), list_);
  clearRecords();
  struct Move {
    int y;
    LRESULT selected;
    LRESULT top;
  } moves[] = {{15, 1, 0}, {25, 2, 0}, {45, 3, 1}, {46, 4, 2}, {-5, 1, 1}};
  for (const Move &m : moves) {
    SCOPED_TRACE(m.y);
    POINT pt = screenPoint(5, m.y);
    win16::mouseMove(pt.x, pt.y);
    win16::pumpMessages();
    EXPECT_EQ(send(LB_GETCURSEL), m.selected);
    EXPECT_EQ(send(LB_GETTOPINDEX), m.top);
  }
  EXPECT_EQ(selChanges().size(), 5u);
  POINT end = screenPoint(5, 5);
  win16::mouseButton(end.x, end.y, false);
  win16::pumpMessages();
  EXPECT_EQ(GetCapture(), 0);
  clearRecords();
  POINT away = screenPoint(5, 25);
  win16::mouseMove(away.x, away.y);
  win16::pumpMessages();
  EXPECT_TRUE(selChanges().empty());
}

TEST_F(ListBoxInput, CursorKeysMoveTheSelectionAndScrollItIntoView) {
  struct Case {
    LRESULT selected; // before, LB_ERR for none
    WPARAM top;
    UINT key;
    LRESULT selectedAfter;
    LRESULT topAfter;
  } cases[] = {
      {LB_ERR, 0, VK_DOWN, 0, 0}, {LB_ERR, 0, VK_UP, 0, 0}, {0, 0, VK_DOWN, 1, 0},
      {1, 0, VK_UP, 0, 0},        {0, 0, VK_UP, 0, 0},      {2, 0, VK_DOWN, 3, 1},
      {0, 0, VK_END, 9, 7},       {9, 7, VK_HOME, 0, 0},    {0, 0, VK_NEXT, 2, 0},
      {2, 0, VK_NEXT, 4, 2},      {9, 7, VK_NEXT, 9, 7},    {5, 3, VK_PRIOR, 3, 3},
      {3, 3, VK_PRIOR, 1, 1},     {0, 0, VK_PRIOR, 0, 0},   {1, 0, VK_RETURN, 1, 0},
      {1, 0, VK_SPACE, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "key " << c.key << " from " << c.selected);
    ASSERT_NE(createList(100, 30), 0);
    addItems({10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    send(LB_SETCURSEL, static_cast<WPARAM>(c.selected));
    send(LB_SETTOPINDEX, c.top);
    SetFocus(list_);
    clearRecords();
    pressKey(c.key);
    EXPECT_EQ(send(LB_GETCURSEL), c.selectedAfter);
    EXPECT_EQ(send(LB_GETTOPINDEX), c.topAfter);
    // Every cursor key tells the parent, one that cannot move too (measured:
    // Up and Home on the first item, Down and End on the last, each one
    // LBN_SELCHANGE); Enter and Space are no cursor keys.
    const bool cursorKey = c.key != VK_RETURN && c.key != VK_SPACE;
    EXPECT_EQ(selChanges().size(), cursorKey ? 1u : 0u);
    DestroyWindow(list_);
  }
}

TEST_F(ListBoxInput, ATypedCharacterSelectsTheNextItemStartingWithIt) {
  ASSERT_NE(createList(100, 60), 0);
  addTexts({"Apple", "banana", "Avocado", "cherry", "apricot"});
  SetFocus(list_);
  // A character that finds an item tells the parent, even when the item is
  // the one already selected (measured: one LBN_SELCHANGE); one that finds
  // none tells nothing.
  struct Step {
    char typed;
    LRESULT selected;
    size_t notified;
  } steps[] = {{'a', 0, 1}, {'a', 2, 1}, {'A', 4, 1}, {'a', 0, 1}, {'b', 1, 1},
               {'b', 1, 1}, {'z', 1, 0}, {' ', 1, 0}, {'\r', 1, 0}};
  for (const Step &s : steps) {
    SCOPED_TRACE(testing::Message() << "typed " << int(s.typed));
    clearRecords();
    send(WM_CHAR, static_cast<unsigned char>(s.typed));
    EXPECT_EQ(send(LB_GETCURSEL), s.selected);
    EXPECT_EQ(selChanges().size(), s.notified);
  }
  pressKey('C'); // through the keyboard and the message pump
  EXPECT_EQ(send(LB_GETCURSEL), 3);
}

TEST_F(ListBoxInput, SelectionSetByTheProgramIsNotNotified) {
  ASSERT_NE(createList(100, 60), 0);
  addTexts({"one", "two", "three"});
  SetFocus(list_);
  clearRecords();
  send(LB_SETCURSEL, 2);
  send(LB_SELECTSTRING, 0xFFFF, text("one"));
  send(LB_SETCURSEL, 0xFFFF);
  EXPECT_TRUE(commands_.empty());
}

TEST_F(ListBoxInput, ADoubleClickOverAnItemIsNotified) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 10});
  doubleClick(5, 15);
  EXPECT_EQ(commandCodes(), (std::vector<UINT>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
  clearRecords();
  doubleClick(5, 40); // below the last item
  EXPECT_TRUE(commands_.empty());
  EXPECT_EQ(send(LB_GETCURSEL), 1);
}

TEST_F(ListBoxInput, FocusChangesAreNotifiedAndFramed) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 10});
  send(LB_SETCURSEL, 1);
  clearRecords();
  SetFocus(list_);
  SetFocus(parent_);
  EXPECT_EQ(commandCodes(), (std::vector<UINT>{LBN_SETFOCUS, LBN_KILLFOCUS}));
  EXPECT_EQ(requests(), (std::vector<Request>{{1, ODA_FOCUS, ODS_SELECTED | ODS_FOCUS},
                                              {1, ODA_FOCUS, ODS_SELECTED}}));
}

TEST_F(ListBoxInput, WithoutNotifyTheParentHearsNothing) {
  ASSERT_NE(createList(100, 60,
                       WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_OWNERDRAWVARIABLE |
                           LBS_HASSTRINGS),
            0);
  addItems({10, 10});
  doubleClick(5, 15);
  SetFocus(list_);
  pressKey(VK_UP);
  SetFocus(parent_);
  EXPECT_EQ(send(LB_GETCURSEL), 0);
  EXPECT_TRUE(commands_.empty());
}

TEST_F(ListBoxInput, AParentThatDestroysTheListOnANotificationIsSafe) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 10, 10});
  onCommand = [this](UINT code) {
    if (code == LBN_SELCHANGE)
      DestroyWindow(list_);
  };
  click(5, 15);
  EXPECT_FALSE(IsWindow(list_));
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(ListBoxInput, InputToAnEmptyListChangesNothing) {
  ASSERT_NE(createList(100, 60), 0);
  SetFocus(list_);
  for (UINT key : {VK_UP, VK_DOWN, VK_HOME, VK_END, VK_PRIOR, VK_NEXT})
    pressKey(key);
  send(WM_CHAR, 'a');
  click(5, 5);
  send(WM_VSCROLL, SB_PAGEDOWN, MAKELPARAM(list_, 0));
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
  EXPECT_TRUE(selChanges().empty());
}

} // namespace
