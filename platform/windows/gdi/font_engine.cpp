#include "font_engine.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "diagnostics.h"
#include "font_sources.h"
#include "surface.h"

namespace win16::gdi {
namespace {

// The font made when no file of the chain can be read: blank glyphs with an
// average character's advance, so that text still measures and lays out.
class BlankGlyphs : public GlyphSource {
public:
  explicit BlankGlyphs(int advance) : advance_(advance) {}
  Glyph load(unsigned char) const override { return Glyph{advance_, 0, 0, 0, 0, {}}; }

private:
  int advance_;
};

std::shared_ptr<const FontInstance> blankFont(const FontRequest &request) {
  const int height = std::clamp(request.height < 0   ? -request.height
                                : request.height > 0 ? request.height
                                                     : kDefaultFontPixels,
                                1, kMaxFontPixels);
  return cachedFont("blank|" + std::to_string(height) + std::to_string(request.underline) +
                        std::to_string(request.strikeOut),
                    [&] {
                      FontMetrics m;
                      m.height = height;
                      m.ascent = height - height / 5;
                      m.descent = height / 5;
                      m.averageWidth = m.maxWidth = std::max(1, height * 2 / 5);
                      m.pitchAndFamily = 0x21;
                      m.underline = request.underline;
                      m.strikeOut = request.strikeOut;
                      return std::make_shared<const FontInstance>(
                          m, std::make_unique<BlankGlyphs>(m.averageWidth));
                    });
}

// Each file of the chain is asked for through the font file fault point, so
// that a test can make it unreadable.
bool fileReadable() {
  return !platform::shouldFail(platform::FaultPoint::FontFileRead);
}

} // namespace

FT_Library freeTypeLibrary() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return lib;
}

std::shared_ptr<const FontInstance>
cachedFont(const std::string &key,
           const std::function<std::shared_ptr<const FontInstance>()> &make) {
  static std::map<std::string, std::shared_ptr<const FontInstance>> fonts;
  if (auto it = fonts.find(key); it != fonts.end())
    return it->second;
  auto font = make();
  if (font)
    fonts[key] = font;
  return font;
}

FontInstance::FontInstance(const FontMetrics &metrics, std::unique_ptr<GlyphSource> source)
    : metrics_(metrics), source_(std::move(source)) {
  advances_.fill(kUnloaded);
}
FontInstance::~FontInstance() = default;

// A name's chain: its raster strikes at this resolution, then its outline
// face (a raster face's stand-in), then the last resort, then blank glyphs.
std::shared_ptr<const FontInstance> FontInstance::forLogFont(const LOGFONT &lf) {
  char name[LF_FACESIZE];
  std::memcpy(name, lf.lfFaceName, LF_FACESIZE);
  name[LF_FACESIZE - 1] = '\0';
  FontRequest request;
  request.height = lf.lfHeight;
  request.bold = lf.lfWeight >= 600;
  request.italic = lf.lfItalic != 0;
  request.underline = lf.lfUnderline != 0;
  request.strikeOut = lf.lfStrikeOut != 0;

  const FaceEntry *entry = faceEntry(name);
  if (entry && entry->strikes96 && fileReadable())
    if (auto font = rasterFont(strikeFilePath(*entry, displayConfig().logPixels), request))
      return font;
  const OutlineFace &outline = entry ? *entry->outline : lastResortFace();
  if (fileReadable())
    if (auto font = outlineFont(outline, request))
      return font;
  if (&outline != &lastResortFace() && fileReadable())
    if (auto font = outlineFont(lastResortFace(), request))
      return font;
  return blankFont(request);
}

const Glyph &FontInstance::glyph(unsigned char c) const {
  if (c < metrics_.firstChar || c > metrics_.lastChar)
    c = metrics_.defaultChar;
  std::unique_ptr<Glyph> &slot = glyphs_[c];
  if (!slot) [[unlikely]]
    slot = std::make_unique<Glyph>(source_->load(c));
  return *slot;
}

} // namespace win16::gdi
