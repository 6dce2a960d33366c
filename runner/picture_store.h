// Pictures the runner loads for a form (from files, the side file, --set and
// LoadPicture), each remembered with the bytes it came from so that a form
// can be saved again.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "environment.h"

namespace quindle {

class PictureStore {
public:
  // Loads a picture file; the store keeps a reference until it is cleared.
  std::shared_ptr<vbhost::Picture> loadFile(const std::string &path, vbhost::Status &status);
  // Loads a picture from bytes (a side file's entry).
  std::shared_ptr<vbhost::Picture> loadBytes(const std::string &bytes, vbhost::Status &status);
  // The bytes a picture handle was loaded from, if this store loaded it.
  std::optional<std::string> bytesOf(HPIC hpic) const;
  // Releases every reference the store holds.
  void clear();

private:
  struct Entry {
    std::shared_ptr<vbhost::Picture> picture;
    std::string bytes;
  };
  std::map<HPIC, Entry> entries_;
};

} // namespace quindle
