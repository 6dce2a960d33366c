// The program's drives as the host's file controls see them: the mapped
// folders, through the same walk as the Basic file statements, so that
// nothing outside a drive is listed or named.
#pragma once

#include "disk.h"
#include "drives.h"

namespace quindle {

class ProgramDisk : public vbhost::Disk {
public:
  explicit ProgramDisk(const basic::Drives &drives) : drives_(drives) {}
  std::string letters() const override { return drives_.letters(); }
  char currentDrive() const override { return drives_.currentDrive(); }
  int currentFolder(char letter, std::string &folder) const override;
  int folder(const std::string &dosPath, std::string &full) const override;
  int entries(const std::string &fullFolder, std::vector<vbhost::DiskEntry> &out) const override;

private:
  const basic::Drives &drives_;
};

// Hands the host the program's drives while it lives.
class DiskInstalled {
public:
  explicit DiskInstalled(vbhost::Disk &disk) { vbhost::setDisk(&disk); }
  ~DiskInstalled() { vbhost::setDisk(nullptr); }
  DiskInstalled(const DiskInstalled &) = delete;
  DiskInstalled &operator=(const DiskInstalled &) = delete;
};

} // namespace quindle
