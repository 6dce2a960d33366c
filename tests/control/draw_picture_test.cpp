// Pictures in an item: bitmaps with their corner-connected background made
// transparent, icons with their mask, monochrome bitmaps in the item's colours.
#include <gtest/gtest.h>

#include <ostream>

#include "draw_fixture.h"

namespace quindle_test {
namespace {

// A green border reaching every corner, a red ring, and a green centre that
// the ring encloses: 'b' and 'g' are the same colour.
const Art kRing = {
    "bbbbbbbbb", "brrrrrrrb", "brrrrrrrb", "brrgggrrb", "brrgggrrb",
    "brrgggrrb", "brrrrrrrb", "brrrrrrrb", "bbbbbbbbb",
};
const Palette kRingColours{{'b', kGreen}, {'g', kGreen}, {'r', kRed}};
constexpr int kRingSize = 9;
constexpr int kLeft = 3; // the default left margin

class DrawPictures : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    addItems({""});
  }

  // Each pixel of the picture as drawn at (kLeft, 0): 'b' shows background.
  void expectArt(const Canvas &canvas, const Art &art, const std::map<char, COLORREF> &expected) {
    // Row y of the art is compared with row y of the canvas, which holds because the callers make
    // the item exactly as high as the picture, leaving no room for alignment to move it. A letter
    // missing from the expected map makes at() throw instead of passing unnoticed.
    for (size_t y = 0; y < art.size(); ++y)
      for (size_t x = 0; x < art[y].size(); ++x)
        EXPECT_EQ(canvas.at(kLeft + static_cast<int>(x), static_cast<int>(y)),
                  expected.at(art[y][x]))
            << "pixel " << x << "," << y;
  }
};

struct BackgroundCase {
  const char *name;
  UINT itemState;
  bool ownBackColour; // ItemBackColor yellow
  bool itemPicture;   // the ring as the item picture, else as the check picture
  // The colour expected both in the margin and in place of the picture's border.
  COLORREF background;
};
void PrintTo(const BackgroundCase &c, std::ostream *os) {
  *os << c.name;
}

class CornerFill : public DrawPictures, public ::testing::WithParamInterface<BackgroundCase> {};

TEST_P(CornerFill, BorderTakesTheBackgroundAndTheEnclosedCentreKeepsItsColour) {
  const BackgroundCase &c = GetParam();
  const vbhost::PictureValue ring = bitmapPicture(kRing, kRingColours);
  // Copied before the draw and compared after it: the border has to be replaced in a copy, because
  // the bitmap belongs to the host and may be drawn again on another background.
  const std::vector<COLORREF> hostPixels = bitmapPixels(bitmapOf(ring));
  if (c.itemPicture) {
    setPictureEntry(2, ring, kRingSize, kRingSize);
    ASSERT_EQ(set("ItemPictureIndex", int64_t{2}, 0), 0);
  } else {
    setCheckPictures(ring, ring, kRingSize, kRingSize);
  }
  if (c.ownBackColour) {
    ASSERT_EQ(set("ItemBackColor", int64_t{kYellow}, 0), 0);
  }

  Canvas canvas(40, kRingSize);
  drawRow(canvas, 0, 0, kRingSize, c.itemState);
  // Letters b and g are the same green in the bitmap. Only the border can be reached from a
  // corner, so a plain swap of one colour for another would fail at the centre.
  expectArt(canvas, kRing, {{'b', c.background}, {'g', kGreen}, {'r', kRed}});
  EXPECT_EQ(canvas.at(0, 0), c.background) << "the margin";
  EXPECT_EQ(bitmapPixels(bitmapOf(ring)), hostPixels) << "the host's bitmap is not changed";
}

