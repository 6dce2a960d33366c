// Reads the files a form is made of (the form itself, its side file) with a
// size limit: only regular files, refused at once otherwise, so that a
// device or a pipe is never read without end.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quindle {

constexpr size_t kMaxInputFileBytes = 16u * 1024 * 1024;

// The whole file; nothing, with the reason ("No such file or directory",
// "not a regular file", "larger than 16 MB"), when it cannot be read.
std::optional<std::string> readInputFile(const std::string &path, std::string &why,
                                         size_t limit = kMaxInputFileBytes);

} // namespace quindle
