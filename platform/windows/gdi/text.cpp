// Text output of the Windows door: TextOut, extents, metrics and DrawText.
#include <algorithm>
#include <cstring>
#include <vector>

#include "kernel/door_trace.h"
#include "objects.h"
#include "raster.h"
#include "text_layout.h"

namespace win16::gdi {

// A DC whose font is gone draws with the system font; a font is realised
// for the display's resolution, and a new resolution realises it again.
[[gnu::noinline]] static const FontInstance &realisedFont(Object *o) {
  if (!o)
    o = findObject(stockObject(SYSTEM_FONT), Kind::Font);
  if (o->faceDpi != displayConfig().logPixels)
    realiseFace(*o);
  return *o->face;
}

[[gnu::always_inline]] static inline const FontInstance &selectedFont(const DeviceContext &dc) {
  Object *o = findObject(dc.state.font, Kind::Font);
  if (!o || o->faceDpi != displayConfig().logPixels) [[unlikely]]
    return realisedFont(o);
  return *o->face;
}

const FontInstance &fontOf(const DeviceContext &dc) {
  return selectedFont(dc);
}

int textLength(const char *text, int count) {
  if (!text)
    return 0;
  if (count < 0)
    return static_cast<int>(std::strlen(text));
  return static_cast<int>(strnlen(text, static_cast<size_t>(count)));
}

PrefixedRun stripPrefixes(const char *text, int count) {
  PrefixedRun run;
  run.text.reserve(count);
  run.underlined.reserve(count);
  for (int i = 0; i < count; ++i) {
    char c = text[i];
    bool under = false;
    if (c == '&') {
      if (++i >= count)
        break;
      c = text[i];
      under = c != '&';
    }
    run.text.push_back(c);
    run.underlined.push_back(under ? 1 : 0);
  }
  return run;
}

int advanceOver(const FontInstance &font, int width, unsigned char c, int tabWidth) {
  if (c == '\t' && tabWidth > 0)
    return (width / tabWidth + 1) * tabWidth;
  return width + font.advance(c);
}

int extendWidth(const FontInstance &font, int width, const char *text, int count, int tabWidth) {
  for (int i = 0; i < count; ++i)
    width = advanceOver(font, width, static_cast<unsigned char>(text[i]), tabWidth);
  return width;
}

namespace {

const Glyph kNoInk{};

int clampShort(long v) {
  return static_cast<int>(std::clamp(v, -32768l, 32767l));
}

void fillClipped(DeviceContext &dc, const RECT &clip, const RECT &area, COLORREF color) {
  const RECT saved = dc.state.clip;
  dc.state.clip = intersectRect(dc.state.clip, clip);
  fillDevice(dc, area, color);
  dc.state.clip = saved;
}

void hline(DeviceContext &dc, const RECT &clip, int x0, int x1, int y, COLORREF color) {
  fillClipped(dc, clip,
              RECT{static_cast<int16_t>(clampShort(x0)), static_cast<int16_t>(clampShort(y)),
                   static_cast<int16_t>(clampShort(x1)), static_cast<int16_t>(clampShort(y + 1))},
              color);
}

} // namespace

void drawRun(DeviceContext &dc, RECT clip, int x, int y, const char *text, int count,
             const char *underlined, int tabWidth) {
  clip = intersectRect(clip, dc.clip());
  if (emptyRect(clip) || x >= clip.right || y >= clip.bottom)
    return;
  const FontInstance &font = fontOf(dc);
  // Characters past the clip's right edge cannot show: stop there.
  int visible = 0, width = 0;
  while (visible < count && x + width < clip.right)
    width = advanceOver(font, width, static_cast<unsigned char>(text[visible++]), tabWidth);
  const int baseline = y + font.ascent();
  if (dc.state.bkMode == OPAQUE) {
    const RECT cell{static_cast<int16_t>(clampShort(x)), static_cast<int16_t>(clampShort(y)),
                    static_cast<int16_t>(clampShort(x + width)),
                    static_cast<int16_t>(clampShort(y + font.height()))};
    fillClipped(dc, clip, cell, dc.state.bkColor);
  }
  Pixmap &p = *dc.target;
  const COLORREF color = dc.state.textColor;
  uint8_t ink[3];
  colorBytes(p.format(), color, ink);
  const int bpp = p.bytesPerPixel();
  const int underY = baseline + (font.descent() >= 2 ? 1 : 0);
  int pen = x;
  for (int i = 0; i < visible; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // An expanded tab only moves the pen; any other character outside the
    // font's range draws as its default character.
    const Glyph &g = c == '\t' && tabWidth > 0 ? kNoInk : font.glyph(c);
    const int gx = pen + g.left, gy = baseline - g.top;
    const int x0 = std::max<int>(gx, clip.left), x1 = std::min<int>(gx + g.width, clip.right);
    const int y0 = std::max<int>(gy, clip.top), y1 = std::min<int>(gy + g.height, clip.bottom);
    for (int yy = y0; yy < y1; ++yy) {
      const uint8_t *src = g.ink.data() + static_cast<size_t>(yy - gy) * g.width;
      uint8_t *row = p.row(yy);
      for (int xx = x0; xx < x1; ++xx)
        if (src[xx - gx])
          std::memcpy(row + xx * bpp, ink, bpp);
    }
    const int next = x + advanceOver(font, pen - x, c, tabWidth);
    // An access key's line stops a pixel short of the next character's cell.
    if (underlined && underlined[i])
      hline(dc, clip, pen, next - 1, underY, color);
    pen = next;
  }
  if (font.underline())
    hline(dc, clip, x, x + width, underY, color);
  if (font.strikeOut())
    hline(dc, clip, x, x + width, baseline - (font.height() - font.internalLeading()) * 3 / 10,
          color);
}

} // namespace win16::gdi

