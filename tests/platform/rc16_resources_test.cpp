// The resources rc16 compiled into QUINDLE.VBX, read back through the loader
// as the host reads them: the toolbox bitmaps and the icon.
#include "dialog_fixture.h"

namespace {

// Checks each picture resource twice: as raw bytes, then as the GDI object made from it. The raw
// pass finds, loads and locks the resource and picks header fields by offset with word and dword,
// which put the low byte first whatever the alignment. The second pass selects the bitmap, or
// draws the icon, into a memory DC and compares single pixels. Locked bytes are read before
// FreeResource, and a bitmap is taken out of its DC before it is deleted.
uint16_t word(const uint8_t *p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}
// Signed, as the width and height in a bitmap header are. The bytes 28 00 00 00 in hex give 40.
int32_t dword(const uint8_t *p) {
  return p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24;
}

struct BitmapCase {
  int id, width, height, bits;
};

// googletest finds this by its name and the argument type; without it a failure would show the
// case as raw bytes.
void PrintTo(const BitmapCase &c, std::ostream *os) {
  *os << "bitmap " << c.id;
}

class ToolboxBitmap : public DialogTest, public ::testing::WithParamInterface<BitmapCase> {};

TEST_P(ToolboxBitmap, HasTheSizeAndDepthOfItsDisplay) {
  const BitmapCase &c = GetParam();
  HRSRC found = FindResource(quindle_, MAKEINTRESOURCE(c.id), RT_BITMAP);
  ASSERT_NE(found, 0);
  HGLOBAL loaded = LoadResource(quindle_, found);
  auto *header = static_cast<const uint8_t *>(LockResource(loaded));
  ASSERT_NE(header, nullptr);
  // A bitmap resource has no file header, so the 40-byte info header comes first: its own size at
  // 0, width at 4, height at 8, bits per pixel at 14.
  EXPECT_EQ(dword(header), 40);
  EXPECT_EQ(dword(header + 4), c.width);
  EXPECT_EQ(dword(header + 8), c.height);
  EXPECT_EQ(word(header + 14), c.bits);
  FreeResource(loaded);

  HBITMAP bitmap = LoadBitmap(quindle_, MAKEINTRESOURCE(c.id));
  ASSERT_NE(bitmap, 0);
  BITMAP bm{};
  ASSERT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, c.width);
  EXPECT_EQ(bm.bmHeight, c.height);
  // LoadBitmap may convert colours to the depth of the display, so only one bit against several is
  // compared, not the 4 of the resource.
  EXPECT_EQ(bm.bmBitsPixel == 1, c.bits == 1);
  // Every button has its black outline at the top left.
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, c.width - 1, c.height - 1), RGB(0, 0, 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

INSTANTIATE_TEST_SUITE_P(Quindle, ToolboxBitmap,
                         ::testing::Values(BitmapCase{100, 28, 28, 4}, BitmapCase{101, 28, 28, 4},
                                           BitmapCase{103, 28, 28, 1}, BitmapCase{106, 28, 22, 1}),
                         [](const auto &info) { return std::to_string(info.param.id); });

TEST_F(DialogTest, ColourButtonsAreRaisedAndSunken) {
  // Loads the bitmap anew for each probe and frees everything before returning, so the checks
  // share no state.
  auto pixelOf = [&](int id, int x, int y) {
    HBITMAP bitmap = LoadBitmap(quindle_, MAKEINTRESOURCE(id));
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bitmap);
    COLORREF c = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    return c;
  };
  EXPECT_EQ(pixelOf(100, 1, 1), RGB(255, 255, 255)) << "lit from the top left";
  EXPECT_EQ(pixelOf(100, 26, 26), RGB(128, 128, 128)) << "shadow at the bottom right";
  EXPECT_EQ(pixelOf(101, 1, 1), RGB(128, 128, 128)) << "pressed in";
  EXPECT_EQ(pixelOf(100, 8, 8), RGB(0, 255, 0)) << "the green row";
  EXPECT_EQ(pixelOf(100, 7, 9), RGB(255, 255, 0)) << "the yellow check";
}

TEST_F(DialogTest, IconIsOne32By32ImageOf16Colours) {
  HRSRC group = FindResource(quindle_, MAKEINTRESOURCE(300), RT_GROUP_ICON);
  ASSERT_NE(group, 0);
  HGLOBAL loadedGroup = LoadResource(quindle_, group);
  auto *dir = static_cast<const uint8_t *>(LockResource(loadedGroup));
  ASSERT_NE(dir, nullptr);
  EXPECT_EQ(word(dir + 2), 1); // icons
  ASSERT_EQ(word(dir + 4), 1); // one image
  // The directory starts with three words, then the entry: width, height and colour count in a
  // byte each, bits per pixel at 6. At 12 stands the id of the RT_ICON resource holding the image,
  // where an icon file would have an offset.
  const uint8_t *entry = dir + 6;
  EXPECT_EQ(entry[0], 32);
  EXPECT_EQ(entry[1], 32);
  EXPECT_EQ(entry[2], 16);
  EXPECT_EQ(word(entry + 6), 4);
  uint16_t imageId = word(entry + 12);
  FreeResource(loadedGroup);

  HRSRC image = FindResource(quindle_, MAKEINTRESOURCE(imageId), RT_ICON);
  ASSERT_NE(image, 0);
  HGLOBAL loadedImage = LoadResource(quindle_, image);
  auto *header = static_cast<const uint8_t *>(LockResource(loadedImage));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(dword(header + 4), 32);
  EXPECT_EQ(dword(header + 8), 64); // image and mask
  EXPECT_EQ(word(header + 14), 4);
  FreeResource(loadedImage);

  // Drawn, it covers what is behind it except at its transparent corner.
  HICON icon = LoadIcon(quindle_, MAKEINTRESOURCE(300));
  ASSERT_NE(icon, 0);
  // At 24 bits the surface keeps the magenta exactly, so a pixel the icon leaves alone can be told
  // from a drawn one.
  HBITMAP surface = CreateBitmap(32, 32, 1, 24, nullptr);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, surface);
  RECT all{0, 0, 32, 32};
  HBRUSH magenta = CreateSolidBrush(RGB(255, 0, 255));
  FillRect(dc, &all, magenta);
  DrawIcon(dc, 0, 0, icon);
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 255));
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dc, 20, 6), RGB(0, 128, 0));
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(magenta);
  DeleteObject(surface);
  DestroyIcon(icon);
}

} // namespace
