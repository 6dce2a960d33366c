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

// A size between strikes takes the shorter one, a size a little past them
// the tallest, a tiny one the smallest.
TEST_F(GdiFontMetrics, RasterRequestsTakeTheNearestStrike) {
  struct Case {
    int lfHeight;
    int height; // of the strike taken (sserife.fon: 13, 16 and 20 pixels)
  };
  const Case cases[] = {{-11, 13}, {-12, 13}, {-13, 16}, {-15, 16}, {-16, 20},
                        {-31, 20}, {15, 13},  {16, 16},  {1, 13},   {-1, 13}};
  for (const Case &c : cases)
    EXPECT_EQ(measure(font("MS Sans Serif", c.lfHeight)).height, c.height) << c.lfHeight;
}

// Measured: far past its tallest strike a raster face is that strike scaled
// by a whole multiple, every measure with it (24-point MS Sans Serif is the
// 12-point strike doubled); a simulated bold's widths scale too, its
// one-pixel overhang and the extra pixel of each advance do not.
TEST_F(GdiFontMetrics, RasterFacesFarPastTheirStrikesScaleByWholeMultiples) {
  struct Scaled {
    int height, ascent, internalLeading, average, maxWidth, overhang, quindle1;
    bool operator==(const Scaled &) const = default;
  };
  struct Case {
    const char *face;
    int points, weight;
    Scaled want;
  } const cases[] = {
      {"MS Sans Serif", 14, FW_NORMAL, {20, 16, 4, 8, 16, 0, 63}},
      {"MS Sans Serif", 18, FW_NORMAL, {20, 16, 4, 8, 16, 0, 63}},
      {"MS Sans Serif", 24, FW_NORMAL, {40, 32, 8, 16, 32, 0, 126}},
      {"MS Sans Serif", 24, FW_BOLD, {40, 32, 8, 18, 34, 1, 134}},
      {"MS Sans Serif", 48, FW_NORMAL, {60, 48, 12, 24, 48, 0, 189}},
      {"MS Sans Serif", 200, FW_BOLD, {260, 208, 52, 117, 221, 1, 827}},
      {"Helv", 72, FW_NORMAL, {100, 80, 20, 40, 80, 0, 315}},
      {"System", 24, FW_NORMAL, {32, 26, 6, 14, 30, 0, 116}},
      {"System", 36, FW_BOLD, {48, 39, 9, 21, 45, 0, 174}},
      {"Courier", 18, FW_NORMAL, {26, 22, 0, 16, 16, 0, 128}},
      {"Courier", 36, FW_BOLD, {39, 33, 0, 27, 27, 1, 200}},
      {"Small Fonts", 14, FW_NORMAL, {22, 18, 4, 10, 18, 0, 68}},
      {"Small Fonts", 24, FW_BOLD, {33, 27, 6, 18, 30, 1, 110}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.face << " " << c.points << " " << c.weight);
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old = SelectObject(dc, font(c.face, -MulDiv(c.points, 96, 72), c.weight));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    const Scaled got{tm.tmHeight,
                     tm.tmAscent,
                     tm.tmInternalLeading,
                     tm.tmAveCharWidth,
                     tm.tmMaxCharWidth,
                     tm.tmOverhang,
                     static_cast<int>(LOWORD(GetTextExtent(dc, "Quindle1", 8)))};
    EXPECT_EQ(got, c.want);
    SelectObject(dc, old);
    DeleteDC(dc);
  }
}

