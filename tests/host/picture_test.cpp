// LoadPicture by content, malformed files refused, and the picture registry's
// references as the door gives them.
#include "diagnostics.h"
#include "host_test.h"

using vbhost::Picture;
using vbhost::Status;

namespace {

// Starts the host in run mode for each test. The tests load files through Picture::load and then
// look at the result through the door's own calls, VBGetPic, VBRefPic and VBFreePic, as a control
// would.
class PictureTest : public TestCtlFixture {
protected:
  void SetUp() override {
    TestCtlFixture::SetUp();
    startHost(vbhost::Mode::Run);
  }
  // The colour of a bitmap picture's pixel.
  COLORREF pixelOf(HPIC hpic, int x, int y) {
    PIC pic{};
    // EXPECT rather than ASSERT, because an ASSERT can only be used in a function that returns
    // void.
    EXPECT_EQ(VBGetPic(hpic, &pic), 0);
    HDC dc = CreateCompatibleDC(0);
    // The picture still owns this bitmap; it is only lent to the memory DC, as GetPixel reads
    // through a DC.
    HGDIOBJ old = SelectObject(dc, pic.picData.bmp.hbitmap);
    const COLORREF c = GetPixel(dc, x, y);
    // The bitmap must leave the DC before DeleteDC: it lives on in the picture, and GDI lets it be
    // selected into only one DC at a time.
    SelectObject(dc, old);
    DeleteDC(dc);
    return c;
  }
};

const std::vector<Rgb> Mono = {{0, 0, 0}, {255, 255, 255}};
// Entry i is the grey (i, i, i), so a pixel's index can be read back from its colour: index 200
// comes out as RGB(200, 200, 200). n may be at most 256, since the cast to a byte wraps after 255.
std::vector<Rgb> grey(int n) {
  std::vector<Rgb> p;
  for (int i = 0; i < n; ++i)
    p.push_back(Rgb{static_cast<uint8_t>(i), static_cast<uint8_t>(i), static_cast<uint8_t>(i)});
  return p;
}

TEST_F(PictureTest, BitmapsOfEveryDepthLoadWithTheirPixels) {
  const struct {
    const char *what;
    int height; // negative: top-down
    int bits;
    std::vector<Rgb> palette;
    // Palette indexes where there is a palette, otherwise 0xRRGGBB. COLORREF keeps red in its low
    // byte, so 0x123456 is expected as RGB(0x12, 0x34, 0x56), not as the same number.
    std::vector<uint32_t> pixels; // 3 x 2, top row first
    // The first and last pixels. Rows read in the wrong order show up here: the 1 bit case would
    // then have index 0, black, at the top left instead of white.
    COLORREF topLeft, bottomRight;
  } cases[] = {
      {"1 bit", 2, 1, Mono, {1, 0, 0, 0, 0, 1}, RGB(255, 255, 255), RGB(255, 255, 255)},
      {"4 bits", 2, 4, grey(16), {5, 0, 0, 0, 0, 9}, RGB(5, 5, 5), RGB(9, 9, 9)},
      {"8 bits", 2, 8, grey(256), {200, 0, 0, 0, 0, 17}, RGB(200, 200, 200), RGB(17, 17, 17)},
      {"24 bits", 2, 24, {}, {0xFF0000, 0, 0, 0, 0, 0x0000FF}, RGB(255, 0, 0), RGB(0, 0, 255)},
      {"24 bits top-down",
       -2,
       24,
       {},
       {0x00FF00, 0, 0, 0, 0, 0x123456},
       RGB(0, 255, 0),
       RGB(0x12, 0x34, 0x56)},
  };
  for (const auto &c : cases) {
    // A width of 3 makes each depth need row padding: at 24 bits a row is 9 bytes of pixels in 12
    // bytes of file.
    const std::string path =
        writeFile("depth.bmp", bmpBytes(3, c.height, c.bits, c.palette, c.pixels));
    Status s;
    Picture p = Picture::load(path, s);
    ASSERT_TRUE(s) << c.what << ": " << s.message;
    PIC pic{};
    ASSERT_EQ(VBGetPic(p.handle(), &pic), 0);
    EXPECT_EQ(pic.picType, PICTYPE_BITMAP) << c.what;
    BITMAP bm{};
    ASSERT_EQ(GetObject(pic.picData.bmp.hbitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmWidth, 3) << c.what;
    // Also 2 for the case with height -2: the sign tells the order of the rows, not the size.
    EXPECT_EQ(bm.bmHeight, 2) << c.what;
    EXPECT_EQ(pixelOf(p.handle(), 0, 0), c.topLeft) << c.what;
    EXPECT_EQ(pixelOf(p.handle(), 2, 1), c.bottomRight) << c.what;
  }
}

TEST_F(PictureTest, IconsAndMetafilesLoadAsTheirTypes) {
  for (int bits : {4, 1}) {
    Status s;
    Picture p = Picture::load(writeFile("test.ico", icoBytes(bits)), s);
    ASSERT_TRUE(s) << bits << ": " << s.message;
    PIC pic{};
    ASSERT_EQ(VBGetPic(p.handle(), &pic), 0);
    EXPECT_EQ(pic.picType, PICTYPE_ICON);
    HDC dc = CreateCompatibleDC(0);
    // A new memory DC holds a one-pixel monochrome bitmap, so a 24-bit target is needed to see the
    // icon's red.
    HBITMAP target = CreateBitmap(32, 32, 1, 24, nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    // The white ground shows wherever the icon's mask leaves the target alone, which is what the
    // check at x = 28 looks for.
    PatBlt(dc, 0, 0, 32, 32, WHITENESS);
    DrawIcon(dc, 0, 0, pic.picData.icon.hicon);
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(255, 0, 0)) << bits << ": the opaque half";
    EXPECT_EQ(GetPixel(dc, 28, 3), RGB(255, 255, 255)) << bits << ": the masked half";
    // Deselected first, since DeleteObject fails on a bitmap that is still selected into a DC.
    SelectObject(dc, old);
    DeleteObject(target);
    DeleteDC(dc);
  }
  Status s;
  // The extents come back scaled by 2540/1440: 1440 gives 2540 and 720 gives 1270. Unequal sides
  // also reveal swapped axes.
  Picture wmf = Picture::load(writeFile("test.wmf", wmfBytes(1440, 720)), s);
  ASSERT_TRUE(s) << s.message;
  PIC pic{};
  ASSERT_EQ(VBGetPic(wmf.handle(), &pic), 0);
  EXPECT_EQ(pic.picType, PICTYPE_METAFILE);
  const HANDLE hmeta = pic.picData.wmf.hmeta; // copies: the record is packed
  const int xExt = pic.picData.wmf.xExt, yExt = pic.picData.wmf.yExt;
  EXPECT_NE(hmeta, 0);
  EXPECT_EQ(xExt, 2540); // an inch, in HIMETRIC
  EXPECT_EQ(yExt, 1270);
}

// Works on its own copy, so the well-formed file it is given stays usable for the next case. It
// overwrites and never grows: at + with.size() must not pass the end of bytes.
std::vector<uint8_t> patched(std::vector<uint8_t> bytes, size_t at, std::vector<uint8_t> with) {
  for (size_t i = 0; i < with.size(); ++i)
    bytes[at + i] = with[i];
  return bytes;
}
std::vector<uint8_t> truncated(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST_F(PictureTest, MalformedFilesAreInvalidPictures) {
  const auto bmp = bmpBytes(4, 4, 8, grey(256), std::vector<uint32_t>(16, 1));
  const auto ico = icoBytes(4);
  const auto wmf = wmfBytes(100, 100);
  // Most cases spoil one field of a well-formed file, with numbers stored low byte first: {0xFF,
  // 0xFF, 0xFF, 0x7F} is a width of 2147483647, and {0, 2, 0, 0} is 512 colours where 8 bits can
  // index 256.
  const struct {
    const char *what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", {'h', 'e', 'l', 'l', 'o'}},
      {"a BMP cut in its header", truncated(bmp, 20)},
      {"a BMP cut in its bits", truncated(bmp, bmp.size() - 1)},
      {"a BMP claiming a huge width", patched(bmp, 18, {0xFF, 0xFF, 0xFF, 0x7F})},
      {"a BMP of zero height", patched(bmp, 22, {0, 0, 0, 0})},
      {"a BMP of 16 bits", patched(bmp, 28, {16, 0})},
      {"a compressed BMP", patched(bmp, 30, {1, 0, 0, 0})},
      {"a BMP whose bits start past its end", patched(bmp, 10, {0xFF, 0xFF, 0, 0})},
      {"a BMP with more colours than its depth", patched(bmp, 46, {0, 2, 0, 0})},
      {"an ICO whose image lies past the end", patched(ico, 18, {0xFF, 0xFF, 0, 0})},
      {"an ICO with no images", patched(ico, 4, {0, 0})},
      {"an ICO cut in its mask", truncated(ico, ico.size() - 4)},
      {"a WMF with a wrong checksum", patched(wmf, 20, {0, 0})},
      {"a WMF claiming more words than it has", patched(wmf, 22 + 6, {0xFF, 0xFF, 0, 0})},
      {"a WMF with an empty extent", wmfBytes(0, 100)},
  };
  // Taken before the loop and compared after it, when each Picture is gone, so a refused load that
  // keeps anything it had allocated is noticed.
  const platform::Counts before = platform::liveCounts();
  for (const auto &c : cases) {
    Status s;
    Picture p = Picture::load(writeFile("bad.pic", c.bytes), s);
    EXPECT_EQ(s.number, 481) << c.what;
    EXPECT_EQ(s.message, "Invalid picture") << c.what;
    EXPECT_EQ(p.handle(), 0) << c.what;
  }
  EXPECT_EQ(platform::liveCounts().describe(), before.describe());
}

TEST_F(PictureTest, AMissingFileAndNoFileAtAll) {
  Status s;
  Picture none = Picture::load("", s);
  EXPECT_TRUE(s);
  EXPECT_EQ(none.handle(), 0);
  PIC pic{};
  // A value that VBGetPic has to overwrite; without it the zeroed record could pass for an answer.
  // The failing call below is checked in the same way.
  pic.picType = 9;
  EXPECT_EQ(VBGetPic(0, &pic), 0);
  EXPECT_EQ(pic.picType, PICTYPE_NONE);
  VBRefPic(0);
  VBFreePic(0);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 0);
  Picture missing = Picture::load(testOutputPath("no-such-file.bmp"), s);
  EXPECT_EQ(s.number, 53);
  EXPECT_EQ(s.message, "File not found");
  pic.picType = 9;
  EXPECT_EQ(VBGetPic(0x1234, &pic), 481) << "a handle no picture has";
  EXPECT_EQ(pic.picType, PICTYPE_NONE);
}

TEST_F(PictureTest, ReferencesAreCountedAndTheLastOneDeletesThePicture) {
  const std::string path = writeFile("refs.bmp", bmpBytes(1, 1, 24, {}, {0}));
  // A baseline rather than zero, because the host may hold GDI objects of its own.
  const long objects = platform::liveCounts()[platform::Resource::GdiObject];
  Status s;
  Picture p = Picture::load(path, s);
  ASSERT_TRUE(s);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 1);
  EXPECT_EQ(VBRefPic(p.handle()), p.handle());
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 2);
  // Gives back the reference VBRefPic took; the one that p holds keeps the picture alive.
  VBFreePic(p.handle());
  // Kept because the next line empties p and drops the last reference; the old handle must then be
  // unknown to VBGetPic.
  const HPIC h = p.handle();
  p = Picture{};
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 0);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::GdiObject], objects);
  PIC pic{};
  EXPECT_EQ(VBGetPic(h, &pic), 481);
}

