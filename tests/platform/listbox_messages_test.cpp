// The list box's answers to the messages its owner sends: positions, data,
// heights, texts and searches, including every way of asking for an item
// that is not there.
#include <cstdio>
#include <cstring>
#include <string>

#include "listbox_fixture.h"

namespace {

// Sends the list box the messages its owner would send and checks the answers, the stored state
// and, for owner-drawn lists, what the parent was asked. Positions travel as 16-bit values, so the
// tests probe the edges: the count itself, 0x8000, 0xFFFE and 0xFFFF, which some messages take as
// "at the end", "from the start" or "no selection". Many tests walk a table of cases; where a case
// changes the list for good, the list is built anew, and elsewhere the cases deliberately build on
// each other.
class ListBoxMessages : public ListBoxTest {};

TEST_F(ListBoxMessages, InsertAnswersThePositionAndRefusesOneBeyondTheCount) {
  // With three items, positions 0 to 3 are valid, as 3 is just behind the last. 0xFFFF appends and
  // so also answers 3. From 4 on the insertion is refused and the count stays at 3.
  struct Case {
    WPARAM position;
    LRESULT result;
  } cases[] = {{0, 0},      {2, 2},           {3, 3},          {0xFFFF, 3},
               {4, LB_ERR}, {0x8000, LB_ERR}, {0xFFFE, LB_ERR}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.position);
    ASSERT_NE(createList(), 0);
    addItems({10, 10, 10});
    EXPECT_EQ(send(LB_INSERTSTRING, c.position, text("new")), c.result);
    EXPECT_EQ(send(LB_GETCOUNT), c.result == LB_ERR ? 3 : 4);
    if (c.result != LB_ERR) {
      char buffer[8] = {};
      // The answer is the length without the terminator, which is written to the buffer all the
      // same.
      EXPECT_EQ(send(LB_GETTEXT, c.result, reinterpret_cast<LPARAM>(buffer)), 3);
      EXPECT_STREQ(buffer, "new");
    }
    DestroyWindow(list_);
  }
}

// 32,767 items keep every position and the count a positive 16-bit number;
// one more is refused as out of room, wherever it would go.
TEST_F(ListBoxMessages, TheListHoldsAtMost32767Items) {
  ASSERT_NE(createList(), 0);
  nextHeight_ = 10;
  for (int i = 0; i < 32767; ++i)
    ASSERT_EQ(send(LB_ADDSTRING, 0, text("x")), i);
  // All three ways in are refused alike: at the end by LB_ADDSTRING, at the front, and at the end
  // by 0xFFFF. LB_ERRSPACE tells a full list from a bad position, which answers LB_ERR.
  EXPECT_EQ(send(LB_ADDSTRING, 0, text("y")), LB_ERRSPACE);
  EXPECT_EQ(send(LB_INSERTSTRING, 0, text("y")), LB_ERRSPACE);
  EXPECT_EQ(send(LB_INSERTSTRING, 0xFFFF, text("y")), LB_ERRSPACE);
  EXPECT_EQ(send(LB_GETCOUNT), 32767);
  ASSERT_EQ(send(LB_DELETESTRING, 0), 32766); // the count left
  // One deletion makes room for exactly one item again, so being full is not a lasting state.
  EXPECT_EQ(send(LB_INSERTSTRING, 0, text("y")), 0);
}

