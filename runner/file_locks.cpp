#include "file_locks.h"

#include <algorithm>

#include "value.h"

namespace basic {

void FileLocks::check(FileIdentity file, int number, ByteRange range) const {
  for (const Held &h : held_)
    if (h.file == file && h.number != number && h.range.overlaps(range))
      raise(70);
}

void FileLocks::lock(FileIdentity file, int number, ByteRange range) {
  check(file, number, range);
  held_.push_back({file, number, range});
}

void FileLocks::unlock(FileIdentity file, int number, ByteRange range) {
  auto it = std::find_if(held_.begin(), held_.end(), [&](const Held &h) {
    return h.file == file && h.number == number && h.range == range;
  });
  if (it == held_.end())
    raise(70);
  held_.erase(it);
}

void FileLocks::release(int number) {
  std::erase_if(held_, [number](const Held &h) { return h.number == number; });
}

} // namespace basic
