/*
 * Implements the drawing helpers: a canvas whose pixels can be read back and searched, pictures
 * built from character drawings, and draw requests sent to the control without waiting for the
 * list box to ask. A test typically makes pictures, assigns them through the property setters,
 * draws an item into a canvas and compares the pixels with expected colours or with a reference
 * drawn by the platform. The fixture owns the host pictures until TearDown, while each canvas owns
 * its device context and bitmap. Screenshots take the other route and capture the real window.
 */
#include "draw_fixture.h"

#include <gtest/gtest.h>

#include "surface.h"

namespace quindle_test {

// The bitmap is 24-bit so that colours read back exactly as drawn. Sizes must fit in 16 bits,
// since the RECT fields are cast to int16_t.
Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  dc_ = CreateCompatibleDC(0);
  bitmap_ = CreateBitmap(width, height, 1, 24, nullptr);
  old_ = SelectObject(dc_, bitmap_);
  HBRUSH brush = CreateSolidBrush(fill);
  const RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
  FillRect(dc_, &all, brush);
  DeleteObject(brush);
}

// The first bitmap goes back before anything is deleted, because GDI does not delete a bitmap that
// is still selected into a device context.
Canvas::~Canvas() {
  SelectObject(dc_, old_);
  DeleteDC(dc_);
  DeleteObject(bitmap_);
}

std::vector<COLORREF> Canvas::pixels() const {
  return region({0, 0, static_cast<int16_t>(width_), static_cast<int16_t>(height_)});
}

// Right and bottom are exclusive: {0, 0, 2, 2} gives (0,0), (1,0), (0,1), (1,1). An empty
// rectangle gives an empty vector.
std::vector<COLORREF> Canvas::region(RECT rc) const {
  std::vector<COLORREF> result;
  for (int y = rc.top; y < rc.bottom; ++y)
    for (int x = rc.left; x < rc.right; ++x)
      result.push_back(at(x, y));
  return result;
}

int Canvas::count(COLORREF colour, RECT rc) const {
  int n = 0;
  for (COLORREF c : region(rc))
    n += c == colour;
  return n;
}

// Walks column by column, so the first hit is the leftmost whatever its row. With the colour at
// (5,0) and (2,7) this gives 2, while firstRowOf, which walks row by row, gives 0.
int Canvas::firstColumnOf(COLORREF colour) const {
  for (int x = 0; x < width_; ++x)
    for (int y = 0; y < height_; ++y)
      if (at(x, y) == colour)
        return x;
  return -1;
}

int Canvas::lastColumnOf(COLORREF colour) const {
  for (int x = width_ - 1; x >= 0; --x)
    for (int y = 0; y < height_; ++y)
      if (at(x, y) == colour)
        return x;
  return -1;
}

int Canvas::firstRowOf(COLORREF colour) const {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y) == colour)
        return y;
  return -1;
}

int Canvas::lastRowOf(COLORREF colour) const {
  for (int y = height_ - 1; y >= 0; --y)
    for (int x = 0; x < width_; ++x)
      if (at(x, y) == colour)
        return y;
  return -1;
}

bool Canvas::savePng(const std::string &name) const {
  win16::Pixmap copy(width_, height_, win16::Pixmap::Format::Rgb24);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      copy.setPixel(x, y, at(x, y));
  const RECT all{0, 0, static_cast<int16_t>(width_), static_cast<int16_t>(height_)};
  return win16::savePng(copy, all, outputPath(name));
}

// The bitmap must not be selected into another device context, since GDI allows only one at a
// time. The size stays 0 if GetObject fails, which gives an empty result.
std::vector<COLORREF> bitmapPixels(HBITMAP bitmap) {
  BITMAP bm{};
  GetObject(bitmap, sizeof(bm), &bm);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  std::vector<COLORREF> result;
  for (int y = 0; y < bm.bmHeight; ++y)
    for (int x = 0; x < bm.bmWidth; ++x)
      result.push_back(GetPixel(dc, x, y));
  SelectObject(dc, old);
  DeleteDC(dc);
  return result;
}

std::string outputPath(const std::string &name) {
  return std::string(QUINDLE_TEST_OUTPUT) + "/" + name;
}

// The mode comes from a virtual method, so a derived fixture can start the control in another host
// mode without replacing SetUp.
void DrawTest::SetUp() {
  QuindleTest::SetUp();
  start(mode());
}

// The form is unloaded while the pictures its properties were given still exist; only then are
// they released.
void DrawTest::TearDown() {
  unloadForm();
  pictures_.clear();
  QuindleTest::TearDown();
}

