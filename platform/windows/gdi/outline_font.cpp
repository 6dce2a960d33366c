// Outline fonts: advances from FreeType's default hinted load, which gives
// the widths the system's TrueType rasteriser gives, and bitmaps rendered
// without anti-aliasing.
#include <algorithm>
#include <cmath>

#include "bitmap_bits.h"
#include "font_sources.h"

#include FT_TRUETYPE_TABLES_H

namespace win16::gdi {
namespace {

// Characters are Windows ANSI; 0x80-0x9F differ from Latin-1.
FT_ULong unicodeOf(unsigned char c) {
  static const uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
}

class OutlineGlyphs : public GlyphSource {
public:
  explicit OutlineGlyphs(FT_Face face) : face_(face) {}
  ~OutlineGlyphs() override { FT_Done_Face(face_); }

  Glyph load(unsigned char c) const override {
    Glyph g;
    const FT_UInt index = FT_Get_Char_Index(face_, unicodeOf(c));
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0)
      return g;
    g.advance = static_cast<int>((face_->glyph->advance.x + 32) >> 6);
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO) != 0 ||
        FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_MONO) != 0)
      return g;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap &bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.ink.resize(static_cast<size_t>(g.width) * g.height);
    for (int y = 0; y < g.height; ++y) {
      const unsigned char *row = bm.buffer + y * bm.pitch;
      for (int x = 0; x < g.width; ++x)
        g.ink[static_cast<size_t>(y) * g.width + x] = static_cast<uint8_t>(bitAt(row, x));
    }
    return g;
  }

private:
  FT_Face face_;
};

// The face's vertical extent in font units, as the system's mapper takes it.
struct Extent {
  long ascent, descent, lineGap, average, weight;
};

Extent extentOf(FT_Face f) {
  Extent e{f->ascender, -f->descender, 0, f->units_per_EM / 2, FW_NORMAL};
  if (auto *hhea = static_cast<TT_HoriHeader *>(FT_Get_Sfnt_Table(f, FT_SFNT_HHEA)))
    e.lineGap = hhea->Line_Gap;
  if (auto *os2 = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2));
      os2 && os2->version != 0xFFFF) {
    // The external leading is what the line gap leaves once the Windows
    // extent has taken its share.
    e.lineGap -= (os2->usWinAscent + os2->usWinDescent) - (f->ascender - f->descender);
    e.ascent = os2->usWinAscent;
    e.descent = os2->usWinDescent;
    e.average = os2->xAvgCharWidth;
    e.weight = os2->usWeightClass;
  }
  return e;
}

int pixelsOf(long units, FT_Fixed scale) {
  return static_cast<int>((FT_MulFix(units, scale) + 32) >> 6);
}

// A width rounded from its exact value: FreeType's 16.16 scale lands
// 1210/2048 x 11 = 6.499 on 6.5, which would round up.
int exactPixelsOf(long units, int ppem, long unitsPerEm) {
  return static_cast<int>((units * ppem + unitsPerEm / 2) / unitsPerEm);
}

} // namespace

std::shared_ptr<const FontInstance> outlineFont(const OutlineFace &face,
                                                const FontRequest &request) {
  int requested = request.height == 0 ? kDefaultFontPixels : request.height;
  requested = std::clamp(requested, -kMaxFontPixels, kMaxFontPixels);
  // A missing style of the face falls back to its regular file.
  for (bool styled : {true, false}) {
    if (!styled && !request.bold && !request.italic)
      break;
    const std::string path =
        outlineFilePath(face, styled && request.bold, styled && request.italic);
    const std::string key = path + "|" + std::to_string(requested) + "|" +
                            std::to_string(request.underline) + std::to_string(request.strikeOut);
    auto font = cachedFont(key, [&]() -> std::shared_ptr<const FontInstance> {
      FT_Face f = nullptr;
      if (FT_New_Face(freeTypeLibrary(), path.c_str(), 0, &f) != 0)
        return nullptr;
      if (!FT_IS_SCALABLE(f) || f->units_per_EM == 0) {
        FT_Done_Face(f);
        return nullptr;
      }
      const Extent e = extentOf(f);
      const long cell = std::max(1l, e.ascent + e.descent);
      const int ppem = requested < 0 ? -requested
                                     : static_cast<int>(std::lround(static_cast<double>(requested) *
                                                                    f->units_per_EM / cell));
      FT_Set_Pixel_Sizes(f, 0, std::max(1, ppem));
      const FT_Fixed ys = f->size->metrics.y_scale;
      FontMetrics m;
      m.ascent = pixelsOf(e.ascent, ys);
      m.descent = pixelsOf(e.descent, ys);
      m.height = m.ascent + m.descent;
      m.internalLeading = pixelsOf(e.ascent + e.descent - f->units_per_EM, ys);
      m.externalLeading = std::max(0, pixelsOf(e.lineGap, ys));
      m.averageWidth = exactPixelsOf(e.average, std::max(1, ppem), f->units_per_EM);
      m.maxWidth = exactPixelsOf(f->bbox.xMax - f->bbox.xMin, std::max(1, ppem), f->units_per_EM);
      m.weight = static_cast<int>(e.weight);
      // An outline face reports itself as TrueType and vector; the low bit
      // marks a variable pitch.
      m.pitchAndFamily = static_cast<BYTE>(face.family | 0x06 | (FT_IS_FIXED_WIDTH(f) ? 0 : 1));
      m.firstChar = 0x1F;
      m.lastChar = 0xFF;
      m.defaultChar = 0x20;
      m.breakChar = 0x21;
      m.italic = request.italic;
      m.underline = request.underline;
      m.strikeOut = request.strikeOut;
      return std::make_shared<const FontInstance>(m, std::make_unique<OutlineGlyphs>(f));
    });
    if (font)
      return font;
  }
  return nullptr;
}

} // namespace win16::gdi
