// Names of classes, resources, properties and topics are matched without
// regard to case, as the system matches them.
#pragma once

#include <cctype>
#include <string_view>

namespace platform {

inline bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

} // namespace platform
