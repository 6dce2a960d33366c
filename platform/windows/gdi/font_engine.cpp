#include "font_engine.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <strings.h>

namespace win16::gdi {

struct FontInstance::Impl {
  FT_Face face = nullptr;
  ~Impl() {
    if (face)
      FT_Done_Face(face);
  }
};

namespace {

enum class Family { Sans, Mono, Serif };

// The era's face names and the DejaVu family that stands in for each; a name
// not listed gets the sans face.
Family familyFor(const char *faceName) {
  struct Entry {
    const char *name;
    Family family;
  };
  static const Entry table[] = {
      {"MS Sans Serif", Family::Sans},    {"Helv", Family::Sans},        {"Arial", Family::Sans},
      {"System", Family::Sans},           {"Courier New", Family::Mono}, {"Courier", Family::Mono},
      {"Times New Roman", Family::Serif}, {"Tms Rmn", Family::Serif}};
  for (const Entry &e : table)
    if (strcasecmp(e.name, faceName) == 0)
      return e.family;
  return Family::Sans;
}

const char *familyName(Family f) {
  switch (f) {
  case Family::Mono: return "DejaVu Sans Mono";
  case Family::Serif: return "DejaVu Serif";
  case Family::Sans: break;
  }
  return "DejaVu Sans";
}

std::string styleName(Family f, bool bold, bool italic) {
  const char *slanted = f == Family::Serif ? "Italic" : "Oblique";
  if (bold && italic)
    return std::string("Bold ") + slanted;
  if (bold)
    return "Bold";
  if (italic)
    return slanted;
  return "Book";
}

FT_Library library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

// Fontconfig's state for the life of the process, given back at exit so that
// leak checkers see nothing left.
struct FontConfig {
  FcConfig *config = FcInitLoadConfigAndFonts();
  ~FontConfig() {
    FcConfigDestroy(config);
    FcFini();
  }
};

std::string fontFile(Family f, bool bold, bool italic) {
  static std::map<std::string, std::string> found;
  const std::string style = styleName(f, bold, italic);
  const std::string key = std::string(familyName(f)) + ":" + style;
  if (auto it = found.find(key); it != found.end())
    return it->second;
  // The exact family and style, listed rather than matched, so that no
  // other installed font can stand in.
  static FontConfig fc;
  FcConfig *config = fc.config;
  std::string path;
  FcPattern *pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(familyName(f)));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8 *>(style.c_str()));
  FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  FcObjectSet *objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet *set = FcFontList(config, pattern, objects)) {
    for (int i = 0; i < set->nfont && path.empty(); ++i) {
      FcChar8 *file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file)
        path = reinterpret_cast<const char *>(file);
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  found[key] = path;
  return path;
}

// Characters are Windows ANSI; 0x80-0x9F differ from Latin-1.
FT_ULong unicodeOf(unsigned char c) {
  static const uint16_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  return c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
}

int scaled(long units, int pixels, long unitsPerEm) {
  return static_cast<int>(std::lround(static_cast<double>(units) * pixels / unitsPerEm));
}

// Heights beyond this are drawn at this size: enough for any screen.
constexpr int kMaxPixels = 1000;

} // namespace

FontInstance::FontInstance(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
  advances_.fill(-1);
}
FontInstance::~FontInstance() = default;

std::shared_ptr<const FontInstance> FontInstance::forLogFont(const LOGFONT &lf) {
  char face[LF_FACESIZE];
  std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
  face[LF_FACESIZE - 1] = '\0';
  const Family family = familyFor(face);
  const bool bold = lf.lfWeight >= 600;
  const bool italic = lf.lfItalic != 0;
  int requested = lf.lfHeight == 0 ? 16 : lf.lfHeight;
  requested = std::max(-kMaxPixels, std::min(kMaxPixels, requested));

  const std::string path = fontFile(family, bold, italic);
  const std::string key = path + "|" + std::to_string(requested) + "|" +
                          std::to_string(lf.lfUnderline != 0) + std::to_string(lf.lfStrikeOut != 0);
  static std::map<std::string, std::shared_ptr<const FontInstance>> instances;
  if (auto it = instances.find(key); it != instances.end())
    return it->second;

  auto impl = std::make_unique<Impl>();
  if (FT_New_Face(library(), path.c_str(), 0, &impl->face) != 0)
    impl->face = nullptr;
  auto font = std::make_shared<FontInstance>(std::move(impl));
  FT_Face f = font->impl_->face;
  const long upem = f ? f->units_per_EM : 2048;
  long winAscent = f ? f->ascender : 1901, winDescent = f ? -f->descender : 483;
  long avgWidth = upem / 2;
  if (f)
    if (auto *os2 = static_cast<TT_OS2 *>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2))) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
      avgWidth = os2->xAvgCharWidth;
    }
  const long cellUnits = std::max(1l, winAscent + winDescent);
  if (requested < 0) {
    font->emPixels_ = -requested;
    font->ascent_ = scaled(winAscent, font->emPixels_, upem);
    font->descent_ = scaled(winDescent, font->emPixels_, upem);
  } else {
    font->emPixels_ = std::max(1, scaled(upem, requested, cellUnits));
    font->ascent_ = scaled(winAscent, requested, cellUnits);
    font->descent_ = requested - font->ascent_;
  }
  font->averageWidth_ = scaled(avgWidth, font->emPixels_, upem);
  font->maxWidth_ = f ? scaled(f->max_advance_width, font->emPixels_, upem) : 0;
  font->fixedPitch_ = f && FT_IS_FIXED_WIDTH(f);
  font->underline_ = lf.lfUnderline != 0;
  font->strikeOut_ = lf.lfStrikeOut != 0;
  font->bold_ = bold;
  font->italic_ = italic;
  font->family_ = family == Family::Mono ? 0x30 : family == Family::Serif ? 0x10 : 0x20;
  if (f)
    FT_Set_Pixel_Sizes(f, 0, font->emPixels_);
  instances[key] = font;
  return font;
}

const FontInstance::Glyph &FontInstance::glyph(unsigned char c) const {
  std::unique_ptr<Glyph> &slot = glyphs_[c];
  if (!slot) [[unlikely]] {
    slot = std::make_unique<Glyph>(load(c));
    advances_[c] = slot->advance;
  }
  return *slot;
}

int FontInstance::textWidth(const char *text, int count) const {
  int width = 0;
  for (int i = 0; i < count; ++i)
    width += advance(static_cast<unsigned char>(text[i]));
  return width;
}

FontInstance::Glyph FontInstance::load(unsigned char c) const {
  Glyph g;
  FT_Face f = impl_->face;
  if (!f || c < 0x20)
    return g;
  if (FT_Load_Char(f, unicodeOf(c), FT_LOAD_TARGET_MONO) != 0 ||
      FT_Render_Glyph(f->glyph, FT_RENDER_MODE_MONO) != 0)
    return g;
  const FT_GlyphSlot slot = f->glyph;
  const FT_Bitmap &bm = slot->bitmap;
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.ink.resize(static_cast<size_t>(g.width) * g.height);
  for (int y = 0; y < g.height; ++y) {
    const unsigned char *row = bm.buffer + y * bm.pitch;
    for (int x = 0; x < g.width; ++x)
      g.ink[static_cast<size_t>(y) * g.width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
  }
  return g;
}

} // namespace win16::gdi
