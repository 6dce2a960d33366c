// Drawing and measuring runs of text in a DC's selected font, and the
// ampersand prefixes of DrawText.
#pragma once

#include <string>

#include "dc.h"
#include "font_engine.h"

namespace win16::gdi {

// The font a DC draws with (its selected font, else the system font).
const FontInstance &fontOf(const DeviceContext &dc);

// The length of a text as a count gives it: up to the terminator, at most the
// count; a negative count means the whole text.
int textLength(const char *text, int count);

// A run after prefix processing: "&&" is one ampersand, "&x" underlines x.
struct PrefixedRun {
  std::string text;
  std::string underlined; // 1 under each character drawn with an underline
};
PrefixedRun stripPrefixes(const char *text, int count);

// The width of a run after `width` pixels of its line; with a tab width,
// tabs move to the next multiple of it, else they have no width.
int extendWidth(const FontInstance &font, int width, const char *text, int count, int tabWidth);

// Draws a run with its top-left at device (x, y) within the clip: the
// background of its cells first when the DC is opaque, then the glyphs in the
// text colour. `underlined` may be null.
void drawRun(DeviceContext &dc, RECT clip, int x, int y, const char *text, int count,
             const char *underlined, int tabWidth = 0);

} // namespace win16::gdi
