// AddItem, RemoveItem and Clear as a Basic program calls them.
#include <gtest/gtest.h>

#include <algorithm>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

using Texts = std::vector<std::string>;

// Starts in run mode, where the control creates no items, so each test begins with an empty list.
class ListMethods : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
};

struct AddCase {
  const char *name;
  // Without a value the index argument is left out of the call, which is not the same as passing
  // -1: the first appends, the second is refused.
  std::optional<int64_t> index;
  int error;
  Texts texts;
};

// Valid indexes run from 0 to the count inclusive. With three items, 3 still appends and 4 is
// error 381, and a refused call must leave the list as it was.
TEST_F(ListMethods, AddItemPlacesTheItemOrRefusesTheIndex) {
  const AddCase cases[] = {
      {"no index appends", std::nullopt, 0, {"a", "b", "c", "x"}},
      {"index 0 puts it first", 0, 0, {"x", "a", "b", "c"}},
      {"index 1 puts it second", 1, 0, {"a", "x", "b", "c"}},
      {"index equal to the count appends", 3, 0, {"a", "b", "c", "x"}},
      {"index above the count", 4, 381, {"a", "b", "c"}},
      {"index -1", -1, 381, {"a", "b", "c"}},
  };
  for (const AddCase &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(clear(), 0);
    addItems({"a", "b", "c"});
    EXPECT_EQ(addItem("x", c.index), c.error);
    EXPECT_EQ(itemTexts(), c.texts);
    // Compared apart from itemTexts(), since an item's record and its list box entry each hold the
    // text and could drift apart.
    EXPECT_EQ(listStrings(), c.texts);
  }
}

TEST_F(ListMethods, ANewItemIsUncheckedWithNothingOfItsOwn) {
  addItems({"a"});
  EXPECT_EQ(number("ItemChecked", 0), 0);
  for (const char *property :
       {"ItemForeColor", "ItemBackColor", "ItemFontIndex", "ItemPictureIndex", "ItemData"}) {
    // -1 stands for "nothing of its own" in all five properties, so a stored -1 cannot be told
    // from one never set.
    SCOPED_TRACE(property);
    EXPECT_EQ(number(property, 0), -1);
  }
}

// ItemData marks the records. After 10, 20, 30 an insertion at 1 gives 10, -1, 20, 30; removing
// item 0 then leaves -1, 20, 30. A record that stayed at its old index would show the wrong
// number.
TEST_F(ListMethods, RecordsMoveWithTheirEntries) {
  addItems({"a", "b", "c"});
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(set("ItemData", int64_t{10 * (i + 1)}, i), 0);
  ASSERT_EQ(addItem("x", 1), 0);
  const int64_t expected[] = {10, -1, 20, 30};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(number("ItemData", i), expected[i]) << i;
  ASSERT_EQ(removeItem(0), 0);
  EXPECT_EQ(number("ItemData", 0), -1);
  EXPECT_EQ(number("ItemData", 1), 20);
}

struct RemoveCase {
  const char *name;
  Texts before;
  int64_t index;
  int error;
  Texts after;
};

// Unlike AddItem, the count itself is refused here: with three items the last valid index is 2,
// and an empty list has none.
TEST_F(ListMethods, RemoveItemTakesAnItemOrRefusesTheIndex) {
  const RemoveCase cases[] = {
      {"middle item", {"a", "b", "c"}, 1, 0, {"a", "c"}},
      {"last item", {"a", "b", "c"}, 2, 0, {"a", "b"}},
      {"index equal to the count", {"a", "b", "c"}, 3, 381, {"a", "b", "c"}},
      {"index -1", {"a", "b", "c"}, -1, 381, {"a", "b", "c"}},
      {"empty list", {}, 0, 381, {}},
  };
  for (const RemoveCase &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(clear(), 0);
    addItems(c.before);
    // Counted after the items are in, so that only the removal can change it.
    const long blocks = liveCount(platform::Resource::GlobalBlock);
    EXPECT_EQ(removeItem(c.index), c.error);
    EXPECT_EQ(itemTexts(), c.after);
    // One global block belongs to each item: a removal gives back 3 - 2 = 1, a refusal 0. No case
    // ends with more items than it began with, so the unsigned difference cannot wrap.
    EXPECT_EQ(liveCount(platform::Resource::GlobalBlock),
              blocks - static_cast<long>(c.before.size() - c.after.size()));
  }
}

// The host converts an index argument as it converts any Integer: a number
// outside -32,768 to 32,767 is Overflow and the control is never called;
// inside it, the control sees the 16 bits and judges the index itself.
struct IndexArgumentCase {
  const char *method;
  vbhost::Value index;
  int error;
  bool controlCalled;
  Texts after;
};

