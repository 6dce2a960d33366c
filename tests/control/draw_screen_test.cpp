// Lists as the user sees them on screen, drawn by the list box's own paint
// and selection; each screenshot is kept as a PNG in the test output.
#include <gtest/gtest.h>

#include "draw_fixture.h"

namespace quindle_test {
namespace {

// A green box with a white frame that turns into the background.
Art greenBox(int size) {
  Art art(static_cast<size_t>(size), std::string(static_cast<size_t>(size), 'g'));
  for (int k = 0; k < size; ++k)
    art[0][k] = art[size - 1][k] = art[k][0] = art[k][size - 1] = 'w';
  return art;
}
const Palette kBoxColours{{'w', kWhite}, {'g', kGreen}};

// Pixels of a colour inside a rectangle of a screenshot.
int count(const win16::Pixmap &shot, RECT rc, COLORREF colour) {
  int n = 0;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      n += shot.pixel(x, y) == colour;
  return n;
}

class DrawOnScreen : public DrawTest {};

TEST_F(DrawOnScreen, TheControlsOwnColoursAndAnItemsColours) {
  const COLORREF navy = RGB(0, 0, 96);
  ASSERT_EQ(set("BackColor", int64_t{navy}), 0);
  ASSERT_EQ(set("ForeColor", int64_t{kYellow}), 0);
  addItems({"North", "East", "South", "West"});
  ASSERT_EQ(set("ItemBackColor", int64_t{kWhite}, 2), 0);
  ASSERT_EQ(set("ItemForeColor", int64_t{kRed}, 2), 0);
  std::shared_ptr<win16::Pixmap> shot = screenshot("draw_colours.png");
  for (int i : {0, 1, 3}) {
    const RECT rc = itemRect(i);
    EXPECT_EQ(shot->pixel(rc.left + 1, rc.top + 1), navy) << i;
    EXPECT_GT(count(*shot, rc, kYellow), 0) << i;
  }
  const RECT own = itemRect(2);
  EXPECT_EQ(shot->pixel(own.left + 1, own.top + 1), kWhite);
  EXPECT_GT(count(*shot, own, kRed), 0);
  EXPECT_EQ(count(*shot, own, kYellow), 0);
}

TEST_F(DrawOnScreen, BottomAlignedPicturesAndTextInATallItem) {
  ASSERT_EQ(set("PictureAlign", int64_t{2}), 0);
  ASSERT_EQ(set("TextAlign", int64_t{2}), 0);
  const vbhost::PictureValue box = bitmapPicture(greenBox(12), kBoxColours);
  setCheckPictures(box, box, 12, 12);
  addItems({"Short", "Tall"});
  const vbhost::PictureValue tall =
      bitmapPicture(Art(30, "wrrrrrrrrw"), {{'w', kWhite}, {'r', kRed}});
  setPictureEntry(1, tall, 10, 30);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{1}, 1), 0);
  std::shared_ptr<win16::Pixmap> shot = screenshot("draw_bottom_aligned.png");
  const RECT rc = itemRect(1);
  ASSERT_EQ(rc.bottom - rc.top, 32) << "the picture's height and two";
  // Both pictures end on the item's last row; the check picture's frame is
  // background, so its green ends one row above.
  EXPECT_EQ(count(*shot, {rc.left, static_cast<int16_t>(rc.bottom - 1), rc.right, rc.bottom}, kRed),
            8);
  EXPECT_EQ(shot->pixel(rc.left + 3 + 5, rc.bottom - 2), kGreen);
  EXPECT_EQ(shot->pixel(rc.left + 3 + 5, rc.bottom - 12), kWhite);
  EXPECT_EQ(count(*shot, {rc.left, rc.top, rc.right, static_cast<int16_t>(rc.top + 2)}, kBlack), 0)
      << "no text at the top";
}

// The highlight inverted by a focus frame dot.
constexpr COLORREF kDotOnCaption = RGB(255, 255, 127);

// A focused list shows its selected item in the highlight with the focus
// frame's dots on top, and no other item highlighted or framed.
class FocusedSelection : public DrawOnScreen {
protected:
  void SetUp() override {
    DrawOnScreen::SetUp();
    addItems({"One", "Two", "Three"});
    screenshot();
    SetFocus(hwnd());
  }

