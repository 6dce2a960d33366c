/*
 * Turns a canvas into a BMP or ICO file, or into an enlarged PNG. The first two are built in
 * memory from the same parts, packed rows, an info header and a palette, which are joined in file
 * order once their sizes are known and written in one go. The preview instead passes its rows one
 * at a time to libpng, with the colours looked up in the palette.
 */
#include "image_files.h"

#include <cstdio>
#include <fstream>
#include <png.h>
#include <vector>

namespace artwork {
namespace {

using Bytes = std::vector<uint8_t>;

void word(Bytes &b, uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
void dword(Bytes &b, uint32_t v) {
  word(b, v & 0xFFFF);
  word(b, v >> 16);
}

// Bytes in a row, rounded up to whole 32-bit units: 28 pixels at 4 bits are 112 bits, so 4 units
// or 16 bytes.
int stride(int width, int bits) {
  return ((width * bits + 31) / 32) * 4;
}

// Rows bottom-up, each padded to 32 bits; value(x, y) gives the pixel's index.
template <typename F> void packRows(Bytes &b, int width, int height, int bits, F value) {
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(stride(width, bits), 0);
    for (int x = 0; x < width; ++x) {
      int v = value(x, y);
      // At 4 bits the left pixel of a pair takes the high half of the byte; otherwise the leftmost
      // of eight takes the top bit. Pixels are OR-ed in, which relies on the row starting as
      // zeros.
      if (bits == 4)
        row[x / 2] |= static_cast<uint8_t>(v << (x % 2 ? 0 : 4));
      else if (v)
        row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    b.insert(b.end(), row.begin(), row.end());
  }
}

void infoHeader(Bytes &b, int width, int height, int bits, uint32_t imageSize) {
  dword(b, 40);
  dword(b, width);
  dword(b, height);
  word(b, 1);
  word(b, bits);
  dword(b, 0);
  dword(b, imageSize);
  dword(b, 0);
  dword(b, 0);
  // Colours used, 2 or 16: this must match the number of entries palette writes.
  dword(b, 1u << bits);
  dword(b, 0);
}

void palette(Bytes &b, int bits) {
  if (bits == 4) {
    // Entries are stored as blue, green, red and a zero byte, not in the order of Rgb.
    for (const Rgb &c : kPalette) {
      b.push_back(c.b);
      b.push_back(c.g);
      b.push_back(c.r);
      b.push_back(0);
    }
  } else {
    dword(b, 0x000000);
    dword(b, 0xFFFFFF);
  }
}

bool save(const Bytes &b, const std::string &path) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char *>(b.data()), static_cast<std::streamsize>(b.size()));
  // A stream that failed to open stays failed, so this one test reports that as well.
  return static_cast<bool>(out);
}

} // namespace

bool writeBmp(const Canvas &c, int bits, const std::string &path) {
  Bytes pixels;
  // Monochrome: index 1 (white) for every colour but black.
  packRows(pixels, c.width(), c.height(), bits,
           [&](int x, int y) { return bits == 4 ? c.at(x, y) : (c.at(x, y) != Black); });
  Bytes info;
  infoHeader(info, c.width(), c.height(), bits, static_cast<uint32_t>(pixels.size()));
  palette(info, bits);
  Bytes file{'B', 'M'};
  dword(file, static_cast<uint32_t>(14 + info.size() + pixels.size()));
  dword(file, 0);
  // Where the pixels start: at 4 bits, 14 + 40 + 64 = 118.
  dword(file, static_cast<uint32_t>(14 + info.size()));
  file.insert(file.end(), info.begin(), info.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return save(file, path);
}

bool writeIco(const Canvas &c, const Canvas &mask, const std::string &path) {
  Bytes image;
  Bytes xorBits, andBits;
  // Transparent pixels are black in the image and set in the mask.
  packRows(xorBits, c.width(), c.height(), 4,
           [&](int x, int y) { return mask.at(x, y) ? 0 : c.at(x, y); });
  packRows(andBits, c.width(), c.height(), 1, [&](int x, int y) { return mask.at(x, y) != 0; });
  // An icon's header counts the colour rows and the mask rows together, so a 32 x 32 icon states a
  // height of 64.
  infoHeader(image, c.width(), c.height() * 2, 4,
             static_cast<uint32_t>(xorBits.size() + andBits.size()));
  palette(image, 4);
  image.insert(image.end(), xorBits.begin(), xorBits.end());
  image.insert(image.end(), andBits.begin(), andBits.end());
  Bytes file;
  word(file, 0);
  word(file, 1);
  word(file, 1);
  file.push_back(static_cast<uint8_t>(c.width()));
  file.push_back(static_cast<uint8_t>(c.height()));
  file.push_back(16);
  file.push_back(0);
  word(file, 1);
  word(file, 4);
  dword(file, static_cast<uint32_t>(image.size()));
  // The image follows the 6-byte directory header and its single 16-byte entry.
  dword(file, 6 + 16);
  file.insert(file.end(), image.begin(), image.end());
  return save(file, path);
}

bool writePreview(const Canvas &c, int scale, const std::string &path) {
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f)
    return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back here, so this must be set before the writing calls
  // below.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  int w = c.width() * scale, h = c.height() * scale;
  png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<uint8_t> row(w * 3);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Integer division repeats each canvas pixel: at scale 8, x from 0 to 7 reads column 0.
      const Rgb &p = kPalette[c.at(x / scale, y / scale)];
      row[x * 3] = p.r;
      row[x * 3 + 1] = p.g;
      row[x * 3 + 2] = p.b;
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return true;
}

} // namespace artwork