// Several refused numbers would turn into valid indexes if cut to 16 bits: 65536 to 0, 65537 and
// -65535 to 1. Fractions round half to even, so 1.5 removes item 2 and 0.5 inserts at 0.
TEST_F(ListMethods, IndexArgumentsAreConvertedAsIntegersBeforeTheControlSeesThem) {
  const IndexArgumentCase cases[] = {
      {"RemoveItem", int64_t{65536}, 6, false, {"a", "b", "c"}},
      {"RemoveItem", int64_t{-65535}, 6, false, {"a", "b", "c"}},
      {"RemoveItem", int64_t{32768}, 6, false, {"a", "b", "c"}},
      {"RemoveItem", int64_t{-32769}, 6, false, {"a", "b", "c"}},
      {"RemoveItem", 1e10, 6, false, {"a", "b", "c"}},
      {"RemoveItem", int64_t{32767}, 381, true, {"a", "b", "c"}},
      {"RemoveItem", int64_t{-32768}, 381, true, {"a", "b", "c"}},
      {"RemoveItem", 1.5, 0, true, {"a", "b"}},
      {"RemoveItem", std::string("1"), 0, true, {"a", "c"}},
      {"AddItem", int64_t{65536}, 6, false, {"a", "b", "c"}},
      {"AddItem", int64_t{65537}, 6, false, {"a", "b", "c"}},
      {"AddItem", int64_t{-65536}, 6, false, {"a", "b", "c"}},
      {"AddItem", int64_t{32767}, 381, true, {"a", "b", "c"}},
      {"AddItem", 0.5, 0, true, {"x", "a", "b", "c"}},
  };
  for (const IndexArgumentCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.method << ", case " << (&c - cases));
    ASSERT_EQ(clear(), 0);
    addItems({"a", "b", "c"});
    std::vector<vbhost::Value> args;
    // AddItem takes the text first and the index second; RemoveItem takes the index alone.
    if (std::string(c.method) == "AddItem")
      args.push_back(std::string("x"));
    args.push_back(c.index);
    // The trace still holds the calls of the case before, which would count as a call to the
    // control in this one.
    platform::Trace::clear();
    platform::Trace::enable(true);
    const vbhost::Status status = ctl().call(c.method, args);
    platform::Trace::enable(false);
    EXPECT_EQ(status.number, c.error);
    // The error number alone would not show who refused the index; a VBM_METHOD seen by the
    // control's procedure does.
    bool called = false;
    for (const platform::TraceEntry &e : traced("ctlproc"))
      called |= e.args[2] == VBM_METHOD;
    EXPECT_EQ(called, c.controlCalled);
    EXPECT_EQ(itemTexts(), c.after);
  }
}

TEST_F(ListMethods, ClearReleasesEveryRecord) {
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  addItems({"a", "b", "c"});
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks + 3);
  EXPECT_EQ(clear(), 0);
  EXPECT_EQ(number("ListCount"), 0);
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
}

// The whole message list is compared, so a relayout or a look at an item that is not there would
// fail the test.
TEST_F(ListMethods, ClearOnAnEmptyListOnlyCountsAndEmpties) {
  platform::Trace::enable(true);
  EXPECT_EQ(clear(), 0);
  platform::Trace::enable(false);
  EXPECT_EQ(messagesSentTo(hwnd()), (std::vector<UINT>{LB_GETCOUNT, LB_RESETCONTENT}));
}

// The trace lists a call ahead of the calls made inside it, so the entry right after the control's
// VBM_METHOD is the first thing the control did.
TEST_F(ListMethods, OtherMethodsCountFirstThenGoToDefaultProcessing) {
  addItems({"a"});
  platform::Trace::enable(true);
  EXPECT_EQ(ctl().call("Refresh", {}).number, 0);
  platform::Trace::enable(false);
  const auto &entries = platform::Trace::entries();
  size_t proc = 0;
  while (proc < entries.size() &&
         !(entries[proc].name == "ctlproc" && entries[proc].args[2] == VBM_METHOD))
    ++proc;
  ASSERT_LT(proc, entries.size());
  // Guards the reads of entry proc + 1 below.
  ASSERT_LT(proc + 2, entries.size());
  EXPECT_EQ(entries[proc + 1].name, "SendMessage");
  EXPECT_EQ(entries[proc + 1].args[1], LB_GETCOUNT);
  size_t def = proc + 1;
  while (def < entries.size() &&
         !(entries[def].name == "VBDefControlProc" && entries[def].args[2] == VBM_METHOD))
    ++def;
  ASSERT_LT(def, entries.size());
  // Equal arguments and an equal result mean the control hands the message on unchanged and
  // returns the default answer as its own.
  EXPECT_EQ(entries[def].args, entries[proc].args);
  EXPECT_EQ(entries[def].result, entries[proc].result);
}

// The record keeps at most 255 characters: 255 stays whole, 256 loses one. 100000 goes past 16
// bits, where a wrapped length would be 34464.
TEST_F(ListMethods, ALongTextIsCutInTheRecordButNotInTheListBox) {
  for (size_t length : {255u, 256u, 300u, 100000u}) {
    SCOPED_TRACE(length);
    ASSERT_EQ(clear(), 0);
    const std::string longText(length, 'q');
    ASSERT_EQ(addItem(longText), 0);
    EXPECT_EQ(text("ItemText", 0), std::string(std::min<size_t>(length, 255), 'q'));
    EXPECT_EQ(listStrings(), Texts{longText});
  }
}

