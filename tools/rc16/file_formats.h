// The file formats a script names and the resources made from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resource.h"

namespace rc16 {

// A BMP file without its file header: the RT_BITMAP form. Throws
// std::runtime_error for a file that is not a device-independent bitmap.
std::vector<uint8_t> bitmapResource(const std::vector<uint8_t> &file);

// An ICO file as one RT_ICON per image, numbered from firstImageId, and the
// RT_GROUP_ICON directory naming them. Throws std::runtime_error for a file
// that is not an icon file.
struct IconResources {
  std::vector<std::vector<uint8_t>> images;
  std::vector<uint8_t> group;
};
IconResources iconResources(const std::vector<uint8_t> &file, uint16_t firstImageId);

// Reads a whole file; throws std::runtime_error when it cannot.
std::vector<uint8_t> readFile(const std::string &path);

} // namespace rc16
