// Fills and blits: colour rules between formats, clipping, origins.
#include "gdi_fixture.h"

namespace {

using GdiRaster = GdiTest;

// Draws on small canvases and compares exact colours or pixel counts, so an edge that is off by
// one changes a number. Most tests take a fresh canvas for each case, because a fill or blit
// alters what the next one would start from. Brushes, pens and bitmaps are selected into a DC for
// the call and the old object is put back afterwards. The later tests leave the canvases and look
// at a DC over a caller's pixmap, the display settings and the call trace.
constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

TEST_F(GdiRaster, MonoSourceTakesTheDestinationColours) {
  // The highest bit is the leftmost pixel. The second byte only pads the row to a whole word.
  const uint8_t bits[] = {0x80, 0}; // a white pixel at 0, black at 1
  HBITMAP mono = keep(CreateBitmap(2, 1, 1, 1, bits));
  HDC src = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(src, mono);
  SetTextColor(src, RGB(1, 1, 1)); // the source's colours play no part
  SetBkColor(src, RGB(2, 2, 2));
  HDC dst = canvas(2, 1);
  SetTextColor(dst, RGB(200, 0, 0));
  SetBkColor(dst, RGB(0, 0, 200));
  ASSERT_TRUE(BitBlt(dst, 0, 0, 2, 1, src, 0, 0, SRCCOPY));
  EXPECT_EQ(GetPixel(dst, 0, 0), RGB(0, 0, 200)) << "1 bits take the background colour";
  EXPECT_EQ(GetPixel(dst, 1, 0), RGB(200, 0, 0)) << "0 bits take the text colour";
  SelectObject(src, old);
  DeleteDC(src);
}

TEST_F(GdiRaster, ColourSourceToMonoBySourceBackground) {
  HDC src = canvas(3, 1);
  SetPixel(src, 0, 0, RGB(10, 20, 30));
  SetPixel(src, 1, 0, kWhite);
  SetPixel(src, 2, 0, kBlack);
  SetBkColor(src, RGB(10, 20, 30));
  HDC dst = canvas(3, 1, 1, kBlack);
  ASSERT_TRUE(BitBlt(dst, 0, 0, 3, 1, src, 0, 0, SRCCOPY));
  // The match is equality with the source's background colour, not brightness: the white source
  // pixel turns black because the background is RGB(10, 20, 30).
  const COLORREF expected[] = {kWhite, kBlack, kBlack};
  for (int x = 0; x < 3; ++x)
    EXPECT_EQ(GetPixel(dst, x, 0), expected[x]) << x;
}

TEST_F(GdiRaster, RasterOperationsOnColour) {
  struct Case {
    DWORD rop;
    COLORREF expected; // source 0x0F0F0F onto destination 0x3C3C3C, brush 0x550055
  };
  // The operations work on each byte: 0x0F AND 0x3C is 0x0C, OR is 0x3F, XOR is 0x33. The last
  // case matches the inverted source ORed with the destination: 0xF0 OR 0x3C is 0xFC. Each colour
  // reads the same with red and blue swapped, so channel order cannot affect the result.
  const Case cases[] = {{SRCCOPY, 0x0F0F0F},   {SRCAND, 0x0C0C0C},    {SRCPAINT, 0x3F3F3F},
                        {SRCINVERT, 0x333333}, {DSTINVERT, 0xC3C3C3}, {PATCOPY, 0x550055},
                        {BLACKNESS, 0},        {WHITENESS, 0xFFFFFF}, {0x00BB0226, 0xFCFCFC}};
  for (const Case &c : cases) {
    HDC src = canvas(1, 1, 24, 0x0F0F0F);
    HDC dst = canvas(1, 1, 24, 0x3C3C3C);
    HBRUSH brush = CreateSolidBrush(0x550055);
    // The pattern comes from the brush in the destination DC, so it is selected there and not in
    // the source.
    HGDIOBJ old = SelectObject(dst, brush);
    ASSERT_TRUE(BitBlt(dst, 0, 0, 1, 1, src, 0, 0, c.rop));
    EXPECT_EQ(GetPixel(dst, 0, 0), c.expected) << std::hex << c.rop;
    SelectObject(dst, old);
    DeleteObject(brush);
  }
}

TEST_F(GdiRaster, PatternOperationsOnMonochrome) {
  struct Case {
    DWORD rop;
    COLORREF brush;
    COLORREF before, after;
  };
  // In each case the colour before differs from the one after, so a call that did nothing would
  // fail. The RGB(9, 9, 9) brush comes out black on the 1-bit surface.
  const Case cases[] = {
      {PATCOPY, kWhite, kBlack, kWhite},   {PATCOPY, RGB(9, 9, 9), kWhite, kBlack},
      {DSTINVERT, kBlack, kBlack, kWhite}, {BLACKNESS, kWhite, kWhite, kBlack},
      {WHITENESS, kBlack, kBlack, kWhite}, {0x005A0049, kWhite, kWhite, kBlack}};
  for (const Case &c : cases) {
    HDC dc = canvas(3, 3, 1, c.before);
    HBRUSH brush = CreateSolidBrush(c.brush);
    HGDIOBJ old = SelectObject(dc, brush);
    EXPECT_TRUE(PatBlt(dc, 0, 0, 3, 3, c.rop));
    EXPECT_EQ(countColor(dc, RECT{0, 0, 3, 3}, c.after), 9) << std::hex << c.rop;
    SelectObject(dc, old);
    DeleteObject(brush);
  }
  HDC dc = canvas(2, 2);
  EXPECT_FALSE(PatBlt(dc, 0, 0, 2, 2, SRCCOPY)) << "PatBlt has no source";
}

TEST_F(GdiRaster, BitmapBitsReplaceThePixels) {
  HDC dc = canvas(2, 2);
  // Selecting a 1 x 1 placeholder takes the canvas bitmap out of the DC while its bits are set.
  // Putting it back later returns the placeholder, which is deleted there.
  HBITMAP bm = static_cast<HBITMAP>(SelectObject(dc, CreateBitmap(1, 1, 1, 1, nullptr)));
  // Rows are whole words: two pixels of blue, green, red take six bytes.
  const uint8_t rows[] = {0, 0,   255, 255, 255, 255, // red, white
                          0, 255, 0,   0,   0,   0};  // green, black
  EXPECT_EQ(SetBitmapBits(bm, sizeof rows, rows), 12);
  // A row takes 6 bytes, so 5 hold none. The pixel checks below also show that this refused call
  // left the earlier bytes in place.
  EXPECT_EQ(SetBitmapBits(bm, 5, rows), 0) << "not one whole row";
  DeleteObject(SelectObject(dc, bm));
  const COLORREF expected[] = {RGB(255, 0, 0), kWhite, RGB(0, 255, 0), kBlack};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(GetPixel(dc, i % 2, i / 2), expected[i]) << i;
  uint8_t back[12] = {};
  EXPECT_EQ(GetBitmapBits(bm, sizeof back, back), 12);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 12), std::vector<uint8_t>(rows, rows + 12));
  EXPECT_EQ(GetBitmapBits(bm, 5, back), 0);
  EXPECT_EQ(GetBitmapBits(0x3131, 12, back), 0);
}