TEST_F(ListBoxMessages, EveryPositionalMessageAnswersErrorForABadPosition) {
  ASSERT_NE(createList(), 0);
  addItems({10, 10, 10});
  // Gives the refused messages something to damage: the selection must still be 1 at the end.
  send(LB_SETCURSEL, 1);
  char buffer[16];
  RECT rc;
  struct Message {
    UINT msg;
    LPARAM lParam;
  } messages[] = {{LB_GETITEMDATA, 0},   {LB_SETITEMDATA, 5},
                  {LB_GETITEMHEIGHT, 0}, {LB_SETITEMHEIGHT, 10},
                  {LB_GETTEXTLEN, 0},    {LB_GETTEXT, reinterpret_cast<LPARAM>(buffer)},
                  {LB_DELETESTRING, 0},  {LB_SETCURSEL, 0},
                  {LB_SETTOPINDEX, 0},   {LB_GETSEL, 0},
                  {LB_SETCARETINDEX, 0}, {LB_GETITEMRECT, reinterpret_cast<LPARAM>(&rc)}};
  for (const Message &m : messages) {
    // 3 is the first position past the end, 0x7FFF the largest positive 16-bit value, and the rest
    // are negative when read as signed 16 bits. A check for "too large" on a signed value alone
    // would let those through.
    for (WPARAM position : {3, 4, 0x7FFF, 0x8000, 0xFFFE, 0xFFFF}) {
      if (m.msg == LB_SETCURSEL && position == 0xFFFF)
        continue; // clears the selection: its own case
      SCOPED_TRACE(testing::Message() << std::hex << m.msg << " at " << position);
      EXPECT_EQ(send(m.msg, position, m.lParam), LB_ERR);
    }
  }
  EXPECT_EQ(send(LB_GETCOUNT), 3);
  EXPECT_EQ(send(LB_GETCURSEL), 1);
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
  // A 16-bit caller sees the low word, so the error must read as 0xFFFF there as well.
  EXPECT_EQ(LOWORD(send(LB_GETITEMDATA, 3)), 0xFFFF);
}

TEST_F(ListBoxMessages, SetCurSelMinusOneClearsTheSelectionAndStillAnswersError) {
  ASSERT_NE(createList(), 0);
  addItems({10, 10, 10});
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_SETCURSEL, 2), 2);
  EXPECT_EQ(send(LB_GETSEL, 2), 1);
  // LB_ERR is the answer here even though the call did its work, so a caller cannot tell success
  // from the result and has to ask LB_GETCURSEL.
  EXPECT_EQ(send(LB_SETCURSEL, 0xFFFF), LB_ERR);
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_GETSEL, 2), 0);
}

TEST_F(ListBoxMessages, ItemHeightsOutsideZeroTo255AreRefusedAndTheOldHeightStays) {
  ASSERT_NE(createList(), 0);
  addItems({10});
  // The cases run on one item, and `kept` is the last accepted height. Cutting the value to a byte
  // would turn 256 and 0x10000 into 0 and -1 into 255, so the range has to be checked on the full
  // value.
  struct Case {
    LPARAM height;
    LRESULT result;
    LRESULT kept;
  } cases[] = {{0, LB_OKAY, 0},     {1, LB_OKAY, 1},        {254, LB_OKAY, 254},
               {255, LB_OKAY, 255}, {256, LB_ERR, 255},     {-1, LB_ERR, 255},
               {-255, LB_ERR, 255}, {0x10000, LB_ERR, 255}, {0x7FFFFFFF, LB_ERR, 255},
               {12, LB_OKAY, 12},   {-32768, LB_ERR, 12}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(send(LB_SETITEMHEIGHT, 0, c.height), c.result);
    EXPECT_EQ(send(LB_GETITEMHEIGHT, 0), c.kept);
  }
}

TEST_F(ListBoxMessages, ItemDataStartsAtZeroAndKeepsAll32Bits) {
  ASSERT_NE(createList(), 0);
  addItems({10, 10});
  EXPECT_EQ(send(LB_GETITEMDATA, 0), 0);
  EXPECT_EQ(send(LB_GETITEMDATA, 1), 0);
  EXPECT_EQ(send(LB_SETITEMDATA, 1, static_cast<LPARAM>(0xDEADBEEFu)), LB_OKAY);
  // The top bit is set, so the answer may come back negative; the cast to DWORD compares the 32
  // bits alone.
  EXPECT_EQ(static_cast<DWORD>(send(LB_GETITEMDATA, 1)), 0xDEADBEEFu);
  EXPECT_EQ(send(LB_GETITEMDATA, 0), 0);
  // The new item pushes the marked one from 1 to 2. Its data must move along, and the newcomer
  // must start at 0 instead of taking over a neighbour's value.
  send(LB_INSERTSTRING, 0, text("front"));
  EXPECT_EQ(send(LB_GETITEMDATA, 0), 0);
  EXPECT_EQ(static_cast<DWORD>(send(LB_GETITEMDATA, 2)), 0xDEADBEEFu);
}

