// Lines, pen styles, filled shapes and mix modes, by their pixels. The
// expected rows were measured on the reference system with the GDI probe
// (tools/truth-probe-gdi): '.' white, '#' the pen, 'o' the brush, 'b' the
// background colour, rows separated by '|'.
#include <functional>
#include <string>

#include "gdi_fixture.h"

namespace {

constexpr COLORREF kPen = RGB(0, 0, 0);
constexpr COLORREF kBrush = RGB(255, 0, 0);
constexpr COLORREF kBack = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class GdiShapes : public GdiTest {
protected:
  // A 48 x 24 white canvas with a pen of the style and width and a red brush
  // (hollow when asked) selected.
  HDC tools(int style, int width, bool hollow = false) {
    HDC dc = canvas(48, 24);
    SelectObject(dc, keep(CreatePen(style, width, kPen)));
    SelectObject(dc, hollow ? GetStockObject(NULL_BRUSH) : keep(CreateSolidBrush(kBrush)));
    SetBkColor(dc, kBack);
    return dc;
  }
  static std::string rows(HDC dc, int width, int height) {
    std::string out;
    for (int y = 0; y < height; ++y) {
      if (y)
        out += '|';
      for (int x = 0; x < width; ++x) {
        const COLORREF c = GetPixel(dc, x, y);
        out += c == kWhite ? '.' : c == kPen ? '#' : c == kBrush ? 'o' : c == kBack ? 'b' : '?';
      }
    }
    return out;
  }
  void TearDown() override {
    for (auto &[dc, old] : dcs_) {
      SelectObject(dc, GetStockObject(BLACK_PEN));
      SelectObject(dc, GetStockObject(WHITE_BRUSH));
    }
    GdiTest::TearDown();
  }
};

struct Drawn {
  const char *name;
  int style, width;
  bool hollow;
  std::function<void(HDC)> draw;
  int columns, lines;
  const char *expected;
};

// Lines take, at each step along their longer axis, the pixel nearest the
// true line, a half going to the smaller coordinate, and leave the end point.
TEST_F(GdiShapes, LinesTakeTheMeasuredPixelsInEveryDirection) {
  const struct {
    int x0, y0, x1, y1;
    const char *expected;
  } cases[] = {
      {1, 1, 11, 5,
       ".............|.##..........|...##........|.....###.....|........##...|..........#.."},
      {11, 5, 1, 1,
       ".............|..#..........|...##........|.....###.....|........##...|..........##."},
      {1, 1, 5, 11,
       ".............|.#...........|.#...........|..#..........|..#..........|...#.........|...#..."
       "......|...#.........|....#........|....#........|.....#.......|............."},
      {5, 11, 1, 1,
       ".............|.............|.#...........|..#..........|..#..........|...#.........|...#..."
       "......|...#.........|....#........|....#........|.....#.......|.....#......."},
      {11, 1, 1, 11,
       ".............|...........#.|..........#..|.........#...|........#....|.......#.....|......#"
       "......|.....#.......|....#........|...#.........|..#..........|............."},
      {11, 3, 1, 1, ".............|..##.........|....#####....|.........###."},
      {1, 10, 11, 2,
       ".............|.............|.............|..........#..|........##...|.......#.....|......#"
       "......|.....#.......|...##........|..#..........|.#..........."},
      {2, 1, 3, 11,
       ".............|..#..........|..#..........|..#..........|..#..........|..#..........|..#...."
       "......|...#.........|...#.........|...#.........|...#........."},
  };
  HDC dc = tools(PS_SOLID, 1, true);
  for (const auto &c : cases) {
    PatBlt(dc, 0, 0, 48, 24, WHITENESS);
    MoveTo(dc, c.x0, c.y0);
    ASSERT_TRUE(LineTo(dc, c.x1, c.y1));
    const int lines = static_cast<int>(std::string(c.expected).size() + 1) / 14;
    EXPECT_EQ(rows(dc, 13, lines), c.expected)
        << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    EXPECT_EQ(GetCurrentPosition(dc), static_cast<DWORD>(MAKELONG(c.x1, c.y1)));
  }
}

// Each style's dashes start afresh with every LineTo; the gaps take the
// background colour only when the background mode is opaque.
TEST_F(GdiShapes, PenStylesDashAsMeasuredAndFillTheirGapsOnlyWhenOpaque) {
  const struct {
    int style;
    // The first row, the first 21 pixels of the third, then rows 3 to 6 of column 20.
    const char *opaque, *transparent;
  } cases[] = {
      {PS_DASH, "##################bbbbbb##################bbbbbb|##################bb#####",
       "##################......##################......|##################..#####"},
      {PS_DOT, "###bbb###bbb###bbb###bbb###bbb###bbb###bbb###bbb|###bbb###bbb###bbb#####bb",
       "###...###...###...###...###...###...###...###...|###...###...###...#####.."},
      {PS_DASHDOT, "#########bbbbbb###bbbbbb#########bbbbbb###bbbbbb|#########bbbbbb###bb#####",
       "#########......###......#########......###......|#########......###..#####"},
      {PS_DASHDOTDOT, "#########bbb###bbb###bbb#########bbb###bbb###bbb|#########bbb###bbb#######",
       "#########...###...###...#########...###...###...|#########...###...#######"},
      {PS_NULL, "................................................|.........................",
       "................................................|........................."},
      {PS_INSIDEFRAME, "################################################|#########################",
       "################################################|#########################"},
  };
  for (const auto &c : cases)
    for (int mode : {OPAQUE, TRANSPARENT}) {
      HDC dc = tools(c.style, 1, true);
      SetBkMode(dc, mode);
      MoveTo(dc, 0, 0);
      LineTo(dc, 48, 0);
      MoveTo(dc, 0, 2);
      LineTo(dc, 20, 2);
      LineTo(dc, 20, 7);
      const std::string all = rows(dc, 48, 3);
      std::string got = all.substr(0, 49) + all.substr(98, 21);
      for (int y = 3; y <= 6; ++y)
        got += rows(dc, 48, 7)[y * 49 + 20];
      EXPECT_EQ(got, mode == OPAQUE ? c.opaque : c.transparent) << c.style << " mode " << mode;
    }
}

TEST_F(GdiShapes, FilledShapesTakeTheMeasuredPixels) {
  const Drawn cases[] = {
      {"rectangle", PS_SOLID, 1, false, [](HDC dc) { Rectangle(dc, 1, 1, 9, 7); }, 11, 9,
       "...........|.########..|.#oooooo#..|.#oooooo#..|.#oooooo#..|.#oooooo#..|.########..|......."
       "....|..........."},
      {"rectangle without a pen", PS_NULL, 1, false, [](HDC dc) { Rectangle(dc, 1, 1, 9, 7); }, 11,
       9,
       "...........|.ooooooo...|.ooooooo...|.ooooooo...|.ooooooo...|.ooooooo...|...........|......."
       "....|..........."},
      {"rectangle, wide pen", PS_SOLID, 3, false, [](HDC dc) { Rectangle(dc, 1, 1, 11, 9); }, 13,
       11,
       ".##########..|############.|############.|###oooooo###.|###oooooo###.|###oooooo###.|###"
       "oooooo###.|############.|############.|.##########..|............."},
      {"rectangle, inside frame", PS_INSIDEFRAME, 3, false,
       [](HDC dc) { Rectangle(dc, 1, 1, 11, 9); }, 13, 11,
       ".............|..########...|.##########..|.##########..|.###oooo###..|.###oooo###..|.######"
       "####..|.##########..|..########...|.............|............."},
      {"rectangle, corners swapped", PS_SOLID, 1, false, [](HDC dc) { Rectangle(dc, 9, 7, 1, 1); },
       11, 9,
       "...........|.########..|.#oooooo#..|.#oooooo#..|.#oooooo#..|.#oooooo#..|.########..|......."
       "....|..........."},
      {"rectangle of one pixel", PS_SOLID, 1, false, [](HDC dc) { Rectangle(dc, 2, 2, 3, 3); }, 5,
       5, ".....|.....|.....|.....|....."},
      {"ellipse 12 x 9", PS_SOLID, 1, false, [](HDC dc) { Ellipse(dc, 0, 0, 12, 9); }, 14, 11,
       "...######.....|..#oooooo#....|.#oooooooo#...|#oooooooooo#..|#oooooooooo#..|#oooooooooo#..|."
       "#oooooooo#...|..#oooooo#....|...######.....|..............|.............."},
      {"circle 8 x 8", PS_SOLID, 1, false, [](HDC dc) { Ellipse(dc, 1, 1, 9, 9); }, 11, 11,
       "...........|...####....|..#oooo#...|.#oooooo#..|.#oooooo#..|.#oooooo#..|.#oooooo#..|..#"
       "oooo#...|...####....|...........|..........."},
      {"ellipse 2 x 2", PS_SOLID, 1, false, [](HDC dc) { Ellipse(dc, 1, 1, 3, 3); }, 5, 5,
       ".....|.##..|.##..|.....|....."},
      {"ellipse 4 x 3", PS_SOLID, 1, false, [](HDC dc) { Ellipse(dc, 1, 1, 5, 4); }, 7, 6,
       ".......|..##...|.#oo#..|..##...|.......|......."},
      {"ellipse without a pen", PS_NULL, 1, false, [](HDC dc) { Ellipse(dc, 1, 1, 11, 9); }, 13, 11,
       ".............|....oooo.....|..oooooooo...|.oooooooooo..|.oooooooooo..|.oooooooooo..|."
       "oooooooooo..|..oooooooo...|....oooo.....|.............|............."},
      {"hollow ellipse", PS_SOLID, 1, true, [](HDC dc) { Ellipse(dc, 1, 1, 11, 9); }, 13, 11,
       ".............|....####.....|..##....##...|.#........#..|.#........#..|.#........#..|.#....."
       "...#..|..##....##...|....####.....|.............|............."},
      {"triangle", PS_SOLID, 1, false,
       [](HDC dc) {
         const POINT p[] = {{1, 1}, {12, 4}, {4, 11}};
         Polygon(dc, p, 3);
       },
       14, 13,
       "..............|.##...........|.#o####.......|..#oooo####...|..#oooooooo##.|..#oooooooo#..|."
       ".#ooooooo#...|...#oooo##....|...#ooo#......|...#oo#.......|....##........|....#.........|.."
       "............"},
      {"square polygon", PS_SOLID, 1, false,
       [](HDC dc) {
         const POINT p[] = {{2, 2}, {9, 2}, {9, 8}, {2, 8}};
         Polygon(dc, p, 4);
       },
       11, 10,
       "...........|...........|..########.|..#oooooo#.|..#oooooo#.|..#oooooo#.|..#oooooo#.|..#"
       "oooooo#.|..########.|..........."},
  };
  for (const Drawn &c : cases) {
    HDC dc = tools(c.style, c.width, c.hollow);
    c.draw(dc);
    EXPECT_EQ(rows(dc, c.columns, c.lines), c.expected) << c.name;
  }
}

// A hatch fills 8 x 8 cells aligned to the device's origin, its gaps in the
// background colour when opaque and left as they were when transparent.
TEST_F(GdiShapes, HatchBrushesFillTheMeasuredCells) {
  const struct {
    int style;
    bool opaque;
    const char *expected;
  } cases[] = {
      {HS_HORIZONTAL, false,
       ".....................|.....................|.....................|.oooooooooooooooooo..|"
       ".....................|.....................|.....................|.....................|"
       ".....................|.....................|.....................|.....................|"
       "....................."},
      {HS_HORIZONTAL, true,
       ".....................|.bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|.oooooooooooooooooo..|"
       ".bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|"
       ".bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|.bbbbbbbbbbbbbbbbbb..|.....................|"
       "....................."},
      {HS_VERTICAL, false,
       ".....................|....o.......o........|....o.......o........|....o.......o........|"
       "....o.......o........|....o.......o........|....o.......o........|....o.......o........|"
       "....o.......o........|....o.......o........|....o.......o........|.....................|"
       "....................."},
      {HS_VERTICAL, true,
       ".....................|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|"
       ".bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|"
       ".bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.....................|"
       "....................."},
      {HS_FDIAGONAL, false,
       ".....................|.o.......o.......o...|..o.......o.......o..|...o.......o.........|"
       "....o.......o........|.....o.......o.......|......o.......o......|.......o.......o.....|"
       "........o.......o....|.o.......o.......o...|..o.......o.......o..|.....................|"
       "....................."},
      {HS_FDIAGONAL, true,
       ".....................|.obbbbbbbobbbbbbbob..|.bobbbbbbbobbbbbbbo..|.bbobbbbbbbobbbbbbb..|"
       ".bbbobbbbbbbobbbbbb..|.bbbbobbbbbbbobbbbb..|.bbbbbobbbbbbbobbbb..|.bbbbbbobbbbbbbobbb..|"
       ".bbbbbbbobbbbbbbobb..|.obbbbbbbobbbbbbbob..|.bobbbbbbbobbbbbbbo..|.....................|"
       "....................."},
      {HS_BDIAGONAL, false,
       ".....................|......o.......o......|.....o.......o.......|....o.......o........|"
       "...o.......o.........|..o.......o.......o..|.o.......o.......o...|........o.......o....|"
       ".......o.......o.....|......o.......o......|.....o.......o.......|.....................|"
       "....................."},
      {HS_BDIAGONAL, true,
       ".....................|.bbbbbobbbbbbbobbbb..|.bbbbobbbbbbbobbbbb..|.bbbobbbbbbbobbbbbb..|"
       ".bbobbbbbbbobbbbbbb..|.bobbbbbbbobbbbbbbo..|.obbbbbbbobbbbbbbob..|.bbbbbbbobbbbbbbobb..|"
       ".bbbbbbobbbbbbbobbb..|.bbbbbobbbbbbbobbbb..|.bbbbobbbbbbbobbbbb..|.....................|"
       "....................."},
      {HS_CROSS, false,
       ".....................|....o.......o........|....o.......o........|.oooooooooooooooooo..|"
       "....o.......o........|....o.......o........|....o.......o........|....o.......o........|"
       "....o.......o........|....o.......o........|....o.......o........|.....................|"
       "....................."},
      {HS_CROSS, true,
       ".....................|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.oooooooooooooooooo..|"
       ".bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|"
       ".bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.bbbobbbbbbbobbbbbb..|.....................|"
       "....................."},
      {HS_DIAGCROSS, false,
       ".....................|.o....o..o....o..o...|..o..o....o..o....o..|...oo......oo........|"
       "...oo......oo........|..o..o....o..o....o..|.o....o..o....o..o...|.......oo......oo....|"
       ".......oo......oo....|.o....o..o....o..o...|..o..o....o..o....o..|.....................|"
       "....................."},
      {HS_DIAGCROSS, true,
       ".....................|.obbbbobbobbbbobbob..|.bobbobbbbobbobbbbo..|.bboobbbbbboobbbbbb..|"
       ".bboobbbbbboobbbbbb..|.bobbobbbbobbobbbbo..|.obbbbobbobbbbobbob..|.bbbbbboobbbbbboobb..|"
       ".bbbbbboobbbbbboobb..|.obbbbobbobbbbobbob..|.bobbobbbbobbobbbbo..|.....................|"
       "....................."},
  };
  for (const auto &c : cases) {
    HDC dc = tools(PS_NULL, 1, true);
    SelectObject(dc, keep(CreateHatchBrush(c.style, kBrush)));
    SetBkMode(dc, c.opaque ? OPAQUE : TRANSPARENT);
    Rectangle(dc, 1, 1, 20, 12);
    EXPECT_EQ(rows(dc, 21, 13), c.expected) << c.style << (c.opaque ? " opaque" : " transparent");
  }
  EXPECT_EQ(CreateHatchBrush(6, kBrush), 0) << "no such hatch";
  EXPECT_EQ(CreateHatchBrush(-1, kBrush), 0);
}

// A rounded rectangle's corners are quarters of its w x h ellipse, no larger
// than the rectangle; square corners for 0. (The 6 x 6 corner Wine draws a
// pixel rounder at its shoulders is a kept difference: tools/truth-probe-gdi.)
TEST_F(GdiShapes, RoundRectTakesTheMeasuredPixels) {
  const struct {
    int box[6];
    const char *expected;
  } cases[] = {
      {{1, 1, 21, 15, 10, 8},
       ".......................|....##############.....|..##oooooooooooooo##...|.#oooooooooooooo"
       "oooo#..|.#oooooooooooooooooo#..|.#oooooooooooooooooo#..|.#oooooooooooooooooo#..|.#oooooo"
       "oooooooooooo#..|.#oooooooooooooooooo#..|.#oooooooooooooooooo#..|.#oooooooooooooooooo#..|"
       ".#oooooooooooooooooo#..|.#oooooooooooooooooo#..|..##oooooooooooooo##...|....############"
       "##.....|.......................|......................."},
      {{1, 1, 13, 9, 2, 2},
       "...............|.############..|.#oooooooooo#..|.#oooooooooo#..|.#oooooooooo#..|.#oooooo"
       "oooo#..|.#oooooooooo#..|.#oooooooooo#..|.############..|...............|..............."},
      {{1, 1, 11, 9, 20, 20},
       ".............|....####.....|..##oooo##...|.#oooooooo#..|.#oooooooo#..|.#oooooooo#..|.#oo"
       "oooooo#..|..##oooo##...|....####.....|.............|............."},
      {{1, 1, 11, 9, 0, 0},
       ".............|.##########..|.#oooooooo#..|.#oooooooo#..|.#oooooooo#..|.#oooooooo#..|.#oo"
       "oooooo#..|.#oooooooo#..|.##########..|.............|............."},
      {{1, 1, 16, 16, 15, 15},
       "..................|......#####.......|....##ooooo##.....|...#ooooooooo#....|..#ooooooooo"
       "oo#...|..#ooooooooooo#...|.#ooooooooooooo#..|.#ooooooooooooo#..|.#ooooooooooooo#..|.#ooo"
       "oooooooooo#..|.#ooooooooooooo#..|..#ooooooooooo#...|..#ooooooooooo#...|...#ooooooooo#..."
       ".|....##ooooo##.....|......#####.......|..................|.................."},
  };
  for (const auto &c : cases) {
    HDC dc = tools(PS_SOLID, 1);
    RoundRect(dc, c.box[0], c.box[1], c.box[2], c.box[3], c.box[4], c.box[5]);
    EXPECT_EQ(rows(dc, c.box[2] + 2, c.box[3] + 2), c.expected) << c.box[4] << " x " << c.box[5];
  }
}

// A self-crossing star: alternate filling leaves the middle pentagon empty,
// winding fills it.
TEST_F(GdiShapes, PolygonFillModesDecideTheInsideOfACrossingOutline) {
  const POINT star[] = {{8, 0}, {13, 15}, {0, 5}, {16, 5}, {3, 15}};
  HDC dc = tools(PS_NULL, 1);
  EXPECT_EQ(GetPolyFillMode(dc), ALTERNATE);
  ASSERT_TRUE(Polygon(dc, star, 5));
  EXPECT_EQ(rows(dc, 18, 17),
            "..................|........o.........|........o.........|.......oo.........|......."
            "ooo........|ooooooo...oooooo..|..oooo....ooooo...|...ooo.....ooo....|....oo.....oo...."
            ".|.....o............|.....oo...oo......|.....ooo.ooo......|....ooo...oo......|....oo.."
            "...oo.....|....o.......o.....|..................|..................");
  EXPECT_EQ(SetPolyFillMode(dc, WINDING), ALTERNATE);
  EXPECT_EQ(SetPolyFillMode(dc, 3), 0) << "an unknown mode is refused";
  PatBlt(dc, 0, 0, 48, 24, WHITENESS);
  Polygon(dc, star, 5);
  EXPECT_EQ(rows(dc, 18, 17),
            "..................|........o.........|........o.........|.......oo.........|......."
            "ooo........|oooooooooooooooo..|..ooooooooooooo...|...ooooooooooo....|....ooooooooo...."
            ".|.....oooooo.......|.....ooooooo......|.....ooooooo......|....ooo...oo......|....oo.."
            "...oo.....|....o.......o.....|..................|..................");
  EXPECT_FALSE(Polygon(dc, star, 1)) << "one point is no polygon";
}

// The sixteen mix modes on a line of pen F0 0F 55 over 33 66 99 and over
// white, and on a brush of the same colour, as measured. The brush mixes
// exactly as the pen does.
TEST_F(GdiShapes, MixModesCombinePenAndBrushWithTheScreenAsMeasured) {
  const COLORREF measured[16][2] = {
      {0x000000, 0x000000}, {0x22900c, 0x000000}, {0x886003, 0xaaf00f}, {0xaaf00f, 0xaaf00f},
      {0x4409c0, 0x000000}, {0x6699cc, 0x000000}, {0xcc69c3, 0xaaf00f}, {0xeef9cf, 0xaaf00f},
      {0x110630, 0x550ff0}, {0x33963c, 0x550ff0}, {0x996633, 0xffffff}, {0xbbf63f, 0xffffff},
      {0x550ff0, 0x550ff0}, {0x779ffc, 0x550ff0}, {0xdd6ff3, 0xffffff}, {0xffffff, 0xffffff}};
  HDC dc = canvas(48, 24);
  HBRUSH ground = keep(CreateSolidBrush(RGB(0x33, 0x66, 0x99)));
  HPEN pen = keep(CreatePen(PS_SOLID, 1, RGB(0xF0, 0x0F, 0x55)));
  HBRUSH brush = keep(CreateSolidBrush(RGB(0xF0, 0x0F, 0x55)));
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    PatBlt(dc, 0, 0, 48, 24, WHITENESS);
    RECT top{0, 0, 48, 2};
    FillRect(dc, &top, ground);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    EXPECT_EQ(SetROP2(dc, mode), R2_COPYPEN);
    MoveTo(dc, 0, 0);
    LineTo(dc, 4, 0);
    MoveTo(dc, 0, 3);
    LineTo(dc, 4, 3);
    SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, 10, 1, 14, 5);
    SetROP2(dc, R2_COPYPEN);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    EXPECT_EQ(GetPixel(dc, 1, 0), measured[mode - 1][0]) << "line on the ground, mode " << mode;
    EXPECT_EQ(GetPixel(dc, 1, 3), measured[mode - 1][1]) << "line on white, mode " << mode;
    EXPECT_EQ(GetPixel(dc, 11, 1), measured[mode - 1][0]) << "brush on the ground, mode " << mode;
    EXPECT_EQ(GetPixel(dc, 11, 3), measured[mode - 1][1]) << "brush on white, mode " << mode;
  }
  EXPECT_EQ(SetROP2(dc, 0), 0);
  EXPECT_EQ(SetROP2(dc, 17), 0);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN) << "a refused mode leaves the mode alone";
}

