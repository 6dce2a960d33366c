// Writes files that belong together (a form and its side file): all of
// them or none. Each is written beside its place under a temporary name and
// checked through its close; only then are they moved into place.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quindle {

struct OutputFile {
  std::string path;
  std::string bytes;
};

// False with the file that failed and the system's reason; then no file
// given has been created or replaced.
bool writeTogether(const std::vector<OutputFile> &files, std::string &failed, std::string &why);

} // namespace quindle
