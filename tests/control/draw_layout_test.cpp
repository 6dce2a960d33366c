// Where an item's parts go: margins, the check column, the item picture
// column, the vertical alignments of pictures and text, and the text itself.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "draw_fixture.h"

namespace quindle_test {
namespace {

constexpr int kWidth = 120;
// Longer than any text rectangle used here, so the right edge of the drawn text shows where the
// cut falls. A short text would end before the margin and pass even if nothing were cut.
constexpr const char *kLongText = "Wide text that runs on past the right margin";

// A picture whose corners take the background and whose rest is red.
Art redWithCorners(int width, int height) {
  // One string per row, one letter per pixel. Both sizes must be at least 1, because the next line
  // writes to the first and last letter of the first and last row.
  Art art(static_cast<size_t>(height), std::string(static_cast<size_t>(width), 'r'));
  art.front().front() = art.front().back() = art.back().front() = art.back().back() = 'c';
  return art;
}
const Palette kRedPalette{{'c', kBlue}, {'r', kRed}};

// RECT holds 16-bit fields, and braces refuse to narrow an int that is not a constant, so each
// value is cast here once instead of in every test.
RECT band(int left, int top, int right, int bottom) {
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
          static_cast<int16_t>(bottom)};
}

class DrawLayout : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    addItems({kLongText});
    // Top alignment keeps the text rectangle's top on the item's top, which is why
    // expectTextColumn can expect after.top to be 0 for any canvas height.
    ASSERT_EQ(set("TextAlign", int64_t{0}), 0);
  }

  // Draws item 0 in a canvas of one row; the text must start at textLeft and
  // be cut at the right margin, with the background behind it.
  void expectTextColumn(Canvas &canvas, int textLeft, int rightMargin) {
    // The canvas height is also the item's height, so the item fills the canvas and no row is left
    // outside it.
    const int height = canvas.height();
    RECT after{};
    after = drawRow(canvas, 0, 0, height);
    const RECT item = band(0, 0, kWidth, height);
    // The expected picture is the same text drawn straight into the rectangle the control should
    // have worked out. Only the columns from textLeft on are compared below, because the ones
    // before it may hold pictures that the reference lacks.
    auto reference = textReference(kLongText, kWidth, height, item,
                                   band(textLeft, 0, kWidth - rightMargin, height));
    const RECT text = band(textLeft, 0, kWidth, height);
    EXPECT_EQ(canvas.region(text), reference->region(text));
    EXPECT_EQ(canvas.count(kBlack, band(kWidth - rightMargin, 0, kWidth, height)), 0);
    // Two canvases without any text would also compare equal, so some ink must be there.
    EXPECT_GT(canvas.count(kBlack, text), 0);
    // The host's rectangle is left holding the text rectangle.
    EXPECT_EQ(after.left, textLeft);
    EXPECT_EQ(after.right, kWidth - rightMargin);
    EXPECT_EQ(after.top, 0);
    EXPECT_EQ(after.bottom, height);
  }
};

// ------------------------------------------------------------ check column

struct CheckColumnCase {
  const char *name;
  int leftMargin, rightMargin, spacing;
  // The column is reserved as soon as one of the two pictures is set, even if the item's own state
  // has none to show.
  bool checkedPicture, uncheckedPicture;
  int pictureWidth;
  bool itemChecked;
  // Left margin, picture width and spacing added up: 3 + 16 + 2 = 21, or 10 + 8 + 5 = 23 for the
  // narrow picture. With neither check picture the spacing drops out too and the text starts at
  // the margin, 3.
  int textLeft;
  bool pictureShows;
};
// GoogleTest calls this when it prints a parameter, so a failure shows the case's name and not the
// bytes of the struct.
void PrintTo(const CheckColumnCase &c, std::ostream *os) {
  *os << c.name;
}

class CheckColumn : public DrawLayout, public ::testing::WithParamInterface<CheckColumnCase> {};

