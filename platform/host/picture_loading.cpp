#include <cstring>
#include <filesystem>
#include <fstream>

#include "error_messages.h"
#include "host_pictures.h"
#include "picture_files.h"

namespace vbhost {
namespace {

constexpr std::uintmax_t MaxFileSize = 64u * 1024 * 1024;

// Rows word-aligned, three bytes per pixel in blue, green, red order: the
// layout CreateBitmap and CreateIcon take for 24-bit colour.
std::vector<uint8_t> colourBits(const DecodedImage &image) {
  const size_t stride = static_cast<size_t>((image.width * 24 + 15) / 16 * 2);
  std::vector<uint8_t> bits(stride * static_cast<size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const COLORREF c = image.pixels[static_cast<size_t>(y * image.width + x)];
      uint8_t *p = &bits[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 3];
      p[0] = GetBValue(c);
      p[1] = GetGValue(c);
      p[2] = GetRValue(c);
    }
  return bits;
}

HBITMAP makeBitmap(const DecodedImage &image) {
  const std::vector<uint8_t> bits = colourBits(image);
  return CreateBitmap(image.width, image.height, 1, 24, bits.data());
}

// An icon from its mask (1 where the screen shows through) and its colours.
HICON makeIcon(const DecodedImage &image) {
  const size_t maskStride = static_cast<size_t>((image.width + 15) / 16 * 2);
  std::vector<uint8_t> andBits(maskStride * static_cast<size_t>(image.height), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.mask[static_cast<size_t>(y * image.width + x)])
        andBits[static_cast<size_t>(y) * maskStride + static_cast<size_t>(x / 8)] |=
            static_cast<uint8_t>(0x80 >> (x % 8));
  const std::vector<uint8_t> xorBits = colourBits(image);
  return CreateIcon(0, image.width, image.height, 1, 24, andBits.data(), xorBits.data());
}

HMETAFILE makeMetafile(const DecodedMetafile &metafile) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(metafile.bits.size()));
  if (!block)
    return 0;
  void *p = GlobalLock(block);
  if (!p) {
    GlobalFree(block);
    return 0;
  }
  std::memcpy(p, metafile.bits.data(), metafile.bits.size());
  GlobalUnlock(block);
  HMETAFILE hmf = SetMetaFileBits(block); // takes the block
  if (!hmf)
    GlobalFree(block);
  return hmf;
}

int readFile(const std::string &path, std::vector<uint8_t> &bytes) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    // A file in a folder that is not there: the path is what is wrong.
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return !folder.empty() && !std::filesystem::is_directory(folder, ec) ? err::PathNotFound
                                                                         : err::FileNotFound;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > MaxFileSize)
    return ec ? err::FileNotFound : err::InvalidPicture;
  std::ifstream in(path, std::ios::binary);
  if (!in)
    return err::FileNotFound;
  bytes.resize(static_cast<size_t>(size));
  in.read(reinterpret_cast<char *>(bytes.data()), static_cast<std::streamsize>(size));
  return in.gcount() == static_cast<std::streamsize>(size) ? 0 : err::InvalidPicture;
}

// Makes the GDI object the file describes: 0 or an error number.
int makePicture(const std::vector<uint8_t> &bytes, PIC &pic) {
  pic = PIC{};
  switch (sniffPicture(bytes)) {
  case PictureFormat::Bitmap: {
    DecodedImage image;
    if (int e = decodeBmp(bytes, image))
      return e;
    pic.picType = PICTYPE_BITMAP;
    pic.picData.bmp.hbitmap = makeBitmap(image);
    return pic.picData.bmp.hbitmap ? 0 : err::OutOfMemory;
  }
  case PictureFormat::Icon: {
    DecodedImage image;
    if (int e = decodeIco(bytes, image))
      return e;
    pic.picType = PICTYPE_ICON;
    pic.picData.icon.hicon = makeIcon(image);
    return pic.picData.icon.hicon ? 0 : err::InvalidPicture;
  }
  case PictureFormat::Metafile: {
    DecodedMetafile metafile;
    if (int e = decodeWmf(bytes, metafile))
      return e;
    pic.picType = PICTYPE_METAFILE;
    pic.picData.wmf.hmeta = makeMetafile(metafile);
    pic.picData.wmf.xExt = metafile.xExt;
    pic.picData.wmf.yExt = metafile.yExt;
    return pic.picData.wmf.hmeta ? 0 : err::OutOfMemory;
  }
  case PictureFormat::Unknown: break;
  }
  return err::InvalidPicture;
}

} // namespace

Status loadPictureFile(const std::string &path, HPIC &hpic) {
  hpic = 0;
  std::vector<uint8_t> bytes;
  if (int e = readFile(path, bytes))
    return errorStatus(e);
  return loadPictureBytes(bytes, hpic);
}

Status loadPictureBytes(const std::vector<uint8_t> &bytes, HPIC &hpic) {
  hpic = 0;
  PIC pic;
  if (int e = makePicture(bytes, pic)) {
    deletePictureObject(pic);
    return errorStatus(e);
  }
  hpic = allocatePicture(pic);
  if (!hpic) {
    deletePictureObject(pic);
    return errorStatus(err::OutOfMemory);
  }
  keepPictureSource(hpic, bytes);
  return {};
}

} // namespace vbhost
