#include <stdexcept>

#include "file_fields.h"
#include "file_formats.h"

namespace rc16 {
namespace {

constexpr size_t kDirHeaderSize = 6;
constexpr size_t kFileEntrySize = 16;

} // namespace

// The file's directory holds, per image: width, height, colour count,
// reserved (bytes), planes, bit count (words), size and file offset (dwords).
// The group directory keeps the same fields but replaces the offset with the
// word-sized number of the RT_ICON resource holding the image.
IconResources iconResources(const std::vector<uint8_t> &file, uint16_t firstImageId) {
  const FileFields fields(file, "icon file too short");
  if (fields.word(0) != 0 || fields.word(2) != 1)
    throw std::runtime_error("not an icon file");
  uint16_t count = fields.word(4);
  if (count == 0)
    throw std::runtime_error("icon file holds no image");
  IconResources out;
  putWord(out.group, 0);
  putWord(out.group, 1);
  putWord(out.group, count);
  for (uint16_t i = 0; i < count; ++i) {
    size_t entry = kDirHeaderSize + i * kFileEntrySize;
    uint32_t size = fields.dword(entry + 8);
    uint32_t offset = fields.dword(entry + 12);
    if (offset > file.size() || size > file.size() - offset || size < 40)
      throw std::runtime_error("icon image outside the file");
    out.images.emplace_back(file.begin() + offset, file.begin() + offset + size);
    out.group.insert(out.group.end(), file.begin() + entry, file.begin() + entry + 12);
    putWord(out.group, static_cast<uint16_t>(firstImageId + i));
  }
  return out;
}

} // namespace rc16
