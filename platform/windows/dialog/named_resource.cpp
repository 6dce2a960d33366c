#include "named_resource.h"

#include <cctype>
#include <cstdint>
#include <string_view>

namespace win16::dialog {
namespace {

constexpr WORD kNameTableType = 15;

bool isNumber(LPCSTR p) {
  return reinterpret_cast<uintptr_t>(p) <= 0xFFFF;
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The number the name table gives `name` of type `type`, or 0.
WORD numberFromNameTable(HINSTANCE hinst, std::string_view name, WORD type) {
  HRSRC table = FindResource(hinst, MAKEINTRESOURCE(1), MAKEINTRESOURCE(kNameTableType));
  if (!table)
    return 0;
  DWORD size = SizeofResource(hinst, table);
  HGLOBAL loaded = LoadResource(hinst, table);
  auto *bytes = static_cast<const uint8_t *>(LockResource(loaded));
  WORD found = 0;
  size_t pos = 0;
  while (bytes && pos + 2 <= size) {
    WORD entrySize = static_cast<WORD>(bytes[pos] | bytes[pos + 1] << 8);
    if (entrySize < 8 || pos + entrySize > size)
      break;
    WORD entryType = static_cast<WORD>((bytes[pos + 2] | bytes[pos + 3] << 8) & 0x7FFF);
    WORD entryNumber = static_cast<WORD>((bytes[pos + 4] | bytes[pos + 5] << 8) & 0x7FFF);
    std::string_view rest(reinterpret_cast<const char *>(bytes + pos + 6), entrySize - 6);
    size_t typeEnd = rest.find('\0');
    if (typeEnd != std::string_view::npos) {
      std::string_view entryName = rest.substr(typeEnd + 1);
      entryName = entryName.substr(0, entryName.find('\0'));
      if (rest.substr(0, typeEnd).empty() && entryType == type && sameName(entryName, name)) {
        found = entryNumber;
        break;
      }
    }
    pos += entrySize;
  }
  if (loaded)
    FreeResource(loaded);
  return found;
}

} // namespace

HRSRC findNamedResource(HINSTANCE hinst, LPCSTR name, LPCSTR type) {
  if (HRSRC found = FindResource(hinst, name, type))
    return found;
  if (isNumber(name) || !isNumber(type) || !name)
    return 0;
  WORD number =
      numberFromNameTable(hinst, name, static_cast<WORD>(reinterpret_cast<uintptr_t>(type)));
  return number ? FindResource(hinst, MAKEINTRESOURCE(number), type) : 0;
}

} // namespace win16::dialog
