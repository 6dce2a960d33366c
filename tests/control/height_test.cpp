// Item heights: the greatest of the check-picture height, the item picture's
// height + 2 and one line of text, kept current in the list box.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

// Every expected height is built from line_, measured here, and from picture heights the tests
// choose. heights() is compared with what the list box holds, measure() with what the control
// answers when asked directly; the two can differ, as the negative picture height shows.
class Heights : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    hostFont_ = static_cast<HFONT>(send(WM_GETFONT, 0, 0));
    // The font the host gives every new control, made here on its own, so
    // that the expected heights do not come from the control's answers.
    LOGFONT lf{};
    // 825 is in hundredths of a point, hence 7200 and not 72: 825 * 96 / 7200 = 11. The minus sign
    // asks for a character height of 11 pixels instead of a cell height.
    lf.lfHeight = -MulDiv(825, 96, 7200);
    lf.lfWeight = FW_BOLD;
    lstrcpy(lf.lfFaceName, "MS Sans Serif");
    defaultFont_ = CreateFontIndirect(&lf);
    // Needs the started control, because lineHeight() measures on a device context of its window.
    line_ = lineHeight(defaultFont_);
  }
  void TearDown() override {
    // Only defaultFont_ is created here, so only it is deleted; hostFont_ is a handle the control
    // reported.
    DeleteObject(defaultFont_);
    QuindleTest::TearDown();
  }

  // The control's answer to the list box's measure request.
  int measure(int index) {
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTBOX;
    mis.itemID = static_cast<UINT>(index);
    // A filler that no test expects: read back as a signed 16-bit number it is -16657, so a field
    // the control left alone cannot pass for an answer of 0.
    mis.itemHeight = 0xBEEF;
    EXPECT_EQ(send(VBN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis)), 0);
    // The low 16 bits are read as signed, so a height of 0xFFFF comes back as -1.
    return static_cast<int16_t>(mis.itemHeight);
  }

  // One line of text in a font, as the platform measures it.
  int lineHeight(HFONT font, const char *text = "Ag") {
    HDC dc = GetDC(hwnd());
    HGDIOBJ old = SelectObject(dc, font);
    const int height = HIWORD(GetTextExtent(dc, text, lstrlen(text)));
    // The old font goes back in before the context is released, which also leaves the caller free
    // to delete its font.
    SelectObject(dc, old);
    ReleaseDC(hwnd(), dc);
    return height;
  }

  HFONT hostFont_ = 0;
  HFONT defaultFont_ = 0;
  int line_ = 0; // one line of the host's default font
};

TEST_F(Heights, WithoutPicturesOrFontEveryItemIsZeroHigh) {
  addItems({"a", "b"});
  // A null font takes the text out of the measure, and the items added before it must follow.
  // Other tests use the same step to see picture heights alone.
  send(WM_SETFONT, 0, 0);
  EXPECT_EQ(heights(), (std::vector<int>{0, 0}));
  EXPECT_EQ(measure(0), 0);
}

TEST_F(Heights, TheDefaultFontsLineDecidesWithoutPictures) {
  addItems({"a", "two\r\nlines", ""});
  // Were line_ 0, the comparison below would also hold for items measured without a font.
  EXPECT_GT(line_, 0);
  EXPECT_EQ(heights(), (std::vector<int>{line_, line_, line_}))
      << "text is measured as one line, an empty text as a line too";
}

struct CheckCase {
  const char *name;
  int pictureHeight; // of the bitmap assigned
  bool checkedPicture;
  bool withFont;
};

