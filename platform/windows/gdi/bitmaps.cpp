// Bitmaps: 1-bit monochrome and 24-bit colour. Their bits, as CreateBitmap,
// SetBitmapBits and GetBitmapBits see them, are rows padded to a whole word:
// 1 bit per pixel with the most significant bit first and 1 for white, or
// three bytes per pixel in blue, green, red order. CreateBitmap also takes 4
// and 8 bits per pixel (indexes into the VGA colours and the fixed 256-colour
// table) and turns them into colour.
#include <cstring>

#include "bitmap_bits.h"
#include "dc.h"
#include "kernel/door_trace.h"
#include "objects.h"
#include "palette.h"

namespace win16::gdi {

int rowBytes(int width, int bits) {
  return (width * bits + 15) / 16 * 2;
}

void readBits(Pixmap &p, int bits, const uint8_t *data, size_t size) {
  const int stride = rowBytes(p.width(), bits);
  for (int y = 0; y < p.height() && static_cast<size_t>(y + 1) * stride <= size; ++y) {
    const uint8_t *in = data + static_cast<size_t>(y) * stride;
    uint8_t *out = p.row(y);
    for (int x = 0; x < p.width(); ++x) {
      switch (bits) {
      case 1: {
        const int bit = bitAt(in, x);
        if (p.format() == Pixmap::Format::Mono1)
          out[x] = static_cast<uint8_t>(bit);
        else
          std::memset(out + x * 3, bit ? 0xFF : 0, 3);
        break;
      }
      case 4: p.setPixel(x, y, vgaColor(x & 1 ? in[x >> 1] & 15 : in[x >> 1] >> 4)); break;
      case 8: p.setPixel(x, y, indexedColor8(in[x])); break;
      case 24: p.setPixel(x, y, RGB(in[x * 3 + 2], in[x * 3 + 1], in[x * 3])); break;
      default: break;
      }
    }
  }
}

size_t writeBits(const Pixmap &p, uint8_t *data, size_t size) {
  const bool mono = p.format() == Pixmap::Format::Mono1;
  const int stride = rowBytes(p.width(), mono ? 1 : 24);
  size_t written = 0;
  for (int y = 0; y < p.height() && static_cast<size_t>(y + 1) * stride <= size; ++y) {
    uint8_t *out = data + static_cast<size_t>(y) * stride;
    std::memset(out, 0, stride);
    const uint8_t *in = p.row(y);
    for (int x = 0; x < p.width(); ++x) {
      if (mono) {
        out[x >> 3] |= static_cast<uint8_t>(in[x] << (7 - (x & 7)));
      } else {
        out[x * 3] = in[x * 3 + 2];
        out[x * 3 + 1] = in[x * 3 + 1];
        out[x * 3 + 2] = in[x * 3];
      }
    }
    written += stride;
  }
  return written;
}

} // namespace win16::gdi

using namespace win16::gdi;
using win16::Pixmap;
using win16::traced;

extern "C" {

HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT cbPlanes, UINT cbBits,
                            const void FAR *lpvBits) {
  if (cbPlanes != 1 || (cbBits != 1 && cbBits != 4 && cbBits != 8 && cbBits != 24) ||
      !bitmapSizeAllowed(nWidth, nHeight))
    return 0;
  const auto format = cbBits == 1 ? Pixmap::Format::Mono1 : Pixmap::Format::Rgb24;
  const HBITMAP h = addBitmap(nWidth, nHeight, format);
  if (h && lpvBits && nWidth > 0 && nHeight > 0) {
    Pixmap &p = *findObject(h)->pixmap;
    readBits(p, cbBits, static_cast<const uint8_t *>(lpvBits),
             static_cast<size_t>(rowBytes(nWidth, cbBits)) * nHeight);
  }
  return h;
}

static HBITMAP createCompatibleBitmapUntraced(HDC hdc, int nWidth, int nHeight) {
  const DeviceContext *dc = findDC(hdc);
  if ((!dc && hdc != 0) || !bitmapSizeAllowed(nWidth, nHeight))
    return 0;
  const bool mono = dc && dc->memory && dc->mono();
  return addBitmap(nWidth, nHeight, mono ? Pixmap::Format::Mono1 : Pixmap::Format::Rgb24);
}

HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight) {
  return traced("CreateCompatibleBitmap", {hdc, nWidth, nHeight},
                createCompatibleBitmapUntraced(hdc, nWidth, nHeight));
}

LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cbBuffer, const void FAR *lpvBits) {
  Object *o = findObject(hbm, Kind::Bitmap);
  if (!o || o->stock || !lpvBits)
    return 0;
  Pixmap &p = *o->pixmap;
  const int bits = p.format() == Pixmap::Format::Mono1 ? 1 : 24;
  const int stride = rowBytes(p.width(), bits);
  readBits(p, bits, static_cast<const uint8_t *>(lpvBits), cbBuffer);
  const size_t rows = std::min<size_t>(cbBuffer / stride, p.height());
  return static_cast<LONG>(rows * stride);
}

LONG WINAPI GetBitmapBits(HBITMAP hbm, LONG cbBuffer, void FAR *lpvBits) {
  const Object *o = findObject(hbm, Kind::Bitmap);
  if (!o || !lpvBits || cbBuffer <= 0)
    return 0;
  return static_cast<LONG>(writeBits(*o->pixmap, static_cast<uint8_t *>(lpvBits), cbBuffer));
}

} // extern "C"
