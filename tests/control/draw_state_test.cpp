// Colours, selection and focus, the actions that draw and those that do not,
// failures, and what a draw leaves behind.
#include <gtest/gtest.h>

#include <ostream>

#include <set>

#include "draw_fixture.h"

namespace quindle_test {
namespace {

constexpr int kWidth = 80;
constexpr int kHeight = 16;
// Covers the whole canvas, so counts over it take in every pixel.
const RECT kItem{0, 0, kWidth, kHeight};

const Art kRing = {"bbbbbb", "brrrrb", "brggrb", "brggrb", "brrrrb", "bbbbbb"};
const Palette kRingColours{{'b', kGreen}, {'g', kGreen}, {'r', kRed}};

class DrawStates : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    addItems({"Milk", "Bread"});
  }

  // Check pictures and an item picture, both bitmaps: the most a draw makes.
  void useEveryPicture() {
    const vbhost::PictureValue ring = bitmapPicture(kRing, kRingColours);
    // The same bitmap serves both check states, so a picture is drawn whatever the state of item
    // 0.
    setCheckPictures(ring, ring, 6, 6);
    setPictureEntry(1, ring, 6, 6);
    // Only item 0 uses the picture entry; tests that call this must draw item 0 to get both
    // pictures.
    ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 0), 0);
  }
};

// --------------------------------------------------------------- colours

struct ColourCase {
  const char *name;
  UINT itemState;
  int64_t itemBack; // -1: not set
  int64_t itemFore; // -1: not set
  COLORREF background;
  COLORREF ink;
};
void PrintTo(const ColourCase &c, std::ostream *os) {
  *os << c.name;
}

class ItemColours : public DrawStates, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ItemColours, BackgroundAndTextColourFollowStateAndItemColours) {
  const ColourCase &c = GetParam();
  // Leaving the property alone is not the same as storing a colour: the item then falls back on
  // the control's.
  if (c.itemBack != -1) {
    ASSERT_EQ(set("ItemBackColor", c.itemBack, 0), 0);
  }
  if (c.itemFore != -1) {
    ASSERT_EQ(set("ItemForeColor", c.itemFore, 0), 0);
  }
  Canvas canvas(kWidth, kHeight);
  drawRow(canvas, 0, 0, kHeight, c.itemState);
  // The first and the last pixel together show that the background reaches both ends of the item.
  EXPECT_EQ(canvas.at(0, 0), c.background);
  EXPECT_EQ(canvas.at(kWidth - 1, kHeight - 1), c.background);
  EXPECT_GT(canvas.count(c.ink, kItem), 0);
  const int background = canvas.count(c.background, kItem);
  const int ink = canvas.count(c.ink, kItem);
  // The two counts must add up to 80 x 16 = 1280, so a stray third colour fails the test, such as
  // part of the item left undrawn.
  EXPECT_EQ(background + ink, kWidth * kHeight) << "only background and text";
}

// Only the selected bit on its own gives the highlight; with the focus or disabled bit beside it
// the back colour stays. The text keeps its fore colour in the highlighted cases as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, ItemColours,
    ::testing::Values(ColourCase{"Plain", 0, -1, -1, kWhite, kBlack},
                      ColourCase{"SelectedIsHighlighted", ODS_SELECTED, -1, -1, kCaption, kBlack},
                      ColourCase{"SelectedWithFocusKeepsBackColour", ODS_SELECTED | ODS_FOCUS, -1,
                                 -1, kWhite, kBlack},
                      ColourCase{"FocusOnly", ODS_FOCUS, -1, -1, kWhite, kBlack},
                      ColourCase{"SelectedDisabled", ODS_SELECTED | ODS_DISABLED, -1, -1, kWhite,
                                 kBlack},
                      ColourCase{"OwnColours", 0, kYellow, kRed, kYellow, kRed},
                      ColourCase{"OwnColoursSelectedShowsHighlightKeepsForeColour", ODS_SELECTED,
                                 kYellow, kRed, kCaption, kRed},
                      ColourCase{"OwnColoursSelectedWithFocus", ODS_SELECTED | ODS_FOCUS, kYellow,
                                 kRed, kYellow, kRed}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DrawStates, TheControlsColoursAreReadOnEveryDraw) {
  // The colours change between draws of the same item, so a value kept from an earlier draw would
  // show up in the next round.
  const struct {
    COLORREF back, fore;
  } cases[] = {{kGreen, kBlue}, {kWhite, kBlack}, {kYellow, kRed}};
  for (const auto &c : cases) {
    ASSERT_EQ(set("BackColor", int64_t{c.back}), 0);
    ASSERT_EQ(set("ForeColor", int64_t{c.fore}), 0);
    Canvas canvas(kWidth, kHeight);
    drawRow(canvas, 1, 0, kHeight);
    EXPECT_EQ(canvas.at(0, 0), c.back);
    EXPECT_GT(canvas.count(c.fore, kItem), 0);
  }
  // An item's own colour wins over the control's.
  ASSERT_EQ(set("ItemForeColor", int64_t{kGreen}, 1), 0);
  // The last round left the control's text colour red, so the absence of red proves that the
  // item's green replaced it.
  Canvas canvas(kWidth, kHeight);
  drawRow(canvas, 1, 0, kHeight);
  EXPECT_EQ(canvas.count(kRed, kItem), 0);
  EXPECT_GT(canvas.count(kGreen, kItem), 0);
}

