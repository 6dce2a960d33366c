// Where the STATIC class puts a text's black pixels, measured under Wine with
// MS Sans Serif 8 in a 20-pixel-high control 60 to 67 pixels wide
// (tools/truth-probe, the static_ rows): right-aligned text and `&` access keys.
#pragma once

#include <ostream>

namespace measured {

// The leftmost and rightmost black columns, the lowest black row and the
// black columns on it: the underline where the text has an access key.
struct Ink {
  int left = -1, right = -1, bottom = -1, bottomLeft = -1, bottomRight = -1;
  bool operator==(const Ink &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const Ink &i) {
  return os << "ink " << i.left << "-" << i.right << " bottom " << i.bottom << " at "
            << i.bottomLeft << "-" << i.bottomRight;
}

struct StaticText {
  const char *name;
  bool right; // SS_RIGHT, the Label's Alignment 1
  const char *text;
  bool bold;
  Ink at60; // at a width of 60
  // Right-aligned, every column moves one further per pixel of width.
  Ink at(int width) const {
    const int shift = right ? width - 60 : 0;
    return {at60.left + shift, at60.right + shift, at60.bottom, at60.bottomLeft + shift,
            at60.bottomRight + shift};
  }
};

constexpr int kHeight = 20, kFirstWidth = 60, kLastWidth = 67;

constexpr StaticText kStaticTexts[] = {
    {"right", true, "Label1", true, {23, 57, 10, 23, 57}},
    {"access key", false, "&File && x", true, {0, 40, 12, 0, 5}},
    {"right access key", true, "E&xit", true, {40, 59, 12, 47, 51}},
    {"access key, normal weight", false, "&File && x", false, {0, 32, 12, 0, 4}},
};

// The ink of a width x kHeight area whose pixel (x, y) is black when
// black(x, y) says so.
template <class Black> Ink inkOf(int width, Black black) {
  Ink ink;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < width; ++x)
      if (black(x, y)) {
        if (ink.left < 0 || x < ink.left)
          ink.left = x;
        if (x > ink.right)
          ink.right = x;
        ink.bottom = y;
      }
  for (int x = 0; ink.bottom >= 0 && x < width; ++x)
    if (black(x, ink.bottom)) {
      if (ink.bottomLeft < 0)
        ink.bottomLeft = x;
      ink.bottomRight = x;
    }
  return ink;
}

} // namespace measured
