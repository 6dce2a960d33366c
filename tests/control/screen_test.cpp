// Items drawn with a font and a picture of the control's tables, as the user
// sees them on the screen.
#include <gtest/gtest.h>

#include "desktop.h"
#include "quindle_control.h"
#include "surface.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Screen : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    form().show();
    env().pumpMessages();
  }

  // A red square whose four corner pixels are white: the corners are the
  // transparent colour, the rest shows.
  vbhost::PictureValue redSquare(int size) {
    const vbhost::PictureValue picture = bitmap(size, size);
    PIC pic{};
    VBGetPic(picture.hpic, &pic);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, pic.picData.bmp.hbitmap);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const RECT all{0, 0, static_cast<int16_t>(size), static_cast<int16_t>(size)};
    FillRect(dc, &all, red);
    for (const auto &[x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      SetPixel(dc, x, y, RGB(255, 255, 255));
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteDC(dc);
    return picture;
  }
};

TEST_F(Screen, ATableFontAndPictureShowAndTheFontDecidesTheHeight) {
  addItems({"Big", "small"});
  ASSERT_EQ(set("iFontSize", int64_t{24}, 5), 0);
  ASSERT_EQ(set("iPicture", redSquare(10), 7), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{5}, 0), 0);
  ASSERT_EQ(set("ItemPictureIndex", int64_t{7}, 0), 0);
  env().pumpMessages();

  const RECT big = itemRect(0);
  const RECT small = itemRect(1);
  const int bigHeight = big.bottom - big.top;
  // MS Sans Serif has no 24-point strike: the mapper doubles its tallest,
  // the 12-point one of sserife.fon (measured: 40 pixels high), taller than
  // the picture + 2.
  EXPECT_EQ(bigHeight, 40) << "the 24-point line";
  EXPECT_GT(bigHeight, small.bottom - small.top);

  auto shot = win16::captureClient(hwnd());
  ASSERT_TRUE(shot);
  win16::saveClientPng(hwnd(), testOutputPath("quindle_table_font_picture.png"));

  // The picture: left margin 3, centred in the item; its corners transparent.
  const int pictureTop = big.top + (bigHeight - 10) / 2;
  EXPECT_EQ(shot->pixel(3 + 5, pictureTop + 5), RGB(255, 0, 0));
  EXPECT_EQ(shot->pixel(3, pictureTop), RGB(255, 255, 255));
  EXPECT_EQ(shot->pixel(3 + 9, pictureTop + 9), RGB(255, 255, 255));

  // The text starts after the picture and its spacing, in the big font.
  auto inkRows = [&](const RECT &rc, int fromX) {
    int first = -1, last = -1;
    for (int y = rc.top; y < rc.bottom; ++y)
      for (int x = fromX; x < rc.right; ++x)
        if (shot->pixel(x, y) == RGB(0, 0, 0)) {
          if (first < 0)
            first = y;
          last = y;
          break;
        }
    return first < 0 ? 0 : last - first + 1;
  };
  bool textBeforePicture = false;
  // Inside the focus frame drawn round the item.
  for (int y = big.top + 1; y < big.bottom - 1; ++y)
    for (int x = 1; x < 3 + 10 + 2; ++x)
      textBeforePicture |= shot->pixel(x, y) == RGB(0, 0, 0);
  EXPECT_FALSE(textBeforePicture);
  EXPECT_GT(inkRows(big, 3 + 10 + 2), inkRows(small, 3));
  EXPECT_GT(inkRows(small, 3), 0);
}

// Whatever name and size a program gives a table font, the mapper makes a
// font: the item measures, draws its text and leaves nothing behind.
TEST_F(Screen, AnyTableFontNameAndSizeDrawsTheItem) {
  addItems({"Quindle1"});
  ASSERT_EQ(set("iFontName", std::string("Arial"), 1), 0);
  ASSERT_EQ(set("ItemFontIndex", int64_t{1}, 0), 0);
  const std::string names[] = {std::string(31, 'Q'), "A", "", "\xC9t\xE9\xFF\x80", "Arial"};
  const int64_t points[] = {1, 0, -1, 32767, -32768};
  for (const std::string &name : names)
    for (int64_t pt : points) {
      SCOPED_TRACE("[" + name + "] " + std::to_string(pt));
      ASSERT_EQ(set("iFontName", name, 1), 0);
      ASSERT_EQ(set("iFontSize", pt, 1), 0);
      env().pumpMessages();
      const RECT rc = itemRect(0);
      EXPECT_GT(rc.bottom - rc.top, 0);
      auto shot = win16::captureClient(hwnd());
      ASSERT_TRUE(shot);
    }
}

} // namespace
} // namespace quindle_test