TEST_P(CheckColumn, TextFollowsMarginAndCheckColumn) {
  const CheckColumnCase &c = GetParam();
  ASSERT_EQ(set("LeftMargin", int64_t{c.leftMargin}), 0);
  ASSERT_EQ(set("RightMargin", int64_t{c.rightMargin}), 0);
  ASSERT_EQ(set("Spacing", int64_t{c.spacing}), 0);
  // The bitmap is 16 x 16 in each case; pictureWidth only changes the width it is drawn at. That
  // is how the narrow case gets a picture that must be cut.
  const vbhost::PictureValue red = bitmapPicture(redWithCorners(16, 16), kRedPalette);
  setCheckPictures(c.checkedPicture ? red : vbhost::PictureValue{},
                   c.uncheckedPicture ? red : vbhost::PictureValue{}, c.pictureWidth, 16);
  // The checked state is stored as -1, Visual Basic's True. The last argument picks item 0, the
  // one that expectTextColumn draws.
  ASSERT_EQ(set("ItemChecked", int64_t{c.itemChecked ? -1 : 0}, 0), 0);

  Canvas canvas(kWidth, 18);
  expectTextColumn(canvas, c.textLeft, c.rightMargin);
  const RECT column = band(0, 0, c.textLeft, canvas.height());
  if (c.pictureShows) {
    // Only the corners take the background, so the rows between them are red from edge to edge and
    // the outermost red columns are the picture's real edges. For the narrow case they are 10 and
    // 10 + 8 - 1 = 17.
    EXPECT_EQ(canvas.firstColumnOf(kRed), c.leftMargin);
    EXPECT_EQ(canvas.lastColumnOf(kRed), c.leftMargin + std::min(c.pictureWidth, 16) - 1);
  } else {
    // The column starts at 0, so its right edge is also its width: 21 x 18 pixels must all be
    // white when the column is reserved but empty.
    EXPECT_EQ(canvas.count(kWhite, column), column.right * canvas.height()) << "an empty column";
  }
}

// The last argument turns each case's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckColumn,
    ::testing::Values(
        CheckColumnCase{"DefaultMarginsBothPictures", 3, 3, 2, true, true, 16, false, 21, true},
        CheckColumnCase{"OnlyCheckedPictureUncheckedItem", 3, 3, 2, true, false, 16, false, 21,
                        false},
        CheckColumnCase{"OnlyCheckedPictureCheckedItem", 3, 3, 2, true, false, 16, true, 21, true},
        CheckColumnCase{"OnlyUncheckedPictureCheckedItem", 3, 3, 2, false, true, 16, true, 21,
                        false},
        CheckColumnCase{"NoCheckPictures", 3, 3, 2, false, false, 16, false, 3, false},
        CheckColumnCase{"ZeroMarginsAndSpacing", 0, 0, 0, true, true, 16, false, 16, true},
        CheckColumnCase{"NarrowPictureCutsIt", 10, 20, 5, true, true, 8, false, 23, true}),
    [](const auto &info) { return std::string(info.param.name); });

// ------------------------------------------------------ item picture column

struct PictureColumnCase {
  const char *name;
  int key;           // ItemPictureIndex
  bool entry;        // an entry with that key exists
  bool withPicture;  // it holds a 12 x 12 picture
  int width, height; // its sizes; -1 leaves one unset
  // Margin, entry width and spacing, 3 + 12 + 2 = 17, with the default margins and no check
  // column. A width of 0 or a missing entry adds nothing, not even the spacing, which leaves 3. A
  // width never set counts as -1 in the same sum: 3 - 1 + 2 = 4.
  int textLeft;
};
void PrintTo(const PictureColumnCase &c, std::ostream *os) {
  *os << c.name;
}

class PictureColumn : public DrawLayout, public ::testing::WithParamInterface<PictureColumnCase> {};

