// Movable global memory and the string helpers, as a program sees them.
#include <cstring>
#include <string>
#include <vector>

#include "accounted_test.h"
#include "windows.h"

namespace {

// Exercises global memory through its handles (sizes, lock counts, refused frees, injected
// failures and the call trace) and then the string helpers and MulDiv. Blocks obtained through
// alloc are remembered and freed in TearDown, before the base class finishes. A locked block
// cannot be freed, so a test that locks one has to unlock it before it ends. Tests that free a
// block themselves call GlobalAlloc directly, which keeps the handle off that list.
class KernelGlobalMemory : public AccountedTest {
protected:
  void TearDown() override {
    for (HGLOBAL h : blocks_)
      GlobalFree(h);
    AccountedTest::TearDown();
  }
  HGLOBAL alloc(UINT flags, DWORD size) {
    HGLOBAL h = GlobalAlloc(flags, size);
    // A failed allocation returns 0 and leaves nothing to free.
    if (h)
      blocks_.push_back(h);
    return h;
  }
  std::vector<HGLOBAL> blocks_;
};

TEST_F(KernelGlobalMemory, SizesOutsideTheGrantedRangeFail) {
  struct Case {
    DWORD size;
    bool granted;
  };
  // The limit is 16 << 20 = 16777216 bytes: that much is granted, one byte more is not. Zero bytes
  // are refused as well.
  const Case cases[] = {
      {0, false},           {1, true}, {256, true}, {16ul << 20, true}, {(16ul << 20) + 1, false},
      {0xFFFFFFFFul, false}};
  for (const Case &c : cases) {
    HGLOBAL h = alloc(GHND, c.size);
    EXPECT_EQ(h != 0, c.granted) << c.size;
    if (h) {
      EXPECT_NE(h, 0xFFFF);
      // The size comes back as requested, not rounded up.
      EXPECT_EQ(GlobalSize(h), c.size);
    }
  }
}

TEST_F(KernelGlobalMemory, ZeroInitClearsEveryByte) {
  HGLOBAL h = alloc(GHND, 4096);
  auto *p = static_cast<unsigned char *>(GlobalLock(h));
  ASSERT_NE(p, nullptr);
  // ASSERT stops at the first bad byte instead of reporting thousands.
  for (int i = 0; i < 4096; ++i)
    ASSERT_EQ(p[i], 0) << i;
  GlobalUnlock(h);
}

TEST_F(KernelGlobalMemory, LockCountsAndUnlockResults) {
  HGLOBAL h = alloc(GMEM_MOVEABLE, 16);
  void *first = GlobalLock(h);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GlobalLock(h), first) << "a block keeps its address while locked";
  // Two locks: the first unlock leaves it locked, the second does not, a third
  // finds nothing to unlock.
  const BOOL expected[] = {TRUE, FALSE, FALSE};
  for (BOOL e : expected)
    EXPECT_EQ(GlobalUnlock(h), e);
}

TEST_F(KernelGlobalMemory, ALockedBlockIsNotFreed) {
  HGLOBAL h = alloc(GHND, 8);
  ASSERT_NE(GlobalLock(h), nullptr);
  // GlobalFree returns 0 when it succeeds and the handle itself when it refuses.
  EXPECT_EQ(GlobalFree(h), h);
  EXPECT_EQ(GlobalSize(h), 8u) << "still there";
  // Needed so that TearDown can free the block.
  GlobalUnlock(h);
}

TEST_F(KernelGlobalMemory, BadHandlesGiveTheSystemsAnswers) {
  // Not through alloc, as the handle is freed on the next line and must not be freed again in
  // TearDown.
  HGLOBAL freed = GlobalAlloc(GHND, 8);
  ASSERT_EQ(GlobalFree(freed), 0);
  HGLOBAL fresh = alloc(GHND, 8);
  EXPECT_NE(fresh, freed) << "a freed handle is not handed out again at once";
  // Zero, a handle already freed, the highest 16-bit value and a number that was not handed out.
  const HGLOBAL bad[] = {0, freed, 0xFFFF, 0x7777};
  for (HGLOBAL h : bad) {
    EXPECT_EQ(GlobalLock(h), nullptr) << h;
    EXPECT_EQ(GlobalUnlock(h), FALSE) << h;
    EXPECT_EQ(GlobalSize(h), 0u) << h;
    EXPECT_EQ(GlobalFree(h), h) << h;
  }
}

TEST_F(KernelGlobalMemory, InjectedAllocFailureLeaksNothing) {
  // Of the three allocations below the second fails, so two blocks must be alive at the end and
  // the failed call must have left none.
  platform::FaultPlan::failNth(platform::FaultPoint::GlobalAlloc, 2);
  EXPECT_NE(alloc(GHND, 10), 0);
  EXPECT_EQ(alloc(GHND, 10), 0);
  EXPECT_NE(alloc(GHND, 10), 0);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::GlobalBlock], 2);
}

