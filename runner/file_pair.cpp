#include "file_pair.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quindle {

namespace {

// The bytes into a new file; false with errno's reason.
bool writeNew(const std::string &path, const std::string &bytes, std::string &why) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    why = std::strerror(errno);
    return false;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      why = std::strerror(n < 0 ? errno : ENOSPC);
      close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (close(fd) != 0) {
    why = std::strerror(errno);
    return false;
  }
  return true;
}

// Where a file's bytes go: a symbolic link's target (the link stays a link).
std::string placeOf(const std::string &path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
    return path;
  char *resolved = realpath(path.c_str(), nullptr);
  if (!resolved)
    return path; // a link to nothing: replaced as a file would be
  std::string place = resolved;
  std::free(resolved);
  return place;
}

// The mode a replaced file had, kept by the file that replaces it.
bool keepMode(const std::string &place, const std::string &temporary, std::string &why) {
  struct stat info {};
  if (stat(place.c_str(), &info) != 0)
    return true; // a new file takes the usual mode
  if (chmod(temporary.c_str(), info.st_mode & 07777) == 0)
    return true;
  why = std::strerror(errno);
  return false;
}

} // namespace

bool writeTogether(const std::vector<OutputFile> &given, std::string &failed, std::string &why) {
  std::vector<OutputFile> files;
  for (const OutputFile &f : given)
    files.push_back({placeOf(f.path), f.bytes});
  std::vector<std::string> temporaries;
  auto fail = [&](const std::string &path) {
    for (const std::string &t : temporaries)
      unlink(t.c_str());
    failed = path;
    return false;
  };
  // What would refuse the move (a folder in the way) is refused before any
  // file is moved, so that no file is replaced unless all are. A device or
  // a pipe in the way is no place for a form either: the move would put a
  // plain file in its place.
  for (const OutputFile &f : files) {
    struct stat info {};
    if (stat(f.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      why = S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file";
      return fail(f.path);
    }
  }
  for (const OutputFile &f : files) {
    std::string temporary = f.path + ".part" + std::to_string(getpid());
    unlink(temporary.c_str()); // a leftover of an earlier run of this process id
    if (!writeNew(temporary, f.bytes, why) || !keepMode(f.path, temporary, why)) {
      unlink(temporary.c_str());
      return fail(f.path);
    }
    temporaries.push_back(temporary);
  }
  for (size_t i = 0; i < files.size(); ++i)
    if (std::rename(temporaries[i].c_str(), files[i].path.c_str()) != 0) {
      why = std::strerror(errno);
      return fail(files[i].path);
    }
  return true;
}

} // namespace quindle