using namespace win16::gdi;
using win16::traced;

namespace {

int16_t clampShortValue(long v) {
  return static_cast<int16_t>(std::clamp(v, -32768l, 32767l));
}

struct Line {
  PrefixedRun run;
  int width = 0;
};

int runWidth(const FontInstance &font, const std::string &text, int tabWidth) {
  return extendWidth(font, 0, text.data(), static_cast<int>(text.size()), tabWidth);
}

PrefixedRun plainRun(const char *text, int count) {
  PrefixedRun run;
  run.text.assign(text, count);
  run.underlined.assign(count, 0);
  return run;
}

// Splits at CR, LF and CR LF (unless single line), then wraps at spaces when
// asked to.
std::vector<Line> layout(const FontInstance &font, const char *text, int count, UINT format,
                         int boxWidth, int tabWidth) {
  const bool prefixes = !(format & DT_NOPREFIX);
  const auto make = [&](const char *s, int n) {
    return prefixes ? stripPrefixes(s, n) : plainRun(s, n);
  };
  std::vector<std::pair<int, int>> pieces; // start, length
  if (format & DT_SINGLELINE) {
    pieces.push_back({0, count});
  } else {
    int start = 0;
    for (int i = 0; i <= count; ++i) {
      if (i == count || text[i] == '\r' || text[i] == '\n') {
        pieces.push_back({start, i - start});
        if (i + 1 < count && text[i] == '\r' && text[i + 1] == '\n')
          ++i;
        start = i + 1;
      }
    }
  }
  std::vector<Line> lines;
  for (auto [start, length] : pieces) {
    PrefixedRun run = make(text + start, length);
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.push_back(Line{run, runWidth(font, run.text, tabWidth)});
      continue;
    }
    // Greedy wrapping: a word that does not fit starts a new line; a word
    // wider than the box stands alone and is clipped.
    const std::string &t = run.text;
    size_t lineStart = 0;
    while (true) {
      size_t end = lineStart, fitEnd = lineStart;
      int width = 0, fitWidth = 0;
      while (end < t.size()) {
        size_t wordEnd = end;
        while (wordEnd < t.size() && t[wordEnd] == ' ')
          ++wordEnd;
        while (wordEnd < t.size() && t[wordEnd] != ' ')
          ++wordEnd;
        const int w =
            extendWidth(font, width, t.data() + end, static_cast<int>(wordEnd - end), tabWidth);
        if (w > boxWidth && fitEnd > lineStart)
          break;
        end = fitEnd = wordEnd;
        width = fitWidth = w;
      }
      Line line;
      line.run.text = t.substr(lineStart, fitEnd - lineStart);
      line.run.underlined = run.underlined.substr(lineStart, fitEnd - lineStart);
      line.width = fitWidth;
      lines.push_back(std::move(line));
      lineStart = fitEnd;
      while (lineStart < t.size() && t[lineStart] == ' ')
        ++lineStart;
      if (lineStart >= t.size())
        break;
    }
  }
  return lines;
}

} // namespace

extern "C" {

static BOOL textOutUntraced(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  const int n = textLength(lpszString, cbString);
  drawRun(*dc, dc->clip(), dc->dx(nXStart), dc->dy(nYStart), lpszString, n, nullptr);
  return TRUE;
}

BOOL WINAPI TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString) {
  return traced("TextOut", {hdc, nXStart, nYStart, cbString},
                textOutUntraced(hdc, nXStart, nYStart, lpszString, cbString));
}

[[gnu::always_inline]] static inline DWORD getTextExtentUntraced(HDC hdc, LPCSTR lpszString,
                                                                 int cbString) {
  const DeviceContext *dc = findDC(hdc);
  if (!dc)
    return 0;
  const FontInstance &font = selectedFont(*dc);
  const int n = textLength(lpszString, cbString);
  const long width = font.runWidth(reinterpret_cast<const unsigned char *>(lpszString), n);
  return static_cast<DWORD>(MAKELONG(std::min(width, 0x7FFFl), font.height()));
}

