// The program's drives as the system's own dialogs see them: the common file
// dialogs list and resolve names on the drives the command maps, and nowhere
// else.
#pragma once

#include "dos_drives.h"
#include "drives.h"

namespace quindle {

class ProgramDrives final : public win16::DosDrives {
public:
  explicit ProgramDrives(const basic::Drives &drives) : drives_(drives) {}
  std::string currentFolder() const override;
  std::string letters() const override;
  bool resolve(const std::string &folder, const std::string &typed,
               win16::DosName &out) const override;
  bool list(const std::string &folder, std::vector<win16::DosEntry> &out) const override;

private:
  const basic::Drives &drives_;
};

// Gives the system the drives for as long as it lives.
class DosDrivesScope {
public:
  explicit DosDrivesScope(const win16::DosDrives *drives) { win16::setDosDrives(drives); }
  ~DosDrivesScope() { win16::setDosDrives(nullptr); }
  DosDrivesScope(const DosDrivesScope &) = delete;
  DosDrivesScope &operator=(const DosDrivesScope &) = delete;
};

} // namespace quindle
