/*
 * Reads files whole and turns a BMP file into a bitmap resource: its info header, palette and
 * pixel rows, without the file header. The header fields are checked before anything is copied,
 * and a file that fails a check ends in std::runtime_error.
 */
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "file_fields.h"
#include "file_formats.h"

namespace rc16 {
namespace {

constexpr size_t kFileHeaderSize = 14;

} // namespace

std::vector<uint8_t> readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> bitmapResource(const std::vector<uint8_t> &file) {
  if (file.size() < kFileHeaderSize + 12 || file[0] != 'B' || file[1] != 'M')
    throw std::runtime_error("not a bitmap file");
  const FileFields fields(file, "file too short");
  uint32_t bitsOffset = fields.dword(10);
  uint32_t headerSize = fields.dword(kFileHeaderSize);
  uint32_t width, height, bitCount, colours;
  size_t entrySize;
  if (headerSize == 12) { // the core header of the first device-independent bitmaps
    width = fields.word(kFileHeaderSize + 4);
    height = fields.word(kFileHeaderSize + 6);
    bitCount = fields.word(kFileHeaderSize + 10);
    // This header has no colour count; 0 lets the depth decide below.
    colours = 0;
    entrySize = 3;
  } else if (headerSize >= 40) {
    width = fields.dword(kFileHeaderSize + 4);
    height = fields.dword(kFileHeaderSize + 8);
    bitCount = fields.word(kFileHeaderSize + 14);
    if (fields.dword(kFileHeaderSize + 16) != 0)
      throw std::runtime_error("compressed bitmaps are not supported");
    colours = fields.dword(kFileHeaderSize + 32);
    entrySize = 4;
  } else {
    throw std::runtime_error("unknown bitmap header");
  }
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
    throw std::runtime_error("unsupported colour depth");
  // The fields are unsigned, so a negative height, which marks rows stored top-down, appears as a
  // huge number and is refused here too.
  if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF)
    throw std::runtime_error("bad bitmap size");
  // A count of 0 means a full palette, 16 entries at 4 bits; at 24 bits it stays 0 and no palette
  // is expected.
  if (colours == 0 && bitCount <= 8)
    colours = 1u << bitCount;
  if (colours > 256)
    throw std::runtime_error("bad palette size");
  size_t headerAndPalette = headerSize + colours * entrySize;
  size_t stride = ((width * bitCount + 31) / 32) * 4;
  size_t bitsSize = stride * height;
  // The palette may not run into the pixels, but a gap between them is accepted. It is left out of
  // the result, since the two ranges are copied separately.
  if (kFileHeaderSize + headerAndPalette > bitsOffset || bitsOffset + bitsSize > file.size())
    throw std::runtime_error("bitmap file too short");
  std::vector<uint8_t> out(file.begin() + kFileHeaderSize,
                           file.begin() + kFileHeaderSize + headerAndPalette);
  out.insert(out.end(), file.begin() + bitsOffset, file.begin() + bitsOffset + bitsSize);
  return out;
}

} // namespace rc16
