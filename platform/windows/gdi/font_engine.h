// Realised fonts: a LOGFONT is mapped through a fixed face table to a raster
// strike (Wine's re-creations of the system's .fon files) or an outline face
// (Liberation, DejaVu for an unknown name), and every glyph's advance and
// bitmap is kept once per realised font.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "windows.h"

namespace win16::gdi {

// What GetTextMetrics reports of a realised font.
struct FontMetrics {
  int height = 0, ascent = 0, descent = 0, internalLeading = 0, externalLeading = 0;
  int averageWidth = 0, maxWidth = 0, weight = FW_NORMAL, overhang = 0;
  BYTE pitchAndFamily = 0, firstChar = 0x20, lastChar = 0xFF, defaultChar = 0x20, breakChar = 0x20;
  bool italic = false, underline = false, strikeOut = false;
};

struct Glyph {
  int advance = 0;
  int left = 0; // from the pen position to the first column of the bitmap
  int top = 0;  // from the baseline up to the first row of the bitmap
  int width = 0;
  int height = 0;
  std::vector<uint8_t> ink; // one byte per pixel, 1 where the glyph is drawn
};

// Where a realised font's glyphs come from.
class GlyphSource {
public:
  virtual ~GlyphSource() = default;
  virtual Glyph load(unsigned char c) const = 0;
};

class FontInstance {
public:
  using Glyph = gdi::Glyph;

  // Realised fonts are shared by every font object that maps to the same one.
  static std::shared_ptr<const FontInstance> forLogFont(const LOGFONT &lf);

  FontInstance(const FontMetrics &metrics, std::unique_ptr<GlyphSource> source);
  ~FontInstance();

  // A character outside the font's range is its default character.
  const Glyph &glyph(unsigned char c) const;
  // Text measurement reads only advances, from a flat table filled as glyphs load.
  int advance(unsigned char c) const {
    const int a = advances_[c];
    return a >= 0 ? a : (advances_[c] = std::min(glyph(c).advance, kMaxAdvance));
  }
  int textWidth(const char *text, int count) const {
    return static_cast<int>(runWidth(reinterpret_cast<const unsigned char *>(text), count));
  }
  // The advances of a text summed, one table read a character: every item
  // of a list is measured again and again. An advance not loaded yet is so
  // far below zero that a run of up to kRun characters holding one sums below
  // zero; only such a run goes through advance().
  [[gnu::always_inline]] long runWidth(const unsigned char *text, int count) const {
    if (count <= kRun) [[likely]]
      return oneRunWidth(text, count);
    return longRunWidth(text, count);
  }

  const FontMetrics &metrics() const { return metrics_; }
  int height() const { return metrics_.height; }
  int ascent() const { return metrics_.ascent; }
  int descent() const { return metrics_.descent; }
  int internalLeading() const { return metrics_.internalLeading; }
  int averageWidth() const { return metrics_.averageWidth; }
  bool underline() const { return metrics_.underline; }
  bool strikeOut() const { return metrics_.strikeOut; }

private:
  FontMetrics metrics_;
  std::unique_ptr<GlyphSource> source_;
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
  // kRun advances of at most kMaxAdvance sum to less than -kUnloaded, and
  // kRun times kUnloaded still fits in an int. An extent stops at 32,767, so
  // a wider advance measures the same.
  static constexpr int kMaxAdvance = 0x7FFF;
  static constexpr int kRun = 256;
  static constexpr int kUnloaded = -(1 << 23);

  // Eight and four characters a step: the loop's own work is then a small
  // part of each character's.
  [[gnu::always_inline]] int sumAdvances(const unsigned char *p, int n) const {
    const unsigned char *const end = p + n;
    const int *const a = advances_.data();
    int sum = 0;
    for (; end - p >= 8; p += 8)
      sum += a[p[0]] + a[p[1]] + a[p[2]] + a[p[3]] + a[p[4]] + a[p[5]] + a[p[6]] + a[p[7]];
    if (end - p >= 4) {
      sum += a[p[0]] + a[p[1]] + a[p[2]] + a[p[3]];
      p += 4;
    }
    for (; p < end; ++p)
      sum += a[*p];
    return sum;
  }
  // Up to kRun characters.
  [[gnu::always_inline]] int oneRunWidth(const unsigned char *p, int n) const {
    const int run = sumAdvances(p, n);
    return run >= 0 ? run : loadedWidth(p, n);
  }
  // A longer text, a run at a time.
  [[gnu::noinline]] long longRunWidth(const unsigned char *text, int count) const {
    long width = 0;
    for (; count > kRun; text += kRun, count -= kRun)
      width += oneRunWidth(text, kRun);
    return width + oneRunWidth(text, count);
  }
  [[gnu::noinline]] int loadedWidth(const unsigned char *p, int n) const {
    int sum = 0;
    for (int i = 0; i < n; ++i)
      sum += advance(p[i]);
    return sum;
  }
  mutable std::array<int, 256> advances_; // kUnloaded until the glyph has loaded
};

} // namespace win16::gdi
