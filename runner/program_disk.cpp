#include "program_disk.h"

#include <algorithm>
#include <strings.h>

#include "value.h"

namespace quindle {

namespace fs = std::filesystem;

int ProgramDisk::currentFolder(char letter, std::string &folder) const {
  try {
    folder = drives_.currentDirectory(letter);
    return 0;
  } catch (const basic::BasicError &e) {
    return e.number;
  }
}

int ProgramDisk::folder(const std::string &dosPath, std::string &full) const {
  try {
    const basic::DrivePath p = drives_.resolve(dosPath);
    std::error_code ec;
    if (!p.exists || !fs::is_directory(p.host, ec))
      return 76;
    full = p.dos();
    return 0;
  } catch (const basic::BasicError &e) {
    return e.number;
  }
}

int ProgramDisk::entries(const std::string &fullFolder, std::vector<vbhost::DiskEntry> &out) const {
  out.clear();
  try {
    const basic::DrivePath folder = drives_.resolve(fullFolder);
    std::error_code ec;
    for (const auto &entry : fs::directory_iterator(folder.host, ec)) {
      const std::string name = entry.path().filename().string();
      if (!drives_.reachable(folder.inside(name)))
        continue;
      out.push_back({name, static_cast<int>(basic::Drives::attributes(entry.path(), name))});
    }
  } catch (const basic::BasicError &e) {
    return e.number;
  }
  std::sort(out.begin(), out.end(), [](const vbhost::DiskEntry &x, const vbhost::DiskEntry &y) {
    return strcasecmp(x.name.c_str(), y.name.c_str()) < 0;
  });
  return 0;
}

} // namespace quindle