TEST_F(GdiRaster, BlitsAreClippedAndKeepPixelsWithoutSource) {
  HDC src = canvas(4, 4, 24, RGB(255, 0, 0));
  HDC dst = canvas(10, 10, 24, kWhite);
  // Half of the source lies outside its bitmap: those pixels stay white.
  ASSERT_TRUE(BitBlt(dst, 0, 0, 8, 8, src, 2, 2, SRCCOPY));
  EXPECT_EQ(countColor(dst, RECT{0, 0, 10, 10}, RGB(255, 0, 0)), 4);
  EXPECT_EQ(GetPixel(dst, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dst, 2, 2), kWhite);
  // Beyond the destination's edge and with a negative size nothing happens.
  EXPECT_TRUE(BitBlt(dst, 8, 8, 4, 4, src, 0, 0, SRCCOPY));
  EXPECT_EQ(countColor(dst, RECT{0, 0, 10, 10}, RGB(255, 0, 0)), 8);
  EXPECT_TRUE(BitBlt(dst, 5, 5, -3, 3, src, 0, 0, SRCCOPY));
  EXPECT_TRUE(BitBlt(dst, 5, 5, 3, -3, src, 0, 0, SRCCOPY));
  EXPECT_EQ(countColor(dst, RECT{0, 0, 10, 10}, RGB(255, 0, 0)), 8);
  // A clip rectangle narrows what a blit reaches.
  IntersectClipRect(dst, 3, 3, 5, 5);
  // The clip leaves 2 x 2 pixels. The source reaches only to (3, 3), yet all four turn black, so
  // an operation that uses no source is not held back where source pixels are missing.
  BitBlt(dst, 0, 0, 10, 10, src, 0, 0, BLACKNESS);
  EXPECT_EQ(countColor(dst, RECT{0, 0, 10, 10}, kBlack), 4);
  EXPECT_EQ(GetPixel(dst, 0, 0), CLR_INVALID) << "outside the clip";
  EXPECT_FALSE(BitBlt(0x4444, 0, 0, 1, 1, src, 0, 0, SRCCOPY));
  EXPECT_FALSE(BitBlt(dst, 0, 0, 1, 1, 0x4444, 0, 0, SRCCOPY));
}

