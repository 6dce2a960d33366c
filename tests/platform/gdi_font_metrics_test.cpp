// The fonts' own metrics and widths as the real system reports them: raster
// strikes of the system's bitmap fonts, TrueType faces by their
// metric-compatible stand-ins, at 96 and at 120 dpi.
#include <cstring>
#include <ostream>
#include <string>

#include "diagnostics.h"
#include "gdi_fixture.h"

namespace {

using platform::FaultPlan;
using platform::FaultPoint;

constexpr COLORREF kInk = RGB(0, 0, 0);

struct Measured {
  int height, ascent, average, overhang;
  int apples, quindle1, fox; // widths of "Apples", "Quindle1", "The quick brown fox"
  bool operator==(const Measured &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Measured &m) {
  return out << "h=" << m.height << " asc=" << m.ascent << " ave=" << m.average
             << " overhang=" << m.overhang << " Apples=" << m.apples << " Quindle1=" << m.quindle1
             << " fox=" << m.fox;
}

// The rest of the text metrics the real system reports.
struct Details {
  int internalLeading, externalLeading, maxWidth, weight, pitchAndFamily;
  int first, last, defaultChar, breakChar;
  bool operator==(const Details &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Details &d) {
  return out << "intlead=" << d.internalLeading << " extlead=" << d.externalLeading
             << " max=" << d.maxWidth << " weight=" << d.weight << " pitchfam=" << d.pitchAndFamily
             << " chars=" << d.first << ".." << d.last << " default=" << d.defaultChar
             << " break=" << d.breakChar;
}

class GdiFontMetrics : public GdiTest {
protected:
  void TearDown() override {
    win16::displayConfig().logPixels = 96;
    FaultPlan::clear();
    GdiTest::TearDown();
  }