TEST_F(ListBoxMessages, AHugeTextIsKeptWholeAndCopiedWithoutOverrun) {
  ASSERT_NE(createList(), 0);
  std::string huge(100000, 'x');
  // A control character and a byte above 127 must survive, since a text ends at its terminator and
  // at no other byte.
  huge[5] = '\x01';
  huge[99999] = '\xFF';
  EXPECT_EQ(send(LB_ADDSTRING, 0, text(huge.c_str())), 0);
  EXPECT_EQ(send(LB_GETTEXTLEN, 0), 100000);
  // Room for the text, its terminator and 16 marker bytes. The terminator belongs at index 100000,
  // so the '#' at 100001 shows that nothing was written past it.
  std::vector<char> buffer(100000 + 1 + 16, '#');
  EXPECT_EQ(send(LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buffer.data())), 100000);
  EXPECT_EQ(std::string(buffer.data()), huge);
  EXPECT_EQ(buffer[100001], '#');
  // A null buffer is refused instead of written to.
  EXPECT_EQ(send(LB_GETTEXT, 0, 0), LB_ERR);

  EXPECT_EQ(send(LB_ADDSTRING, 0, 0), 1); // no text at all: an empty string
  EXPECT_EQ(send(LB_GETTEXTLEN, 1), 0);
  repaintAll(); // drawing a huge text must not fail
}

// Texts of every length around the short ones an entry holds itself stay
// whole while the entries before them come and go.
TEST_F(ListBoxMessages, TextsOfEveryLengthSurviveInsertionsAndDeletionsBeforeThem) {
  ASSERT_NE(createList(), 0);
  std::vector<std::string> texts;
  // Each text repeats its own letter, so a mixed-up entry would show in its content as well as in
  // its length.
  for (size_t length : {0, 1, 20, 21, 22, 23, 40, 256})
    texts.push_back(std::string(length, static_cast<char>('a' + texts.size())));
  for (const std::string &t : texts)
    EXPECT_EQ(send(LB_INSERTSTRING, 0, text(t.c_str())), 0) << t.size();
  // Inserting at 0 pushes earlier texts back, so the list holds them in reverse: lengths 256, 40,
  // 23, 22, 21, 20, 1, 0. Deleting position 2 and then 0 removes 23 and 256 and leaves six, with
  // 40 in front.
  std::vector<std::string> expected(texts.rbegin(), texts.rend());
  EXPECT_EQ(send(LB_DELETESTRING, 2), static_cast<LRESULT>(texts.size() - 1));
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(send(LB_DELETESTRING, 0), static_cast<LRESULT>(texts.size() - 2));
  expected.erase(expected.begin());
  for (size_t i = 0; i < expected.size(); ++i) {
    std::vector<char> buffer(expected[i].size() + 1 + 16, '#');
    EXPECT_EQ(send(LB_GETTEXTLEN, i), static_cast<LRESULT>(expected[i].size()));
    EXPECT_EQ(send(LB_GETTEXT, i, reinterpret_cast<LPARAM>(buffer.data())),
              static_cast<LRESULT>(expected[i].size()));
    EXPECT_EQ(std::string(buffer.data()), expected[i]);
    EXPECT_EQ(buffer[expected[i].size() + 1], '#');
  }
  // The search has to pass over the 40 letters of the first item and find the 22 of the second, at
  // position 1.
  EXPECT_EQ(send(LB_FINDSTRING, 0xFFFF, text(expected[1].c_str())), 1);
}