// Measured: the em heights at which each face's tallest strike is first
// doubled and first tripled. A multiple is taken when its cell overshoots the
// cell asked for by at most a quarter of the strike (less a pixel for the
// doubling).
TEST_F(GdiFontMetrics, TheMultipleChangesWhereTheSystemChangesIt) {
  struct Case {
    const char *face;
    int emHeight, height;
  } const cases[] = {
      {"MS Sans Serif", 31, 20}, {"MS Sans Serif", 32, 40},   {"MS Sans Serif", 50, 40},
      {"MS Sans Serif", 51, 60}, {"MS Sans Serif", 391, 400}, {"System", 25, 16},
      {"System", 26, 32},        {"System", 40, 32},          {"System", 41, 48},
      {"Courier", 23, 13},       {"Courier", 24, 26},         {"Courier", 35, 26},
      {"Courier", 36, 39},       {"Small Fonts", 18, 11},     {"Small Fonts", 19, 22},
      {"Small Fonts", 28, 22},   {"Small Fonts", 29, 33},
  };
  for (const Case &c : cases)
    EXPECT_EQ(measure(font(c.face, -c.emHeight)).height, c.height) << c.face << " " << c.emHeight;
}

// The system measured scales a raster face without end (32,760 pixels for
// MS Sans Serif at either extreme). Here the multiple stops where the cell
// would pass 1,000 pixels, the bound outline faces keep, so the largest glyph
// is 1,000 rows: a text in such a font still draws, and draws its ink.
TEST_F(GdiFontMetrics, ExtremeHeightsScaleRasterFacesOnlyUpToTheBound) {
  struct Case {
    const char *face;
    int strike, height; // the strike's cell, the bounded scaled cell
  } const cases[] = {{"MS Sans Serif", 20, 1000},
                     {"Helv", 20, 1000},
                     {"System", 16, 992},
                     {"Courier", 13, 988},
                     {"Small Fonts", 11, 990}};
  for (const Case &c : cases)
    for (int lfHeight : {-32768, 32767}) {
      SCOPED_TRACE(testing::Message() << c.face << " " << lfHeight);
      HDC dc = canvas(1000, 40);
      HGDIOBJ old = SelectObject(dc, font(c.face, lfHeight));
      TEXTMETRIC tm{};
      ASSERT_TRUE(GetTextMetrics(dc, &tm));
      EXPECT_EQ(tm.tmHeight, c.height);
      EXPECT_EQ(tm.tmHeight % c.strike, 0);
      // A band across the middle of a capital I, scaled many times over.
      SetBkMode(dc, TRANSPARENT);
      TextOut(dc, 0, -tm.tmAscent / 2, "I", 1);
      EXPECT_GT(countColor(dc, {0, 0, 1000, 40}, kInk), 0);
      SelectObject(dc, old);
    }
}

// Measured: Liberation's average and widest widths rounded from the exact
// value, Arial Italic 8 points at 96 dpi 1210/2048 x 11 = 6.499 giving 6.
TEST_F(GdiFontMetrics, OutlineWidthsRoundFromTheExactValue) {
  struct Case {
    int dpi;
    const char *face;
    int points, weight;
    bool italic;
    int average, maxWidth;
  } const cases[] = {
      {96, "Arial", 8, FW_NORMAL, true, 6, 15},
      {96, "Arial", 8, FW_NORMAL, false, 6, 14},
      {96, "Arial", 8, FW_BOLD, true, 7, 15},
      {96, "Arial", 10, FW_NORMAL, true, 8, 17},
      {96, "Arial", 12, FW_BOLD, true, 10, 21},
      {96, "Times New Roman", 8, FW_NORMAL, true, 6, 14},
      {96, "Times New Roman", 10, FW_BOLD, true, 8, 17},
      {96, "Courier New", 8, FW_NORMAL, true, 7, 9},
      {120, "Times New Roman", 10, FW_NORMAL, true, 10, 21},
      {120, "Arial", 10, FW_NORMAL, true, 10, 23},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.dpi << " dpi " << c.face << " " << c.points << " "
                                    << c.weight << (c.italic ? " italic" : ""));
    win16::displayConfig().logPixels = c.dpi;
    HDC dc = CreateCompatibleDC(0);
    HGDIOBJ old =
        SelectObject(dc, font(c.face, -MulDiv(c.points, c.dpi, 72), c.weight, false, c.italic));
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmAveCharWidth, c.average);
    EXPECT_EQ(tm.tmMaxCharWidth, c.maxWidth);
    SelectObject(dc, old);
    DeleteDC(dc);
  }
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