// --------------------------------------------------------------- actions

TEST_F(DrawStates, OnlyTheExactActionsDrawAndFocusOnlyInvertsTheFrame) {
  Canvas entire(kWidth, kHeight);
  ASSERT_EQ(draw(entire, 0, ODA_DRAWENTIRE, 0, kItem), 0);
  Canvas select(kWidth, kHeight);
  ASSERT_EQ(draw(select, 0, ODA_SELECT, 0, kItem), 0);
  EXPECT_EQ(select.pixels(), entire.pixels()) << "a selection change redraws the whole item";
  // Two untouched canvases would compare equal as well; this shows that the draws really happened.
  EXPECT_EQ(entire.at(0, 0), kWhite);

  // The actions are bits: draw is 1, select 2 and focus 4. The values 3, 5, 6 and 7 combine them
  // and must still draw nothing, so the action has to be compared as a whole and not tested bit by
  // bit.
  for (UINT action : {0, 3, 5, 6, 7, 8, 0x10}) {
    SCOPED_TRACE(action);
    Canvas canvas(kWidth, kHeight);
    EXPECT_EQ(draw(canvas, 0, action, 0, kItem), 0);
    EXPECT_EQ(canvas.count(kUntouched, kItem), kWidth * kHeight) << "nothing drawn";
  }

  // The focus frame inverts the edge of the whole item and nothing inside,
  // whatever the state; a second request takes it away.
  for (UINT state : {UINT{0}, UINT{ODS_SELECTED | ODS_FOCUS}}) {
    SCOPED_TRACE(state);
    Canvas canvas(kWidth, kHeight);
    drawRow(canvas, 0, 0, kHeight);
    const std::vector<COLORREF> drawn = canvas.pixels();
    ASSERT_EQ(draw(canvas, 0, ODA_FOCUS, state, kItem), 0);
    // The item without its outermost pixel on each side, where the frame's dots lie.
    const RECT inside{1, 1, kWidth - 1, kHeight - 1};
    EXPECT_EQ(canvas.region(inside), entire.region(inside));
    EXPECT_NE(canvas.pixels(), drawn) << "the frame shows";
    // The frame inverts pixels, so its dots on the white background come out black.
    EXPECT_GT(canvas.count(kBlack, {0, 0, kWidth, 1}), 0) << "along the top edge";
    // Inverting the same dots twice restores them. This is why a frame must be requested in pairs
    // over unchanged pixels: one request too many leaves dots behind.
    ASSERT_EQ(draw(canvas, 0, ODA_FOCUS, state, kItem), 0);
    EXPECT_EQ(canvas.pixels(), drawn);
  }
}

