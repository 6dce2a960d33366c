// Raster fonts as the font mapper treats them: a request takes the nearest
// strike of the face's .fon file, scaled by a whole multiple when it is far
// taller; bold and italic are simulated on the (scaled) strike's bitmaps.
#include <algorithm>
#include <map>
#include <vector>

#include "bitmap_bits.h"
#include "font_sources.h"

#include FT_WINFONTS_H

namespace win16::gdi {
namespace {

struct Strike {
  FT_Face face = nullptr;
  FT_WinFNT_HeaderRec header{};
};

// Every strike of one .fon file, open for the life of the process.
struct StrikeFile {
  std::vector<Strike> strikes;
  ~StrikeFile() {
    for (Strike &s : strikes)
      FT_Done_Face(s.face);
  }
};

bool openStrike(const std::string &path, long index, Strike &s) {
  if (FT_New_Face(freeTypeLibrary(), path.c_str(), index, &s.face) != 0)
    return false;
  // A strike's only character map takes the character codes as they are.
  if (s.face->num_charmaps < 1 || FT_Set_Charmap(s.face, s.face->charmaps[0]) != 0 ||
      FT_Get_WinFNT_Header(s.face, &s.header) != 0 || s.header.pixel_height == 0) {
    FT_Done_Face(s.face);
    return false;
  }
  return true;
}

const StrikeFile *strikeFile(const std::string &path) {
  static std::map<std::string, std::unique_ptr<StrikeFile>> files;
  if (auto it = files.find(path); it != files.end())
    return it->second.get();
  auto file = std::make_unique<StrikeFile>();
  Strike first;
  if (!openStrike(path, 0, first))
    return nullptr;
  const long count = first.face->num_faces;
  file->strikes.push_back(first);
  for (long i = 1; i < count; ++i)
    if (Strike s; openStrike(path, i, s))
      file->strikes.push_back(s);
  return (files[path] = std::move(file)).get();
}

// The mapper's height penalties: a strike taller than asked costs far more
// than a shorter one, so a request between two strikes takes the shorter.
int heightPenalty(const FT_WinFNT_HeaderRec &h, int requested) {
  const int size = requested < 0 ? h.pixel_height - h.internal_leading : h.pixel_height;
  const int wanted = requested < 0 ? -requested : requested == 0 ? kDefaultFontPixels : requested;
  return size > wanted ? 600 + 150 * (size - wanted) : 150 * (wanted - size);
}

// A strike is scaled by the smallest whole multiple whose cell reaches the
// cell asked for (the em height and the strike's internal leading for a
// negative height), less one when that overshoots by more than a quarter of
// the strike, or for the first doubling by more than a quarter less a pixel.
// No multiple takes the cell past kMaxFontPixels, the bound outline faces
// keep too, so that no request can make a glyph of more than that many rows.
int scaleFor(const FT_WinFNT_HeaderRec &h, int requested) {
  const int cell = h.pixel_height;
  const int wanted = requested < 0 ? -requested + h.internal_leading : requested;
  if (requested == 0 || wanted <= cell)
    return 1;
  int n = (wanted + cell - 1) / cell;
  const int over = n * cell - wanted;
  if ((n > 2 && over > cell / 4) || (n == 2 && over > cell / 4 - 1))
    --n;
  return std::clamp(n, 1, std::max(1, kMaxFontPixels / cell));
}

// Simulated italics shear a glyph one column for every this many rows up
// from its cell's bottom.
constexpr int kShearRows = 3;

class StrikeGlyphs : public GlyphSource {
public:
  StrikeGlyphs(FT_Face face, int scale, bool bold, bool italic)
      : face_(face), scale_(scale), bold_(bold), italic_(italic) {}

