// SavePicture: a picture back to a file.
#include <filesystem>
#include <fstream>

#include "error_messages.h"
#include "host_pictures.h"
#include "picture_files.h"

namespace vbhost {
namespace {

void putWord(std::vector<uint8_t> &out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bitmap as a .BMP file: 24 bits a pixel, rows from the bottom up, each
// padded to four bytes. 0 size when the bitmap cannot be read.
std::vector<uint8_t> bitmapFile(HBITMAP bitmap) {
  BITMAP bm{};
  if (!GetObject(bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
    return {};
  const auto width = static_cast<uint32_t>(bm.bmWidth), height = static_cast<uint32_t>(bm.bmHeight);
  const bool mono = bm.bmBitsPixel == 1;
  const uint32_t stride = static_cast<uint32_t>(bm.bmWidthBytes);
  std::vector<uint8_t> bits(static_cast<size_t>(stride) * height);
  if (GetBitmapBits(bitmap, static_cast<LONG>(bits.size()), bits.data()) <= 0)
    return {};
  const uint32_t rowOut = (width * 3 + 3) / 4 * 4;
  std::vector<uint8_t> out;
  out.reserve(54 + static_cast<size_t>(rowOut) * height);
  out.push_back('B');
  out.push_back('M');
  putWord(out, 54 + rowOut * height, 4);
  putWord(out, 0, 4);
  putWord(out, 54, 4);
  putWord(out, 40, 4);
  putWord(out, width, 4);
  putWord(out, height, 4);
  putWord(out, 1, 2);
  putWord(out, 24, 2);
  putWord(out, 0, 4);
  putWord(out, rowOut * height, 4);
  putWord(out, 3780, 4); // 96 pixels an inch
  putWord(out, 3780, 4);
  putWord(out, 0, 4);
  putWord(out, 0, 4);
  for (uint32_t y = height; y-- > 0;) {
    const uint8_t *row = &bits[static_cast<size_t>(y) * stride];
    for (uint32_t x = 0; x < width; ++x)
      if (mono) {
        const uint8_t v = (row[x >> 3] >> (7 - (x & 7))) & 1 ? 0xFF : 0;
        out.insert(out.end(), {v, v, v});
      } else {
        out.insert(out.end(), row + x * 3, row + x * 3 + 3);
      }
    out.resize(out.size() + (rowOut - width * 3), 0);
  }
  return out;
}

} // namespace

Status savePictureFile(HPIC hpic, const std::string &path) {
  const PIC pic = describePicture(hpic);
  std::vector<uint8_t> made;
  const std::vector<uint8_t> *bytes = pictureSource(hpic);
  if (!bytes && pic.picType == PICTYPE_BITMAP) {
    made = bitmapFile(pic.picData.bmp.hbitmap);
    bytes = made.empty() ? nullptr : &made;
  }
  if (!bytes)
    return errorStatus(err::InvalidPicture);
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
    return errorStatus(err::PathNotFound);
  if (std::filesystem::is_directory(path, ec))
    return errorStatus(err::PathFileAccess);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out)
    return errorStatus(err::PathFileAccess);
  out.write(reinterpret_cast<const char *>(bytes->data()),
            static_cast<std::streamsize>(bytes->size()));
  return out.flush() ? Status{} : errorStatus(err::DiskFull);
}

} // namespace vbhost