TEST_F(ListBoxMessages, InsertionIsMeasuredByTheParentBeforeItsDataIsSet) {
  ASSERT_NE(createList(100, 60), 0);
  addItems({10, 10});
  // Gives both neighbours data that is easy to recognise: a measure request showing 111 or 222
  // would have read another item's entry.
  send(LB_SETITEMDATA, 0, 111);
  send(LB_SETITEMDATA, 1, 222);
  measures_.clear();
  EXPECT_EQ(send(LB_INSERTSTRING, 1, text("middle")), 1);
  ASSERT_EQ(measures_.size(), 1u);
  const MeasureRecord &m = measures_[0];
  EXPECT_EQ(m.ctlType, static_cast<UINT>(ODT_LISTBOX));
  EXPECT_EQ(m.ctlId, kListId);
  EXPECT_EQ(m.itemId, 1u);
  EXPECT_EQ(m.itemWidth, 100u);
  // The parent must not rely on item data while measuring, because LB_SETITEMDATA can follow only
  // once the insertion has answered the position.
  EXPECT_EQ(m.itemData, 0u);
}

TEST_F(ListBoxMessages, TheMeasuredHeightIsClampedToWhatAnItemHolds) {
  ASSERT_NE(createList(), 0);
  // A height from the parent is brought into 0 to 255 instead of being refused as by
  // LB_SETITEMHEIGHT: 300 becomes 255 and -5 becomes 0, although the parent hands it over as an
  // unsigned number.
  struct Case {
    int answer;
    LRESULT height;
  } cases[] = {{0, 0}, {13, 13}, {255, 255}, {300, 255}, {-5, 0}, {0x7FFF, 255}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.answer);
    nextHeight_ = c.answer;
    LRESULT index = send(LB_ADDSTRING, 0, text("x"));
    EXPECT_EQ(send(LB_GETITEMHEIGHT, index), c.height);
  }
}

TEST_F(ListBoxMessages, InsertAndDeleteKeepTheSelectionOnItsItem) {
  // Inserting at or before the selected item moves the selection one on, so 1 becomes 2 for
  // positions 0 and 1 but stays for 2. Deleting before it moves it back, from 2 to 1, and deleting
  // the selected item itself leaves none.
  struct Case {
    WPARAM selected;
    bool insert;
    WPARAM position;
    LRESULT selectedAfter;
  } cases[] = {{1, true, 0, 2},  {1, true, 1, 2},       {1, true, 2, 1}, {1, true, 0xFFFF, 1},
               {2, false, 1, 1}, {1, false, 1, LB_ERR}, {0, false, 1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.selected << (c.insert ? " insert " : " delete ") << c.position);
    ASSERT_NE(createList(), 0);
    addItems({10, 10, 10});
    send(LB_SETCURSEL, c.selected);
    if (c.insert)
      EXPECT_EQ(send(LB_INSERTSTRING, c.position, text("n")),
                c.position == 0xFFFF ? 3 : c.position);
    else
      EXPECT_EQ(send(LB_DELETESTRING, c.position), 2);
    EXPECT_EQ(send(LB_GETCURSEL), c.selectedAfter);
    DestroyWindow(list_);
  }
}

// As measured on the real system: the top index stays where it was whether the
// item deleted was above it or below it.
TEST_F(ListBoxMessages, DeletingAnItemKeepsTheTopIndex) {
  for (WPARAM position : {0, 9, 20}) {
    SCOPED_TRACE(position);
    ASSERT_NE(createList(), 0);
    addItems(std::vector<int>(30, 10));
    ASSERT_EQ(send(LB_SETTOPINDEX, 10), 0);
    EXPECT_EQ(send(LB_DELETESTRING, position), 29);
    EXPECT_EQ(send(LB_GETTOPINDEX), 10);
    DestroyWindow(list_);
  }
}

