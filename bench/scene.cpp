/*
 * Builds the live control that the benchmarks drive. The constructor starts the host, loads the
 * control's module, creates a form with one control and fills it from the options, so the measured
 * code begins with a finished list. Later changes go through set, call and addItems, which turn a
 * failed host status into an exception that names the property or method. The form and control
 * pointers come from the environment, so they are of no use once the destructor has reset it.
 */
#include "scene.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace {

// If the link cannot be read, its path is empty and the result is the bare file name; no exception
// is thrown.
std::string moduleBesideProgram(const std::string &file) {
  std::error_code ec;
  return (std::filesystem::read_symlink("/proc/self/exe", ec).parent_path() / file).string();
}

// BMP fields are little-endian, so the low byte goes first whatever the machine's own order.
void put16(std::ofstream &out, unsigned v) {
  out.put(static_cast<char>(v & 0xFF));
  out.put(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::ofstream &out, unsigned v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

// A 16 x 16, 24-bit ring: white corners around a blue circle with a white centre.
std::string writeRingBitmap() {
  const auto path = std::filesystem::temp_directory_path() /
                    ("quindle-bench-" + std::to_string(::getpid()) + ".bmp");
  std::ofstream out(path, std::ios::binary);
  // 16 pixels of 3 bytes make 48, already a multiple of 4, so the rows need no padding.
  const int size = 16, rowBytes = 48;
  out.write("BM", 2);
  // The two headers take 14 + 40 = 54 bytes, so the file size is 54 + 48 * 16 = 822.
  put32(out, 54 + rowBytes * size);
  put32(out, 0);
  put32(out, 54);
  put32(out, 40);
  put32(out, size);
  put32(out, size);
  put16(out, 1);
  put16(out, 24);
  put32(out, 0);
  put32(out, rowBytes * size);
  put32(out, 2835);
  put32(out, 2835);
  put32(out, 0);
  put32(out, 0);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Doubled coordinates put the centre between pixels 7 and 8 without fractions. Pixel (0, 0)
      // gives 450, outside the ring; (2, 7) gives 121 + 1 = 122, on it; (7, 7) gives 2, in the
      // white centre.
      const int dx = 2 * x - 15, dy = 2 * y - 15, r2 = dx * dx + dy * dy;
      const bool ring = r2 <= 196 && r2 >= 64;
      // Pixel bytes are stored blue, green, red.
      out.put(static_cast<char>(ring ? 0xC0 : 0xFF));
      out.put(static_cast<char>(ring ? 0x40 : 0xFF));
      out.put(static_cast<char>(ring ? 0x00 : 0xFF));
    }
  return path.string();
}

} // namespace

std::string itemText(int number) {
  char text[32];
  // The remainder keeps the number to six digits, so 1000000 becomes 000000 and the length stays
  // 14 + 6.
  std::snprintf(text, sizeof text, "Shopping item %06d", number % 1000000);
  return text;
}

Scene::Scene(const SceneOptions &options) {
  vbhost::Environment::Options envOptions;
  envOptions.mode = vbhost::Mode::Run;
  env_ = vbhost::Environment::start(envOptions);
  std::string why;
  if (!env_->loadLibrary(moduleBesideProgram("QUINDLE.VBX"), &why))
    throw std::runtime_error("QUINDLE.VBX: " + why);
  form_ = env_->createForm("Form1", 6000, options.heightTwips + 600);
  control_ = form_->addControl("Quindle", "Quindle1", 120, 120, 4000, options.heightTwips);
  if (!control_)
    throw std::runtime_error("no control");
  form_->show();
  bitmapPath_ = writeRingBitmap();
  vbhost::Status loaded;
  const vbhost::Picture ring = vbhost::Picture::load(bitmapPath_, loaded);
  if (!loaded)
    throw std::runtime_error(bitmapPath_ + ": error " + std::to_string(loaded.number));
  if (options.checkPictures) {
    set("PictureChecked", ring.value());
    set("PictureUnchecked", ring.value());
  }
  if (options.itemPicture)
    set("iPicture", ring.value(), 1);
  if (options.tableFont) {
    set("iFontName", std::string("Arial"), 1);
    set("iFontSize", int64_t{10}, 1);
  }
  // With pictureEntries at 100 the last key is 199.
  for (int k = 0; k < options.pictureEntries; ++k)
    set("iPictureWidth", int64_t{16}, 100 + k);
  addItems(options.items);
  // The table entries must be set before this loop: SETITEMPROPERTY refuses a font or picture key
  // that names no entry.
  for (int i = 0; i < options.items; ++i) {
    if (options.itemPicture)
      set("ItemPictureIndex", int64_t{1}, i);
    if (options.tableFont)
      set("ItemFontIndex", int64_t{1}, i);
  }
  env_->pumpMessages();
}

Scene::~Scene() {
  env_.reset();
  std::error_code ec;
  // The error code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove(bitmapPath_, ec);
}

void Scene::set(const std::string &property, const vbhost::Value &value, std::optional<int> index) {
  const vbhost::Status status = control_->set(property, value, index);
  if (!status)
    throw std::runtime_error(property + ": error " + std::to_string(status.number));
}

void Scene::call(const std::string &method, const std::vector<vbhost::Value> &args) {
  const vbhost::Status status = control_->call(method, args);
  if (!status)
    throw std::runtime_error(method + ": error " + std::to_string(status.number));
}

// AddItem gets no index here, so each item is appended; firstNumber changes only the texts.
void Scene::addItems(int count, int firstNumber) {
  for (int i = 0; i < count; ++i)
    call("AddItem", {itemText(firstNumber + i)});
}