  Glyph load(unsigned char c) const override {
    Glyph g;
    if (FT_Load_Glyph(face_, FT_Get_Char_Index(face_, c), FT_LOAD_DEFAULT) != 0)
      return g;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
      return g;
    const FT_Bitmap &bm = slot->bitmap;
    const int n = scale_;
    const int rows = static_cast<int>(bm.rows) * n, cols = static_cast<int>(bm.width) * n;
    const int extra = bold_ ? 1 : 0;
    const int shear = italic_ ? (rows - 1) / kShearRows : 0;
    g.advance = static_cast<int>(slot->advance.x >> 6) * n + extra;
    g.left = slot->bitmap_left * n;
    g.top = slot->bitmap_top * n;
    g.width = cols + extra + shear;
    g.height = rows;
    g.ink.assign(static_cast<size_t>(g.width) * g.height, 0);
    for (int y = 0; y < rows; ++y) {
      const unsigned char *src = bm.buffer + (y / n) * bm.pitch;
      uint8_t *dst = g.ink.data() + static_cast<size_t>(y) * g.width +
                     (italic_ ? (rows - 1 - y) / kShearRows : 0);
      for (int x = 0; x < cols; ++x)
        if (bitAt(src, x / n)) {
          dst[x] = 1;
          // Bold is the glyph drawn again one pixel to the right.
          dst[x + extra] = 1;
        }
    }
    return g;
  }

private:
  FT_Face face_;
  int scale_;
  bool bold_, italic_;
};

// A scaled strike reports every measure scaled, the widths of its simulated
// bold included; the bold's one-pixel overhang stays one pixel.
FontMetrics strikeMetrics(const FT_WinFNT_HeaderRec &h, int n, bool bold, bool italic) {
  FontMetrics m;
  m.height = h.pixel_height * n;
  m.ascent = h.ascent * n;
  m.descent = (h.pixel_height - h.ascent) * n;
  m.internalLeading = h.internal_leading * n;
  m.externalLeading = h.external_leading * n;
  m.averageWidth = (h.avg_width + (bold ? 1 : 0)) * n;
  m.maxWidth = (h.max_width + (bold ? 1 : 0)) * n;
  m.weight = bold ? FW_BOLD : h.weight;
  m.overhang = (bold ? 1 : 0) + (italic ? (m.height - 1) / kShearRows : 0);
  m.pitchAndFamily = h.pitch_and_family;
  m.firstChar = h.first_char;
  m.lastChar = h.last_char;
  // The file keeps the default and break characters as offsets from the first.
  m.defaultChar = static_cast<BYTE>(h.first_char + h.default_char);
  m.breakChar = static_cast<BYTE>(h.first_char + h.break_char);
  m.italic = italic || h.italic;
  return m;
}

} // namespace

std::shared_ptr<const FontInstance> rasterFont(const std::string &path,
                                               const FontRequest &request) {
  const StrikeFile *file = strikeFile(path);
  if (!file || file->strikes.empty())
    return nullptr;
  size_t best = 0;
  for (size_t i = 1; i < file->strikes.size(); ++i)
    if (heightPenalty(file->strikes[i].header, request.height) <
        heightPenalty(file->strikes[best].header, request.height))
      best = i;
  const Strike &strike = file->strikes[best];
  const bool bold = request.bold && strike.header.weight < 600;
  const bool italic = request.italic && !strike.header.italic;
  const int scale = scaleFor(strike.header, request.height);
  const std::string key = path + "#" + std::to_string(best) + "x" + std::to_string(scale) + "|" +
                          std::to_string(bold) + std::to_string(italic) +
                          std::to_string(request.underline) + std::to_string(request.strikeOut);
  return cachedFont(key, [&] {
    FontMetrics m = strikeMetrics(strike.header, scale, bold, italic);
    m.underline = request.underline;
    m.strikeOut = request.strikeOut;
    return std::make_shared<const FontInstance>(
        m, std::make_unique<StrikeGlyphs>(strike.face, scale, bold, italic));
  });
}

} // namespace win16::gdi
