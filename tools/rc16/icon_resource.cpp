#include <stdexcept>

#include "file_formats.h"

namespace rc16 {
namespace {

uint16_t word(const std::vector<uint8_t> &b, size_t at) {
  if (at + 2 > b.size())
    throw std::runtime_error("icon file too short");
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t dword(const std::vector<uint8_t> &b, size_t at) {
  return word(b, at) | static_cast<uint32_t>(word(b, at + 2)) << 16;
}

constexpr size_t kDirHeaderSize = 6;
constexpr size_t kFileEntrySize = 16;

} // namespace

// The file's directory holds, per image: width, height, colour count,
// reserved (bytes), planes, bit count (words), size and file offset (dwords).
// The group directory keeps the same fields but replaces the offset with the
// word-sized number of the RT_ICON resource holding the image.
IconResources iconResources(const std::vector<uint8_t> &file, uint16_t firstImageId) {
  if (word(file, 0) != 0 || word(file, 2) != 1)
    throw std::runtime_error("not an icon file");
  uint16_t count = word(file, 4);
  if (count == 0)
    throw std::runtime_error("icon file holds no image");
  IconResources out;
  putWord(out.group, 0);
  putWord(out.group, 1);
  putWord(out.group, count);
  for (uint16_t i = 0; i < count; ++i) {
    size_t entry = kDirHeaderSize + i * kFileEntrySize;
    uint32_t size = dword(file, entry + 8);
    uint32_t offset = dword(file, entry + 12);
    if (offset > file.size() || size > file.size() - offset || size < 40)
      throw std::runtime_error("icon image outside the file");
    out.images.emplace_back(file.begin() + offset, file.begin() + offset + size);
    out.group.insert(out.group.end(), file.begin() + entry, file.begin() + entry + 12);
    putWord(out.group, static_cast<uint16_t>(firstImageId + i));
  }
  return out;
}

} // namespace rc16