TEST_P(PictureColumn, TextFollowsThePictureEntryWidth) {
  const PictureColumnCase &c = GetParam();
  // For the cases without an entry no property is set under the key, so the item's index points at
  // nothing.
  if (c.entry) {
    const vbhost::PictureValue picture =
        c.withPicture ? bitmapPicture(redWithCorners(12, 12), kRedPalette) : vbhost::PictureValue{};
    if (c.withPicture) {
      ASSERT_EQ(set("iPicture", picture, c.key), 0);
    }
    if (c.width != -1) {
      ASSERT_EQ(set("iPictureWidth", int64_t{c.width}, c.key), 0);
    }
    if (c.height != -1) {
      ASSERT_EQ(set("iPictureHeight", int64_t{c.height}, c.key), 0);
    }
  }
  ASSERT_EQ(set("ItemPictureIndex", int64_t{c.key}, 0), 0);

  Canvas canvas(kWidth, 16);
  expectTextColumn(canvas, c.textLeft, 3);
  // A picture alone is not enough to be seen: the WidthZero case has one, yet no red may appear.
  // Where it shows, it starts at the left margin, since no check pictures are set.
  if (c.withPicture && c.width > 0)
    EXPECT_EQ(canvas.firstColumnOf(kRed), 3);
  else
    EXPECT_EQ(canvas.count(kRed, band(0, 0, kWidth, 16)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureColumn,
    ::testing::Values(PictureColumnCase{"EntryWithPicture", 4, true, true, 12, 12, 17},
                      PictureColumnCase{"WidthTwentyNoPicture", 4, true, false, 20, 5, 25},
                      PictureColumnCase{"WidthNeverSet", 4, true, false, -1, 5, 4},
                      PictureColumnCase{"WidthZero", 4, true, true, 0, 12, 3},
                      PictureColumnCase{"NoSuchEntry", -7, false, false, 0, 0, 3},
                      PictureColumnCase{"NegativeKeyWithoutEntry", -1, false, false, 0, 0, 3},
                      PictureColumnCase{"NegativeKeyEntry", -1, true, true, 12, 12, 17}),
    [](const auto &info) { return std::string(info.param.name); });

// --------------------------------------------------------- vertical places

struct PlacementCase {
  const char *name;
  // 0 puts the picture at the top, 1 in the middle and 2 at the bottom.
  int align;        // PictureAlign as stored
  int itemHeight;   // the item's band
  int picHeight;    // the picture's drawing height
  bool checkColumn; // the check picture, else the item picture
  // The middle is half of itemHeight - picHeight, truncated towards zero: (21 - 16) / 2 = 2, and
  // (11 - 16) / 2 = -2, not -3. The bottom is the whole difference, 5 or -5, so a picture taller
  // than its item starts above it.
  int top;          // the picture's top relative to the item's
};
void PrintTo(const PlacementCase &c, std::ostream *os) {
  *os << c.name;
}

class PicturePlacement : public DrawTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PicturePlacement, PictureTopFollowsPictureAlign) {
  const PlacementCase &c = GetParam();
  addItems({"x"});
  const vbhost::PictureValue picture = bitmapPicture(redWithCorners(16, c.picHeight), kRedPalette);
  if (c.checkColumn) {
    setCheckPictures(picture, picture, 16, c.picHeight);
  } else {
    setPictureEntry(1, picture, 16, c.picHeight);
    ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 0), 0);
  }
  ASSERT_EQ(set("PictureAlign", int64_t{c.align}), 0);

  // The item lies in the middle of the canvas, so a picture may stick out.
  constexpr int kItemTop = 20;
  Canvas canvas(60, 60);
  drawRow(canvas, 0, kItemTop, c.itemHeight);
  // The corners are background, but the first and last rows are red between them, so red marks the
  // full height. With a top of -2 the picture runs from row 18 to row 20 - 2 + 16 - 1 = 33.
  EXPECT_EQ(canvas.firstRowOf(kRed), kItemTop + c.top);
  EXPECT_EQ(canvas.lastRowOf(kRed), kItemTop + c.top + c.picHeight - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PicturePlacement,
    ::testing::Values(PlacementCase{"TopCheck", 0, 21, 16, true, 0},
                      PlacementCase{"MiddleCheck", 1, 21, 16, true, 2},
                      PlacementCase{"BottomCheck", 2, 21, 16, true, 5},
                      PlacementCase{"MiddleTallerCheckRisesByHalfTruncated", 1, 11, 16, true, -2},
                      PlacementCase{"BottomTallerCheck", 2, 11, 16, true, -5},
                      PlacementCase{"MiddleEvenExcess", 1, 22, 16, true, 3},
                      PlacementCase{"TopItemPicture", 0, 21, 12, false, 0},
                      PlacementCase{"MiddleItemPicture", 1, 21, 12, false, 4},
                      PlacementCase{"BottomItemPicture", 2, 21, 12, false, 9},
                      PlacementCase{"MiddleTallerItemPicture", 1, 9, 12, false, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DrawLayout, TextAlignPutsTheTextAtTopMiddleOrBottom) {
  const struct {
    int align;
    int itemHeight;
  } cases[] = {{0, 30}, {1, 30}, {2, 30}, {1, 31}, {1, 8}, {2, 8}};
  // Measured instead of written down, so that the expected places hold for whatever height the
  // control's font has.
  const int th = textHeight(kLongText);
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "TextAlign " << c.align << " in " << c.itemHeight);
    ASSERT_EQ(set("TextAlign", int64_t{c.align}), 0);
    constexpr int kItemTop = 10;
    Canvas canvas(kWidth, 50);
    drawRow(canvas, 0, kItemTop, c.itemHeight);
    int top = 0;
    if (c.align == 1)
      top = (c.itemHeight - th) / 2;
    else if (c.align == 2)
      top = c.itemHeight - th;
    // Whole canvases are compared, so the rows above and below the item count as well. When the
    // line is taller than the item, as the height of 8 is meant to give, top is negative and the
    // text rectangle begins above the item.
    const RECT item = band(0, kItemTop, kWidth, kItemTop + c.itemHeight);
    auto reference = textReference(kLongText, kWidth, 50, item,
                                   band(3, kItemTop + top, kWidth - 3, kItemTop + c.itemHeight));
    EXPECT_EQ(canvas.pixels(), reference->pixels());
  }
}

