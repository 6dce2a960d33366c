// A running host with one Quindle control, set up the way the benchmarks need
// it: a number of items, and optionally check pictures, an item picture and a
// table font on every item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "environment.h"

struct SceneOptions {
  int items = 0;
  bool checkPictures = false; // both, 16 x 16 bitmaps
  bool itemPicture = false;   // picture table entry 1, a 16 x 16 bitmap
  bool tableFont = false;     // font table entry 1, "Arial" 10 points
  int pictureEntries = 0;     // extra picture table entries 100, 101, ...
  int heightTwips = 2400;
};

class Scene {
public:
  explicit Scene(const SceneOptions &options);
  ~Scene();

  vbhost::Control &control() { return *control_; }
  HWND hwnd() const { return control_->hwnd(); }
  void addItems(int count, int firstNumber = 0);
  void set(const std::string &property, const vbhost::Value &value,
           std::optional<int> index = std::nullopt);
  void call(const std::string &method, const std::vector<vbhost::Value> &args);

private:
  std::unique_ptr<vbhost::Environment> env_;
  vbhost::Form *form_ = nullptr;
  vbhost::Control *control_ = nullptr;
  std::string bitmapPath_;
};

// A twenty-character item text.
std::string itemText(int number);
