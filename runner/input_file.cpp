#include "input_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle {

namespace {

struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0)
      close(fd);
  }
};

std::string limitText(size_t limit) {
  if (limit % (1024 * 1024) == 0)
    return std::to_string(limit / (1024 * 1024)) + " MB";
  return std::to_string(limit) + " bytes";
}

} // namespace

std::optional<std::string> readInputFile(const std::string &path, std::string &why, size_t limit) {
  // O_NONBLOCK: opening a FIFO must not wait for a writer before it is refused.
  Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (fstat(file.fd, &info) != 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? "Is a directory" : "not a regular file";
    return std::nullopt;
  }
  auto tooLarge = [&] {
    why = "larger than " + limitText(limit);
    return std::nullopt;
  };
  if (static_cast<unsigned long long>(info.st_size) > limit)
    return tooLarge();
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = read(file.fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0)
      break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<size_t>(n) > limit)
      return tooLarge();
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

} // namespace quindle
