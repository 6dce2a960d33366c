/*
 * Turns DIB bytes, bare or inside a .BMP or .ICO file, into bitmap and icon objects. The file
 * functions only find the DIB in its container and pass it on; parseDib checks header, palette and
 * rows against the data and fills a Dib, from which fillImage copies pixels through colourAt. A
 * Dib points into the caller's bytes, so they must stay in place until decoding ends. The pixel
 * loops check no bounds again: they rely on parseDib's tests.
 */
#include "dib.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "bitmap_bits.h"
#include "icon_object.h"
#include "objects.h"

namespace win16::gdi {
namespace {

struct Reader {
  const uint8_t *data;
  size_t size;
  // Compares by subtraction because at + n could wrap around for offsets read from a file; at <=
  // size comes first so that size - at cannot wrap either. word and dword check nothing, so this
  // must be asked before them.
  bool has(size_t at, size_t n) const { return at <= size && n <= size - at; }
  uint16_t word(size_t at) const { return uint16_t(data[at] | data[at + 1] << 8); }
  uint32_t dword(size_t at) const { return word(at) | uint32_t(word(at + 2)) << 16; }
};

// The parts of a DIB that decoding needs.
struct Dib {
  int width = 0;
  int height = 0; // of the colour image
  int bits = 0;
  COLORREF palette[256] = {};
  int colours = 0;
  const uint8_t *pixels = nullptr;
  size_t stride = 0;
  const uint8_t *mask = nullptr; // icons: the AND rows after the image
  size_t maskStride = 0;
};

constexpr int kMaxSide = 4096;

bool parseDib(const Reader &r, bool icon, Dib &dib) {
  if (!r.has(0, 12))
    return false;
  const uint32_t headerSize = r.dword(0);
  size_t paletteEntry = 4;
  long width, height;
  if (headerSize == 12) {
    width = r.word(4);
    height = static_cast<int16_t>(r.word(6));
    dib.bits = r.word(10);
    paletteEntry = 3;
  } else if (headerSize >= 40 && r.has(0, 40)) {
    width = static_cast<int32_t>(r.dword(4));
    height = static_cast<int32_t>(r.dword(8));
    dib.bits = r.word(14);
    if (r.dword(16) != 0) // compressed
      return false;
    dib.colours = static_cast<int>(r.dword(32));
  } else {
    return false;
  }
  // An icon's header counts image and mask rows together: 64 means 32 of each. Negative heights
  // fail the test below, as does an icon height of 1, which halves to 0.
  if (icon)
    height /= 2;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
    return false;
  if (dib.bits != 1 && dib.bits != 4 && dib.bits != 8 && dib.bits != 24)
    return false;
  dib.width = static_cast<int>(width);
  dib.height = static_cast<int>(height);
  if (dib.bits <= 8) {
    // A count of zero or out of range means a full table, 16 colours at 4 bits. The 12-byte header
    // has no count and lands here too.
    if (dib.colours <= 0 || dib.colours > (1 << dib.bits))
      dib.colours = 1 << dib.bits;
  } else {
    dib.colours = 0;
  }
  const size_t paletteAt = headerSize;
  if (!r.has(paletteAt, dib.colours * paletteEntry))
    return false;
  for (int i = 0; i < dib.colours; ++i) {
    const uint8_t *e = r.data + paletteAt + i * paletteEntry;
    dib.palette[i] = RGB(e[2], e[1], e[0]);
  }
  const size_t pixelsAt = paletteAt + dib.colours * paletteEntry;
  // Rows are padded to 4 bytes: 10 pixels at 4 bits are 40 bits, (40 + 31) / 32 = 2 units, so 8
  // bytes.
  dib.stride = (static_cast<size_t>(dib.width) * dib.bits + 31) / 32 * 4;
  if (!r.has(pixelsAt, dib.stride * dib.height))
    return false;
  dib.pixels = r.data + pixelsAt;
  if (icon) {
    dib.maskStride = (static_cast<size_t>(dib.width) + 31) / 32 * 4;
    const size_t maskAt = pixelsAt + dib.stride * dib.height;
    if (!r.has(maskAt, dib.maskStride * dib.height))
      return false;
    dib.mask = r.data + maskAt;
  }
  return true;
}

COLORREF colourAt(const Dib &dib, int x, int y) {
  const uint8_t *row = dib.pixels + static_cast<size_t>(dib.height - 1 - y) * dib.stride;
  switch (dib.bits) {
  case 1: return dib.palette[bitAt(row, x)];
  case 4: return dib.palette[(x & 1 ? row[x >> 1] : row[x >> 1] >> 4) & 15];
  // Indices past a short palette take its last colour. The 1-bit and 4-bit cases need no limit:
  // they stay within the 256 entries, and unset ones are 0, black.
  case 8: return dib.palette[std::min(row[x], uint8_t(dib.colours - 1))];
  default: return RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
  }
}

void fillImage(const Dib &dib, Pixmap &p) {
  for (int y = 0; y < dib.height; ++y)
    for (int x = 0; x < dib.width; ++x)
      p.setPixel(x, y, colourAt(dib, x, y));
}

} // namespace

HBITMAP bitmapFromDib(const void *data, size_t size) {
  Dib dib;
  if (!data || !parseDib(Reader{static_cast<const uint8_t *>(data), size}, false, dib))
    return 0;
  const bool blackAndWhite = dib.bits == 1 && dib.colours == 2 &&
                             (dib.palette[0] | dib.palette[1]) == 0xFFFFFF &&
                             (dib.palette[0] & dib.palette[1]) == 0;
  const HBITMAP h = addBitmap(dib.width, dib.height,
                              blackAndWhite ? Pixmap::Format::Mono1 : Pixmap::Format::Rgb24);
  if (h)
    fillImage(dib, *findObject(h)->pixmap);
  return h;
}

HBITMAP bitmapFromBmpFile(const void *data, size_t size) {
  const Reader r{static_cast<const uint8_t *>(data), size};
  if (!data || !r.has(0, 14) || r.data[0] != 'B' || r.data[1] != 'M')
    return 0;
  return bitmapFromDib(r.data + 14, size - 14);
}

HICON iconFromImage(const void *data, size_t size) {
  Dib dib;
  if (!data || !parseDib(Reader{static_cast<const uint8_t *>(data), size}, true, dib))
    return 0;
  auto icon = std::make_unique<Icon>(dib.width, dib.height);
  fillImage(dib, icon->image);
  for (int y = 0; y < dib.height; ++y) {
    const uint8_t *row = dib.mask + static_cast<size_t>(dib.height - 1 - y) * dib.maskStride;
    for (int x = 0; x < dib.width; ++x)
      icon->mask.row(y)[x] = static_cast<uint8_t>(bitAt(row, x));
  }
  return addIcon(std::move(icon));
}

HICON iconFromIcoFile(const void *data, size_t size) {
  const Reader r{static_cast<const uint8_t *>(data), size};
  if (!data || !r.has(0, 6) || r.word(0) != 0 || r.word(2) != 1)
    return 0;
  const int count = r.word(4);
  int best = -1, bestBits = -1;
  for (int i = 0; i < count && r.has(6 + i * 16, 16); ++i) {
    const size_t e = 6 + i * 16;
    const int bits = r.word(e + 6);
    const bool size32 = r.data[e] == 32 && r.data[e + 1] == 32;
    // The first entry is taken provisionally, with -1 bits unless it is 32 x 32, so that any 32 x
    // 32 image beats it. Given 16 x 16 at 8 bits, then 32 x 32 at 4 and at 8, best goes 0, 1, 2.
    // On equal bits the earlier one stays.
    if (best < 0 || (size32 && bits > bestBits))
      best = i, bestBits = size32 ? bits : -1;
  }
  if (best < 0)
    return 0;
  const size_t e = 6 + best * 16;
  const uint32_t length = r.dword(e + 8), offset = r.dword(e + 12);
  // If the chosen image reaches outside the file the answer is 0; the other entries are not tried.
  if (!r.has(offset, length))
    return 0;
  return iconFromImage(r.data + offset, length);
}

} // namespace win16::gdi
