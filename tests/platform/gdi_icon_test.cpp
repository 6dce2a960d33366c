// Icons and bitmaps: made from bits, loaded from a module, decoded from
// image files.
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "gdi/dib.h"
#include "gdi_fixture.h"

namespace {

// Judges icon and bitmap handles mostly by drawing them, or selecting them into a DC, and reading
// pixels back. Resources come from a test module loaded on first use, while the raw decoders get
// file bytes or a DIB built in place. Icons a test owns go into a list that teardown destroys, so
// the shared system icons, which refuse destruction, must stay out of it. Live counts confirm
// which icons count as owned.
constexpr COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

class GdiIcons : public GdiTest {
protected:
  // Each DestroyIcon must succeed, so an icon the test already destroyed itself must not be in the
  // list. LoadLibrary reports failure with a value below 32, and 0 here means no test asked for
  // the module; neither may be freed.
  void TearDown() override {
    for (HICON h : icons_)
      EXPECT_TRUE(DestroyIcon(h));
    if (module_ >= 32)
      FreeLibrary(module_);
    GdiTest::TearDown();
  }
  // Hands the handle straight back and skips 0, so a call that is expected to fail can be wrapped
  // as well.
  HICON own(HICON h) {
    if (h)
      icons_.push_back(h);
    return h;
  }
  HINSTANCE module() {
    if (!module_)
      module_ = LoadLibrary("KTMOD.DLL");
    return module_;
  }
  // A file that cannot be opened yields an empty vector, not an error, so callers assert that the
  // result is not empty.
  static std::vector<uint8_t> file(const char *name) {
    std::ifstream in(std::string(QUINDLE_SOURCE_DIR) + "/tests/platform/kernel_test_module/" + name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<HICON> icons_;
  HINSTANCE module_ = 0;
};

TEST_F(GdiIcons, DrawIconUsesItsMask) {
  // 32 x 32: the AND mask keeps the left half of the screen; the image is red
  // on the right half and black (XOR nothing) on the left.
  std::vector<uint8_t> andBits(32 * 4), xorBits(32 * 96, 0);
  for (int y = 0; y < 32; ++y) {
    // A mask row is 32 bits in 4 bytes, so the first two bytes cover x = 0 to 15. An image row is
    // 32 * 3 = 96 bytes; the first red byte set is at 16 * 3 + 2 = 50.
    andBits[y * 4] = andBits[y * 4 + 1] = 0xFF;
    for (int x = 16; x < 32; ++x)
      xorBits[y * 96 + x * 3 + 2] = 0xFF; // blue, green, red order
  }
  HICON icon = own(CreateIcon(0, 32, 32, 1, 24, andBits.data(), xorBits.data()));
  ASSERT_NE(icon, 0);
  HDC dc = canvas(40, 40, 24, kBlue);
  ASSERT_TRUE(DrawIcon(dc, 4, 4, icon));
  // The icon sits at (4, 4), so this is its pixel (1, 1): blue AND 1, XOR black, stays blue. At
  // (30, 5) it is column 26: blue AND 0 gives black, XOR red gives red. The icon ends at x = 35.
  EXPECT_EQ(GetPixel(dc, 5, 5), kBlue) << "kept by the mask";
  EXPECT_EQ(GetPixel(dc, 30, 5), kRed) << "cleared, then the image";
  EXPECT_EQ(GetPixel(dc, 37, 5), kBlue) << "outside the icon";
  EXPECT_EQ(countColor(dc, RECT{0, 0, 40, 40}, kRed), 16 * 32);
  EXPECT_FALSE(DrawIcon(dc, 0, 0, 0x5151));
}

TEST_F(GdiIcons, CreateIconRefusesBadInput) {
  // Large enough for the biggest accepted format, 24 bits at 96 bytes a row, and shared as mask
  // and image.
  const std::vector<uint8_t> bits(32 * 96, 0);
  struct Case {
    int w, h, planes, bitsPixel;
    bool made;
  };
  const Case cases[] = {{32, 32, 1, 1, true},  {32, 32, 1, 4, true},   {32, 32, 1, 24, true},
                        {0, 32, 1, 1, false},  {32, -1, 1, 1, false},  {32, 32, 4, 1, false},
                        {32, 32, 1, 8, false}, {9999, 32, 1, 1, false}};
  for (const Case &c : cases)
    EXPECT_EQ(own(CreateIcon(0, c.w, c.h, c.planes, c.bitsPixel, bits.data(), bits.data())) != 0,
              c.made)
        << c.w << " " << c.bitsPixel;
  EXPECT_EQ(CreateIcon(0, 32, 32, 1, 1, nullptr, bits.data()), 0);
  EXPECT_FALSE(DestroyIcon(0x5151));
  // Three of the cases above are made and stay alive until teardown; refused calls and the failed
  // destroy leave the count alone.
  EXPECT_EQ(platform::liveCounts()[platform::Resource::Icon], 3);
}

TEST_F(GdiIcons, LoadIconFromAModuleGroup) {
  HICON icon = own(LoadIcon(module(), MAKEINTRESOURCE(300)));
  ASSERT_NE(icon, 0);
  HDC dc = canvas(32, 32, 24, RGB(0, 255, 0));
  DrawIcon(dc, 0, 0, icon);
  EXPECT_EQ(GetPixel(dc, 2, 2), RGB(0, 255, 0)) << "the transparent corner";
  EXPECT_EQ(GetPixel(dc, 2, 20), kRed);
  EXPECT_EQ(GetPixel(dc, 20, 2), kBlue);
  EXPECT_EQ(LoadIcon(module(), MAKEINTRESOURCE(301)), 0);
  // A string of "#" and digits names the resource by number, so this finds the same group as
  // MAKEINTRESOURCE(300).
  EXPECT_NE(own(LoadIcon(module(), "#300")), 0);
}

TEST_F(GdiIcons, SystemIconsAreSharedAndNotCounted) {
  const LPCSTR ids[] = {IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION, IDI_ASTERISK};
  for (LPCSTR id : ids) {
    HICON h = LoadIcon(0, id);
    ASSERT_NE(h, 0);
    // Loading twice gives one shared handle, and DestroyIcon refuses it. That is why these handles
    // do not go through own(), whose teardown expects the destroy to succeed.
    EXPECT_EQ(LoadIcon(0, id), h);
    EXPECT_FALSE(DestroyIcon(h));
    HDC dc = canvas(32, 32, 24, RGB(0, 255, 0));
    DrawIcon(dc, 0, 0, h);
    EXPECT_GT(countColor(dc, RECT{0, 0, 32, 32}, RGB(0, 255, 0)), 0) << "a transparent part";
    EXPECT_LT(countColor(dc, RECT{0, 0, 32, 32}, RGB(0, 255, 0)), 32 * 32) << "a drawn part";
  }
  EXPECT_EQ(LoadIcon(0, MAKEINTRESOURCE(1)), 0);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::Icon], 0);
}

TEST_F(GdiIcons, LoadBitmapFromResources) {
  const LPCSTR names[] = {MAKEINTRESOURCE(100), "checkmark"};
  for (LPCSTR name : names) {
    HBITMAP bm = keep(LoadBitmap(module(), name));
    ASSERT_NE(bm, 0);
    BITMAP info{};
    GetObject(bm, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 2);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bm);
    // In reading order: i = 1 is the top right pixel (1, 0) and i = 2 the bottom left (0, 1), so a
    // decoder that kept the DIB's bottom-up rows would fail here.
    const COLORREF expected[] = {kRed, RGB(0, 255, 0), kBlue, kWhite};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(GetPixel(dc, i % 2, i / 2), expected[i]) << i;
    SelectObject(dc, old);
    DeleteDC(dc);
  }
  // Number 300 exists in the module as an icon group, so the lookup has to go by type as well as
  // by number.
  EXPECT_EQ(LoadBitmap(module(), MAKEINTRESOURCE(300)), 0);
  EXPECT_EQ(LoadBitmap(0, MAKEINTRESOURCE(100)), 0);
}