// Item 0 is checked in each case, yet the third case assigns only the unchecked picture and still
// expects its 40: the height belongs to the control, not to the state of the item.
TEST_F(Heights, TheCheckPictureHeightCountsWhenAPictureIsSet) {
  const CheckCase cases[] = {
      {"short checked picture, font", 4, true, true},
      {"tall checked picture, font", 40, true, true},
      {"tall unchecked picture only, font", 40, false, true},
      {"tall picture, no font", 40, true, false},
  };
  for (const CheckCase &c : cases) {
    SCOPED_TRACE(c.name);
    // Restarting by hand gives each case a control without the pictures and font of the last one.
    // The calls stay paired, since the framework has already run the first SetUp() and will run
    // the last TearDown().
    TearDown();
    SetUp();
    addItems({"a"});
    ASSERT_EQ(set("ItemChecked", int64_t{-1}, 0), 0);
    if (!c.withFont)
      send(WM_SETFONT, 0, 0);
    ASSERT_EQ(
        set(c.checkedPicture ? "PictureChecked" : "PictureUnchecked", bitmap(10, c.pictureHeight)),
        0);
    EXPECT_EQ(number("PictureHeight"), c.pictureHeight);
    // With a font the taller of line and picture wins, so a picture 4 high must not shrink the
    // line; without one the picture's 40 stands alone.
    const int expected = c.withFont ? std::max(line_, c.pictureHeight) : c.pictureHeight;
    EXPECT_EQ(heights()[0], expected);
  }
}

TEST_F(Heights, AnIndexPastTheEndMeasuresZero) {
  addItems({"a"});
  ASSERT_EQ(set("PictureChecked", bitmap(16, 16)), 0);
  EXPECT_EQ(measure(0), std::max(16, line_));
  // The check picture's 16 does not count here: an index without an item gets 0, not the
  // control-wide minimum.
  EXPECT_EQ(measure(1), 0);
  EXPECT_EQ(measure(-1), 0);
}

TEST_F(Heights, ANegativeCheckPictureHeightIsMeasuredButNotStored) {
  addItems({"a"});
  // Without a font there is no line of text to outweigh the -1 set below.
  send(WM_SETFONT, 0, 0);
  ASSERT_EQ(set("PictureChecked", bitmap(16, 16)), 0);
  EXPECT_EQ(heights()[0], 16);
  ASSERT_EQ(set("PictureHeight", int64_t{-1}), 0);
  EXPECT_EQ(measure(0), -1);
  EXPECT_EQ(heights()[0], 16) << "the list box keeps the height it could use";
}

struct PictureEntryCase {
  const char *name;
  std::optional<int> entryHeight; // nullopt: the entry's height never set
  int pictureIndex;
  int expected;
};

// The item picture is the only contribution, as there is neither font nor check picture. An entry
// 30 high gives 30 + 2 = 32; one never sized gives 1, which is -1 + 2; index -1 gives 0 although
// entry 1 is 30 high.
TEST_F(Heights, AnItemPictureAddsItsHeightAndTwo) {
  const PictureEntryCase cases[] = {
      {"entry 30 high", 30, 1, 32},
      {"entry never sized", std::nullopt, 1, 1},
      {"index naming no entry", 30, -1, 0},
  };
  addItems({"a"});
  send(WM_SETFONT, 0, 0);
  for (const PictureEntryCase &c : cases) {
    SCOPED_TRACE(c.name);
    if (c.entryHeight)
      ASSERT_EQ(set("iPictureHeight", int64_t{*c.entryHeight}, 1), 0);
    else
      ASSERT_EQ(set("iPicture", vbhost::PictureValue{}, 1), 0);
    ASSERT_EQ(set("ItemPictureIndex", int64_t{c.pictureIndex}, 0), 0);
    EXPECT_EQ(heights()[0], c.expected);
    ASSERT_EQ(clear(), 0);
    addItems({"a"});
    // Sets entry 1 back to the unsized state, so that the 30 of one case cannot reach the next,
    // which expects 1.
    ASSERT_EQ(set("iPictureHeight", int64_t{-1}, 1), 0);
  }
}

