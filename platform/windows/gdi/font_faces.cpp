#include "font_faces.h"

#include <iterator>
#include <strings.h>

namespace win16::gdi {
namespace {

constexpr const char *kWineFonts = "/usr/share/wine/fonts/";
constexpr const char *kLiberation = "/usr/share/fonts/truetype/liberation/";
constexpr const char *kDejaVu = "/usr/share/fonts/truetype/dejavu/";

constexpr BYTE kSwiss = 0x20, kRoman = 0x10, kModern = 0x30;

const OutlineFace kLiberationSans{kLiberation,
                                  {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                                   "LiberationSans-Italic.ttf", "LiberationSans-BoldItalic.ttf"},
                                  kSwiss};
const OutlineFace kLiberationSerif{kLiberation,
                                   {"LiberationSerif-Regular.ttf", "LiberationSerif-Bold.ttf",
                                    "LiberationSerif-Italic.ttf", "LiberationSerif-BoldItalic.ttf"},
                                   kRoman};
const OutlineFace kLiberationMono{kLiberation,
                                  {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf",
                                   "LiberationMono-Italic.ttf", "LiberationMono-BoldItalic.ttf"},
                                  kModern};
const OutlineFace kDejaVuSans{kDejaVu,
                              {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                               "DejaVuSans-BoldOblique.ttf"},
                              kSwiss};

// Only one strike file of System, Courier and Small Fonts is packaged; at 120
// dpi their nearest strike is the 96 dpi one.
const FaceEntry kFaces[] = {
    {"MS Sans Serif", "sserife.fon", "sseriff.fon", &kLiberationSans},
    {"Helv", "sserife.fon", "sseriff.fon", &kLiberationSans, true},
    {"System", "vgasys.fon", "vgasys.fon", &kLiberationSans},
    {"Courier", "coure.fon", "coure.fon", &kLiberationMono},
    {"Small Fonts", "smalle.fon", "smalle.fon", &kLiberationSans},
    {"Arial", nullptr, nullptr, &kLiberationSans},
    {"Times New Roman", nullptr, nullptr, &kLiberationSerif},
    {"Tms Rmn", nullptr, nullptr, &kLiberationSerif, true},
    {"Courier New", nullptr, nullptr, &kLiberationMono},
};

} // namespace

const FaceEntry *faceEntry(const char *name) {
  const char *wanted = *name ? name : "MS Sans Serif";
  for (const FaceEntry &e : kFaces)
    if (strcasecmp(e.name, wanted) == 0)
      return &e;
  return nullptr;
}

const FaceEntry *faceEntries(size_t &count) {
  count = std::size(kFaces);
  return kFaces;
}

const OutlineFace &lastResortFace() {
  return kDejaVuSans;
}

std::string strikeFilePath(const FaceEntry &entry, int dpi) {
  return std::string(kWineFonts) + (dpi >= 120 ? entry.strikes120 : entry.strikes96);
}

std::string outlineFilePath(const OutlineFace &face, bool bold, bool italic) {
  return std::string(face.folder) + face.files[(bold ? 1 : 0) + (italic ? 2 : 0)];
}

} // namespace win16::gdi
