// Bitmaps, memory DCs and object selection, as a program sees them.
#include <cstring>

#include "gdi_fixture.h"

namespace {

using GdiBitmaps = GdiTest;

// Rows are padded to an even number of bytes: 17 one-bit pixels need 3 and take 4, and 5 pixels of
// 24 bits need 15 and take 16. Depths of 4 and 8 are held as 24 bits, so 6 pixels of 8 bits take
// 18. A zero width or height gives a 1 x 1 monochrome bitmap whatever depth was asked for, while
// negative or huge sizes, 3 planes and 16 bits are refused.
TEST_F(GdiBitmaps, CreateBitmapFormatsAndSizes) {
  struct Case {
    int width, height;
    UINT planes, bits;
    bool made;
    // What GetObject should report, which can differ from what was asked for.
    int w, h, widthBytes, bitsPixel;
  };
  const Case cases[] = {
      {10, 4, 1, 1, true, 10, 4, 2, 1},         {17, 2, 1, 1, true, 17, 2, 4, 1},
      {5, 3, 1, 24, true, 5, 3, 16, 24},        {5, 3, 1, 4, true, 5, 3, 16, 24},
      {6, 3, 1, 8, true, 6, 3, 18, 24},         {0, 5, 1, 24, true, 1, 1, 2, 1},
      {5, 0, 1, 1, true, 1, 1, 2, 1},           {-1, 5, 1, 1, false, 0, 0, 0, 0},
      {5, -3, 1, 24, false, 0, 0, 0, 0},        {100000, 5, 1, 1, false, 0, 0, 0, 0},
      {16000, 16000, 1, 24, false, 0, 0, 0, 0}, {4, 4, 3, 8, false, 0, 0, 0, 0},
      {4, 4, 1, 16, false, 0, 0, 0, 0}};
  for (const Case &c : cases) {
    // keep passes a 0 through without recording it, so refused cases leave the fixture nothing to
    // delete.
    HBITMAP bm = keep(CreateBitmap(c.width, c.height, c.planes, c.bits, nullptr));
    ASSERT_EQ(bm != 0, c.made) << c.width << "x" << c.height << " " << c.bits;
    if (!bm)
      continue;
    BITMAP info{};
    ASSERT_EQ(GetObject(bm, sizeof info, &info), int(sizeof info));
    EXPECT_EQ(info.bmType, 0);
    EXPECT_EQ(info.bmWidth, c.w);
    EXPECT_EQ(info.bmHeight, c.h);
    EXPECT_EQ(info.bmWidthBytes, c.widthBytes);
    EXPECT_EQ(info.bmPlanes, 1);
    EXPECT_EQ(info.bmBitsPixel, c.bitsPixel);
  }
}

TEST_F(GdiBitmaps, BitsRoundTripInBothFormats) {
  // A row of 8 pixels needs one byte and is padded to two, so the rows are 0xA5 and 0x0F and the
  // zeros are padding.
  const uint8_t mono[] = {0xA5, 0x00, 0x0F, 0x00}; // 8 x 2
  HBITMAP m = keep(CreateBitmap(8, 2, 1, 1, mono));
  uint8_t back[4] = {};
  EXPECT_EQ(GetBitmapBits(m, sizeof back, back), 4);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), std::vector<uint8_t>(mono, mono + 4));

  const uint8_t colour[] = {1, 2, 3, 4, 5, 6}; // 2 x 1, blue green red
  HBITMAP c = keep(CreateBitmap(2, 1, 1, 24, colour));
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, c);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(3, 2, 1));
  EXPECT_EQ(GetPixel(dc, 1, 0), RGB(6, 5, 4));
  // The bitmap is 2 pixels wide, so x = 2 is outside it.
  EXPECT_EQ(GetPixel(dc, 2, 0), CLR_INVALID);
  // The bitmap must leave the DC before the fixture can delete it; the DC itself was not made by
  // canvas, so it is deleted here.
  SelectObject(dc, old);
  DeleteDC(dc);

  // Two pixels share a byte, the left one in the high four bits: 9 reads back as bright red and F
  // as white. The second byte pads the row.
  const uint8_t vga[] = {0x9F, 0}; // bright red, white
  HBITMAP v = keep(CreateBitmap(2, 1, 1, 4, vga));
  HDC dc2 = CreateCompatibleDC(0);
  old = SelectObject(dc2, v);
  EXPECT_EQ(GetPixel(dc2, 0, 0), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dc2, 1, 0), RGB(255, 255, 255));
  SelectObject(dc2, old);
  DeleteDC(dc2);
}

