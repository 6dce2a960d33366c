// Outline fonts for the era's face names: a fixed table maps each name to a
// DejaVu face, FreeType renders it without anti-aliasing, and every glyph's
// advance and bitmap is kept once per font instance.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "windows.h"

namespace win16::gdi {

class FontInstance {
public:
  struct Glyph {
    int advance = 0;
    int left = 0; // from the pen position to the first column of the bitmap
    int top = 0;  // from the baseline up to the first row of the bitmap
    int width = 0;
    int height = 0;
    std::vector<uint8_t> ink; // one byte per pixel, 1 where the glyph is drawn
  };

  // Font instances are shared by every font with the same face and size.
  static std::shared_ptr<const FontInstance> forLogFont(const LOGFONT &lf);

  const Glyph &glyph(unsigned char c) const;
  // Text measurement reads only advances, from a flat table filled as glyphs load.
  int advance(unsigned char c) const {
    const int a = advances_[c];
    return a >= 0 ? a : glyph(c).advance;
  }
  int textWidth(const char *text, int count) const;

  int height() const { return ascent_ + descent_; }
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int internalLeading() const { return height() - emPixels_; }
  int averageWidth() const { return averageWidth_; }
  int maxWidth() const { return maxWidth_; }
  bool fixedPitch() const { return fixedPitch_; }
  bool underline() const { return underline_; }
  bool strikeOut() const { return strikeOut_; }
  bool bold() const { return bold_; }
  bool italic() const { return italic_; }
  BYTE family() const { return family_; }

  struct Impl;
  explicit FontInstance(std::unique_ptr<Impl> impl);
  ~FontInstance();

private:
  std::unique_ptr<Impl> impl_;
  mutable std::array<std::unique_ptr<Glyph>, 256> glyphs_;
  mutable std::array<int, 256> advances_; // -1 until the glyph has loaded
  int emPixels_ = 0, ascent_ = 0, descent_ = 0, averageWidth_ = 0, maxWidth_ = 0;
  bool fixedPitch_ = false, underline_ = false, strikeOut_ = false, bold_ = false, italic_ = false;
  BYTE family_ = 0;

  Glyph load(unsigned char c) const;
};

} // namespace win16::gdi