TEST_F(ListBoxMessages, ResetContentEmptiesTheList) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 10, 10, 10, 10, 10});
  send(LB_SETCURSEL, 5);
  // Three of six items fit, so selecting item 5 scrolls to top 3. The reset then has a scrolled
  // position to clear as well as a selection.
  EXPECT_EQ(send(LB_GETTOPINDEX), 3);
  send(LB_RESETCONTENT);
  EXPECT_EQ(send(LB_GETCOUNT), 0);
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_GETTOPINDEX), 0);
  EXPECT_EQ(send(LB_GETITEMDATA, 0), LB_ERR);
}

TEST_F(ListBoxMessages, FindAndSelectStringMatchAPrefixRegardlessOfCaseAndWrap) {
  ASSERT_NE(createList(), 0);
  addTexts({"Apple", "banana", "Cherry", "apricot"});
  struct Case {
    WPARAM after;
    const char *prefix;
    LRESULT found;
  } cases[] = {{0xFFFF, "ap", 0}, {0, "AP", 3}, {3, "ap", 0},         {0xFFFF, "x", LB_ERR},
               {1, "BAN", 1},     {9, "c", 2},  {0xFFFF, "", LB_ERR}, {2, "cherry pie", LB_ERR}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.prefix);
    EXPECT_EQ(send(LB_FINDSTRING, c.after, text(c.prefix)), c.found);
  }
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_FINDSTRING, 0xFFFF, 0), LB_ERR);

  EXPECT_EQ(send(LB_SELECTSTRING, 0xFFFF, text("ch")), 2);
  EXPECT_EQ(send(LB_GETCURSEL), 2);
  EXPECT_EQ(send(LB_SELECTSTRING, 0xFFFF, text("zz")), LB_ERR);
  EXPECT_EQ(send(LB_GETCURSEL), 2);
  EXPECT_TRUE(commands_.empty());
}

// Measured on 30 items "item 00" to "item 29": an empty prefix finds nothing
// and selects nothing; a start at or past the count searches from the top.
// A start of -2 faults the system that was measured (it reads before its
// list); here it searches from the top, as -1 does.
TEST_F(ListBoxMessages, FindStringAnswersAsMeasuredForEmptyLongAndOutlyingRequests) {
  ASSERT_NE(createList(), 0);
  for (int i = 0; i < 30; ++i) {
    char t[16];
    snprintf(t, sizeof t, "item %02d", i);
    send(LB_ADDSTRING, 0, text(t));
  }
  const std::string tooLong(300, 'i');
  struct Case {
    WPARAM start;
    const char *prefix;
    LRESULT found;
  } const cases[] = {{0xFFFF, "", LB_ERR}, {5, "", LB_ERR},
                     {0xFFFE, "item", 0},  {30, "item", 0},
                     {32767, "item", 0},   {29, "item 0", 0},
                     {5, "ITEM 0", 6},     {0xFFFF, tooLong.c_str(), LB_ERR}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << " " << c.prefix);
    EXPECT_EQ(send(LB_FINDSTRING, c.start, text(c.prefix)), c.found);
  }
  EXPECT_EQ(send(LB_SELECTSTRING, 0xFFFF, text("")), LB_ERR);
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
}

