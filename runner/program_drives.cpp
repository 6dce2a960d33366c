#include "program_drives.h"

#include <algorithm>
#include <strings.h>

#include "value.h"

namespace quindle {

namespace fs = std::filesystem;

std::string ProgramDrives::currentFolder() const {
  try {
    return drives_.currentDirectory(0);
  } catch (const basic::BasicError &) {
    return "";
  }
}

std::string ProgramDrives::letters() const {
  std::string found;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    try {
      drives_.currentDirectory(letter);
      found += letter;
    } catch (const basic::BasicError &) {
    }
  }
  return found;
}

// A name typed relative to the dialog's folder: with a drive (C:NAME, C:\NAME),
// from the drive's root (\NAME), or inside the folder.
bool ProgramDrives::resolve(const std::string &folder, const std::string &typed,
                            win16::DosName &out) const {
  std::string path = typed;
  const bool hasDrive = path.size() >= 2 && path[1] == ':';
  if (hasDrive && (path.size() == 2 || (path[2] != '\\' && path[2] != '/')))
    path = path.size() == 2 ? path + "\\" : path.substr(0, 2) + "\\" + path.substr(2);
  else if (!hasDrive && !path.empty() && (path[0] == '\\' || path[0] == '/'))
    path = folder.substr(0, 2) + path;
  else if (!hasDrive)
    path = folder + (folder.size() && folder.back() == '\\' ? "" : "\\") + path;
  try {
    const basic::DrivePath p = drives_.resolve(path);
    std::error_code ec;
    out.path = p.dos();
    out.exists = p.exists;
    out.folder = p.exists && fs::is_directory(p.host, ec);
    return true;
  } catch (const basic::BasicError &) {
    return false;
  }
}

bool ProgramDrives::list(const std::string &folder, std::vector<win16::DosEntry> &out) const {
  basic::DrivePath p;
  try {
    p = drives_.resolve(folder);
  } catch (const basic::BasicError &) {
    return false;
  }
  std::error_code ec;
  if (!fs::is_directory(p.host, ec))
    return false;
  for (const auto &entry : fs::directory_iterator(p.host, ec)) {
    const std::string name = entry.path().filename().string();
    // What lies outside the drive through a link is not the drive's.
    win16::DosName inside;
    if (name.empty() || name[0] == '.' || !resolve(folder, name, inside))
      continue;
    out.push_back({name, entry.is_directory(ec)});
  }
  std::sort(out.begin(), out.end(), [](const win16::DosEntry &a, const win16::DosEntry &b) {
    return strcasecmp(a.name.c_str(), b.name.c_str()) < 0;
  });
  return true;
}

} // namespace quindle