  // What a DC with the font selected reports.
  static Measured measure(HFONT f) {
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, f);
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const auto width = [&](const char *s) {
      const DWORD e = GetTextExtent(dc, s, static_cast<int>(std::strlen(s)));
      EXPECT_EQ(HIWORD(e), tm.tmHeight) << s;
      return static_cast<int>(LOWORD(e));
    };
    Measured m{tm.tmHeight,     tm.tmAscent,       tm.tmAveCharWidth,           tm.tmOverhang,
               width("Apples"), width("Quindle1"), width("The quick brown fox")};
    SelectObject(dc, old);
    DeleteDC(dc);
    return m;
  }
};

// The 96 dpi rows are the real system's answers as measured; the 120
// dpi rows are the packaged strikes and outline faces measured on their own.
TEST_F(GdiFontMetrics, FacesGiveTheRealMetricsAndWidthsAtBothResolutions) {
  struct Case {
    int dpi;
    const char *face; // null: the stock font of `stock`
    int points;
    int weight;
    int stock;
    Measured want;
  };
  const Case cases[] = {
      {96, "MS Sans Serif", 8, FW_NORMAL, 0, {13, 11, 5, 0, 32, 42, 97}},
      {96, "MS Sans Serif", 8, FW_BOLD, 0, {13, 11, 6, 1, 38, 50, 116}},
      {96, "Helv", 8, FW_NORMAL, 0, {13, 11, 5, 0, 32, 42, 97}},
      {96, "Times New Roman", 12, FW_NORMAL, 0, {17, 14, 9, 0, 45, 59, 134}},
      {96, "Courier New", 10, FW_NORMAL, 0, {15, 11, 8, 0, 48, 64, 152}},
      {96, "Arial", 10, FW_NORMAL, 0, {15, 12, 8, 0, 40, 51, 117}},
      {96, nullptr, 0, 0, SYSTEM_FONT, {16, 13, 7, 0, 44, 58, 129}},
      {96, nullptr, 0, 0, ANSI_VAR_FONT, {13, 11, 5, 0, 32, 42, 97}},
      {96, "Courier", 10, FW_NORMAL, 0, {13, 11, 8, 0, 48, 64, 152}},
      {96, "Small Fonts", 7, FW_NORMAL, 0, {11, 9, 5, 0, 29, 34, 82}},
      {120, "MS Sans Serif", 8, FW_NORMAL, 0, {16, 13, 7, 0, 43, 53, 118}},
      {120, "MS Sans Serif", 8, FW_BOLD, 0, {16, 13, 8, 1, 49, 61, 137}},
      {120, "MS Sans Serif", 10, FW_NORMAL, 0, {20, 16, 8, 0, 49, 63, 140}},
      {120, "Times New Roman", 12, FW_NORMAL, 0, {22, 18, 11, 0, 57, 75, 169}},
      {120, "Courier New", 10, FW_NORMAL, 0, {19, 14, 10, 0, 60, 80, 190}},
      {120, "Arial", 10, FW_NORMAL, 0, {19, 15, 10, 0, 51, 66, 151}},
      {120, "Arial", 10, FW_BOLD, 0, {19, 15, 10, 0, 55, 71, 162}},
      {120, nullptr, 0, 0, SYSTEM_FONT, {16, 13, 7, 0, 44, 58, 129}},
      {120, nullptr, 0, 0, ANSI_VAR_FONT, {16, 13, 7, 0, 43, 53, 118}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.dpi) + " dpi " + (c.face ? c.face : "stock") + " " +
                 std::to_string(c.points) + (c.weight == FW_BOLD ? " bold" : ""));
    win16::displayConfig().logPixels = c.dpi;
    const HFONT f = c.face ? font(c.face, -MulDiv(c.points, c.dpi, 72), c.weight)
                           : static_cast<HFONT>(GetStockObject(c.stock));
    EXPECT_EQ(measure(f), c.want);
  }
}

// The rest of each font's measured metrics: leading, widths, weight, pitch and family and
// the character range.
TEST_F(GdiFontMetrics, TextMetricsCarryTheFontsOwnValues) {
  struct Case {
    const char *face;
    int lfHeight, weight;
    Details want;
  };
  const Case cases[] = {
      {"MS Sans Serif", -11, FW_NORMAL, {2, 0, 11, 400, 0x21, 32, 255, 129, 32}},
      {"MS Sans Serif", -11, FW_BOLD, {2, 0, 12, 700, 0x21, 32, 255, 129, 32}},
      {"Times New Roman", -16, FW_NORMAL, {2, 1, 19, 400, 0x17, 31, 255, 32, 33}},
      {"Courier New", -13, FW_NORMAL, {2, 0, 8, 400, 0x36, 31, 255, 32, 33}},
      {"Arial", -13, FW_NORMAL, {2, 0, 16, 400, 0x27, 31, 255, 32, 33}},
      {"System", 16, FW_BOLD, {3, 0, 15, 700, 0x21, 32, 255, 128, 32}},
  };
  for (const Case &c : cases) {
    HDC dc = canvas(4, 4);
    HGDIOBJ old = SelectObject(dc, font(c.face, c.lfHeight, c.weight));
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    SelectObject(dc, old);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight) << c.face;
    EXPECT_EQ((Details{tm.tmInternalLeading, tm.tmExternalLeading, tm.tmMaxCharWidth, tm.tmWeight,
                       tm.tmPitchAndFamily, tm.tmFirstChar, tm.tmLastChar, tm.tmDefaultChar,
                       tm.tmBreakChar}),
              c.want)
        << c.face << " " << c.weight;
  }
}

// A raster face is never scaled: a size between strikes takes the shorter
// one, a size past them the tallest, a tiny one the smallest.
TEST_F(GdiFontMetrics, RasterRequestsTakeTheNearestStrike) {
  struct Case {
    int lfHeight;
    int height; // of the strike taken (sserife.fon: 13, 16 and 20 pixels)
  };
  const Case cases[] = {{-11, 13}, {-12, 13}, {-13, 16}, {-15, 16}, {-16, 20},
                        {-32, 20}, {15, 13},  {16, 16},  {1, 13},   {-1, 13}};
  for (const Case &c : cases)
    EXPECT_EQ(measure(font("MS Sans Serif", c.lfHeight)).height, c.height) << c.lfHeight;
}

