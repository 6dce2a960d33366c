// The control's movable memory: the kinds of blocks it allocates, and that
// every block it locks is unlocked again before the request returns, on every
// path, also when a lock or an allocation fails part-way.
#include <functional>
#include <map>

#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Memory : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
  void startTracing() {
    platform::Trace::clear();
    platform::Trace::enable(true);
  }
  // Blocks still locked by what ran since startTracing().
  std::map<intptr_t, int> stillLocked() {
    platform::Trace::enable(false);
    std::map<intptr_t, int> locks;
    for (const platform::TraceEntry &e : platform::Trace::entries()) {
      // A failed lock holds nothing and is not counted. Unlocks are counted without a condition,
      // so one too many shows up as well.
      if (e.name == "GlobalLock" && e.result != 0)
        ++locks[e.args[0]];
      if (e.name == "GlobalUnlock")
        --locks[e.args[0]];
    }
    std::map<intptr_t, int> open;
    // Either sign is reported: 1 is a block left locked, -1 a block unlocked once too often.
    for (const auto &[block, count] : locks)
      if (count != 0)
        open[block] = count;
    return open;
  }
  // Pairs of flags and size in the order of the calls, so the expected lists fix the order too:
  // the node comes before its info block.
  std::vector<std::pair<intptr_t, intptr_t>> allocations() {
    std::vector<std::pair<intptr_t, intptr_t>> result;
    for (const platform::TraceEntry &e : traced("GlobalAlloc"))
      result.emplace_back(e.args[0], e.args[1]);
    return result;
  }
};

using Allocs = std::vector<std::pair<intptr_t, intptr_t>>;

TEST_F(Memory, RecordsAndInfoBlocksAreZeroedAndNodesAreNot) {
  const intptr_t zeroed = GMEM_MOVEABLE | GMEM_ZEROINIT;
  // Sizes in bytes, as passed to GlobalAlloc.
  const intptr_t item = 286, node = 10, font = 4, picture = 6;
  const struct {
    const char *name;
    std::function<void()> action;
    Allocs expected;
  } cases[] = {
      {"an item", [this] { ASSERT_EQ(addItem("a"), 0); }, {{zeroed, item}}},
      {"a font entry",
       [this] { ASSERT_EQ(set("iFontBold", int64_t{-1}, 3), 0); },
       {{GMEM_MOVEABLE, node}, {zeroed, font}}},
      {"a picture entry",
       [this] { ASSERT_EQ(set("iPictureWidth", int64_t{5}, 3), 0); },
       {{GMEM_MOVEABLE, node}, {zeroed, picture}}},
      {"an existing entry", [this] { ASSERT_EQ(set("iPictureHeight", int64_t{5}, 3), 0); }, {}},
  };
  // The cases run in order on one control. The picture entry with index 3 made by the third is the
  // existing one of the fourth, which therefore allocates nothing.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    startTracing();
    c.action();
    platform::Trace::enable(false);
    EXPECT_EQ(allocations(), c.expected);
  }
}

struct Operation {
  const char *name;
  std::function<void()> run;
};

// Runs each operation once cleanly and then with its n-th lock or allocation
// failing, for every n the clean run reached: nothing stays locked.
TEST_F(Memory, NoPathLeavesABlockLocked) {
  addItems({"a", "b", "c"});
  // Entries 1 of both tables are made and tied to items 0 and 1, so the operations below also run
  // with items that refer to a font and a picture.
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  ASSERT_EQ(set("iPictureWidth", int64_t{4}, 1), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{1}, 0), 0);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 1), 0);
  const vbhost::PictureValue bmp = bitmap(6, 7);
  vbhost::Value out;
  const Operation operations[] = {
      {"ItemText set", [this] { set("ItemText", std::string("x"), 1); }},
      {"ItemFontIndex set", [this] { set("ItemFontIndex", int64_t{1}, 2); }},
      {"ItemPictureIndex set", [this] { set("ItemPictureIndex", int64_t{1}, 2); }},
      {"ItemChecked set", [this] { set("ItemChecked", int64_t{-1}, 2); }},
      {"ItemData get", [this, &out] { ctl().get("ItemData", out, 1); }},
      {"ItemText get", [this, &out] { ctl().get("ItemText", out, 1); }},
      {"iFontSize set", [this] { set("iFontSize", int64_t{10}, 1); }},
      {"iFontName get", [this, &out] { ctl().get("iFontName", out, 1); }},
      {"new font entry", [this] { set("iFontItalic", int64_t{-1}, 9); }},
      {"iPicture set", [this, &bmp] { set("iPicture", bmp, 1); }},
      {"iPictureHeight get", [this, &out] { ctl().get("iPictureHeight", out, 1); }},
      {"new picture entry", [this] { set("iPictureHeight", int64_t{3}, 9); }},
      {"AddItem", [this] { addItem("d", 1); }},
      {"RemoveItem", [this] { removeItem(0); }},
      {"Space",
       [this] {
         set("ListIndex", int64_t{0});
         send(WM_KEYDOWN, VK_SPACE, 0);
       }},
      {"relayout", [this] { send(WM_SETFONT, 0, 0); }},
  };
  long injected = 0;
  for (const Operation &op : operations) {
    SCOPED_TRACE(op.name);
    startTracing();
    // The clean run sets the range for the failures: with 3 locks and 1 allocation, 4 more runs
    // follow, each with one call failing.
    op.run();
    EXPECT_TRUE(stillLocked().empty());
    // Counted only after stillLocked() has switched tracing off, so these are the calls of the
    // clean run alone.
    const long locks = static_cast<long>(traced("GlobalLock").size());
    const long allocs = static_cast<long>(traced("GlobalAlloc").size());
    for (platform::FaultPoint point :
         {platform::FaultPoint::GlobalLock, platform::FaultPoint::GlobalAlloc}) {
      const long reached = point == platform::FaultPoint::GlobalLock ? locks : allocs;
      for (long nth = 1; nth <= reached; ++nth) {
        SCOPED_TRACE(std::string(platform::faultPointName(point)) + " " + std::to_string(nth));
        startTracing();
        platform::FaultPlan::failNth(point, nth);
        // The outcome is ignored, as an error is a proper answer here. Changes stay in place
        // between runs: once entry 9 exists, a repeat finds it and may never reach the n-th
        // allocation.
        op.run();
        // Adds the failures that really happened, not the runs, because a planned one may not be
        // reached.
        injected += platform::FaultPlan::failures();
        // Cleared before the next round, so a failure not yet used cannot strike a later clean
        // run.
        platform::FaultPlan::clear();
        EXPECT_TRUE(stillLocked().empty());
      }
    }
  }
  // Without this the test would also pass if no failure was ever injected.
  EXPECT_GT(injected, 100) << "the failures were reached";
}

} // namespace
} // namespace quindle_test