// ------------------------------------------------------------------- fonts

TEST_F(DrawLayout, TheTextIsInTheEntrysFontTheControlsOrTheOneTheContextHolds) {
  LOGFONT lf{};
  lf.lfHeight = -20;
  lstrcpy(lf.lfFaceName, "Courier New");
  const HFONT contextFont = CreateFontIndirect(&lf);
  const RECT item = band(0, 0, kWidth, 24);
  const RECT text = band(3, 0, kWidth - 3, 24);
  auto inControlFont = textReference(kLongText, kWidth, 24, item, text);
  auto inContextFont = textReference(kLongText, kWidth, 24, item, text, 0, kWhite, contextFont);
  // If both fonts gave the same pixels, none of the comparisons below could tell which one was
  // used.
  ASSERT_NE(inControlFont->pixels(), inContextFont->pixels());

  // Draws item 0 on a new canvas whose context already holds contextFont. The earlier font is
  // selected again before returning, because a font must not be deleted while a context still
  // holds it, and contextFont is deleted at the end.
  const auto drawn = [&] {
    auto canvas = std::make_unique<Canvas>(kWidth, 24);
    const HGDIOBJ original = SelectObject(canvas->dc(), contextFont);
    drawRow(*canvas, 0, 0, 24);
    SelectObject(canvas->dc(), original);
    return canvas;
  };
  EXPECT_EQ(drawn()->pixels(), inControlFont->pixels()) << "no font index: the control's font";

  ASSERT_EQ(set("ItemFontIndex", int64_t{-2}, 0), 0);
  EXPECT_EQ(drawn()->pixels(), inContextFont->pixels())
      << "an index without an entry: no font is selected, the control's does not stand in";

  ASSERT_EQ(set("iFontName", std::string("Times New Roman"), 3), 0);
  ASSERT_EQ(set("iFontSize", int64_t{14}, 3), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{3}, 0), 0);
  // There is no reference for this font, so the drawing only has to differ from both others and
  // contain ink.
  auto inEntryFont = drawn();
  EXPECT_NE(inEntryFont->pixels(), inControlFont->pixels());
  EXPECT_NE(inEntryFont->pixels(), inContextFont->pixels());
  EXPECT_GT(inEntryFont->count(kBlack, item), 0);

  ASSERT_EQ(set("ItemFontIndex", int64_t{-1}, 0), 0);
  EXPECT_EQ(drawn()->pixels(), inControlFont->pixels()) << "-1 gives the control's font back";
  DeleteObject(contextFont);
}

// ------------------------------------------------------------------- text

