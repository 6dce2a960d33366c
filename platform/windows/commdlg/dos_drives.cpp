#include "dos_drives.h"

namespace win16 {
namespace {

const DosDrives *given = nullptr;

} // namespace

void setDosDrives(const DosDrives *drives) {
  given = drives;
}

const DosDrives *dosDrives() {
  return given;
}

} // namespace win16