TEST_F(GdiBitmaps, CompatibleBitmapTakesTheFormatOfTheSelectedBitmap) {
  struct Case {
    int bits; // of the bitmap in the DC; 0 for a fresh memory DC
    int expectedBits;
  };
  const Case cases[] = {{0, 1}, {1, 1}, {24, 24}};
  for (const Case &c : cases) {
    // The fixture releases a canvas at the end, but a plain memory DC belongs to this test, hence
    // the DeleteDC for that case alone below.
    HDC dc = c.bits ? canvas(4, 4, c.bits) : CreateCompatibleDC(0);
    HBITMAP bm = keep(CreateCompatibleBitmap(dc, 7, 3));
    BITMAP info{};
    ASSERT_TRUE(GetObject(bm, sizeof info, &info));
    EXPECT_EQ(info.bmBitsPixel, c.expectedBits) << c.bits;
    // The DC reports the depth of the bitmap selected into it, and compatible bitmaps follow the
    // same depth.
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), c.expectedBits);
    if (!c.bits)
      DeleteDC(dc);
  }
  HDC dc = CreateCompatibleDC(0);
  EXPECT_EQ(CreateCompatibleBitmap(dc, -1, 5), 0);
  EXPECT_EQ(CreateCompatibleBitmap(dc, 5, 70000), 0);
  BITMAP info{};
  // An empty size becomes a 1 x 1 monochrome bitmap here too, as it does with CreateBitmap.
  HBITMAP empty = keep(CreateCompatibleBitmap(dc, 0, 0));
  ASSERT_TRUE(GetObject(empty, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, 1);
  EXPECT_EQ(info.bmBitsPixel, 1);
  EXPECT_EQ(CreateCompatibleBitmap(0x4321, 5, 5), 0) << "a bad DC";
  DeleteDC(dc);
}

TEST_F(GdiBitmaps, WindowSurfaceGivesColourBitmaps) {
  auto surface = std::make_shared<win16::Pixmap>(20, 20, win16::Pixmap::Format::Rgb24);
  // A DC drawing on a 24-bit surface, as a window's does, instead of on a selected bitmap.
  HDC dc = win16::createSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 20, 20});
  BITMAP info{};
  HBITMAP bm = keep(CreateCompatibleBitmap(dc, 3, 3));
  ASSERT_TRUE(GetObject(bm, sizeof info, &info));
  EXPECT_EQ(info.bmBitsPixel, 24);
  EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 24);
  EXPECT_EQ(SelectObject(dc, bm), 0) << "bitmaps go only into memory DCs";
  EXPECT_FALSE(DeleteDC(dc)) << "a window DC is released, not deleted";
  // createSurfaceDC is paired with destroySurfaceDC, which answers false the second time because
  // the handle has ended.
  EXPECT_TRUE(win16::destroySurfaceDC(dc));
  EXPECT_FALSE(win16::destroySurfaceDC(dc));
}