TEST_F(GdiRaster, OverlappingCopyWithinOneBitmap) {
  HDC dc = canvas(1, 4);
  const COLORREF column[] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0)};
  for (int y = 0; y < 4; ++y)
    SetPixel(dc, 0, y, column[y]);
  // Source rows 0 to 2 overlap target rows 1 to 3. Copying in place from the top down would read
  // rows already overwritten and smear the first value over the whole column.
  BitBlt(dc, 0, 1, 1, 3, dc, 0, 0, SRCCOPY); // scroll down by one
  const COLORREF expected[] = {RGB(1, 0, 0), RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0)};
  for (int y = 0; y < 4; ++y)
    EXPECT_EQ(GetPixel(dc, 0, y), expected[y]) << y;
}

TEST_F(GdiRaster, FillRectIsNormalisedAndClipped) {
  struct Case {
    RECT r;
    int filled;
  };
  // The right and bottom edges are exclusive: {1, 1, 3, 4} is 2 * 3 = 6 pixels, and the same
  // corners swapped give the same 6. {-5, -5, 2, 2} keeps only the 2 * 2 on the canvas. Empty and
  // wholly outside rectangles fill nothing but still return TRUE.
  const Case cases[] = {{{1, 1, 3, 4}, 6},   {{3, 4, 1, 1}, 6}, {{-5, -5, 2, 2}, 4},
                        {{8, 8, 50, 50}, 4}, {{2, 2, 2, 9}, 0}, {{-9, 0, -1, 5}, 0}};
  HBRUSH red = keep(CreateSolidBrush(RGB(255, 0, 0)));
  for (const Case &c : cases) {
    HDC dc = canvas(10, 10);
    EXPECT_TRUE(FillRect(dc, &c.r, red));
    EXPECT_EQ(countColor(dc, RECT{0, 0, 10, 10}, RGB(255, 0, 0)), c.filled)
        << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
  }
  HDC dc = canvas(2, 2);
  RECT r{0, 0, 2, 2};
  EXPECT_TRUE(FillRect(dc, &r, GetStockObject(NULL_BRUSH)));
  EXPECT_EQ(countColor(dc, r, kWhite), 4) << "a hollow brush paints nothing";
  EXPECT_FALSE(FillRect(dc, &r, 0x6543));
  EXPECT_FALSE(FillRect(0x6543, &r, red));
}

