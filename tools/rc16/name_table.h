// The name table resource (type 15, number 1) through which a resource
// stored under a number is also found by its name. Entries follow each
// other, the last followed by a zero WORD:
//   WORD entry size in bytes (this word included),
//   WORD type number | 0x8000, WORD resource number | 0x8000,
//   the type's name (empty: the type is a number), the resource's name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc16 {

struct NamedResource {
  uint16_t type;
  uint16_t number;
  std::string name; // stored in upper case, as names are matched without regard to case
};

std::vector<uint8_t> nameTableResource(const std::vector<NamedResource> &entries);

} // namespace rc16