TEST_F(KernelGlobalMemory, InjectedLockFailureLeavesTheLockCount) {
  HGLOBAL h = alloc(GHND, 10);
  platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, 1);
  EXPECT_EQ(GlobalLock(h), nullptr);
  // FALSE with the count still at 0. The same answer two lines on has another cause: there one
  // real lock is taken back to 0.
  EXPECT_EQ(GlobalUnlock(h), FALSE) << "the failed lock was not counted";
  ASSERT_NE(GlobalLock(h), nullptr);
  EXPECT_EQ(GlobalUnlock(h), FALSE);
}

TEST_F(KernelGlobalMemory, HandlesSurviveManyAllocations) {
  // Going round the handle space more than once never yields 0 or 0xFFFF.
  for (int i = 0; i < 70000; ++i) {
    // Freed again in each round, so one block at most is alive while 70000 rounds pass the 65536
    // values of a 16-bit handle.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 1);
    ASSERT_NE(h, 0);
    ASSERT_NE(h, 0xFFFF);
    ASSERT_EQ(GlobalFree(h), 0);
  }
}

TEST_F(KernelGlobalMemory, TracesTheCallsWhenAsked) {
  platform::Trace::enable(true);
  HGLOBAL h = alloc(GHND, 12);
  GlobalLock(h);
  GlobalUnlock(h);
  const auto &t = platform::Trace::entries();
  // One entry for each call, in the order made.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].name, "GlobalAlloc");
  // Arguments are kept as plain integers in the order of the call: flags, then size.
  EXPECT_EQ(t[0].args, (std::vector<intptr_t>{GHND, 12}));
  EXPECT_EQ(t[0].result, h);
  EXPECT_EQ(t[1].name, "GlobalLock");
  EXPECT_EQ(t[2].name, "GlobalUnlock");
  EXPECT_EQ(t[2].door, "win");
}

class KernelStrings : public AccountedTest {};

TEST_F(KernelStrings, CopyNIsBoundedAndAlwaysTerminated) {
  struct Case {
    const char *src;
    int cch;
    const char *expected;
  };
  // The count includes the terminator: 5 leaves room for "hell" and the zero, and 1 for the zero
  // alone. A null source gives an empty string.
  const Case cases[] = {{"hello", 10, "hello"}, {"hello", 6, "hello"}, {"hello", 5, "hell"},
                        {"hello", 1, ""},       {"", 4, ""},           {nullptr, 4, ""}};
  for (const Case &c : cases) {
    char buf[12];
    std::memset(buf, 'x', sizeof buf);
    EXPECT_EQ(lstrcpyn(buf, c.src, c.cch), buf);
    EXPECT_STREQ(buf, c.expected) << c.cch;
    // The buffer was filled with 'x', so the first byte past the count shows any overrun. Counts
    // must stay below 12 for this index to be valid.
    EXPECT_EQ(buf[c.cch], 'x') << "wrote past the count";
  }
}

TEST_F(KernelStrings, LengthAndCopy) {
  EXPECT_EQ(lstrlen(nullptr), 0);
  EXPECT_EQ(lstrlen(""), 0);
  EXPECT_EQ(lstrlen("abc"), 3);
  // Longer than a 16-bit length could express.
  std::string big(100000, 'q');
  EXPECT_EQ(lstrlen(big.c_str()), 100000);
  // Exactly seven characters and the terminator.
  char buf[8];
  EXPECT_EQ(lstrcpy(buf, "seven!!"), buf);
  EXPECT_STREQ(buf, "seven!!");
}

TEST_F(KernelStrings, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, expected;
  };
  // 5 * 1 / 2 = 2.5 becomes 3, and -2.5 becomes -3. The product may exceed 16 bits as long as the
  // quotient fits: 300 * 300 / 3 = 30000 is fine, while 300 * 300 / 2 = 45000 is over 32767 and
  // gives -1, as does dividing by zero.
  const Case cases[] = {{5, 1, 2, 3},         {-5, 1, 2, -3},       {5, -1, 2, -3},
                        {-5, -1, 2, 3},       {7, 1, 3, 2},         {8, 1, 3, 3},
                        {-8, 1, 3, -3},       {10, 15, 1, 150},     {8, 96, 72, 11},
                        {1440, 96, 1440, 96}, {1, 1, 0, -1},        {0, 5, 0, -1},
                        {32767, 2, 2, 32767}, {32767, 2, 1, -1},    {-32768, 1, 1, -32768},
                        {-32768, 2, 1, -1},   {300, 300, 3, 30000}, {300, 300, 2, -1},
                        {0, 0, 7, 0}};
  for (const Case &c : cases)
    EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

} // namespace