// Bold on a raster face is the strike's glyph drawn twice, one pixel apart.
TEST_F(GdiFontMetrics, RasterBoldIsTheGlyphDrawnAgainOnePixelRight) {
  constexpr int kW = 20, kH = 20;
  const auto ink = [&](HFONT f, const char *text) {
    HDC dc = canvas(kW, kH);
    HGDIOBJ old = SelectObject(dc, f);
    TextOut(dc, 2, 2, text, 1);
    SelectObject(dc, old);
    std::vector<bool> on(kW * kH);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x)
        on[y * kW + x] = GetPixel(dc, x, y) == kInk;
    return on;
  };
  const HFONT regularFont = font("MS Sans Serif", -11), boldFont = font("MS Sans Serif", -11, 700);
  for (const char *text : {"Q", "l", "W", "\x81"}) {
    SCOPED_TRACE(text);
    const std::vector<bool> regular = ink(regularFont, text), bold = ink(boldFont, text);
    int inked = 0;
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        const bool want = regular[y * kW + x] || (x > 0 && regular[y * kW + x - 1]);
        EXPECT_EQ(bold[y * kW + x], want) << x << "," << y;
        inked += want;
      }
    EXPECT_GT(inked, 8);
  }
}

// Italic on a raster face shears the strike's glyphs, top rows to the right,
// and leaves every advance as it was.
TEST_F(GdiFontMetrics, RasterItalicShearsWithoutWideningTheText) {
  LOGFONT lf{};
  lf.lfHeight = -11;
  lf.lfItalic = 1;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  const HFONT italic = keep(CreateFontIndirect(&lf)), regular = font("MS Sans Serif", -11);
  const auto leftmostInk = [&](HFONT f, int row) {
    HDC dc = canvas(20, 20);
    HGDIOBJ old = SelectObject(dc, f);
    TextOut(dc, 2, 0, "l", 1);
    SelectObject(dc, old);
    for (int x = 0; x < 20; ++x)
      if (GetPixel(dc, x, row) == kInk)
        return x;
    return -1;
  };
  // "l" is one upright column from its top (row 2) to the baseline (row 10).
  EXPECT_EQ(leftmostInk(regular, 2), leftmostInk(regular, 10));
  EXPECT_GT(leftmostInk(italic, 2), leftmostInk(italic, 10));
  EXPECT_EQ(leftmostInk(italic, 10), leftmostInk(regular, 10));
  HDC dc = canvas(4, 4);
  HGDIOBJ old = SelectObject(dc, regular);
  const DWORD upright = GetTextExtent(dc, "The quick brown fox", 19);
  SelectObject(dc, italic);
  EXPECT_EQ(GetTextExtent(dc, "The quick brown fox", 19), upright);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  EXPECT_TRUE(tm.tmItalic);
  EXPECT_GT(tm.tmOverhang, 0) << "the top sheared past the bottom";
  SelectObject(dc, old);
}

// A tab, or any character outside the font's range, is the default character
// (MS Sans Serif 8 bold, as the real system measures and draws them).
TEST_F(GdiFontMetrics, CharactersOutsideTheRangeAreTheDefaultCharacter) {
  HDC dc = canvas(100, 20);
  HGDIOBJ old = SelectObject(dc, font("MS Sans Serif", -11, FW_BOLD));
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "\t", 1)), 4);
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "A\tB", 3)), 20);
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "AB", 2)), 16);
  EXPECT_EQ(GetTextExtent(dc, "\x01", 1), GetTextExtent(dc, "\t", 1));
  EXPECT_EQ(GetTextExtent(dc, "\x81", 1), GetTextExtent(dc, "\t", 1)) << "the default itself";
  RECT calc{0, 0, 100, 20};
  DrawText(dc, "A\tB", 3, &calc, DT_CALCRECT);
  EXPECT_EQ(calc.right, 20);
  calc = RECT{0, 0, 100, 20};
  DrawText(dc, "A\tB", 3, &calc, DT_CALCRECT | DT_EXPANDTABS);
  EXPECT_EQ(calc.right, 56);
  const auto inkOf = [&](const char *text) {
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT all{0, 0, 100, 20};
    FillRect(dc, &all, white);
    DeleteObject(white);
    RECT r{0, 0, 100, 20};
    DrawText(dc, text, static_cast<int>(std::strlen(text)), &r, 0);
    return countColor(dc, all, kInk);
  };
  EXPECT_EQ(inkOf("\t"), 27);
  EXPECT_EQ(inkOf("A\tB"), 103);
  EXPECT_EQ(inkOf("AB"), 76);
  SelectObject(dc, old);
}