TEST_F(ListBoxMessages, ItemRectanglesFollowTheHeightsFromTheTopItem) {
  ASSERT_NE(createList(100, 30), 0);
  addItems({10, 20, 15});
  // With item 1 at the top, y 0 is its upper edge, so item 0 lies above the client from -10 to 0.
  // An item out of view still gets a rectangle, not an error.
  struct Case {
    WPARAM top;
    WPARAM item;
    RECT rc;
  } cases[] = {{0, 0, {0, 0, 100, 10}},  {0, 1, {0, 10, 100, 30}}, {0, 2, {0, 30, 100, 45}},
               {1, 0, {0, -10, 100, 0}}, {1, 1, {0, 0, 100, 20}},  {1, 2, {0, 20, 100, 35}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.top << " item " << c.item);
    EXPECT_EQ(send(LB_SETTOPINDEX, c.top), LB_OKAY);
    RECT rc{};
    EXPECT_EQ(send(LB_GETITEMRECT, c.item, reinterpret_cast<LPARAM>(&rc)), LB_OKAY);
    // The right edge is not compared: 45 pixels of items in a 30-pixel client need the scroll bar,
    // which takes its share of the width.
    EXPECT_EQ(rc.left, c.rc.left);
    EXPECT_EQ(rc.top, c.rc.top);
    EXPECT_EQ(rc.bottom, c.rc.bottom);
  }
}

TEST_F(ListBoxMessages, CaretIndexMovesWithoutSelecting) {
  ASSERT_NE(createList(), 0);
  addItems({10, 10, 10});
  EXPECT_EQ(send(LB_GETCARETINDEX), 0);
  EXPECT_EQ(send(LB_SETCARETINDEX, 2), 2);
  EXPECT_EQ(send(LB_GETCARETINDEX), 2);
  EXPECT_EQ(send(LB_GETCURSEL), LB_ERR);
  EXPECT_EQ(send(LB_SETCURSEL, 1), 1);
  EXPECT_EQ(send(LB_GETCARETINDEX), 1);
}

// Measured on a plain list of 30 items 16 pixels high in a 98-pixel client:
// without a selection the caret moves, scrolled into view, and the answer is
// its position (Windows 3.1's answer; later systems answer LB_OKAY); with one
// the single-selection list refuses and nothing moves; a position outside the
// list is refused.
TEST_F(ListBoxMessages, SetCaretIndexAnswersThePositionOrRefusesAsMeasured) {
  struct Case {
    int selected; // -1 for none
    WPARAM index;
    LRESULT answer, caret, top;
  } const cases[] = {
      {-1, 12, 12, 12, 7},    {3, 15, LB_ERR, 3, 0},     {-1, 0xFFFF, LB_ERR, 0, 0},
      {-1, 30, LB_ERR, 0, 0}, {-1, 32767, LB_ERR, 0, 0}, {3, 0xFFFF, LB_ERR, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << c.selected << " index " << c.index);
    ASSERT_NE(createList(146, 98,
                         WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                             LBS_NOINTEGRALHEIGHT),
              0);
    for (int i = 0; i < 30; ++i)
      send(LB_ADDSTRING, 0, text("item"));
    ASSERT_EQ(send(LB_GETITEMHEIGHT, 0), 16);
    if (c.selected >= 0)
      send(LB_SETCURSEL, static_cast<WPARAM>(c.selected));
    EXPECT_EQ(send(LB_SETCARETINDEX, c.index), c.answer);
    EXPECT_EQ(send(LB_GETCARETINDEX), c.caret);
    EXPECT_EQ(send(LB_GETTOPINDEX), c.top);
    EXPECT_EQ(send(LB_GETCURSEL), c.selected < 0 ? LB_ERR : c.selected);
    DestroyWindow(list_);
  }
}