TEST_F(GdiIcons, DecodersOfImageFiles) {
  const std::vector<uint8_t> bmp = file("kt_tiny.bmp"), ico = file("kt_icon.ico");
  ASSERT_FALSE(bmp.empty());
  ASSERT_FALSE(ico.empty());
  EXPECT_NE(keep(win16::gdi::bitmapFromBmpFile(bmp.data(), bmp.size())), 0);
  EXPECT_NE(own(win16::gdi::iconFromIcoFile(ico.data(), ico.size())), 0);
  // Every truncation of a good file, and junk, gives 0 without a fault.
  for (size_t n = 0; n < bmp.size(); ++n)
    ASSERT_EQ(win16::gdi::bitmapFromBmpFile(bmp.data(), n), 0) << n;
  for (size_t n = 0; n < ico.size(); ++n)
    ASSERT_EQ(win16::gdi::iconFromIcoFile(ico.data(), n), 0) << n;
  const std::vector<uint8_t> junk(300, 0xFF);
  EXPECT_EQ(win16::gdi::bitmapFromDib(junk.data(), junk.size()), 0);
  EXPECT_EQ(win16::gdi::iconFromImage(junk.data(), junk.size()), 0);
  EXPECT_EQ(win16::gdi::bitmapFromDib(nullptr, 100), 0);
}

