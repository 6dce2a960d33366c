// The drives as the machine maps them, for what the system itself shows of
// them (the common file dialogs list folders and check names there). The
// run time gives the program's drives; with none set, no name can be found.
#pragma once

#include <string>
#include <vector>

namespace win16 {

struct DosEntry {
  std::string name; // as the folder holds it
  bool folder = false;
};

// A name as a user types it, resolved against a folder: the DOS path with
// the names as the drives hold them.
struct DosName {
  std::string path; // "C:\DATA\LIST.TXT"
  bool exists = false, folder = false;
};

class DosDrives {
public:
  virtual ~DosDrives() = default;
  virtual std::string currentFolder() const = 0; // "C:\DATA"
  virtual std::string letters() const = 0;       // the mapped drives, "CD"
  // False when the name cannot be on the drives (a folder on the way that
  // is not there, ".." above a root, a drive not mapped, not a name).
  virtual bool resolve(const std::string &folder, const std::string &typed, DosName &out) const = 0;
  // The folder's entries in any case's order; false when it is not one.
  virtual bool list(const std::string &folder, std::vector<DosEntry> &out) const = 0;
};

void setDosDrives(const DosDrives *drives);
const DosDrives *dosDrives();

} // namespace win16
