/*
 * Resolves the path of QUINDLE.VBX next to the running executable and pins the module there.
 */
#include "pinned_module.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

namespace fuzzing {

const std::string &pinnedModulePath() {
  static const std::string path = [] {
    std::error_code ec;
    const std::string file =
        (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / "QUINDLE.VBX")
            .string();
    // RTLD_NODELETE keeps the mapping through later dlclose calls.
    if (!dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE))
      std::abort();
    return file;
  }();
  return path;
}

} // namespace fuzzing
