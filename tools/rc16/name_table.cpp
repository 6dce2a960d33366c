/*
 * Builds the name table bytes in one pass, writing the entries in list order and then a closing
 * zero word.
 */
#include "name_table.h"

#include <cctype>

#include "resource.h"

namespace rc16 {

std::vector<uint8_t> nameTableResource(const std::vector<NamedResource> &entries) {
  std::vector<uint8_t> out;
  for (const NamedResource &e : entries) {
    std::string upper = e.name;
    for (char &c : upper)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Three words, the empty type name's zero, the name and its zero: LOGO gives 12.
    putWord(out, static_cast<uint16_t>(2 + 2 + 2 + 1 + upper.size() + 1));
    putWord(out, static_cast<uint16_t>(e.type | 0x8000));
    putWord(out, static_cast<uint16_t>(e.number | 0x8000));
    putText(out, "");
    putText(out, upper);
  }
  putWord(out, 0);
  return out;
}

} // namespace rc16
