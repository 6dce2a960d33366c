// Little-endian fields of a file read whole; reading past its end throws
// std::runtime_error with the message the reader was made with.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace rc16 {

class FileFields {
public:
  FileFields(const std::vector<uint8_t> &bytes, const char *tooShort)
      : bytes_(bytes), tooShort_(tooShort) {}

  uint16_t word(size_t at) const {
    if (at + 2 > bytes_.size())
      throw std::runtime_error(tooShort_);
    return static_cast<uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
  }
  uint32_t dword(size_t at) const { return word(at) | static_cast<uint32_t>(word(at + 2)) << 16; }

private:
  const std::vector<uint8_t> &bytes_;
  const char *tooShort_;
};

} // namespace rc16