TEST_F(DrawStates, AnItemThatCannotBeReachedDrawsNothing) {
  // An entry whose record was never made holds item data 0.
  ASSERT_EQ(addItem("no record"), 0);
  // The new entry is item 2, after the two from SetUp. Its item data is kept so that it can be put
  // back at the end.
  const LRESULT record = send(LB_GETITEMDATA, 2, 0);
  send(LB_SETITEMDATA, 2, 0);

  const struct {
    const char *name;
    int item;
    bool failLock;
  } cases[] = {{"missing item", 7, false},
               {"negative item", -1, false},
               {"record that cannot be locked", 0, true},
               {"entry without a record", 2, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(kWidth, kHeight);
    if (c.failLock)
      platform::FaultPlan::failNth(platform::FaultPoint::GlobalLock, 1);
    // The request still returns 0 although nothing can be drawn; the failure shows only in the
    // untouched canvas.
    EXPECT_EQ(draw(canvas, c.item, ODA_DRAWENTIRE, ODS_SELECTED, kItem), 0);
    // Cleared inside the loop, so that a planned failure cannot reach the next case.
    platform::FaultPlan::clear();
    EXPECT_EQ(canvas.count(kUntouched, kItem), kWidth * kHeight) << "not even the background";
  }
  // Gives the entry its record again, so the list is whole when the test is over.
  send(LB_SETITEMDATA, 2, record);
}

// -------------------------------------------------- failures and accounting

TEST_F(DrawStates, EveryFailingObjectDrawsLessAndLeavesNothingBehind) {
  useEveryPicture();
  // Drawn with no failure planned, as the picture that each incomplete draw must differ from.
  Canvas full(kWidth, kHeight);
  drawRow(full, 0, 0, kHeight);

  const platform::FaultPoint points[] = {
      platform::FaultPoint::GdiObjectCreate, platform::FaultPoint::DeviceContextGet,
      platform::FaultPoint::HostPicture, platform::FaultPoint::GlobalLock};
  for (platform::FaultPoint point : points) {
    // Fails the first call of this kind, then the second, and so on, one draw for each. The loop
    // ends at the first n for which nothing failed, since the draw then made fewer than n such
    // calls. With three calls, n = 1 to 3 fail and n = 4 must give the full picture.
    for (long n = 1;; ++n) {
      SCOPED_TRACE(testing::Message() << platform::faultPointName(point) << " #" << n);
      Canvas canvas(kWidth, kHeight);
      // Taken after the canvas exists, so its own objects are in both counts. The failure is
      // planned later still, just before the draw, so that making the canvas cannot use it up.
      const platform::Counts before = platform::liveCounts();
      platform::FaultPlan::clear();
      platform::FaultPlan::failNth(point, n);
      EXPECT_EQ(draw(canvas, 0, ODA_DRAWENTIRE, 0, kItem), 0);
      // Read before the plan is cleared, because the outcome decides which of the two checks below
      // applies.
      const bool failed = platform::FaultPlan::failures() > 0;
      platform::FaultPlan::clear();
      EXPECT_EQ(platform::liveCounts().describe(), before.describe());
      if (!failed) {
        EXPECT_EQ(canvas.pixels(), full.pixels()) << "past the last call: a full draw";
        break;
      }
      // Each failing call must cost something visible. A call whose failure changed no pixel would
      // end up here.
      EXPECT_NE(canvas.pixels(), full.pixels()) << "something is missing";
    }
  }
}

TEST_F(DrawStates, ADrawLeavesNoObjectAndKeepsTheDeviceContextsFont) {
  useEveryPicture();
  Canvas canvas(kWidth, kHeight);
  // A known stock font is selected first, so that the check at the end can recognise it.
  const HGDIOBJ font = GetStockObject(SYSTEM_FONT);
  const HGDIOBJ original = SelectObject(canvas.dc(), font);
  const platform::Counts before = platform::liveCounts();
  // Plain, selected, and selected with focus, 0x01 | 0x10 = 0x11. Counting after each draw shows
  // which state leaves an object behind.
  for (UINT state : {UINT{0}, UINT{1}, UINT{0x11}}) {
    drawRow(canvas, 0, 0, kHeight, state);
    EXPECT_EQ(platform::liveCounts().describe(), before.describe());
  }
  // SelectObject returns the object it replaces, so this one call both restores the original font
  // and shows which font the draw left in the context.
  EXPECT_EQ(SelectObject(canvas.dc(), original), font) << "its font is back";
  // Unlike the font, the background mode is not put back: the context stays transparent after a
  // draw.
  EXPECT_EQ(GetBkMode(canvas.dc()), TRANSPARENT);
}

// The calls one draw makes, in their order, for an item with a bitmap check
// picture, a bitmap item picture and the control's font.
TEST_F(DrawStates, OneDrawCallsInItsOrder) {
  useEveryPicture();
  Canvas canvas(kWidth, kHeight);
  platform::Trace::clear();
  // Recording is on only around the draw, so the calls that set up the canvas and the pictures
  // stay out of the list.
  platform::Trace::enable(true);
  draw(canvas, 0, ODA_DRAWENTIRE, 0, kItem);
  platform::Trace::enable(false);
  // Other calls are recorded too but skipped below. Only the order of these names is fixed, and a
  // new call outside the set does not break the test.
  const std::set<std::string> watched = {
      "VBGetControlProperty", "CreateSolidBrush", "VBGetPic", "GetPixel", "BitBlt", "DrawText",
      "DeleteObject",         "DeleteDC"};
  std::vector<std::string> calls;
  for (const platform::TraceEntry &e : platform::Trace::entries())
    if (watched.count(e.name))
      calls.push_back(e.name);
  // Each bitmap: its copy (BitBlt, two DCs deleted), then the corner colour,
  // the transfer, the copy and its DC deleted.
  const std::vector<std::string> picture = {"BitBlt", "DeleteDC",     "DeleteDC", "GetPixel",
                                            "BitBlt", "DeleteObject", "DeleteDC"};
  // Both colours are read before the brush is made, and the first picture is fetched after that.
  std::vector<std::string> expected = {"VBGetControlProperty", "VBGetControlProperty",
                                       "CreateSolidBrush", "VBGetPic"};
  expected.insert(expected.end(), picture.begin(), picture.end());
  expected.push_back("VBGetPic");
  expected.insert(expected.end(), picture.begin(), picture.end());
  // The text comes last, after both pictures are finished. The whole list has 4 + 7 + 1 + 7 + 2 =
  // 21 calls.
  expected.insert(expected.end(), {"DeleteObject", "DrawText"});
  EXPECT_EQ(calls, expected);

  // The colours are the control's ForeColor, then its BackColor.
  const std::vector<platform::TraceEntry> colours = traced("VBGetControlProperty");
  ASSERT_EQ(colours.size(), 2u);
  EXPECT_EQ(colours[0].args[1], 20);
  EXPECT_EQ(colours[1].args[1], 2);
}

// ------------------------------------------------------------ on screen

TEST_F(DrawStates, ATypicalListOnScreen) {
  // A green box with a yellow check mark, in a white frame that turns into
  // the background.
  Art box(16, std::string(16, 'g'));
  for (int k = 0; k < 16; ++k)
    box[0][k] = box[15][k] = box[k][0] = box[k][15] = 'w';
  // Pairs of x and y. Each pair also colours the pixel below it, which makes the stroke two pixels
  // thick; the lowest one is row 11, well inside the frame.
  const int mark[][2] = {{4, 8}, {5, 9}, {6, 10}, {7, 9}, {8, 8}, {9, 7}, {10, 6}, {11, 5}};
  for (const auto &p : mark)
    box[p[1]][p[0]] = box[p[1] + 1][p[0]] = 'y';
  const vbhost::PictureValue on =
      bitmapPicture(box, {{'w', kWhite}, {'g', kGreen}, {'y', kYellow}});
  // White all over, so the corner fill reaches every pixel and an unchecked item shows just its
  // background in the column.
  const vbhost::PictureValue off = bitmapPicture(Art(16, "wwwwwwwwwwwwwwww"), {{'w', kWhite}});
  setCheckPictures(on, off, 16, 16);
  // These become items 2 and 3 after the two from SetUp, which the indexes below rely on.
  addItems({"Cheese", "Apples"});
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 0), 0);
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 2), 0);
  ASSERT_EQ(set("ItemBackColor", int64_t{kYellow}, 1), 0);
  ASSERT_EQ(set("ItemForeColor", int64_t{kBlue}, 1), 0);
  ASSERT_EQ(set("iFontName", std::string("Courier New"), 1), 0);
  ASSERT_EQ(set("iFontSize", int64_t{12}, 1), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{1}, 3), 0);
  const vbhost::PictureValue ring = bitmapPicture(kRing, kRingColours);
  setPictureEntry(5, ring, 6, 6);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{5}, 2), 0);
  ASSERT_EQ(set("ListIndex", int64_t{2}), 0);

  // Shown without the focus, so that the selection is highlighted.
  form().show();
  SetFocus(0);
  InvalidateRect(hwnd(), nullptr, TRUE);
  // InvalidateRect only marks the window for painting. The messages must be pumped before the
  // capture, or it could show the list as it was earlier.
  env().pumpMessages();
  std::shared_ptr<win16::Pixmap> shot = win16::captureClient(hwnd());
  win16::saveClientPng(hwnd(), outputPath("draw_typical_list.png"));
  const RECT first = itemRect(0);
  const RECT coloured = itemRect(1);
  const RECT selected = itemRect(2);
  EXPECT_EQ(shot->pixel(first.left, first.top), kWhite);
  EXPECT_EQ(shot->pixel(coloured.left, coloured.top), kYellow);
  // Confirms the condition that the highlight check on the next line depends on.
  ASSERT_NE(GetFocus(), hwnd());
  EXPECT_EQ(shot->pixel(selected.left + 1, selected.top + 1), kCaption);
  // The checked picture's green shows in the check column of item 0.
  const int middle = (first.top + first.bottom) / 2;
  // Past the margin of 3, column 13 of the picture is inside the white frame and to the right of
  // the check mark, which ends at column 11, so it is green.
  EXPECT_EQ(shot->pixel(first.left + 3 + 13, middle), kGreen);
  EXPECT_GT(itemRect(3).bottom - itemRect(3).top, first.bottom - first.top)
      << "the larger font makes a taller item";
}