TEST_F(GdiBitmaps, GetObjectOfFontsAndBrushesAndBadInput) {
  LOGFONT lf{};
  lf.lfHeight = -11;
  lf.lfWeight = FW_BOLD;
  lf.lfItalic = 1;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  HFONT font = keep(CreateFontIndirect(&lf));
  LOGFONT back{};
  // 50 bytes is the 16-bit LOGFONT: five words, eight single bytes and a face name of 32.
  ASSERT_EQ(GetObject(font, sizeof back, &back), 50);
  // Both structures started zeroed, so the bytes after the name's terminator can be compared as
  // well.
  EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);

  HBRUSH brush = keep(CreateSolidBrush(RGB(1, 2, 3)));
  LOGBRUSH lb{};
  ASSERT_EQ(GetObject(brush, sizeof lb, &lb), int(sizeof lb));
  EXPECT_EQ(lb.lbColor, RGB(1, 2, 3));

  HBITMAP bm = keep(CreateBitmap(3, 3, 1, 1, nullptr));
  unsigned char small[20];
  // A known fill shows whether a refused call wrote to the buffer.
  std::memset(small, 0xCC, sizeof small);
  // 13 bytes cannot hold a BITMAP, and GetObject answers 0 instead of filling part of it.
  EXPECT_EQ(GetObject(bm, 13, small), 0);
  EXPECT_EQ(small[0], 0xCC) << "nothing written for a buffer that is too small";
  EXPECT_EQ(GetObject(0, sizeof small, small), 0);
  EXPECT_EQ(GetObject(0x7ABC, sizeof small, small), 0);
}

TEST_F(GdiBitmaps, LongFaceNamesAreCutToTheField) {
  LOGFONT lf{};
  std::memset(lf.lfFaceName, 'x', sizeof lf.lfFaceName); // no terminator at all
  HFONT font = keep(CreateFontIndirect(&lf));
  ASSERT_NE(font, 0);
  LOGFONT back{};
  ASSERT_EQ(GetObject(font, sizeof back, &back), 50);
  // The field has 32 bytes, so 31 characters and a terminator come back.
  EXPECT_EQ(std::strlen(back.lfFaceName), 31u);
}

TEST_F(GdiBitmaps, SelectionRulesAndDeleteRefusals) {
  HBITMAP bm = keep(CreateBitmap(4, 4, 1, 24, nullptr));
  HDC a = CreateCompatibleDC(0);
  HDC b = CreateCompatibleDC(0);
  // SelectObject returns what was selected before, which is kept here to free bm later.
  const HGDIOBJ original = SelectObject(a, bm);
  EXPECT_NE(original, 0) << "a fresh memory DC holds its own 1 x 1 bitmap";
  EXPECT_EQ(SelectObject(b, bm), 0) << "a bitmap is in one DC at a time";
  EXPECT_FALSE(DeleteObject(bm)) << "a selected bitmap cannot be deleted";

  HBRUSH brush = keep(CreateSolidBrush(RGB(9, 9, 9)));
  const HGDIOBJ oldBrush = SelectObject(a, brush);
  // A fresh DC starts with the stock white brush.
  EXPECT_EQ(oldBrush, GetStockObject(WHITE_BRUSH));
  EXPECT_FALSE(DeleteObject(brush));
  EXPECT_EQ(SelectObject(a, oldBrush), brush);

  EXPECT_EQ(SelectObject(a, original), bm);
  // b hands back the same handle a did at first, so both fresh DCs held the same default bitmap.
  EXPECT_EQ(SelectObject(b, bm), original) << "free again once deselected";
  SelectObject(b, original);
  DeleteDC(a);
  DeleteDC(b);

  const int stock[] = {WHITE_BRUSH, NULL_BRUSH, BLACK_PEN, SYSTEM_FONT, ANSI_VAR_FONT};
  for (int s : stock) {
    ASSERT_NE(GetStockObject(s), 0) << s;
    // Stock objects belong to the system, so deleting one answers FALSE and the handle stays
    // usable.
    EXPECT_FALSE(DeleteObject(GetStockObject(s))) << s;
  }
  EXPECT_EQ(GetStockObject(99), 0);
  EXPECT_EQ(SelectObject(0x5555, brush), 0);
}