TEST_F(Heights, AnItemFontDecidesAndAMissingOneMeasuresNoText) {
  addItems({"a", "b", "c"});
  ASSERT_EQ(set("iFontSize", int64_t{24}, 1), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{1}, 0), 0);
  // -2 differs from the -1 a new item starts with: -1 leaves the item on the control's font, as
  // item 2 shows, while -2 names an entry that does not exist.
  ASSERT_EQ(set("ItemFontIndex", int64_t{-2}, 1), 0);

  LOGFONT lf{};
  // 24 * 96 / 72 = 32 pixels of character height.
  lf.lfHeight = -MulDiv(24, 96, 72);
  lf.lfQuality = PROOF_QUALITY;
  HFONT big = CreateFontIndirect(&lf);
  const int bigLine = lineHeight(big, "a");
  DeleteObject(big);

  const std::vector<int> h = heights();
  EXPECT_EQ(h[0], bigLine);
  // Shows that the entry's font was used, since the control's own font would give line_.
  EXPECT_GT(h[0], line_);
  EXPECT_EQ(h[1], 0) << "an index naming no font entry measures no text";
  EXPECT_EQ(h[2], line_);
}

// A measure locks the item's record (1), then walks the picture table to the
// entry (2) and reads it: node (3) and info block (4).
TEST_F(Heights, WhatCannotBeLockedContributesNothing) {
  addItems({"a"});
  send(WM_SETFONT, 0, 0);
  ASSERT_EQ(set("PictureChecked", bitmap(16, 16)), 0);
  ASSERT_EQ(set("iPictureHeight", int64_t{30}, 1), 0);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 0), 0);
  // Losing the record (1) loses everything, so 0. Losing any step to the entry (2 to 4) still
  // leaves the check picture's 16. A fault set for the fifth lock leaves the measure whole: 30 + 2
  // = 32.
  const std::pair<long, int> cases[] = {{1, 0}, {2, 16}, {3, 16}, {4, 16}, {5, 32}};
  for (const auto &[nth, expected] : cases) {
    SCOPED_TRACE(nth);
    platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, nth);
    EXPECT_EQ(measure(0), expected);
    // A fault that was not used up, as in the last case, would otherwise strike a later lock.
    platform::FaultPlan::clear();
  }
}

TEST_F(Heights, AnEmptyListIsStillLaidOutAndInvalidated) {
  platform::Trace::enable(true);
  // Changing a margin is used here only to set off a relayout.
  ASSERT_EQ(set("LeftMargin", int64_t{4}), 0);
  platform::Trace::enable(false);
  RECT rc;
  GetClientRect(hwnd(), &rc);
  // The checks on size sit inside the loop and would pass unseen if no WM_SIZE came; this flag
  // rules that out.
  bool laidOut = false;
  for (const platform::TraceEntry &e : traced("SendMessage")) {
    EXPECT_NE(e.args[1], LB_SETITEMHEIGHT);
    if (e.args[0] == hwnd() && e.args[1] == WM_SIZE) {
      laidOut = true;
      EXPECT_EQ(e.args[2], 0);
      EXPECT_EQ(e.args[3], MAKELPARAM(rc.right - rc.left, rc.bottom - rc.top));
    }
  }
  EXPECT_TRUE(laidOut);
}

TEST_F(Heights, RelayoutSetsEveryHeightInOrderThenSizesAndInvalidates) {
  addItems({"a", "b", "c"});
  platform::Trace::enable(true);
  // Sending the font already in use sets off a relayout without changing any height.
  send(WM_SETFONT, static_cast<WPARAM>(hostFont_), 0);
  platform::Trace::enable(false);
  // Message and wParam, which is the item index for LB_SETITEMHEIGHT. Comparing the whole list
  // fixes the order and also catches a height sent twice.
  std::vector<std::pair<intptr_t, intptr_t>> sent;
  for (const platform::TraceEntry &e : traced("SendMessage"))
    if (e.args[0] == hwnd() && (e.args[1] == LB_SETITEMHEIGHT || e.args[1] == WM_SIZE))
      sent.emplace_back(e.args[1], e.args[2]);
  const std::vector<std::pair<intptr_t, intptr_t>> expected{
      {LB_SETITEMHEIGHT, 0}, {LB_SETITEMHEIGHT, 1}, {LB_SETITEMHEIGHT, 2}, {WM_SIZE, 0}};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(heights(), (std::vector<int>{line_, line_, line_}));
}

} // namespace
} // namespace quindle_test