// A hollow brush leaves the inside alone even in a mode that ignores the
// brush's colour; and exclusive-or twice restores the screen.
TEST_F(GdiShapes, InvertingModesRespectAHollowBrushAndUndoThemselves) {
  HDC dc = tools(PS_SOLID, 1, true);
  SetROP2(dc, R2_NOT);
  Ellipse(dc, 1, 1, 11, 9);
  EXPECT_EQ(GetPixel(dc, 5, 5), kWhite) << "the hollow inside is not inverted";
  EXPECT_EQ(GetPixel(dc, 1, 4), kPen) << "the outline inverts white to black";
  Ellipse(dc, 1, 1, 11, 9);
  EXPECT_EQ(rows(dc, 13, 11), rows(canvas(13, 11), 13, 11)) << "inverting twice restores";
  SetROP2(dc, R2_COPYPEN);
}

// Wide pens and huge shapes cost no more than the clip's area, and shapes
// far outside it draw nothing.
TEST_F(GdiShapes, HugeShapesAndPensStayWithinTheClip) {
  HDC dc = tools(PS_SOLID, 32767);
  MoveTo(dc, -32768, -32768);
  ASSERT_TRUE(LineTo(dc, 32767, 32767));
  EXPECT_EQ(countColor(dc, RECT{0, 0, 48, 24}, kPen), 48 * 24) << "the pen covers the canvas";
  HDC thin = tools(PS_SOLID, 1);
  ASSERT_TRUE(Ellipse(thin, -32768, -32768, 32767, 32767));
  EXPECT_EQ(countColor(thin, RECT{0, 0, 48, 24}, kBrush), 48 * 24) << "inside a huge ellipse";
  PatBlt(thin, 0, 0, 48, 24, WHITENESS);
  ASSERT_TRUE(Ellipse(thin, 1000, 1000, 32767, 32767));
  ASSERT_TRUE(Pie(thin, -10, -10, 10, 10, 0, 0, 0, 0));
  ASSERT_TRUE(Ellipse(thin, 5, 5, 5, 20)) << "an empty box";
  EXPECT_EQ(countColor(thin, RECT{0, 0, 48, 24}, kWhite),
            48 * 24 - countColor(thin, RECT{0, 0, 10, 10}, kBrush) -
                countColor(thin, RECT{0, 0, 10, 10}, kPen));
}

TEST_F(GdiShapes, PixelsBeyondTheBitmapAreRefused) {
  HDC dc = canvas(48, 24);
  EXPECT_EQ(SetPixel(dc, 3, 3, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(dc, 3, 3), RGB(1, 2, 3));
  EXPECT_EQ(SetPixel(dc, 48, 3, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(SetPixel(dc, -1, 3, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(GetPixel(dc, 0, 24), CLR_INVALID);
}

} // namespace