TEST_F(GdiRaster, SystemColourNumbersStandForBrushes) {
  HBRUSH made = keep(CreateSolidBrush(RGB(1, 2, 3)));
  // FillRect takes a colour number plus one in place of a brush handle. Real handles must lie
  // above that range, or the two could not be told apart.
  EXPECT_GT(made, COLOR_BTNHIGHLIGHT + 1) << "no object has a colour number's handle";
  const int colours[] = {COLOR_WINDOW, COLOR_BTNSHADOW, COLOR_HIGHLIGHT};
  for (int c : colours) {
    HDC dc = canvas(4, 4, 24, RGB(7, 7, 7));
    RECT r{0, 0, 4, 4};
    EXPECT_TRUE(FillRect(dc, &r, static_cast<HBRUSH>(c + 1)));
    EXPECT_EQ(countColor(dc, r, GetSysColor(c)), 16) << c;
  }
}

TEST_F(GdiRaster, FocusFrameTwiceLeavesThePixelsAsTheyWere) {
  // Besides a plain frame, these cover a single pixel, a one-pixel-wide column, a frame partly off
  // the canvas and one of zero width.
  const RECT rects[] = {{1, 1, 9, 7}, {0, 0, 1, 1}, {2, 2, 3, 8}, {-3, -3, 8, 8}, {5, 5, 5, 9}};
  for (const RECT &r : rects) {
    HDC dc = canvas(12, 10);
    // One pixel per column gets its own colour, with rows wrapping after 9, so the restore is
    // checked on more than plain white.
    for (int i = 0; i < 12; ++i)
      SetPixel(dc, i, i % 10, RGB(i * 20, 100, 7));
    std::vector<COLORREF> before;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x)
        before.push_back(GetPixel(dc, x, y));
    DrawFocusRect(dc, &r);
    int changed = 0;
    for (int y = 0, i = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x, ++i)
        changed += GetPixel(dc, x, y) != before[i];
    // Narrower frames are not required to change anything: a 1 x 1 frame is only its corner, which
    // gets no dot, and a zero-width one has no pixels.
    if (r.right - r.left > 1) {
      EXPECT_GT(changed, 0) << r.left;
    }
    DrawFocusRect(dc, &r);
    for (int y = 0, i = 0; y < 10; ++y)
      for (int x = 0; x < 12; ++x, ++i)
        ASSERT_EQ(GetPixel(dc, x, y), before[i]) << x << "," << y;
  }
}

// The dots, as the real system draws them: every other pixel of the edge,
// counted from the rectangle's own top-left corner, which is never one.
TEST_F(GdiRaster, FocusFrameIsDottedFromItsOwnCorner) {
  struct Case {
    RECT r;
    const char *top; // the rectangle's top row across the canvas
  } cases[] = {
      {{1, 1, 11, 7}, "..#.#.#.#.#."},
      {{0, 0, 8, 5}, ".#.#.#.#...."},
      {{1, 1, 9, 6}, "..#.#.#.#..."},
      {{2, 1, 10, 6}, "...#.#.#.#.."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.r.left << "," << c.r.top);
    HDC dc = canvas(12, 8);
    DrawFocusRect(dc, &c.r);
    std::string row;
    for (int x = 0; x < 12; ++x)
      row += GetPixel(dc, x, c.r.top) == kWhite ? '.' : '#';
    EXPECT_EQ(row, c.top);
  }
  HDC dc = canvas(12, 8);
  RECT r{1, 1, 11, 7};
  DrawFocusRect(dc, &r);
  std::string column;
  for (int y = 0; y < 8; ++y)
    column += GetPixel(dc, 1, y) == kWhite ? '.' : '#';
  EXPECT_EQ(column, "..#.#.#.");
  // The edge of a 10 x 6 frame has 2 * (10 + 6) - 4 = 28 pixels, and every other one is a dot.
  EXPECT_EQ(12 * 8 - countColor(dc, RECT{0, 0, 12, 8}, kWhite), 14);
  EXPECT_EQ(GetPixel(dc, 1, 1), kWhite) << "the corner is no dot";
  // This point is 4 right and 3 down from the corner, an odd sum, so a dot pattern spread over the
  // whole area would have marked it.
  EXPECT_EQ(GetPixel(dc, 5, 4), kWhite) << "the inside is untouched";
}