// The record of a new item cannot be had: the entry goes again and the
// error says why, instead of an entry no property can reach.
struct AddFailure {
  const char *name;
  platform::FaultPoint point;
  int error;
};

// When the lock fails the block has already been allocated, so the control must free it as well as
// take the entry out; when the allocation fails there is only the entry to undo.
TEST_F(ListMethods, AddItemWithoutARecordLeavesNoEntry) {
  const AddFailure cases[] = {
      {"allocation fails", platform::FaultPoint::GlobalAlloc, 7},
      {"lock fails", platform::FaultPoint::GlobalLock, 20001},
  };
  addItems({"a"});
  for (const AddFailure &c : cases) {
    SCOPED_TRACE(c.name);
    const long blocks = liveCount(platform::Resource::GlobalBlock);
    // Fails every call of the chosen kind, so the test does not depend on how many come before the
    // one for the record.
    platform::FaultPlan::failWhen([&](platform::FaultPoint p, long) { return p == c.point; });
    vbhost::Status status = ctl().call("AddItem", {std::string("x")});
    platform::FaultPlan::clear();
    EXPECT_EQ(status.number, c.error);
    // 20001 is the control's own number, so its message has to come from the control too.
    if (c.error == 20001) {
      EXPECT_EQ(status.message, "Unable to lock memory handle.");
    }
    EXPECT_EQ(listStrings(), Texts{"a"});
    EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
  }
}

// A list box out of room answers LB_ERRSPACE; the window is subclassed so
// that it does at once, for an append and for an insertion.
WNDPROC listBoxProc = nullptr;
// Only LB_INSERTSTRING is answered here, which is enough for both calls in the test because the
// control appends with that message as well. All others go on to listBoxProc, which must therefore
// be set before they arrive.
LRESULT CALLBACK fullListBox(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == LB_INSERTSTRING)
    return LB_ERRSPACE;
  return CallWindowProc(listBoxProc, hwnd, msg, wParam, lParam);
}

TEST_F(ListMethods, AnInsertionTheListBoxRefusesAllocatesNothing) {
  addItems({"a"});
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  listBoxProc = SetWindowProc(hwnd(), fullListBox);
  EXPECT_EQ(addItem("x"), 7);
  EXPECT_EQ(addItem("y", 0), 7);
  // Restores the real procedure before the list is read and before the window is torn down.
  SetWindowProc(hwnd(), listBoxProc);
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
  EXPECT_EQ(itemTexts(), Texts{"a"});
}

// The list box takes 32,767 entries. Filling them through AddItem costs a
// relayout of the whole list each time, so all but the last go straight to
// the list box as entries without a record, which the control passes over
// wherever it meets one.
TEST_F(ListMethods, The32768thItemIsRefusedWithError7) {
  // 0xFFFF is -1 in 16 bits and appends; the answer is the new entry's index, so i also checks the
  // count as it grows.
  for (int i = 0; i < 32766; ++i)
    ASSERT_EQ(send(LB_INSERTSTRING, 0xFFFF, reinterpret_cast<LPARAM>("")), i);
  // Taken after the filling, so the comparison at the end covers only what AddItem allocates.
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  EXPECT_EQ(addItem("last"), 0);
  EXPECT_EQ(number("ListCount"), 32767);
  EXPECT_EQ(text("ItemText", 32766), "last");
  EXPECT_EQ(addItem("one more"), 7);
  // An insertion at the front is refused like an append: the limit is on the count, not on the
  // index.
  EXPECT_EQ(addItem("one more", 0), 7);
  EXPECT_EQ(number("ListCount"), 32767);
  // The one new block is the record of "last"; neither refused call left one behind.
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks + 1);
  // Taking one item out makes room for exactly one more, which lands at 32766 again.
  EXPECT_EQ(removeItem(32766), 0);
  EXPECT_EQ(addItem("again"), 0);
  EXPECT_EQ(text("ItemText", 32766), "again");
}

// Has no SetUp() of its own, because ListMethods would already have started the control in run
// mode.
class DesignMode : public QuindleTest {};

TEST_F(DesignMode, ACreatedControlShowsItsNameCheckedAndTheVersion) {
  start(vbhost::Mode::Design);
  EXPECT_EQ(listStrings(), (Texts{"Quindle1", "QUINDLE.VBX V1.00"}));
  // A checked item reads back as 1, not as Basic's -1.
  EXPECT_EQ(number("ItemChecked", 0), 1);
  EXPECT_EQ(number("ItemChecked", 1), 0);
}

TEST_F(ListMethods, RunModeCreatesNoItems) {
  EXPECT_EQ(number("ListCount"), 0);
}

} // namespace
} // namespace quindle_test