// Names the table does not know, empty, long or not ASCII, and sizes from
// nothing to the extremes: a font is always made, measures and draws.
TEST_F(GdiFontMetrics, AnyNameAndSizeMakesAFont) {
  const std::string longName(31, 'Q');
  const char *names[] = {longName.c_str(), "A", "", "\xC9t\xE9\xFF\x80", "MS Sans Serif", "Arial"};
  const int points[] = {1, 0, -1, 32767, -32768};
  for (const char *name : names)
    for (int pt : points) {
      SCOPED_TRACE(std::string("[") + name + "] " + std::to_string(pt));
      // As the control turns points into a height, in a 16-bit field.
      const HFONT f = font(name, static_cast<int16_t>(-MulDiv(pt, 96, 72)));
      ASSERT_NE(f, 0);
      HDC dc = canvas(60, 20);
      HGDIOBJ old = SelectObject(dc, f);
      TEXTMETRIC tm{};
      ASSERT_TRUE(GetTextMetrics(dc, &tm));
      EXPECT_GT(tm.tmHeight, 0);
      EXPECT_LE(tm.tmHeight, 1200);
      EXPECT_GT(LOWORD(GetTextExtent(dc, "Ab", 2)), 0);
      EXPECT_TRUE(TextOut(dc, 0, 0, "Ab\t\x81\xFF", 5));
      RECT r{0, 0, 60, 20};
      EXPECT_EQ(DrawText(dc, "Ab", 2, &r, 0), tm.tmHeight);
      SelectObject(dc, old);
    }
  // Every name the table does not know is the one last-resort face.
  const Measured unknown{13, 10, 6, 0, 38, 50, 115};
  for (const char *name : {longName.c_str(), "A", "\xC9t\xE9\xFF\x80"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(measure(font(name, -11)), unknown);
  }
  // No name is the mapper's MS Sans Serif (as the real system measures it: the
  // 10-point strike, bold simulated).
  HDC dc = canvas(4, 4);
  HGDIOBJ old = SelectObject(dc, font("", 0, FW_BOLD));
  EXPECT_EQ(GetTextExtent(dc, "AB", 2), static_cast<DWORD>(MAKELONG(20, 16)));
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "A&B", 3)), 30);
  SelectObject(dc, old);
}

// A font file that cannot be read: the mapper takes the face's outline
// stand-in, then the last resort, then blank glyphs; the file is read again
// for the next font.
TEST_F(GdiFontMetrics, AnUnreadableFontFileFallsBack) {
  // The stock fonts live for the whole process: made before any file fails.
  HDC first = CreateCompatibleDC(0);
  DeleteDC(first);
  FaultPlan::failNth(FaultPoint::FontFileRead, 1);
  EXPECT_EQ(measure(font("MS Sans Serif", -11)), (Measured{12, 10, 6, 0, 33, 43, 99}));
  EXPECT_EQ(FaultPlan::failures(), 1);

  FaultPlan::clear();
  FaultPlan::failNth(FaultPoint::FontFileRead, 1);
  EXPECT_EQ(measure(font("Arial", -11)), (Measured{13, 10, 6, 0, 38, 50, 115}));

  FaultPlan::clear();
  FaultPlan::failWhen([](FaultPoint p, long) { return p == FaultPoint::FontFileRead; });
  const HFONT blank = font("MS Sans Serif", -11, FW_BOLD);
  ASSERT_NE(blank, 0);
  HDC dc = canvas(60, 20);
  HGDIOBJ old = SelectObject(dc, blank);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_GT(tm.tmHeight, 0);
  EXPECT_GT(LOWORD(GetTextExtent(dc, "Apples", 6)), 0);
  EXPECT_TRUE(TextOut(dc, 0, 0, "Apples", 6));
  EXPECT_EQ(countColor(dc, RECT{0, 0, 60, 20}, kInk), 0) << "no glyphs to draw";
  SelectObject(dc, old);

  FaultPlan::clear();
  EXPECT_EQ(measure(font("MS Sans Serif", -11)), (Measured{13, 11, 5, 0, 32, 42, 97}));
}

} // namespace
