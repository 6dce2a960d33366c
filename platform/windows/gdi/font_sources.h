// The two kinds of realised font, raster strikes and outline faces, made from
// a request that the face table has already mapped to files.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "font_engine.h"
#include "font_faces.h"

namespace win16::gdi {

struct FontRequest {
  int height = 0; // as lfHeight: below 0 the em height, above 0 the cell height, 0 the default
  bool bold = false, italic = false, underline = false, strikeOut = false;
};

// The cell height a request of height 0 takes.
constexpr int kDefaultFontPixels = 16;
// Heights beyond this are drawn at this size: enough for any screen.
constexpr int kMaxFontPixels = 1000;

FT_Library freeTypeLibrary();

// The realised font kept under a key, made on first use; a null result is not kept.
std::shared_ptr<const FontInstance>
cachedFont(const std::string &key,
           const std::function<std::shared_ptr<const FontInstance>()> &make);

// The strike of a .fon file nearest the request, with bold, italic, underline
// and strike-out simulated; null when the file cannot be read.
std::shared_ptr<const FontInstance> rasterFont(const std::string &path, const FontRequest &request);

// An outline face scaled to the request; null when its file cannot be read.
std::shared_ptr<const FontInstance> outlineFont(const OutlineFace &face,
                                                const FontRequest &request);

} // namespace win16::gdi
