/*
 * Loads pictures through the host and keeps, under each picture's handle, a shared reference plus
 * the raw bytes of its file. Pictures that arrive as bytes go through a temporary file, so
 * loadBytes ends in loadFile and both fill the same map. bytesOf reads that map back until clear
 * empties it.
 */
#include "picture_store.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace quindle {

namespace {

// The whole file, kept so that the picture can be saved again; nothing when
// it cannot be read.
std::optional<std::string> readFile(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad())
    return std::nullopt;
  return content.str();
}

} // namespace

std::shared_ptr<vbhost::Picture> PictureStore::loadFile(const std::string &path,
                                                        vbhost::Status &status) {
  auto picture = std::make_shared<vbhost::Picture>(vbhost::Picture::load(path, status));
  if (!status || picture->handle() == 0)
    return picture;
  // An unreadable file leaves empty bytes, which bytesOf reports as nothing; the reference is held
  // all the same.
  entries_[picture->handle()] = {picture, readFile(path).value_or("")};
  return picture;
}

std::shared_ptr<vbhost::Picture> PictureStore::loadBytes(const std::string &bytes,
                                                         vbhost::Status &status) {
  char name[] = "/tmp/quindle-picture-XXXXXX";
  int fd = mkstemp(name);
  if (fd < 0) {
    status = {53, "File not found"};
    return std::make_shared<vbhost::Picture>();
  }
  // A short write counts as a failure, so a cut-off picture is not loaded.
  bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  close(fd);
  std::shared_ptr<vbhost::Picture> picture;
  if (written) {
    picture = loadFile(name, status);
  } else {
    status = {53, "File not found"};
    picture = std::make_shared<vbhost::Picture>();
  }
  // Needed on both paths, since mkstemp created the file even when the write failed.
  unlink(name);
  return picture;
}

std::optional<std::string> PictureStore::bytesOf(HPIC hpic) const {
  auto it = entries_.find(hpic);
  if (it == entries_.end() || it->second.bytes.empty())
    return std::nullopt;
  return it->second.bytes;
}

void PictureStore::clear() {
  entries_.clear();
}

} // namespace quindle