TEST_F(GdiBitmaps, DeletingTheDCFreesTheSelection) {
  HBITMAP bm = keep(CreateBitmap(4, 4, 1, 24, nullptr));
  // make_unique gives a zeroed LOGFONT that lives until the end of the statement, long enough for
  // the call to read it.
  HFONT font = keep(CreateFontIndirect(std::make_unique<LOGFONT>().get()));
  HDC dc = CreateCompatibleDC(0);
  SelectObject(dc, bm);
  SelectObject(dc, font);
  // Both objects are still selected at this point; deleting the DC has to let go of them.
  ASSERT_TRUE(DeleteDC(dc));
  EXPECT_FALSE(DeleteDC(dc)) << "a DC is deleted once";
  // The fixture deletes bm and font: that only works if nothing holds them.
}

TEST_F(GdiBitmaps, SavedStatesHoldTheirObjects) {
  HDC dc = canvas(4, 4);
  HBRUSH red = keep(CreateSolidBrush(RGB(255, 0, 0)));
  const int level = SaveDC(dc);
  EXPECT_EQ(level, 1);
  HGDIOBJ before = SelectObject(dc, red);
  SetTextColor(dc, RGB(1, 1, 1));
  // -1 restores the most recently saved state, undoing both the brush and the text colour set
  // since.
  EXPECT_TRUE(RestoreDC(dc, -1));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  // Selecting the old brush returns what was current, so getting the same handle back proves that
  // the restore had replaced red.
  EXPECT_EQ(SelectObject(dc, before), before) << "the brush before the save is back";
  EXPECT_FALSE(RestoreDC(dc, -1)) << "nothing left to restore";
}

// Live and saved states alike hold what they have selected, stock objects
// or not, and let go of it when they end.
TEST_F(GdiBitmaps, AnObjectHeldByAnyStateOfADcCannotBeDeleted) {
  HDC dc = CreateCompatibleDC(0);
  // Neither this brush nor the font goes through keep, because the test deletes them itself at the
  // moment they become free.
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HFONT font = CreateFontIndirect(std::make_unique<LOGFONT>().get());
  const HGDIOBJ white = GetStockObject(WHITE_BRUSH);
  const HGDIOBJ system = GetStockObject(SYSTEM_FONT);
  SelectObject(dc, red);
  SelectObject(dc, font);
  SaveDC(dc);
  // The live state moves to stock objects, so from here just the saved state holds the brush and
  // the font.
  EXPECT_EQ(SelectObject(dc, white), red);
  EXPECT_EQ(SelectObject(dc, system), font);
  EXPECT_FALSE(DeleteObject(red)) << "the saved state holds the brush";
  EXPECT_FALSE(DeleteObject(font)) << "the saved state holds the font";
  SaveDC(dc); // a second saved state, of stock objects only
  // Restoring level 1 also drops level 2 above it, and red and font are live again.
  EXPECT_TRUE(RestoreDC(dc, 1));
  // This both shows that red was current and takes it out of the DC, so the delete below can
  // succeed while the font stays selected.
  EXPECT_EQ(SelectObject(dc, white), red) << "the first saved state is back";
  EXPECT_TRUE(DeleteObject(red)) << "nothing holds the brush any more";
  EXPECT_FALSE(DeleteObject(font)) << "the live state holds the font";
  ASSERT_TRUE(DeleteDC(dc));
  EXPECT_TRUE(DeleteObject(font)) << "the DC let go of the font when it ended";
}