TEST_F(DrawLayout, AnAmpersandUnderlinesTheNextLetterAndTwoDrawOne) {
  const RECT item = band(0, 0, kWidth, 20);
  const RECT text = band(3, 0, kWidth - 3, 20);

  ASSERT_EQ(set("ItemText", std::string("A&&B"), 0), 0);
  Canvas doubled(kWidth, 20);
  drawRow(doubled, 0, 0, 20);
  // With DT_NOPREFIX an ampersand is an ordinary character, so the reference shows exactly one
  // between the letters.
  EXPECT_EQ(doubled.pixels(), textReference("A&B", kWidth, 20, item, text, DT_NOPREFIX)->pixels());

  ASSERT_EQ(set("ItemText", std::string("A&B"), 0), 0);
  Canvas single(kWidth, 20);
  drawRow(single, 0, 0, 20);
  auto plain = textReference("AB", kWidth, 20, item, text, DT_NOPREFIX);
  auto onlyA = textReference("A", kWidth, 20, item, text, DT_NOPREFIX);
  // The first column after the ink of A. B and its underline are expected from here on, give or
  // take the one pixel allowed below.
  const int bLeft = onlyA->lastColumnOf(kBlack) + 1;
  // Every pixel of plain "AB" is there, and the extra ones are one row under B.
  int extraRow = -1;
  int extra = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (plain->at(x, y) == kBlack) {
        EXPECT_EQ(single.at(x, y), kBlack) << x << "," << y;
      } else if (single.at(x, y) == kBlack) {
        ++extra;
        EXPECT_GE(x, bLeft - 1) << "the underline is under B";
        // The first extra pixel fixes the row, and each later one must lie in it.
        if (extraRow == -1)
          extraRow = y;
        EXPECT_EQ(y, extraRow) << "the underline is one row";
      }
    }
  }
  EXPECT_GT(extra, 2);
}

TEST_F(DrawLayout, TextWiderThanTheItemIsCutNotWrapped) {
  ASSERT_EQ(set("RightMargin", int64_t{10}), 0);
  Canvas canvas(kWidth, 60);
  drawRow(canvas, 0, 0, 60);
  EXPECT_LT(canvas.lastRowOf(kBlack), textHeight(kLongText)) << "one line only";
  EXPECT_LT(canvas.lastColumnOf(kBlack), kWidth - 10);
  // The last letter may be cut in a gap between strokes, so the ink may stop up to 11 pixels
  // short: its last column lies between 99 and 109.
  EXPECT_GT(canvas.lastColumnOf(kBlack), kWidth - 10 - 12) << "drawn up to the margin";
}

TEST_F(DrawLayout, ALineBreakInTheTextStartsASecondLine) {
  ASSERT_EQ(set("ItemText", std::string("one\ntwo"), 0), 0);
  Canvas canvas(kWidth, 40);
  drawRow(canvas, 0, 0, 40);
  // Ink at or below the height of one line can only come from a second line.
  EXPECT_GE(canvas.lastRowOf(kBlack), textHeight("one"));
}

TEST_F(DrawLayout, StrangeOrLongTextStaysInsideTheItem) {
  // Draws the item in rows 10 to 29 of a 40-row canvas. Pixels still in the canvas's starting
  // colour must fill the 10 rows on either side and be absent from the item itself.
  const auto expectOnlyTheItem = [&](int item) {
    Canvas canvas(kWidth, 40);
    drawRow(canvas, item, 10, 20);
    EXPECT_EQ(canvas.count(kUntouched, band(0, 0, kWidth, 10)), kWidth * 10) << "nothing above";
    EXPECT_EQ(canvas.count(kUntouched, band(0, 30, kWidth, 40)), kWidth * 10) << "nothing below";
    EXPECT_EQ(canvas.count(kUntouched, band(0, 10, kWidth, 30)), 0) << "the whole item drawn";
  };
  // 37 and 255 have no common factor, so the 255 steps give each byte from 1 to 255 once, in mixed
  // order. Zero is left out because it would end the string.
  std::string junk;
  for (int i = 0; i < 255; ++i)
    junk += static_cast<char>(1 + (i * 37) % 255);
  const std::string texts[] = {junk, std::string(255, '&'), "tab\there\r\nand\rmore\n\n\n",
                               std::string(255, 'W')};
  for (const std::string &text : texts) {
    SCOPED_TRACE(text.substr(0, 8));
    ASSERT_EQ(set("ItemText", text, 0), 0);
    expectOnlyTheItem(0);
  }
  // However long the text given to AddItem, the item draws only itself.
  addItem(std::string(100000, 'x') + junk);
  // Item 0 was checked above. The loop takes whatever the list holds beyond it, so it does not
  // depend on whether such a long text was accepted.
  for (int item = 1; item < number("ListCount"); ++item)
    expectOnlyTheItem(item);
}

} // namespace
} // namespace quindle_test
