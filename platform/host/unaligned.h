// Fields of the packed records and parameter blocks a control shares with the
// host may sit at any offset: they are read and written byte-wise.
#pragma once

#include <cstring>

namespace vbhost {

template <class T> T loadUnaligned(const void *p) {
  T v{};
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T> void storeUnaligned(void *p, const T &v) {
  std::memcpy(p, &v, sizeof v);
}

} // namespace vbhost
