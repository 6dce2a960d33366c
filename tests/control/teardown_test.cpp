// Destroying a control releases everything it owns, exactly once; and the
// failures inside the tables' routines end as documented.
#include <gtest/gtest.h>

#include <algorithm>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Teardown : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
  long count(const std::string &name, intptr_t firstArg) {
    long n = 0;
    for (const platform::TraceEntry &e : traced(name))
      n += !e.args.empty() && e.args[0] == firstArg;
    return n;
  }
};

TEST_F(Teardown, AnEmptyControlFreesNothing) {
  platform::Trace::enable(true);
  unloadForm();
  platform::Trace::enable(false);
  EXPECT_EQ(count("VBFreePic", 0), static_cast<long>(traced("VBFreePic").size()))
      << "no picture released but the empty one";
  EXPECT_TRUE(traced("GlobalFree").empty());
}

TEST_F(Teardown, EverythingOwnedIsReleasedOnce) {
  addItems({"a", "b", "c"});
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  ASSERT_EQ(set("iFontSize", int64_t{20}, 2), 0);
  const vbhost::PictureValue entryPicture = bitmap(10, 10);
  const vbhost::PictureValue checked = bitmap(16, 16);
  const vbhost::PictureValue unchecked = icon();
  ASSERT_EQ(set("iPicture", entryPicture, 0), 0);
  ASSERT_EQ(set("PictureChecked", checked), 0);
  ASSERT_EQ(set("PictureUnchecked", unchecked), 0);
  platform::Trace::enable(true);
  unloadForm();
  platform::Trace::enable(false);
  for (HPIC h : {entryPicture.hpic, checked.hpic, unchecked.hpic})
    EXPECT_EQ(count("VBFreePic", h), 1) << h;
  EXPECT_EQ(traced("VBFreePic").size() - count("VBFreePic", 0), 3u);
  // Three records, two font nodes and two picture blocks, each freed once.
  std::vector<intptr_t> freed;
  for (const platform::TraceEntry &e : traced("GlobalFree"))
    if (e.args[0] != 0)
      freed.push_back(e.args[0]);
  std::sort(freed.begin(), freed.end());
  EXPECT_EQ(std::adjacent_find(freed.begin(), freed.end()), freed.end());
  EXPECT_EQ(freed.size(), 3u + 2 * 2 + 1 * 2);
}

// A table's node that cannot be locked while the table is freed is freed
// itself and ends the walk: the rest of the chain stays allocated.
TEST_F(Teardown, ANodeThatCannotBeLockedEndsTheTablesRelease) {
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  platform::Trace::enable(true);
  ASSERT_EQ(set("iPictureWidth", int64_t{1}, 1), 0);
  ASSERT_EQ(set("iPictureWidth", int64_t{2}, 2), 0);
  std::vector<HGLOBAL> made;
  for (const platform::TraceEntry &e : traced("GlobalAlloc"))
    made.push_back(static_cast<HGLOBAL>(e.result));
  ASSERT_EQ(made.size(), 4u);
  // The first lock of the teardown is the picture table's head node.
  platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, 1);
  unloadForm();
  platform::FaultPlan::clear();
  platform::Trace::enable(false);
  // Left: entry 1's info block (its node could not be read to find it), and
  // entry 2 with its info block.
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks + 3);
  EXPECT_EQ(GlobalSize(made[0]), 0u) << "the head node itself is freed";
  for (size_t i = 1; i < made.size(); ++i) {
    EXPECT_NE(GlobalSize(made[i]), 0u) << i;
    GlobalFree(made[i]);
  }
}

// The teardown locks the font entry's node (1), then to release its font the
// node again (2) and the info block (3). When that fails the font stays, and
// the walk still frees the node and the block.
TEST_F(Teardown, AFontThatCannotBeReachedIsLeftAndTheRestFreed) {
  const long blocks = liveCount(platform::Resource::GlobalBlock);
  platform::Trace::enable(true);
  ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
  const std::vector<platform::TraceEntry> made = traced("CreateFontIndirect");
  ASSERT_EQ(made.size(), 1u);
  const HFONT font = static_cast<HFONT>(made[0].result);
  platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, 3);
  unloadForm();
  platform::FaultPlan::clear();
  platform::Trace::enable(false);
  EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
  LOGFONT lf{};
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf)) << "still alive";
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_TRUE(DeleteObject(font));
}

TEST_F(Teardown, AFailedEntryCreationLeavesNothing) {
  struct Failure {
    const char *name;
    platform::FaultPoint point;
    long nth;
    int error;
  };
  // With an entry already in the table, making entry 2 allocates its node
  // (1), locks it (1), allocates the info block (2), locks it (2); attaching
  // it locks the new node (3) and walks the chain (4).
  const Failure failures[] = {
      {"node allocation", platform::FaultPoint::GlobalAlloc, 1, 381},
      {"node lock", platform::FaultPoint::GlobalLock, 2, 381},
      {"info allocation", platform::FaultPoint::GlobalAlloc, 2, 381},
      {"info lock", platform::FaultPoint::GlobalLock, 3, 381},
      {"append: new node lock", platform::FaultPoint::GlobalLock, 4, 381},
      {"append: chain walk", platform::FaultPoint::GlobalLock, 5, 381},
      {"append: tail lock", platform::FaultPoint::GlobalLock, 6, 381},
      {"entry lock", platform::FaultPoint::GlobalLock, 7, 20001},
  };
  ASSERT_EQ(set("iPictureWidth", int64_t{1}, 1), 0);
  for (const Failure &f : failures) {
    SCOPED_TRACE(f.name);
    const long blocks = liveCount(platform::Resource::GlobalBlock);
    platform::FaultPlan::failNth(f.point, f.nth);
    const int error = set("iPictureWidth", int64_t{3}, 2);
    platform::FaultPlan::clear();
    EXPECT_EQ(error, f.error);
    if (f.error == 381) {
      EXPECT_EQ(liveCount(platform::Resource::GlobalBlock), blocks);
      EXPECT_EQ(readError("iPictureWidth", 2), 381);
    }
  }
}

} // namespace
} // namespace quindle_test