  void expectFramedHighlight(const win16::Pixmap &shot, int selected) {
    ASSERT_EQ(number("ListIndex"), selected);
    ASSERT_EQ(GetFocus(), hwnd());
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const RECT rc = itemRect(i);
      const RECT top{rc.left, rc.top, rc.right, static_cast<int16_t>(rc.top + 1)};
      if (i != selected) {
        EXPECT_EQ(count(shot, rc, kCaption) + count(shot, rc, kDotOnCaption), 0);
        EXPECT_EQ(count(shot, top, kBlack), 0) << "no frame left behind";
        continue;
      }
      EXPECT_EQ(shot.pixel(rc.right - 3, rc.top + 2), kCaption) << "highlighted";
      EXPECT_EQ(shot.pixel(rc.left, rc.top), kCaption) << "the frame's corner is no dot";
      EXPECT_EQ(shot.pixel(rc.left + 1, rc.top), kDotOnCaption) << "the focus frame";
      const int width = rc.right - rc.left;
      EXPECT_EQ(count(shot, top, kDotOnCaption), width / 2);
      EXPECT_EQ(count(shot, top, kCaption), width - width / 2);
    }
  }

  void clickItem(int index) {
    const POINT pt = itemCentre(index);
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
  }
};

TEST_F(FocusedSelection, ASelectedItemIsHighlightedUnderTheFocusFrame) {
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  expectFramedHighlight(*screenshot("draw_focused_selection.png"), 1);
}

TEST_F(FocusedSelection, AClickMovesTheHighlightAndTheFrameTogether) {
  ASSERT_EQ(set("ListIndex", int64_t{0}), 0);
  screenshot();
  clickItem(1);
  expectFramedHighlight(*screenshot("draw_focused_click.png"), 1);
  clickItem(1);
  expectFramedHighlight(*screenshot(), 1); // the same item again
}

TEST_F(FocusedSelection, DownMovesTheHighlightAndTheFrameTogether) {
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  screenshot();
  win16::keyEvent(VK_DOWN, true);
  win16::keyEvent(VK_DOWN, false);
  expectFramedHighlight(*screenshot("draw_focused_down.png"), 2);
}

// The selected-and-focused state sent directly in one request still draws
// the item in its back colour.
TEST_F(DrawOnScreen, ASelectedAndFocusedRequestDrawsTheBackColour) {
  addItems({"One", "Two"});
  screenshot();
  const RECT rc = itemRect(0);
  HDC dc = GetDC(hwnd());
  ASSERT_NE(dc, 0);
  EXPECT_EQ(draw(dc, 0, ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS, rc), 0);
  ReleaseDC(hwnd(), dc);
  std::shared_ptr<win16::Pixmap> shot = capture("draw_selected_focused_request.png");
  EXPECT_EQ(count(*shot, rc, kCaption), 0);
  EXPECT_EQ(shot->pixel(rc.right - 3, rc.top + 2), kWhite);
  EXPECT_GT(count(*shot, rc, kBlack), 0) << "the text";
}

class DrawAtDesignTime : public DrawTest {
protected:
  vbhost::Mode mode() const override { return vbhost::Mode::Design; }
};

TEST_F(DrawAtDesignTime, TheSampleItemsWithCheckPictures) {
  const vbhost::PictureValue box = bitmapPicture(greenBox(14), kBoxColours);
  setCheckPictures(box, {}, 14, 14);
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 0), 0);
  std::shared_ptr<win16::Pixmap> shot = screenshot("draw_design_samples.png");
  ASSERT_EQ(number("ListCount"), 2);
  const RECT checked = itemRect(0);
  const RECT unchecked = itemRect(1);
  EXPECT_GT(count(*shot, checked, kGreen), 0);
  EXPECT_EQ(count(*shot, unchecked, kGreen), 0) << "its column stays empty";
  EXPECT_GT(count(*shot, checked, kBlack), 0);
  EXPECT_GT(count(*shot, unchecked, kBlack), 0);
}

} // namespace
} // namespace quindle_test