// A scheme whose highlight is not its active caption colour: the selection
// is drawn in the active caption's colour of the scheme the control was
// created under, so that the other colour would be seen.
class ColourScheme : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    // Saved before a test changes anything. The order matches kElements, as TearDown hands both
    // arrays to SetSysColors together.
    saved_[0] = GetSysColor(COLOR_ACTIVECAPTION);
    saved_[1] = GetSysColor(COLOR_HIGHLIGHT);
  }
  void TearDown() override {
    // System colours are shared by all windows, so without this the changed scheme would carry
    // over into later tests.
    SetSysColors(2, kElements, saved_);
    QuindleTest::TearDown();
  }
  static constexpr int kElements[2] = {COLOR_ACTIVECAPTION, COLOR_HIGHLIGHT};
  COLORREF saved_[2] = {};
};

TEST_F(ColourScheme, TheSelectionTakesTheActiveCaptionColourNotTheHighlight) {
  const COLORREF caption = RGB(128, 0, 0);
  const COLORREF highlight = RGB(0, 128, 0);
  const COLORREF scheme[2] = {caption, highlight};
  // Has to come before start(), because the control uses the scheme in force when it is created.
  SetSysColors(2, kElements, scheme);
  // Makes sure the scheme was really taken over; otherwise the colours checked below would say
  // nothing about which element the control reads.
  ASSERT_EQ(GetSysColor(COLOR_ACTIVECAPTION), caption);
  ASSERT_EQ(GetSysColor(COLOR_HIGHLIGHT), highlight);
  start();
  addItems({"a", "b", "c"});
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  form().show();
  SetFocus(0); // without the focus, the selection is shown highlighted
  InvalidateRect(hwnd(), nullptr, TRUE);
  env().pumpMessages();
  std::shared_ptr<win16::Pixmap> shot = win16::captureClient(hwnd());
  ASSERT_TRUE(shot);
  const RECT selected = itemRect(1), plain = itemRect(0);
  // The right end of the item is used because the short texts at the left do not reach it, which
  // leaves pure background there.
  EXPECT_EQ(shot->pixel(selected.right - 2, selected.top + 1), caption);
  EXPECT_EQ(shot->pixel(plain.right - 2, plain.top + 1), kWhite);
}

} // namespace
} // namespace quindle_test