TEST_F(PictureTest, TheHostPictureFaultPointRefusesLoadingAndReferences) {
  const std::string path = writeFile("fault.bmp", bmpBytes(1, 1, 24, {}, {0}));
  Status s;
  // The fault hits the next use of the point and is then spent: the second load of the same file
  // succeeds without a reset, and the fault is armed again before each later call.
  platform::FaultPlan::failNth(platform::FaultPoint::HostPicture, 1);
  Picture refused = Picture::load(path, s);
  EXPECT_EQ(s.number, 7);
  EXPECT_EQ(refused.handle(), 0);
  Picture p = Picture::load(path, s);
  ASSERT_TRUE(s);
  platform::FaultPlan::failNth(platform::FaultPoint::HostPicture, 1);
  EXPECT_EQ(VBRefPic(p.handle()), 0);
  platform::FaultPlan::failNth(platform::FaultPoint::HostPicture, 1);
  PIC pic{};
  EXPECT_EQ(VBGetPic(p.handle(), &pic), 7);
  EXPECT_EQ(pic.picType, PICTYPE_NONE);
  // Still only p's own reference: the refused VBRefPic must not have counted one.
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 1);
}

TEST_F(PictureTest, HostStringsAreCopiesCountedAndRefusedAtTheirFaultPoint) {
  char text[] = "abc";
  const HSZ hsz = VBCreateHsz(0, text);
  // Changing the caller's buffer afterwards shows that the host string does not point into it.
  text[0] = 'x';
  EXPECT_STREQ(VBDerefHsz(hsz), "abc");
  EXPECT_EQ(platform::liveCounts()[platform::Resource::HostString], 1);
  VBDestroyHsz(hsz);
  EXPECT_EQ(VBDerefHsz(hsz), nullptr);
  EXPECT_EQ(platform::liveCounts()[platform::Resource::HostString], 0);
  platform::FaultPlan::failNth(platform::FaultPoint::HostString, 1);
  EXPECT_EQ(VBCreateHsz(0, "refused"), 0u);
  // The number comes back as the result, so a control can return the call directly as its error,
  // as TESTCTLPROC does.
  EXPECT_EQ(VBSetErrorMessage(20123, "Mine."), 20123);
  EXPECT_EQ(env().errorMessage(20123), "Mine.");
}

} // namespace
