/*
 * Picks calls of interest out of the platform trace and builds small picture files byte by byte
 * for the host tests. The trace filters read one shared trace, so they find only what was recorded
 * while tracing was on. The bitmap and icon builders share the header, palette and pixel row
 * helpers, while the metafile builder needs only the little-endian writers beneath them. A builder
 * returns the complete file in memory, and writeFile puts such bytes on disk and hands back the
 * path.
 */
#include "host_test.h"

#include <fstream>

std::vector<platform::TraceEntry> controlCalls(USHORT msg) {
  std::vector<platform::TraceEntry> calls;
  // The argument count is tested before the message is read, so a shorter entry is never indexed
  // out of range. Matches are copied, and later tracing does not change the result.
  for (const auto &e : platform::Trace::entries())
    if (e.door == "host" && e.name == "ctlproc" && e.args.size() == 5 && e.args[2] == msg)
      calls.push_back(e);
  return calls;
}

std::vector<platform::TraceEntry> hostCalls(const std::string &name) {
  std::vector<platform::TraceEntry> calls;
  for (const auto &e : platform::Trace::entries())
    if (e.door == "host" && e.name == name)
      calls.push_back(e);
  return calls;
}

namespace {

// The low byte goes first and bits above 16 are dropped: 0x0300 is stored as 00 03.
void put16(std::vector<uint8_t> &b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t> &b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}

void infoHeader(std::vector<uint8_t> &b, int width, int height, int bits, uint32_t colours) {
  put32(b, 40);
  // A negative height passes through the cast as two's complement, which is how the format marks
  // rows stored top-down.
  put32(b, static_cast<uint32_t>(width));
  put32(b, static_cast<uint32_t>(height));
  put16(b, 1);
  put16(b, static_cast<uint32_t>(bits));
  put32(b, 0);
  put32(b, 0);
  put32(b, 0);
  put32(b, 0);
  // A count of 0 means the full palette for the depth, 16 entries at 4 bits or 2 at 1 bit.
  put32(b, colours);
  put32(b, 0);
}

// Rows of pixels (palette indices or 0x00RRGGBB), bottom row first.
void pixelRows(std::vector<uint8_t> &b, int width, int rows, int bits,
               const std::vector<uint32_t> &pixels, bool topDown) {
  // Rows are padded to a multiple of four bytes. Three pixels at 24 bits are 72 bits: (72 + 31) /
  // 32 * 4 = 12 bytes, of which 9 hold pixels.
  const size_t stride = static_cast<size_t>((width * bits + 31) / 32 * 4);
  for (int r = 0; r < rows; ++r) {
    // The caller lists pixels from the top row down in both cases. For a bottom-up file of 3 rows,
    // the first row written is row 2.
    const int y = topDown ? r : rows - 1 - r;
    // The row must start as zeros, since the 4-bit and 1-bit cases OR their pixels into it.
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixels[static_cast<size_t>(y * width + x)];
      switch (bits) {
      case 24:
        row[static_cast<size_t>(x) * 3] = static_cast<uint8_t>(v);
        row[static_cast<size_t>(x) * 3 + 1] = static_cast<uint8_t>(v >> 8);
        row[static_cast<size_t>(x) * 3 + 2] = static_cast<uint8_t>(v >> 16);
        break;
      case 8: row[static_cast<size_t>(x)] = static_cast<uint8_t>(v); break;
      // The left pixel of a pair takes the high half of the byte, so indices 1 and 2 give 0x12. An
      // index must stay below 16 to keep out of its neighbour's half.
      case 4: row[static_cast<size_t>(x / 2)] |= static_cast<uint8_t>(v << (x % 2 ? 0 : 4)); break;
      // Any other depth is written as 1 bit, leftmost pixel in the highest bit: pixel 10 lands in
      // byte 1, bit 5.
      default: row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>((v & 1) << (7 - x % 8));
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
}

void paletteBytes(std::vector<uint8_t> &b, const std::vector<Rgb> &palette) {
  for (const Rgb &c : palette) {
    b.push_back(c.b);
    b.push_back(c.g);
    b.push_back(c.r);
    b.push_back(0);
  }
}

} // namespace

std::vector<uint8_t> bmpBytes(int width, int height, int bits, const std::vector<Rgb> &palette,
                              const std::vector<uint32_t> &pixels) {
  std::vector<uint8_t> dib;
  infoHeader(dib, width, height, bits, static_cast<uint32_t>(palette.size()));
  paletteBytes(dib, palette);
  const int rows = height < 0 ? -height : height;
  pixelRows(dib, width, rows, bits, pixels, height < 0);
  std::vector<uint8_t> file{'B', 'M'};
  put32(file, static_cast<uint32_t>(14 + dib.size()));
  put32(file, 0);
  // The pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per
  // palette entry: 54 without a palette, 62 with two colours.
  put32(file, static_cast<uint32_t>(14 + 40 + palette.size() * 4));
  file.insert(file.end(), dib.begin(), dib.end());
  return file;
}

std::vector<uint8_t> icoBytes(int bits) {
  const int size = 32;
  std::vector<Rgb> palette(bits == 4 ? 16 : 2, Rgb{0, 0, 0});
  palette[1] = Rgb{255, 0, 0};
  std::vector<uint32_t> colour(size * size, 0), mask(size * size, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // A mask bit of 0 shows the colour and 1 lets the background through. The right half
      // therefore pairs colour index 0, black, with mask 1.
      colour[static_cast<size_t>(y * size + x)] = x < size / 2 ? 1 : 0;
      mask[static_cast<size_t>(y * size + x)] = x < size / 2 ? 0 : 1;
    }
  std::vector<uint8_t> image;
  // The height is doubled because an icon's header counts the colour rows and the mask rows
  // together.
  infoHeader(image, size, size * 2, bits, 0);
  paletteBytes(image, palette);
  pixelRows(image, size, size, bits, colour, false);
  pixelRows(image, size, size, 1, mask, false);
  std::vector<uint8_t> file;
  put16(file, 0);
  put16(file, 1);
  put16(file, 1);
  file.push_back(size);
  file.push_back(size);
  file.push_back(bits == 4 ? 16 : 2);
  file.push_back(0);
  put16(file, 1);
  put16(file, static_cast<uint32_t>(bits));
  put32(file, static_cast<uint32_t>(image.size()));
  // The image follows the 6-byte header and one 16-byte directory entry, hence offset 22.
  put32(file, 22);
  file.insert(file.end(), image.begin(), image.end());
  return file;
}

std::vector<uint8_t> wmfBytes(int16_t width, int16_t height) {
  std::vector<uint8_t> file;
  const uint16_t words[10] = {
      0xCDD7, 0x9AC6, 0, 0, 0, static_cast<uint16_t>(width), static_cast<uint16_t>(height),
      1440,   0,      0};
  uint16_t sum = 0;
  for (uint16_t w : words) {
    put16(file, w);
    // The checksum is the XOR of the ten words before it, so it has to follow them and cover
    // exactly those.
    sum ^= w;
  }
  put16(file, sum);
  // The metafile: its header and the closing record.
  put16(file, 1);
  put16(file, 9);
  put16(file, 0x0300);
  // Sizes here count 16-bit words: 9 for the header and 3 for the closing record, which is also
  // the largest record.
  put32(file, 9 + 3);
  put16(file, 0);
  put32(file, 3);
  put16(file, 0);
  put32(file, 3);
  put16(file, 0);
  return file;
}

std::string writeFile(const std::string &name, const std::vector<uint8_t> &bytes) {
  const std::string path = testOutputPath(name);
  // Binary mode keeps bytes that look like line ends unchanged. The stream closes on return, so
  // the caller can open the path at once.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return path;
}
