// A compiled resource: its type and name, each a number or a text, and the
// bytes in the binary format 16-bit Windows loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc16 {

// Resource types by number.
enum : uint16_t {
  kTypeBitmap = 2,
  kTypeIcon = 3,
  kTypeDialog = 5,
  kTypeGroupIcon = 14,
  kTypeNameTable = 15,
};

struct ResourceId {
  uint16_t number = 0; // used when text is empty
  std::string text;
  bool isNumber() const { return text.empty(); }
};

struct Resource {
  uint16_t type = 0;
  ResourceId name;
  std::vector<uint8_t> bytes;
};

// Little-endian writers shared by the binary formats.
inline void putByte(std::vector<uint8_t> &out, uint8_t b) {
  out.push_back(b);
}
inline void putWord(std::vector<uint8_t> &out, uint16_t w) {
  out.push_back(static_cast<uint8_t>(w));
  out.push_back(static_cast<uint8_t>(w >> 8));
}
inline void putDword(std::vector<uint8_t> &out, uint32_t d) {
  putWord(out, static_cast<uint16_t>(d));
  putWord(out, static_cast<uint16_t>(d >> 16));
}
inline void putText(std::vector<uint8_t> &out, const std::string &s) {
  out.insert(out.end(), s.begin(), s.end());
  out.push_back(0);
}

} // namespace rc16
