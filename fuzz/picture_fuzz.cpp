// Any bytes as a picture file: each decoder answers 0 or 481, stays within the
// bytes it was given, and a decoded image holds exactly its pixels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "picture_files.h"

namespace {

void checkImage(int result, const vbhost::DecodedImage &image) {
  if (result != 0 && result != 481)
    std::abort();
  if (result == 0 && image.pixels.size() != static_cast<size_t>(image.width) * image.height)
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  vbhost::DecodedImage bitmap, icon;
  checkImage(vbhost::decodeBmp(bytes, bitmap), bitmap);
  checkImage(vbhost::decodeIco(bytes, icon), icon);
  vbhost::DecodedMetafile metafile;
  const int result = vbhost::decodeWmf(bytes, metafile);
  if (result != 0 && result != 481)
    std::abort();
  return 0;
}