// Measured on a 150 x 100 bordered list (client 148 x 98): made in the system
// font, a new font, moved to 100 high again, then to 10. A list of one item
// height gives up what is left below its last whole item, when it is made and
// when it is sized, not when its font changes; an owner-draw fixed list keeps
// the height it was made with. Variable heights, LBS_NOINTEGRALHEIGHT and a
// client less than one item high keep their size.
TEST_F(ListBoxMessages, WithoutNoIntegralHeightTheClientHoldsWholeItems) {
  constexpr DWORD kBase = WS_CHILD | WS_VISIBLE | WS_BORDER;
  struct Case {
    DWORD style;
    int made, afterFont, moved, small; // client heights
  } const cases[] = {
      {kBase, 96, 96, 91, 8},
      {kBase | LBS_NOINTEGRALHEIGHT, 98, 98, 98, 8},
      {kBase | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, 96, 96, 96, 8},
      {kBase | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, 98, 98, 98, 8},
  };
  LOGFONT lf{};
  lf.lfHeight = -11;
  lstrcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = CreateFontIndirect(&lf);
  const auto client = [&] {
    RECT rc{};
    GetClientRect(list_, &rc);
    return static_cast<int>(rc.bottom);
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.style);
    ASSERT_NE(createList(148, 98, c.style), 0);
    EXPECT_EQ(client(), c.made);
    send(WM_SETFONT, font, 0);
    EXPECT_EQ(client(), c.afterFont);
    MoveWindow(list_, 10, 10, 150, 100, FALSE);
    EXPECT_EQ(client(), c.moved);
    RECT rc{};
    GetWindowRect(list_, &rc);
    EXPECT_EQ(rc.right - rc.left, 150) << "the width stays";
    MoveWindow(list_, 10, 10, 150, 10, FALSE);
    EXPECT_EQ(client(), c.small);
    DestroyWindow(list_);
  }
  DeleteObject(font);
}

TEST_F(ListBoxMessages, APlainListKeepsItsOwnHeightsAndAsksNobody) {
  // No owner-draw style is given, so neither a measure nor a draw request may reach the parent,
  // and the height comes from the list box itself.
  ASSERT_NE(createList(100, 60, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY), 0);
  addTexts({"one", "two"});
  EXPECT_TRUE(measures_.empty());
  LRESULT height = send(LB_GETITEMHEIGHT, 0);
  EXPECT_GT(height, 0);
  EXPECT_EQ(send(LB_GETITEMHEIGHT, 1), height);
  EXPECT_TRUE(repaintAll().empty()); // drawn by the list box itself
}

TEST_F(ListBoxMessages, AnOwnerDrawListWithoutStringsKeepsTheValueAsItsDatum) {
  ASSERT_NE(createList(100, 60, WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWVARIABLE), 0);
  // Without LBS_HASSTRINGS the lParam is a value and is never read as a pointer; following
  // 0x12345678 as text would crash.
  EXPECT_EQ(send(LB_ADDSTRING, 0, 0x12345678), 0);
  ASSERT_EQ(measures_.size(), 1u);
  // Here the value is known at insertion and is already in the measure request, while a list with
  // strings shows 0 there.
  EXPECT_EQ(measures_[0].itemData, 0x12345678u);
  EXPECT_EQ(send(LB_GETITEMDATA, 0), 0x12345678);
  EXPECT_EQ(send(LB_FINDSTRING, 0xFFFF, 0x12345678), 0);
  // There is no text to measure, so the answer is the 4 bytes of the stored value, and
  // LB_FINDSTRING above compares whole values.
  EXPECT_EQ(send(LB_GETTEXTLEN, 0), 4);
}

TEST_F(ListBoxMessages, AsksForDoubleClicksArrowsAndCharacters) {
  ASSERT_NE(createList(), 0);
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(0, "LISTBOX", &wc));
  // Without CS_DBLCLKS Windows sends a second plain press instead of WM_LBUTTONDBLCLK, and
  // LBN_DBLCLK could not come from real mouse input.
  EXPECT_TRUE(wc.style & CS_DBLCLKS);
  // A dialog asks this before it uses keys for moving between controls; without these flags it
  // would keep the arrows and characters from the list.
  EXPECT_EQ(send(WM_GETDLGCODE), DLGC_WANTARROWS | DLGC_WANTCHARS);
  HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  send(WM_SETFONT, font, 0);
  EXPECT_EQ(send(WM_GETFONT), font);
}

} // namespace
