// The program's drives as the host's file controls (DriveListBox,
// DirListBox, FileListBox) see them. The command maps the drives and hands
// the host this view of them while a program runs; without one there are
// no drives and the controls' lists are empty.
#pragma once

#include <string>
#include <vector>

namespace vbhost {

// One name a folder holds, with its DOS attributes.
struct DiskEntry {
  std::string name;
  int attributes = 0;
};

// DOS attributes.
constexpr int kAttrReadOnly = 1, kAttrHidden = 2, kAttrSystem = 4, kAttrFolder = 16,
              kAttrArchive = 32;

class Disk {
public:
  virtual ~Disk() = default;
  // The letters mapped, in order ("CD"), and the current one.
  virtual std::string letters() const = 0;
  virtual char currentDrive() const = 0;
  // The drive's current folder ("C:\DATA"); 68 when it is not mapped.
  virtual int currentFolder(char letter, std::string &folder) const = 0;
  // The folder a DOS path names, whole ("C:\DATA"; one without a drive or a
  // leading \ from the current ones): 0, or the host's error (52 not a name,
  // 68 a drive not mapped, 76 no such folder).
  virtual int folder(const std::string &dosPath, std::string &full) const = 0;
  // What a folder holds that a program can reach, sorted in any case.
  virtual int entries(const std::string &fullFolder, std::vector<DiskEntry> &out) const = 0;
};

// The drives of the program now running (null for none).
Disk *disk();
void setDisk(Disk *disk);

} // namespace vbhost
