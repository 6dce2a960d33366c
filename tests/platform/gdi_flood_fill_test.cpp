// Flood fills from a point: the surface kind and the border kind.
#include "gdi_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

class GdiFloodFill : public GdiTest {
protected:
  // A 12 x 12 white canvas with a black ring from (3, 3) to (8, 8) holding a
  // white inside, and a red brush selected.
  HDC ringCanvas(int bits = 24) {
    HDC dc = canvas(12, 12, bits);
    HBRUSH black = CreateSolidBrush(kBlack);
    RECT ring{3, 3, 9, 9};
    FrameRect(dc, &ring, black);
    DeleteObject(black);
    HBRUSH red = keep(CreateSolidBrush(kRed));
    brushes_.push_back({dc, SelectObject(dc, red)});
    return dc;
  }
  void TearDown() override {
    for (auto &[dc, old] : brushes_)
      SelectObject(dc, old);
    GdiTest::TearDown();
  }
  std::vector<std::pair<HDC, HGDIOBJ>> brushes_;
};

TEST_F(GdiFloodFill, FromFourCornersLeavesTheEnclosedAreaAlone) {
  HDC dc = ringCanvas();
  const POINT corners[] = {{0, 0}, {11, 0}, {0, 11}, {11, 11}};
  const BOOL expected[] = {TRUE, FALSE, FALSE, FALSE}; // the first fill reached them all
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(ExtFloodFill(dc, corners[i].x, corners[i].y, kWhite, FLOODFILLSURFACE), expected[i])
        << i;
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 12}, kRed), 144 - 36);
  EXPECT_EQ(countColor(dc, RECT{4, 4, 8, 8}, kWhite), 16) << "the inside is untouched";
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 12}, kBlack), 20);
}

TEST_F(GdiFloodFill, StartPixelOfAnotherColourChangesNothing) {
  HDC dc = ringCanvas();
  EXPECT_FALSE(ExtFloodFill(dc, 3, 3, kWhite, FLOODFILLSURFACE));
  EXPECT_FALSE(ExtFloodFill(dc, 50, 3, kWhite, FLOODFILLSURFACE)) << "outside the bitmap";
  EXPECT_FALSE(ExtFloodFill(dc, 5, 5, kWhite, 7)) << "an unknown fill type";
  EXPECT_FALSE(ExtFloodFill(0x2222, 5, 5, kWhite, FLOODFILLSURFACE));
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 12}, kRed), 0);
}

TEST_F(GdiFloodFill, ConnectionIsFourWay) {
  HDC dc = canvas(3, 3);
  // Black everywhere except a diagonal of white: only the start pixel is reached.
  HBRUSH black = keep(CreateSolidBrush(kBlack));
  RECT all{0, 0, 3, 3};
  FillRect(dc, &all, black);
  for (int i = 0; i < 3; ++i)
    SetPixel(dc, i, i, kWhite);
  HBRUSH red = keep(CreateSolidBrush(kRed));
  HGDIOBJ old = SelectObject(dc, red);
  EXPECT_TRUE(ExtFloodFill(dc, 0, 0, kWhite, FLOODFILLSURFACE));
  EXPECT_EQ(countColor(dc, all, kRed), 1);
  SelectObject(dc, old);
}

TEST_F(GdiFloodFill, BorderKindFillsUpToTheBorderColour) {
  HDC dc = ringCanvas();
  EXPECT_TRUE(ExtFloodFill(dc, 5, 5, kBlack, FLOODFILLBORDER));
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 12}, kRed), 16);
  EXPECT_FALSE(ExtFloodFill(dc, 3, 3, kBlack, FLOODFILLBORDER)) << "starting on the border";
}

TEST_F(GdiFloodFill, BrushOfTheMatchedColourEnds) {
  HDC dc = ringCanvas();
  HBRUSH white = keep(CreateSolidBrush(kWhite));
  HGDIOBJ red = SelectObject(dc, white);
  EXPECT_TRUE(ExtFloodFill(dc, 0, 0, kWhite, FLOODFILLSURFACE));
  SelectObject(dc, red);
}

TEST_F(GdiFloodFill, MonochromeAndClip) {
  HDC dc = ringCanvas(1);
  IntersectClipRect(dc, 0, 0, 12, 2);
  HBRUSH black = keep(CreateSolidBrush(kBlack));
  HGDIOBJ old = SelectObject(dc, black);
  EXPECT_TRUE(ExtFloodFill(dc, 0, 0, kWhite, FLOODFILLSURFACE));
  SelectObject(dc, old);
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 2}, kBlack), 24);
  EXPECT_EQ(GetPixel(dc, 0, 2), CLR_INVALID) << "the fill stays inside the clip";
  // Read the row below the clip through a second DC on the same bitmap.
  HBITMAP bm = SelectObject(dc, CreateBitmap(1, 1, 1, 1, nullptr));
  HDC reader = CreateCompatibleDC(0);
  HGDIOBJ readerOld = SelectObject(reader, bm);
  EXPECT_EQ(countColor(reader, RECT{0, 2, 12, 3}, kWhite), 12);
  SelectObject(reader, readerOld);
  DeleteDC(reader);
  DeleteObject(SelectObject(dc, bm));
}

// The way a list item shows a bitmap with a transparent colour: copy it,
// fill the corner areas of the top-left colour with the item's brush, and
// blit an area larger than the bitmap, which leaves the rest of the item as
// it was.
TEST_F(GdiFloodFill, TransparentPictureOnAnItem) {
  HDC picture = ringCanvas(); // white corners around a black ring, white inside
  HBITMAP bm = static_cast<HBITMAP>(SelectObject(picture, CreateBitmap(1, 1, 1, 1, nullptr)));
  HDC source = CreateCompatibleDC(0);
  HDC copyDC = CreateCompatibleDC(source);
  HGDIOBJ oldSource = SelectObject(source, bm);
  HBITMAP copy = keep(CreateCompatibleBitmap(source, 12, 12));
  HGDIOBJ oldCopy = SelectObject(copyDC, copy);
  ASSERT_TRUE(BitBlt(copyDC, 0, 0, 12, 12, source, 0, 0, SRCCOPY));
  SelectObject(source, oldSource);
  DeleteDC(source);

  HBRUSH highlight = keep(CreateSolidBrush(RGB(0, 0, 128)));
  const COLORREF transparent = GetPixel(copyDC, 0, 0);
  HGDIOBJ oldBrush = SelectObject(copyDC, highlight);
  for (POINT p : {POINT{0, 0}, POINT{11, 0}, POINT{0, 11}, POINT{11, 11}})
    ExtFloodFill(copyDC, p.x, p.y, transparent, FLOODFILLSURFACE);

  HDC item = canvas(20, 14, 24, RGB(0, 0, 128));
  ASSERT_TRUE(BitBlt(item, 2, 1, 18, 13, copyDC, 0, 0, SRCCOPY));
  EXPECT_EQ(countColor(item, RECT{0, 0, 20, 14}, kBlack), 20) << "the ring";
  EXPECT_EQ(countColor(item, RECT{0, 0, 20, 14}, kWhite), 16) << "the enclosed white";
  EXPECT_EQ(countColor(item, RECT{0, 0, 20, 14}, RGB(0, 0, 128)), 20 * 14 - 36);

  SelectObject(copyDC, oldBrush);
  SelectObject(copyDC, oldCopy);
  DeleteDC(copyDC);
  DeleteObject(SelectObject(picture, bm));
  // The host's picture itself is untouched: its corners are still white.
  EXPECT_EQ(GetPixel(picture, 0, 0), kWhite);
}

} // namespace
