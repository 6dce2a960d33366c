#include "environment.h"
#include "host_pictures.h"
#include "picture_files.h"

namespace vbhost {

Picture::~Picture() {
  releasePicture(hpic_);
}

Picture::Picture(Picture &&other) noexcept : hpic_(other.hpic_) {
  other.hpic_ = 0;
}

Picture &Picture::operator=(Picture &&other) noexcept {
  if (this != &other) {
    releasePicture(hpic_);
    hpic_ = other.hpic_;
    other.hpic_ = 0;
  }
  return *this;
}

Picture Picture::adopt(HPIC hpic) {
  Picture p;
  p.hpic_ = hpic;
  return p;
}

Picture Picture::load(const std::string &path, Status &status) {
  status = {};
  if (path.empty())
    return Picture{};
  HPIC hpic = 0;
  status = loadPictureFile(path, hpic);
  return adopt(hpic);
}

Status Picture::save(HPIC hpic, const std::string &path) {
  return savePictureFile(hpic, path);
}

} // namespace vbhost
