#include <fstream>
#include <iterator>
#include <stdexcept>

#include "file_formats.h"

namespace rc16 {
namespace {

uint32_t dword(const std::vector<uint8_t> &b, size_t at) {
  if (at + 4 > b.size())
    throw std::runtime_error("file too short");
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t word(const std::vector<uint8_t> &b, size_t at) {
  if (at + 2 > b.size())
    throw std::runtime_error("file too short");
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}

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
  uint32_t bitsOffset = dword(file, 10);
  uint32_t headerSize = dword(file, kFileHeaderSize);
  uint32_t width, height, bitCount, colours;
  size_t entrySize;
  if (headerSize == 12) { // the core header of the first device-independent bitmaps
    width = word(file, kFileHeaderSize + 4);
    height = word(file, kFileHeaderSize + 6);
    bitCount = word(file, kFileHeaderSize + 10);
    colours = 0;
    entrySize = 3;
  } else if (headerSize >= 40) {
    width = dword(file, kFileHeaderSize + 4);
    height = dword(file, kFileHeaderSize + 8);
    bitCount = word(file, kFileHeaderSize + 14);
    if (dword(file, kFileHeaderSize + 16) != 0)
      throw std::runtime_error("compressed bitmaps are not supported");
    colours = dword(file, kFileHeaderSize + 32);
    entrySize = 4;
  } else {
    throw std::runtime_error("unknown bitmap header");
  }
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 24)
    throw std::runtime_error("unsupported colour depth");
  if (width == 0 || height == 0 || width > 0x7FFF || height > 0x7FFF)
    throw std::runtime_error("bad bitmap size");
  if (colours == 0 && bitCount <= 8)
    colours = 1u << bitCount;
  if (colours > 256)
    throw std::runtime_error("bad palette size");
  size_t headerAndPalette = headerSize + colours * entrySize;
  size_t stride = ((width * bitCount + 31) / 32) * 4;
  size_t bitsSize = stride * height;
  if (kFileHeaderSize + headerAndPalette > bitsOffset || bitsOffset + bitsSize > file.size())
    throw std::runtime_error("bitmap file too short");
  std::vector<uint8_t> out(file.begin() + kFileHeaderSize,
                           file.begin() + kFileHeaderSize + headerAndPalette);
  out.insert(out.end(), file.begin() + bitsOffset, file.begin() + bitsOffset + bitsSize);
  return out;
}

} // namespace rc16
