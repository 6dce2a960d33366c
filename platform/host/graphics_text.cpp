// The text methods of the graphics: Print's pieces drawn with TextOut at the
// current point, and TextWidth and TextHeight measured with GetTextExtent and
// GetTextMetrics, in the font the Font properties give.
#include <algorithm>
#include <cmath>

#include "graphics.h"
#include "property_values.h"

namespace vbhost {
namespace {

constexpr int kZoneColumns = 14;

// The text's lines: CR LF, CR and LF each end one.
std::vector<std::string> linesOf(const std::string &text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        ++i;
      lines.emplace_back();
    } else {
      lines.back() += text[i];
    }
  }
  return lines;
}

int lineHeight(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return tm.tmHeight + tm.tmExternalLeading;
}

int averageWidth(HDC dc) {
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  return std::max<int>(tm.tmAveCharWidth, 1);
}

int extentAcross(HDC dc, const std::string &text) {
  const int n = static_cast<int>(std::min<size_t>(text.size(), 32767));
  return n ? LOWORD(GetTextExtent(dc, text.c_str(), n)) : 0;
}

} // namespace

// The font at the target's own pixels per inch, so a page and a window of
// one FontSize show it at one size.
HFONT Graphics::makeFont() const {
  LOGFONT lf{};
  const int hundredths = static_cast<int>(std::lround(std::clamp(font_.size, 0.0, 2048.0) * 100));
  const int dpi = static_cast<int>(std::lround(1440.0 / target_.twipsPerPixel()));
  lf.lfHeight = static_cast<int16_t>(-MulDiv(hundredths, dpi, 7200));
  lf.lfWeight = font_.bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font_.italic;
  lf.lfUnderline = font_.underline;
  lf.lfStrikeOut = font_.strikethru;
  lstrcpyn(lf.lfFaceName, font_.name.c_str(), LF_FACESIZE);
  return CreateFontIndirect(&lf);
}

template <class Result, class Measure>
Result Graphics::measured(Result none, Measure measure) const {
  HDC dc = target_.beginDraw();
  const HFONT font = dc ? makeFont() : 0;
  Result result = none;
  if (font) {
    const HGDIOBJ old = SelectObject(dc, font);
    result = measure(dc);
    SelectObject(dc, old);
    DeleteObject(font);
  }
  if (dc)
    target_.endDraw(dc, false);
  return result;
}

double Graphics::unitsAcross(double pixels) const {
  const double perUnit = pixelsPerUnitX();
  return perUnit != 0 && std::isfinite(perUnit) ? pixels / perUnit : 0;
}

double Graphics::unitsDown(double pixels) const {
  const double perUnit = pixelsPerUnitY();
  return perUnit != 0 && std::isfinite(perUnit) ? pixels / perUnit : 0;
}

void Graphics::printText(const std::string &text) {
  const std::vector<std::string> lines = linesOf(text);
  HDC dc = beginDraw();
  HFONT font = dc ? makeFont() : 0;
  if (font) {
    const HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, colorOf(foreColor_));
    SetBkColor(dc, colorOf(backColor_));
    SetBkMode(dc, fontTransparent_ ? TRANSPARENT : OPAQUE);
    const int height = lineHeight(dc);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (i > 0)
        currentX_ = scale_.left, currentY_ += unitsDown(height);
      const int n = static_cast<int>(std::min<size_t>(lines[i].size(), 32767));
      TextOut(dc, deviceX(currentX_), deviceY(currentY_), lines[i].c_str(), n);
      currentX_ += unitsAcross(extentAcross(dc, lines[i]));
    }
    SelectObject(dc, old);
    DeleteObject(font);
  }
  endDraw(dc);
}

void Graphics::printZone() {
  const long zone = measured(0L, [](HDC dc) { return long{averageWidth(dc)} * kZoneColumns; });
  if (zone == 0)
    return;
  const double at = std::max(0.0, (currentX_ - scale_.left) * pixelsPerUnitX());
  currentX_ = scale_.left + unitsAcross(double(std::floor(at / zone) + 1) * zone);
}

void Graphics::printTab(int column) {
  const int average = measured(0, averageWidth);
  if (average == 0)
    return;
  const double target = unitsAcross(double(std::max(column, 1) - 1) * average);
  if (currentX_ - scale_.left > target + 1e-9)
    newLine();
  currentX_ = scale_.left + target;
}

void Graphics::printSpaces(int count) {
  const int space = measured(0, [](HDC dc) { return extentAcross(dc, " "); });
  currentX_ += unitsAcross(double(std::max(count, 0)) * space);
}

void Graphics::newLine() {
  currentX_ = scale_.left;
  currentY_ += textHeight("");
}

double Graphics::textWidth(const std::string &text) const {
  return unitsAcross(measured(0, [&](HDC dc) {
    int widest = 0;
    for (const std::string &line : linesOf(text))
      widest = std::max(widest, extentAcross(dc, line));
    return widest;
  }));
}

double Graphics::textHeight(const std::string &text) const {
  return unitsDown(
      measured(0.0, [&](HDC dc) { return double(lineHeight(dc)) * double(linesOf(text).size()); }));
}

} // namespace vbhost