// A selected item shows the highlight even over its own back colour. With the focus bit added, the
// item's normal back colour is expected again.
INSTANTIATE_TEST_SUITE_P(
    Cases, CornerFill,
    ::testing::Values(BackgroundCase{"CheckPicture", 0, false, false, kWhite},
                      BackgroundCase{"CheckPictureSelected", ODS_SELECTED, false, false, kCaption},
                      BackgroundCase{"CheckPictureSelectedWithFocus", ODS_SELECTED | ODS_FOCUS,
                                     false, false, kWhite},
                      BackgroundCase{"CheckPictureOwnBackColour", 0, true, false, kYellow},
                      BackgroundCase{"CheckPictureOwnBackColourSelected", ODS_SELECTED, true, false,
                                     kCaption},
                      BackgroundCase{"ItemPicture", 0, false, true, kWhite},
                      BackgroundCase{"ItemPictureSelected", ODS_SELECTED, false, true, kCaption},
                      BackgroundCase{"ItemPictureOwnBackColour", 0, true, true, kYellow}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DrawPictures, EveryCornerOfTheTopLeftColourIsFilledAndOthersAreNot) {
  // Blue at the top-left and bottom-right corners and alone in the middle.
  const Art art = {"bRRRRR", "RRRRRR", "RRgRRR", "RRRRRR", "RRRRRR", "RRRRRb"};
  const vbhost::PictureValue picture =
      bitmapPicture(art, {{'b', kBlue}, {'g', kBlue}, {'R', kRed}});
  setCheckPictures(picture, picture, 6, 6);
  Canvas canvas(30, 6);
  drawRow(canvas, 0, 0, 6);
  // The bottom-right corner has the top-left's blue but does not touch it, so it must be filled
  // from its own position. The two red corners stay red, and the lone blue pixel in the middle
  // touches no corner and stays blue.
  expectArt(canvas, art, {{'b', kWhite}, {'g', kBlue}, {'R', kRed}});
}

TEST_F(DrawPictures, ASmallerDrawingSizeCutsTheBitmap) {
  const vbhost::PictureValue ring = bitmapPicture(kRing, kRingColours);
  // Five of the nine columns are drawn. The cut leaves border column 0 and red columns 1 to 4, so
  // red ends at kLeft + 4 = 7; squeezing the whole bitmap into five columns would put the right
  // border there instead.
  setCheckPictures(ring, ring, 5, kRingSize);
  Canvas canvas(40, kRingSize);
  drawRow(canvas, 0, 0, kRingSize);
  EXPECT_EQ(canvas.firstColumnOf(kRed), kLeft + 1);
  EXPECT_EQ(canvas.lastColumnOf(kRed), kLeft + 4);
}

TEST_F(DrawPictures, AnIconIsDrawnWithItsMaskInItsOwnSize) {
  const vbhost::PictureValue icon = halfIcon();
  // The drawing size given is 16 x 16, yet the checks below expect an icon of 32 x 32: the size
  // does not cut or shrink an icon as it cuts a bitmap.
  setCheckPictures(icon, icon, 16, 16);
  // The item is 40 rows high and the icon 32, so top alignment is needed for the icon to start at
  // row 0.
  ASSERT_EQ(set("PictureAlign", int64_t{0}), 0);
  for (UINT state : {UINT{0}, UINT{ODS_SELECTED}}) {
    SCOPED_TRACE(state);
    Canvas canvas(60, 40);
    drawRow(canvas, 0, 0, 40, state);
    const COLORREF background = state == ODS_SELECTED ? kCaption : kWhite;
    EXPECT_EQ(canvas.count(kBlack, {kLeft + 16, 0, kLeft + 32, 32}), 16 * 32);
    EXPECT_EQ(canvas.count(kBlack, {0, 0, 60, 40}), 16 * 32) << "nothing else is black";
    EXPECT_EQ(canvas.count(background, {kLeft, 0, kLeft + 16, 32}), 16 * 32)
        << "the masked half shows the background";
  }
}

TEST_F(DrawPictures, AMonochromeBitmapTakesTheItemsTextAndBackColours) {
  // White at the corners (filled with the back colour), a black ring, and an
  // enclosed white centre.
  const Art light = {".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."};
  // This stays set for both halves of the test, which is why the dark picture's centre is expected
  // in blue too.
  ASSERT_EQ(set("ItemForeColor", int64_t{kBlue}, 0), 0);
  // When GDI copies a monochrome bitmap to a colour device, 0 bits take the text colour and 1 bits
  // the back colour. So the black ring turns blue, and the enclosed white centre takes the item's
  // back colour, here white.
  const vbhost::PictureValue lightPicture = monoPicture(light);
  setCheckPictures(lightPicture, lightPicture, 7, 7);
  Canvas lightCanvas(30, 7);
  drawRow(lightCanvas, 0, 0, 7);
  expectArt(lightCanvas, light, {{'.', kWhite}, {'#', kBlue}});

  // Black corners, a white ring: the ring's 1 bits take the item's back colour.
  const Art dark = {"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "#.....#", "#######"};
  ASSERT_EQ(set("ItemBackColor", int64_t{kYellow}, 0), 0);
  const vbhost::PictureValue darkPicture = monoPicture(dark);
  setCheckPictures(darkPicture, darkPicture, 7, 7);
  Canvas darkCanvas(30, 7);
  drawRow(darkCanvas, 0, 0, 7);
  // Pixel 1,1 is on the white ring and 3,3 in the black centre. Neither is connected to a corner,
  // so their colours come from the copy and not from the corner fill.
  EXPECT_EQ(darkCanvas.at(kLeft + 1, 1), kYellow);
  EXPECT_EQ(darkCanvas.at(kLeft + 3, 3), kBlue);
}

TEST_F(DrawPictures, TheCheckStateChoosesThePicture) {
  const vbhost::PictureValue red =
      bitmapPicture({"xxxx", "xrrx", "xrrx", "xxxx"}, {{'x', kWhite}, {'r', kRed}});
  const vbhost::PictureValue blue =
      bitmapPicture({"xxxx", "xbbx", "xbbx", "xxxx"}, {{'x', kWhite}, {'b', kBlue}});
  setCheckPictures(red, blue, 4, 4);
  // Any value but 0 counts as checked, so 1 works like -1. The last case goes back to 0 to show
  // that the choice is made anew at each draw.
  const struct {
    int64_t checked;
    COLORREF shown;
  } cases[] = {{0, kBlue}, {-1, kRed}, {1, kRed}, {0, kBlue}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.checked);
    ASSERT_EQ(set("ItemChecked", c.checked, 0), 0);
    Canvas canvas(20, 4);
    drawRow(canvas, 0, 0, 4);
    // Pixel 1,1 of the picture lies inside its white border, clear of the corner fill.
    EXPECT_EQ(canvas.at(kLeft + 1, 1), c.shown);
  }
}

} // namespace
} // namespace quindle_test