TEST_F(GdiBitmaps, InjectedFailuresAreSeenAsZeroWithNothingLeaked) {
  using platform::FaultPlan;
  using platform::FaultPoint;
  LOGFONT lf{};
  // The plus turns each lambda into a plain function pointer, giving the list one element type.
  // That works just for lambdas without captures, so the font case, which needs lf, is written out
  // after the loop.
  const auto attempts = {
      +[]() -> HANDLE { return CreateSolidBrush(0); },
      +[]() -> HANDLE { return CreatePen(PS_SOLID, 1, 0); },
      +[]() -> HANDLE { return CreateBitmap(3, 3, 1, 1, nullptr); },
      +[]() -> HANDLE { return CreateCompatibleBitmap(0, 3, 3); },
  };
  for (auto make : attempts) {
    // The plan is set again before each call so that the next creation is the one that fails.
    FaultPlan::failNth(FaultPoint::GdiObjectCreate, 1);
    EXPECT_EQ(make(), 0);
  }
  FaultPlan::failNth(FaultPoint::GdiObjectCreate, 1);
  EXPECT_EQ(CreateFontIndirect(&lf), 0);
  FaultPlan::failNth(FaultPoint::DeviceContextGet, 1);
  EXPECT_EQ(CreateCompatibleDC(0), 0);
  auto surface = std::make_shared<win16::Pixmap>(2, 2, win16::Pixmap::Format::Rgb24);
  // Surface DCs pass the same fault point as memory DCs.
  FaultPlan::failNth(FaultPoint::DeviceContextGet, 1);
  EXPECT_EQ(win16::createSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 2, 2}), 0);
  // No result was kept, so a count above zero would mean that a failed call left something behind.
  EXPECT_EQ(platform::liveCounts()[platform::Resource::GdiObject], 0);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::DeviceContext], 0);
}

TEST_F(GdiBitmaps, MetafilesTakeTheBlock) {
  HGLOBAL block = GlobalAlloc(GHND, 10);
  // A marker byte in the zeroed block, to show later that the contents survived the trip through
  // the metafile.
  static_cast<char *>(GlobalLock(block))[3] = 42;
  GlobalUnlock(block);
  HMETAFILE mf = SetMetaFileBits(block);
  ASSERT_NE(mf, 0);
  EXPECT_EQ(GlobalSize(block), 0u) << "the block now belongs to the metafile";
  // Hands the block back to the caller and ends the metafile, so mf must not be used as a metafile
  // afterwards.
  HGLOBAL back = GetMetaFileBits(mf);
  ASSERT_NE(back, 0);
  EXPECT_EQ(GlobalSize(back), 10u);
  EXPECT_EQ(static_cast<char *>(GlobalLock(back))[3], 42);
  GlobalUnlock(back);
  EXPECT_FALSE(DeleteMetaFile(mf)) << "GetMetaFileBits ended the metafile";
  // The block changes owner again, so deleting this metafile frees it and no GlobalFree is needed.
  HMETAFILE again = SetMetaFileBits(back);
  EXPECT_TRUE(DeleteMetaFile(again));
  EXPECT_EQ(SetMetaFileBits(0), 0);
}

TEST_F(GdiBitmaps, TracesObjectCalls) {
  platform::Trace::enable(true);
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HDC dc = CreateCompatibleDC(0);
  SelectObject(dc, brush);
  // Takes the brush out of the DC so that it can be deleted. The GetStockObject call does not
  // appear among the traced names.
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  DeleteObject(brush);
  DeleteDC(dc);
  std::vector<std::string> names;
  for (const auto &e : platform::Trace::entries())
    names.push_back(e.name);
  EXPECT_EQ(names,
            (std::vector<std::string>{"CreateSolidBrush", "CreateCompatibleDC", "SelectObject",
                                      "SelectObject", "DeleteObject", "DeleteDC"}));
  // A COLORREF holds red in its lowest byte, so RGB(1, 2, 3) is traced as 0x030201.
  EXPECT_EQ(platform::Trace::entries()[0].args, (std::vector<intptr_t>{0x030201}));
  // Entry 4 is the DeleteObject call, which succeeds because the brush was deselected first.
  EXPECT_EQ(platform::Trace::entries()[4].result, TRUE);
}

} // namespace
