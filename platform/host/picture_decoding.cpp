#include <cstring>

#include "error_messages.h"
#include "picture_files.h"

namespace vbhost {
namespace {

constexpr uint32_t PlaceableKey = 0x9AC6CDD7u;
constexpr uint64_t MaxPixels = 8u * 1024 * 1024; // larger pictures are refused
constexpr int MaxSide = 32767;

// Little-endian reads that fail instead of running past the end.
class Bytes {
public:
  Bytes(const uint8_t *data, size_t size) : data_(data), size_(size) {}
  size_t size() const { return size_; }
  bool has(uint64_t offset, uint64_t count) const {
    return offset <= size_ && count <= size_ - offset;
  }
  bool u16(size_t at, uint16_t &v) const {
    if (!has(at, 2))
      return false;
    v = static_cast<uint16_t>(data_[at] | (data_[at + 1] << 8));
    return true;
  }
  bool u32(size_t at, uint32_t &v) const {
    uint16_t lo = 0, hi = 0;
    if (!u16(at, lo) || !u16(at + 2, hi))
      return false;
    v = lo | (static_cast<uint32_t>(hi) << 16);
    return true;
  }
  bool i32(size_t at, int32_t &v) const {
    uint32_t u = 0;
    if (!u32(at, u))
      return false;
    v = static_cast<int32_t>(u);
    return true;
  }
  const uint8_t *at(size_t offset) const { return data_ + offset; }
  Bytes from(size_t offset) const { return Bytes(data_ + offset, size_ - offset); }

private:
  const uint8_t *data_;
  size_t size_;
};

uint64_t rowBytes(uint64_t width, unsigned bitsPerPixel) {
  return (width * bitsPerPixel + 31) / 32 * 4;
}

COLORREF paletteColour(const Bytes &dib, size_t palette, unsigned count, unsigned index) {
  if (index >= count)
    return RGB(0, 0, 0); // an index the palette does not have
  const uint8_t *q = dib.at(palette + index * 4u);
  return RGB(q[2], q[1], q[0]);
}

// A device-independent bitmap: a BITMAPINFOHEADER at `dib`, its palette, and
// its bits at `bits` (relative to `dib`), for an icon followed by its mask.
int decodeDib(const Bytes &dib, size_t bitsOffset, bool icon, DecodedImage &out) {
  uint32_t headerSize = 0, compression = 0, coloursUsed = 0;
  int32_t width = 0, height = 0;
  uint16_t planes = 0, bitsPerPixel = 0;
  if (!dib.u32(0, headerSize) || headerSize < 40 || !dib.has(0, headerSize) || !dib.i32(4, width) ||
      !dib.i32(8, height) || !dib.u16(12, planes) || !dib.u16(14, bitsPerPixel) ||
      !dib.u32(16, compression) || !dib.u32(32, coloursUsed))
    return err::InvalidPicture;
  const bool topDown = height < 0 && !icon;
  int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
  if (icon) {
    if (height <= 0 || height % 2)
      return err::InvalidPicture;
    rows = height / 2;
  }
  if (planes != 1 || compression != 0 || width <= 0 || width > MaxSide || rows <= 0 ||
      rows > MaxSide || static_cast<uint64_t>(width) * static_cast<uint64_t>(rows) > MaxPixels)
    return err::InvalidPicture;
  if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)
    return err::InvalidPicture;
  const unsigned maxColours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
  const unsigned colours = coloursUsed ? coloursUsed : maxColours;
  if (colours > maxColours && bitsPerPixel <= 8)
    return err::InvalidPicture;
  const size_t palette = headerSize;
  const unsigned paletteCount = bitsPerPixel <= 8 ? colours : 0;
  if (!dib.has(palette, paletteCount * 4ull))
    return err::InvalidPicture;
  if (icon)
    bitsOffset = palette + paletteCount * 4u;
  const uint64_t stride = rowBytes(static_cast<uint64_t>(width), bitsPerPixel);
  const uint64_t maskStride = rowBytes(static_cast<uint64_t>(width), 1);
  const uint64_t needed =
      stride * static_cast<uint64_t>(rows) + (icon ? maskStride * static_cast<uint64_t>(rows) : 0);
  if (!dib.has(bitsOffset, needed))
    return err::InvalidPicture;