// Every item is measured again and again: the recording is out of line.
[[gnu::noinline]] static DWORD getTextExtentTraced(HDC hdc, LPCSTR lpszString, int cbString) {
  return traced("GetTextExtent", {hdc, cbString}, getTextExtentUntraced(hdc, lpszString, cbString));
}

DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR lpszString, int cbString) {
  if (platform::Trace::enabled()) [[unlikely]]
    return getTextExtentTraced(hdc, lpszString, cbString);
  return getTextExtentUntraced(hdc, lpszString, cbString);
}

BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC lptm) {
  const DeviceContext *dc = findDC(hdc);
  if (!dc || !lptm)
    return FALSE;
  const FontMetrics &m = fontOf(*dc).metrics();
  TEXTMETRIC tm{};
  tm.tmHeight = static_cast<int16_t>(m.height);
  tm.tmAscent = static_cast<int16_t>(m.ascent);
  tm.tmDescent = static_cast<int16_t>(m.descent);
  tm.tmInternalLeading = static_cast<int16_t>(m.internalLeading);
  tm.tmExternalLeading = static_cast<int16_t>(m.externalLeading);
  tm.tmAveCharWidth = static_cast<int16_t>(m.averageWidth);
  tm.tmMaxCharWidth = static_cast<int16_t>(m.maxWidth);
  tm.tmWeight = static_cast<int16_t>(m.weight);
  tm.tmItalic = m.italic;
  tm.tmUnderlined = m.underline;
  tm.tmStruckOut = m.strikeOut;
  tm.tmFirstChar = m.firstChar;
  tm.tmLastChar = m.lastChar;
  tm.tmDefaultChar = m.defaultChar;
  tm.tmBreakChar = m.breakChar;
  tm.tmPitchAndFamily = m.pitchAndFamily;
  tm.tmCharSet = ANSI_CHARSET;
  tm.tmOverhang = static_cast<int16_t>(m.overhang);
  tm.tmDigitizedAspectX = static_cast<int16_t>(win16::displayConfig().logPixels);
  tm.tmDigitizedAspectY = static_cast<int16_t>(win16::displayConfig().logPixels);
  *lptm = tm;
  return TRUE;
}

int WINAPI DrawText(HDC hdc, LPCSTR lpsz, int cb, LPRECT lprc, UINT fuFormat) {
  DeviceContext *dc = findDC(hdc);
  int drawn = 0;
  if (dc && lprc) {
    const FontInstance &font = fontOf(*dc);
    const int n = textLength(lpsz, cb);
    // Expanded tabs stop every eight average characters.
    const int tabWidth = (fuFormat & DT_EXPANDTABS) ? 8 * std::max(1, font.averageWidth()) : 0;
    const std::vector<Line> lines =
        layout(font, lpsz ? lpsz : "", n, fuFormat, lprc->right - lprc->left, tabWidth);
    const int lineHeight = font.height();
    drawn = static_cast<int>(lines.size()) * lineHeight;
    if (fuFormat & DT_CALCRECT) {
      int widest = 0;
      for (const Line &l : lines)
        widest = std::max(widest, l.width);
      lprc->right = static_cast<int16_t>(clampShortValue(lprc->left + widest));
      lprc->bottom = static_cast<int16_t>(clampShortValue(lprc->top + drawn));
    } else {
      // Not normalised: a rectangle whose right lies left of its left clips
      // everything away, as it does on Windows.
      const RECT box{clampShortValue(dc->dx(lprc->left)), clampShortValue(dc->dy(lprc->top)),
                     clampShortValue(dc->dx(lprc->right)), clampShortValue(dc->dy(lprc->bottom))};
      const RECT clip = (fuFormat & DT_NOCLIP) ? dc->clip() : box;
      int y = box.top;
      if (fuFormat & DT_SINGLELINE) {
        if (fuFormat & DT_VCENTER)
          y = box.top + (box.bottom - box.top - lineHeight) / 2;
        else if (fuFormat & DT_BOTTOM)
          y = box.bottom - lineHeight;
      }
      for (const Line &l : lines) {
        if (y >= clip.bottom)
          break;
        int x = box.left;
        if (fuFormat & DT_CENTER)
          x = box.left + (box.right - box.left - l.width) / 2;
        else if (fuFormat & DT_RIGHT)
          x = box.right - l.width;
        drawRun(*dc, clip, x, y, l.run.text.data(), static_cast<int>(l.run.text.size()),
                l.run.underlined.data(), tabWidth);
        y += lineHeight;
      }
    }
  }
  return traced("DrawText",
                {hdc, cb, lprc ? lprc->left : 0, lprc ? lprc->top : 0, lprc ? lprc->right : 0,
                 lprc ? lprc->bottom : 0, fuFormat},
                drawn);
}

} // extern "C"