TEST_F(GdiRaster, FocusFrameInvertsTheColourUnderIt) {
  const COLORREF caption = RGB(0x32, 0x96, 0xFA);
  HDC dc = canvas(12, 8, 24, caption);
  RECT r{1, 1, 11, 7};
  DrawFocusRect(dc, &r);
  EXPECT_EQ(GetPixel(dc, 1, 1), caption);
  // Each channel is inverted: 0x32 becomes 0xCD, 0x96 becomes 0x69 and 0xFA becomes 0x05. This is
  // what lets a second call restore the colour.
  EXPECT_EQ(GetPixel(dc, 2, 1), RGB(0xCD, 0x69, 0x05));
  EXPECT_EQ(12 * 8 - countColor(dc, RECT{0, 0, 12, 8}, caption), 14);
  DrawFocusRect(dc, &r);
  EXPECT_EQ(countColor(dc, RECT{0, 0, 12, 8}, caption), 12 * 8) << "twice leaves nothing";
}

TEST_F(GdiRaster, InvertAndFrame) {
  HDC dc = canvas(6, 6, 24, RGB(0, 255, 0));
  RECT r{1, 1, 5, 5};
  InvertRect(dc, &r);
  EXPECT_EQ(countColor(dc, RECT{0, 0, 6, 6}, RGB(255, 0, 255)), 16);
  HBRUSH blue = keep(CreateSolidBrush(RGB(0, 0, 255)));
  EXPECT_TRUE(FrameRect(dc, &r, blue));
  // The frame is one pixel wide and lies inside the rectangle: 4 * 4 minus the inner 2 * 2 is 12.
  // The inside keeps the inverted colour.
  EXPECT_EQ(countColor(dc, RECT{0, 0, 6, 6}, RGB(0, 0, 255)), 12);
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(255, 0, 255));
}

TEST_F(GdiRaster, RectangleAndLines) {
  HDC dc = canvas(10, 10);
  HBRUSH grey = keep(CreateSolidBrush(RGB(128, 128, 128)));
  HGDIOBJ oldBrush = SelectObject(dc, grey);
  ASSERT_TRUE(Rectangle(dc, 1, 1, 5, 5));
  // No pen is selected yet, so the outline is the DC's default black. The exclusive right and
  // bottom edges make a 4 x 4 shape: 12 outline pixels and 4 of the brush.
  EXPECT_EQ(countColor(dc, RECT{0, 0, 10, 10}, kBlack), 12);
  EXPECT_EQ(countColor(dc, RECT{0, 0, 10, 10}, RGB(128, 128, 128)), 4);
  SelectObject(dc, oldBrush);
  HPEN red = keep(CreatePen(PS_SOLID, 1, RGB(255, 0, 0)));
  HGDIOBJ oldPen = SelectObject(dc, red);
  MoveTo(dc, 6, 0);
  ASSERT_TRUE(LineTo(dc, 6, 9));
  EXPECT_EQ(countColor(dc, RECT{6, 0, 7, 10}, RGB(255, 0, 0)), 9) << "the end point is left";
  // MoveTo returns the previous position. It is (6, 9), so LineTo moved there although it left
  // that pixel undrawn.
  EXPECT_EQ(MoveTo(dc, 0, 9), static_cast<DWORD>(MAKELONG(6, 9)));
  LineTo(dc, 9, 9);
  EXPECT_EQ(countColor(dc, RECT{0, 9, 10, 10}, RGB(255, 0, 0)), 9);
  SelectObject(dc, oldPen);
}