  out.width = width;
  out.height = static_cast<int>(rows);
  out.pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(rows), 0);
  out.mask.assign(icon ? out.pixels.size() : 0, 0);
  for (int64_t r = 0; r < rows; ++r) {
    const int64_t y = topDown ? r : rows - 1 - r; // stored bottom-up unless top-down
    const uint8_t *row =
        dib.at(bitsOffset + static_cast<size_t>(stride * static_cast<uint64_t>(r)));
    COLORREF *line = &out.pixels[static_cast<size_t>(y * width)];
    for (int32_t x = 0; x < width; ++x) {
      switch (bitsPerPixel) {
      case 24: line[x] = RGB(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
      case 8: line[x] = paletteColour(dib, palette, paletteCount, row[x]); break;
      case 4:
        line[x] = paletteColour(dib, palette, paletteCount,
                                (x % 2 ? row[x / 2] : row[x / 2] >> 4) & 0x0F);
        break;
      default:
        line[x] = paletteColour(dib, palette, paletteCount, (row[x / 8] >> (7 - x % 8)) & 1);
        break;
      }
    }
    if (icon) {
      const uint8_t *maskRow =
          dib.at(bitsOffset + static_cast<size_t>(stride * rows + maskStride * r));
      for (int32_t x = 0; x < width; ++x)
        out.mask[static_cast<size_t>(y * width + x)] = (maskRow[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return 0;
}

} // namespace

PictureFormat sniffPicture(const std::vector<uint8_t> &bytes) {
  Bytes b(bytes.data(), bytes.size());
  uint16_t w0 = 0, w1 = 0;
  uint32_t key = 0;
  if (b.u32(0, key) && key == PlaceableKey)
    return PictureFormat::Metafile;
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
    return PictureFormat::Bitmap;
  if (b.u16(0, w0) && b.u16(2, w1) && w0 == 0 && w1 == 1)
    return PictureFormat::Icon;
  return PictureFormat::Unknown;
}

int decodeBmp(const std::vector<uint8_t> &bytes, DecodedImage &out) {
  Bytes file(bytes.data(), bytes.size());
  uint32_t bitsOffset = 0;
  if (sniffPicture(bytes) != PictureFormat::Bitmap || !file.u32(10, bitsOffset) ||
      bitsOffset < 14 || !file.has(14, 40))
    return err::InvalidPicture;
  return decodeDib(file.from(14), bitsOffset - 14, false, out);
}

// The first image of an icon file.
int decodeIco(const std::vector<uint8_t> &bytes, DecodedImage &out) {
  Bytes file(bytes.data(), bytes.size());
  uint16_t count = 0;
  uint32_t size = 0, offset = 0;
  if (sniffPicture(bytes) != PictureFormat::Icon || !file.u16(4, count) || count == 0 ||
      !file.u32(6 + 8, size) || !file.u32(6 + 12, offset) || !file.has(offset, size) || size < 40)
    return err::InvalidPicture;
  return decodeDib(Bytes(file.at(offset), size), 0, true, out);
}

int decodeWmf(const std::vector<uint8_t> &bytes, DecodedMetafile &out) {
  Bytes file(bytes.data(), bytes.size());
  constexpr size_t Header = 22;
  uint16_t checksum = 0, words[10] = {};
  for (size_t i = 0; i < 10; ++i)
    if (!file.u16(i * 2, words[i]))
      return err::InvalidPicture;
  uint16_t sum = 0;
  for (uint16_t w : words)
    sum ^= w;
  if (sniffPicture(bytes) != PictureFormat::Metafile || !file.u16(20, checksum) || checksum != sum)
    return err::InvalidPicture;
  const auto left = static_cast<int16_t>(words[3]), top = static_cast<int16_t>(words[4]);
  const auto right = static_cast<int16_t>(words[5]), bottom = static_cast<int16_t>(words[6]);
  const uint16_t inch = words[7];
  uint16_t type = 0, headerWords = 0;
  uint32_t totalWords = 0;
  if (inch == 0 || right == left || bottom == top || !file.u16(Header, type) ||
      !file.u16(Header + 2, headerWords) || !file.u32(Header + 6, totalWords) ||
      (type != 1 && type != 2) || headerWords != 9 || totalWords < 9 ||
      !file.has(Header, totalWords * 2ull))
    return err::InvalidPicture;
  out.bits.assign(file.at(Header), file.at(Header) + totalWords * 2ull);
  auto himetric = [inch](int extent) {
    const int64_t v = static_cast<int64_t>(extent < 0 ? -extent : extent) * 2540 / inch;
    return static_cast<int16_t>(v > 32767 ? 32767 : v);
  };
  out.xExt = himetric(right - left);
  out.yExt = himetric(bottom - top);
  return 0;
}

} // namespace vbhost
