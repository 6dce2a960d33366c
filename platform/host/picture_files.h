// LoadPicture: bitmaps, icons and placeable metafiles read from files by their
// content, checked against every size their headers claim.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "environment.h"

namespace vbhost {

// An image decoded from a file: pixels top-down, row by row; for an icon also
// its mask (1 where the screen shows through).
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  std::vector<uint8_t> mask;
};

// A placeable metafile: the metafile's own bytes and its extent in HIMETRIC.
struct DecodedMetafile {
  std::vector<uint8_t> bits;
  int16_t xExt = 0;
  int16_t yExt = 0;
};

enum class PictureFormat { Bitmap, Icon, Metafile, Unknown };
PictureFormat sniffPicture(const std::vector<uint8_t> &bytes);

// Each answers 0 or 481 (a malformed or unsupported file).
int decodeBmp(const std::vector<uint8_t> &bytes, DecodedImage &out);
int decodeIco(const std::vector<uint8_t> &bytes, DecodedImage &out);
int decodeWmf(const std::vector<uint8_t> &bytes, DecodedMetafile &out);

// Loads a file into a new host picture holding one reference for the caller:
// 53 for a missing file, 76 when its folder is missing, 481 for anything not
// a picture, 7 when refused.
Status loadPictureFile(const std::string &path, HPIC &hpic);
// The same for a file's bytes already read: 481 or 7.
Status loadPictureBytes(const std::vector<uint8_t> &bytes, HPIC &hpic);
// SavePicture: a picture made from a file as the file was (a bitmap, an icon,
// a metafile); a bitmap a program made as a 24-bit .BMP. 481 for the empty
// picture, 76 when the folder is missing, 75 when the file cannot be written.
Status savePictureFile(HPIC hpic, const std::string &path);

} // namespace vbhost