namespace {

// The first row sets the width, so art must not be empty and no row may be shorter than the first.
// A character the palette lacks throws from at().
HBITMAP paintedBitmap(const Art &art, int bitsPixel, const Palette &palette) {
  const int height = static_cast<int>(art.size());
  const int width = static_cast<int>(art.front().size());
  HBITMAP bitmap = CreateBitmap(width, height, 1, static_cast<UINT>(bitsPixel), nullptr);
  HDC dc = CreateCompatibleDC(0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      SetPixel(dc, x, y, palette.at(art[y][x]));
  // Deselected before it is returned, so that the bitmap can be selected elsewhere.
  SelectObject(dc, old);
  DeleteDC(dc);
  return bitmap;
}

} // namespace

// The value returned does not carry ownership: pictures_ keeps the picture until TearDown, so
// callers must not free it.
vbhost::PictureValue DrawTest::bitmapPicture(const Art &art, const Palette &palette) {
  PIC pic{};
  pic.picType = PICTYPE_BITMAP;
  pic.picData.bmp.hbitmap = paintedBitmap(art, 24, palette);
  pictures_.push_back(vbhost::Picture::adopt(VBAllocPic(&pic)));
  return pictures_.back().value();
}

vbhost::PictureValue DrawTest::monoPicture(const Art &art) {
  PIC pic{};
  pic.picType = PICTYPE_BITMAP;
  pic.picData.bmp.hbitmap = paintedBitmap(art, 1, {{'#', kBlack}, {'.', kWhite}});
  pictures_.push_back(vbhost::Picture::adopt(VBAllocPic(&pic)));
  return pictures_.back().value();
}

// Each mask row is 4 bytes for 32 pixels. AND bits of 1 with XOR 0 keep the background in columns
// 0 to 15; AND 0 with XOR 0 gives black in columns 16 to 31.
vbhost::PictureValue DrawTest::halfIcon() {
  std::vector<BYTE> andMask, xorMask(32 * 4, 0x00);
  for (int row = 0; row < 32; ++row)
    andMask.insert(andMask.end(), {0xFF, 0xFF, 0x00, 0x00});
  PIC pic{};
  pic.picType = PICTYPE_ICON;
  pic.picData.icon.hicon = CreateIcon(0, 32, 32, 1, 1, andMask.data(), xorMask.data());
  pictures_.push_back(vbhost::Picture::adopt(VBAllocPic(&pic)));
  return pictures_.back().value();
}

// Only for bitmap pictures, as the bmp member is read without looking at picType. The handle still
// belongs to the picture.
HBITMAP DrawTest::bitmapOf(vbhost::PictureValue picture) {
  PIC pic{};
  VBGetPic(picture.hpic, &pic);
  return pic.picData.bmp.hbitmap;
}

// Sizes are set after the pictures because assigning a picture brings its own size, which would
// replace the one asked for.
void DrawTest::setCheckPictures(vbhost::PictureValue checked, vbhost::PictureValue unchecked,
                                int width, int height) {
  ASSERT_EQ(set("PictureChecked", checked), 0);
  ASSERT_EQ(set("PictureUnchecked", unchecked), 0);
  ASSERT_EQ(set("PictureWidth", int64_t{width}), 0);
  ASSERT_EQ(set("PictureHeight", int64_t{height}), 0);
}

// An empty picture leaves the entry's present picture in place rather than clearing it.
void DrawTest::setPictureEntry(int key, vbhost::PictureValue picture, int width, int height) {
  if (picture.hpic) {
    ASSERT_EQ(set("iPicture", picture, key), 0);
  }
  ASSERT_EQ(set("iPictureWidth", int64_t{width}, key), 0);
  ASSERT_EQ(set("iPictureHeight", int64_t{height}, key), 0);
}

// The request is a local structure, so changes the control makes to rcItem show up only through
// rcAfter.
LRESULT DrawTest::draw(HDC dc, int item, UINT action, UINT state, RECT rc, RECT *rcAfter) {
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.itemID = static_cast<UINT>(item);
  dis.itemAction = action;
  dis.itemState = state;
  dis.hwndItem = hwnd();
  dis.hDC = dc;
  dis.rcItem = rc;
  const LRESULT result = send(VBN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  if (rcAfter)
    *rcAfter = dis.rcItem;
  return result;
}

// Top 20 and height 16 cover rows 20 to 35. The check is an EXPECT because ASSERT cannot be used
// in a function that returns a value.
RECT DrawTest::drawRow(Canvas &canvas, int item, int top, int height, UINT state) {
  const RECT rc{0, static_cast<int16_t>(top), static_cast<int16_t>(canvas.width()),
                static_cast<int16_t>(top + height)};
  RECT after{};
  EXPECT_EQ(draw(canvas, item, ODA_DRAWENTIRE, state, rc, &after), 0);
  return after;
}

// The area outside item keeps the canvas's untouched colour, so a full comparison also catches
// drawing beyond the item.
std::unique_ptr<Canvas> DrawTest::textReference(const std::string &text, int width, int height,
                                                RECT item, RECT textRect, UINT format,
                                                COLORREF back, HFONT font) {
  auto canvas = std::make_unique<Canvas>(width, height);
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(canvas->dc(), &item, brush);
  DeleteObject(brush);
  HGDIOBJ old = SelectObject(canvas->dc(), font ? font : controlFont());
  SetTextColor(canvas->dc(), kBlack);
  SetBkMode(canvas->dc(), TRANSPARENT);
  DrawText(canvas->dc(), text.c_str(), static_cast<int>(text.size()), &textRect, format);
  // The canvas outlives this call, so the font must not stay selected in it.
  SelectObject(canvas->dc(), old);
  return canvas;
}

// GetTextExtent packs the height into the high word and measures a single line, without wrapping.
int DrawTest::textHeight(const std::string &text, HFONT font) {
  HDC dc = GetDC(hwnd());
  HGDIOBJ old = SelectObject(dc, font ? font : controlFont());
  const int height = HIWORD(GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
  SelectObject(dc, old);
  ReleaseDC(hwnd(), dc);
  return height;
}

// Messages are pumped after showing so that pending painting is done before the capture.
std::shared_ptr<win16::Pixmap> DrawTest::screenshot(const std::string &pngName) {
  form().show();
  env().pumpMessages();
  return capture(pngName);
}

std::shared_ptr<win16::Pixmap> DrawTest::capture(const std::string &pngName) {
  std::shared_ptr<win16::Pixmap> pixels = win16::captureClient(hwnd());
  if (!pngName.empty()) {
    const RECT all{0, 0, static_cast<int16_t>(pixels->width()),
                   static_cast<int16_t>(pixels->height())};
    win16::savePng(*pixels, all, outputPath(pngName));
  }
  return pixels;
}

} // namespace quindle_test
