#include "disk.h"

namespace vbhost {
namespace {
Disk *current = nullptr;
} // namespace

Disk *disk() {
  return current;
}

void setDisk(Disk *d) {
  current = d;
}

} // namespace vbhost
