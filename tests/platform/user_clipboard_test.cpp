// The clipboard as a program of the system sees it: one opener at a time, the
// handles it is given owned by it from then on, freed when it is emptied or a
// format is set again.
#include "accounted_test.h"
#include "diagnostics.h"
#include "windows.h"

namespace {

using platform::liveCounts;
using platform::Resource;

class UserClipboard : public AccountedTest {
protected:
  void TearDown() override {
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    AccountedTest::TearDown();
  }
  static HGLOBAL text(const char *s) {
    const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, lstrlen(s) + 1);
    lstrcpy(static_cast<char *>(GlobalLock(h)), s);
    GlobalUnlock(h);
    return h;
  }
};

TEST_F(UserClipboard, OnlyAnOpenClipboardIsEmptiedSetOrRead) {
  EXPECT_FALSE(EmptyClipboard());
  const HGLOBAL h = text("x");
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), 0) << "not open";
  GlobalFree(h);
  EXPECT_FALSE(CloseClipboard());
  ASSERT_TRUE(OpenClipboard(0));
  EXPECT_FALSE(OpenClipboard(0)) << "one opener at a time";
  EXPECT_TRUE(CloseClipboard());
}

TEST_F(UserClipboard, WhatItIsGivenItOwnsAndFrees) {
  const long blocks = liveCounts()[Resource::GlobalBlock];
  const long objects = liveCounts()[Resource::GdiObject];
  ASSERT_TRUE(OpenClipboard(0));
  const HGLOBAL first = text("first"), second = text("second");
  EXPECT_EQ(SetClipboardData(CF_TEXT, first), first);
  EXPECT_EQ(SetClipboardData(CF_TEXT, second), second);
  EXPECT_EQ(liveCounts()[Resource::GlobalBlock], blocks + 1) << "the first is freed";
  const HBITMAP bitmap = CreateBitmap(4, 4, 1, 24, nullptr);
  EXPECT_EQ(SetClipboardData(CF_BITMAP, bitmap), bitmap);
  EXPECT_EQ(CountClipboardFormats(), 2);
  EXPECT_EQ(EnumClipboardFormats(0), static_cast<UINT>(CF_TEXT));
  EXPECT_EQ(EnumClipboardFormats(CF_TEXT), static_cast<UINT>(CF_BITMAP));
  EXPECT_EQ(EnumClipboardFormats(CF_BITMAP), 0u);
  EXPECT_STREQ(static_cast<const char *>(GlobalLock(GetClipboardData(CF_TEXT))), "second");
  GlobalUnlock(second);
  EXPECT_EQ(GetClipboardData(CF_DIB), 0);
  EXPECT_TRUE(EmptyClipboard());
  EXPECT_EQ(liveCounts()[Resource::GlobalBlock], blocks);
  EXPECT_EQ(liveCounts()[Resource::GdiObject], objects);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(CloseClipboard());
}

} // namespace
