// A small indexed-colour drawing surface for the resource artwork: pixels are
// indices into the 16-colour palette of the era's displays.
#pragma once

#include <cstdint>
#include <vector>

namespace artwork {

enum Colour : uint8_t {
  Black,
  DarkRed,
  DarkGreen,
  DarkYellow,
  DarkBlue,
  DarkMagenta,
  DarkCyan,
  LightGrey,
  DarkGrey,
  Red,
  Green,
  Yellow,
  Blue,
  Magenta,
  Cyan,
  White
};
struct Rgb {
  uint8_t r, g, b;
};
extern const Rgb kPalette[16];

class Canvas {
public:
  Canvas(int width, int height, Colour fill);
  int width() const { return width_; }
  int height() const { return height_; }
  uint8_t at(int x, int y) const { return pixels_[y * width_ + x]; }
  void set(int x, int y, Colour c);
  void fill(int left, int top, int right, int bottom, Colour c); // right, bottom exclusive
  void frame(int left, int top, int right, int bottom, Colour c);
  void hline(int left, int right, int y, Colour c);
  void vline(int x, int top, int bottom, Colour c);
  // Every other pixel, starting with the top-left one.
  void dither(int left, int top, int right, int bottom, Colour c);

private:
  int width_, height_;
  std::vector<uint8_t> pixels_;
};

} // namespace artwork