TEST_F(GdiIcons, DibFormatsDecode) {
  // A 1-bit black-and-white DIB makes a monochrome bitmap; 8 and 24 bits colour.
  struct Case {
    int bits;
    int expectedBits;
    std::vector<uint8_t> palette;
    std::vector<uint8_t> row; // one row, padded to 4 bytes
    COLORREF first;
  };
  // Palette entries are blue, green, red and a spare byte. In the first case 0x80 sets the
  // leftmost pixel to index 1, white. The second is also 1 bit, but its palette is red and blue,
  // so it must become a 24-bit bitmap to keep its colours.
  const Case cases[] = {
      {1, 1, {0, 0, 0, 0, 255, 255, 255, 0}, {0x80, 0, 0, 0}, kWhite},
      {1, 24, {0, 0, 255, 0, 255, 0, 0, 0}, {0x00, 0, 0, 0}, kRed},
      {8, 24, {0, 0, 0, 0, 10, 20, 30, 0}, {1, 0, 0, 0}, RGB(30, 20, 10)},
      {24, 24, {}, {5, 6, 7, 0}, RGB(7, 6, 5)},
  };
  for (const Case &c : cases) {
    std::vector<uint8_t> dib(40, 0);
    // The header fields are little-endian and all values fit in one byte, so writing the low byte
    // is enough. The palette must follow the 40 bytes directly, then the row.
    dib[0] = 40;
    dib[4] = 1;  // width
    dib[8] = 1;  // height
    dib[12] = 1; // planes
    dib[14] = static_cast<uint8_t>(c.bits);
    dib[32] = static_cast<uint8_t>(c.palette.size() / 4); // colours used
    dib.insert(dib.end(), c.palette.begin(), c.palette.end());
    dib.insert(dib.end(), c.row.begin(), c.row.end());
    HBITMAP bm = keep(win16::gdi::bitmapFromDib(dib.data(), dib.size()));
    ASSERT_NE(bm, 0) << c.bits;
    BITMAP info{};
    GetObject(bm, sizeof info, &info);
    EXPECT_EQ(info.bmBitsPixel, c.expectedBits) << c.bits;
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, bm);
    EXPECT_EQ(GetPixel(dc, 0, 0), c.first) << c.bits;
    SelectObject(dc, old);
    DeleteDC(dc);
  }
}

} // namespace