TEST_F(GdiRaster, SurfaceDCDrawsAtItsOriginWithinItsClip) {
  auto surface = std::make_shared<win16::Pixmap>(30, 20, win16::Pixmap::Format::Rgb24);
  // The origin and the clip are both in surface coordinates. Client (0, 0) is surface (10, 5), and
  // the clip allows 10 x 10 pixels from there.
  HDC dc = win16::createSurfaceDC(surface, POINT{10, 5}, RECT{10, 5, 20, 15});
  HBRUSH red = keep(CreateSolidBrush(RGB(255, 0, 0)));
  RECT r{-5, -5, 100, 100};
  FillRect(dc, &r, red);
  int filled = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x)
      filled += surface->pixel(x, y) == RGB(255, 0, 0);
  EXPECT_EQ(filled, 100);
  EXPECT_EQ(surface->pixel(10, 5), RGB(255, 0, 0));
  EXPECT_EQ(surface->pixel(9, 5), kBlack);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0)) << "client (0, 0) is the origin";
  // Client x = 10 is surface x = 20, the clip's exclusive right edge.
  EXPECT_EQ(GetPixel(dc, 10, 0), CLR_INVALID);
  SetWindowOrg(dc, 2, 3);
  EXPECT_EQ(GetWindowOrg(dc), static_cast<DWORD>(MAKELONG(2, 3)));
  // With the window origin at (2, 3), logical (2, 3) is the DC's corner again, so the write lands
  // on surface (10, 5).
  EXPECT_EQ(SetPixel(dc, 2, 3, RGB(0, 0, 1)), RGB(0, 0, 1));
  EXPECT_EQ(surface->pixel(10, 5), RGB(0, 0, 1));
  // The test still holds its shared pointer to the pixmap, so it can be saved after the DC is
  // gone.
  win16::destroySurfaceDC(dc);
  EXPECT_TRUE(win16::savePng(*surface, RECT{0, 0, 30, 20}, outputPath("surface.png")));
  EXPECT_FALSE(win16::savePng(*surface, RECT{5, 5, 5, 5}, outputPath("empty.png")));
  EXPECT_FALSE(win16::savePng(*surface, RECT{0, 0, 30, 20}, "/nonexistent/dir/x.png"));
}

TEST_F(GdiRaster, DeviceCapsFollowTheDisplay) {
  HDC dc = CreateCompatibleDC(0);
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  // The same DC must report the new value, so the setting is read on each call and not stored when
  // the DC is made. It goes back to 96 because the display configuration is shared.
  win16::displayConfig().logPixels = 120;
  EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 120);
  win16::displayConfig().logPixels = 96;
  EXPECT_EQ(GetDeviceCaps(dc, HORZRES), win16::displayConfig().screenWidth);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);
  DeleteDC(dc);
}

TEST_F(GdiRaster, TracesBlitsAndPixels) {
  HDC dc = canvas(2, 2);
  // Turned on after the canvas is made, so the setup calls leave no entries.
  platform::Trace::enable(true);
  BitBlt(dc, 0, 0, 1, 1, dc, 1, 1, SRCCOPY);
  GetPixel(dc, 1, 1);
  SetTextColor(dc, RGB(1, 2, 3));
  RECT r{0, 0, 1, 1};
  FillRect(dc, &r, GetStockObject(BLACK_BRUSH));
  DrawFocusRect(dc, &r);
  const auto &t = platform::Trace::entries();
  // Five calls are recorded. The GetStockObject call that supplies the brush adds no entry of its
  // own.
  ASSERT_EQ(t.size(), 5u);
  EXPECT_EQ(t[0].name, "BitBlt");
  // The arguments keep the call's order, so index 8 is the raster operation, after the target DC,
  // its four numbers, the source DC and its two.
  EXPECT_EQ(t[0].args[8], static_cast<intptr_t>(SRCCOPY));
  EXPECT_EQ(t[1].name, "GetPixel");
  EXPECT_EQ(t[1].result, static_cast<intptr_t>(kWhite));
  EXPECT_EQ(t[2].name, "SetTextColor");
  EXPECT_EQ(t[2].result, static_cast<intptr_t>(kBlack)) << "the old colour";
  EXPECT_EQ(t[3].name, "FillRect");
  // The rectangle is recorded as its four values, not as a pointer, between the DC and the brush.
  EXPECT_EQ(t[3].args, (std::vector<intptr_t>{dc, 0, 0, 1, 1, GetStockObject(BLACK_BRUSH)}));
  EXPECT_EQ(t[4].name, "DrawFocusRect");
}

} // namespace
