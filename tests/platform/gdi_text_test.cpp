// Fonts and text: sizes, extents, what DrawText puts on the screen.
#include <string>
#include <vector>

#include "gdi_fixture.h"

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255), kInk = RGB(0, 0, 160);

class GdiText : public GdiTest {
protected:
  // MS Sans Serif unless another face is named.
  HFONT font(int height, int weight = FW_NORMAL, const char *face = "MS Sans Serif",
             bool underline = false) {
    return GdiTest::font(face, height, weight, underline);
  }
  // A white canvas with the font selected and ink of kInk.
  HDC page(int w, int h, HFONT f) {
    HDC dc = canvas(w, h);
    fonts_.push_back({dc, SelectObject(dc, f)});
    SetTextColor(dc, kInk);
    return dc;
  }
  void TearDown() override {
    for (auto &[dc, old] : fonts_)
      SelectObject(dc, old);
    GdiTest::TearDown();
  }
  // The smallest rectangle holding every pixel of a colour (empty if none).
  static RECT inkBox(HDC dc, int w, int h, COLORREF color = kInk) {
    RECT box{32767, 32767, -1, -1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (GetPixel(dc, x, y) == color) {
          box.left = std::min<int16_t>(box.left, x);
          box.top = std::min<int16_t>(box.top, y);
          box.right = std::max<int16_t>(box.right, x + 1);
          box.bottom = std::max<int16_t>(box.bottom, y + 1);
        }
    return box;
  }
  static std::vector<COLORREF> pixels(HDC dc, int w, int h) {
    std::vector<COLORREF> all;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        all.push_back(GetPixel(dc, x, y));
    return all;
  }
  std::vector<std::pair<HDC, HGDIOBJ>> fonts_;
};

TEST_F(GdiText, HeightsFollowTheLogicalFont) {
  struct Case {
    int lfHeight;
    int cell; // tmHeight, 0: not fixed by the request
  };
  const Case cases[] = {{-11, 0}, {-16, 0}, {20, 20}, {13, 13}, {0, 16}};
  for (const Case &c : cases) {
    HDC dc = page(10, 10, font(c.lfHeight));
    TEXTMETRIC tm{};
    ASSERT_TRUE(GetTextMetrics(dc, &tm));
    if (c.cell) {
      EXPECT_EQ(tm.tmHeight, c.cell) << c.lfHeight;
    } else {
      EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, -c.lfHeight) << c.lfHeight;
    }
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_EQ(HIWORD(GetTextExtent(dc, "Wg", 2)), tm.tmHeight);
  }
}

TEST_F(GdiText, FreshDCsUseTheBoldSystemFont) {
  HDC dc = CreateCompatibleDC(0);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  DeleteDC(dc);
}

TEST_F(GdiText, FacesMapToTheirStandIns) {
  // Mono faces give every character one width; the others do not.
  struct Case {
    const char *face;
    bool fixed;
  };
  const Case cases[] = {{"Courier New", true}, {"courier", true},   {"MS Sans Serif", false},
                        {"Tms Rmn", false},    {"Nonsense", false}, {"", false}};
  for (const Case &c : cases) {
    HDC dc = page(10, 10, font(-12, FW_NORMAL, c.face));
    const int i = LOWORD(GetTextExtent(dc, "iiii", 4)), m = LOWORD(GetTextExtent(dc, "MMMM", 4));
    EXPECT_EQ(i == m, c.fixed) << c.face;
  }
}

TEST_F(GdiText, ExtentsOfCountsAndLongText) {
  HDC dc = page(10, 10, font(-11));
  const DWORD whole = GetTextExtent(dc, "Hello", 5);
  EXPECT_GT(LOWORD(whole), 10);
  EXPECT_EQ(GetTextExtent(dc, "Hello", -1), whole);
  EXPECT_EQ(GetTextExtent(dc, "Hello", 5000), whole) << "the count stops at the terminator";
  EXPECT_EQ(LOWORD(GetTextExtent(dc, "Hello", 0)), 0);
  EXPECT_EQ(HIWORD(GetTextExtent(dc, "", 0)), HIWORD(whole));
  EXPECT_EQ(LOWORD(GetTextExtent(dc, nullptr, 5)), 0);
  EXPECT_LT(LOWORD(GetTextExtent(dc, "Hel", 3)), LOWORD(whole));
  EXPECT_EQ(GetTextExtent(0x3333, "Hello", 5), 0u);
  EXPECT_EQ(GetTextExtent(dc, "He\0llo", 6), GetTextExtent(dc, "He", 2)) << "stops at a zero";
  const std::string huge(100000, 'W');
  EXPECT_EQ(LOWORD(GetTextExtent(dc, huge.c_str(), -1)), 0x7FFF);
  RECT r{0, 0, 10, 10};
  EXPECT_GT(DrawText(dc, huge.c_str(), -1, &r, DT_WORDBREAK), 0);
  EXPECT_TRUE(TextOut(dc, -5000, 0, huge.c_str(), static_cast<int>(huge.size())));
}

// A text measured first, a character at a time in a font nothing has used,
// then again whole and mixed with characters not measured yet.
TEST_F(GdiText, AnExtentIsTheSumOfItsCharactersWhicheverWereMeasuredBefore) {
  HDC dc = page(10, 10, font(-37, FW_NORMAL, "Arial"));
  const std::string text = "Check, list and box; 0123456789!";
  int sum = 0;
  for (char c : text)
    sum += LOWORD(GetTextExtent(dc, &c, 1));
  EXPECT_EQ(LOWORD(GetTextExtent(dc, text.c_str(), -1)), sum);
  const std::string mixed = text.substr(0, 9) + "Q" + text.substr(9);
  const DWORD measured = GetTextExtent(dc, mixed.c_str(), -1); // Q for the first time
  EXPECT_EQ(LOWORD(measured), sum + LOWORD(GetTextExtent(dc, "Q", 1)));
  HDC other = page(10, 10, font(-41, FW_NORMAL, "Arial"));
  const DWORD firstTime = GetTextExtent(other, mixed.c_str(), -1);
  EXPECT_EQ(GetTextExtent(other, mixed.c_str(), -1), firstTime) << "the same the second time";
  const std::string wide(300, 'W');
  EXPECT_EQ(LOWORD(GetTextExtent(other, wide.c_str(), -1)),
            300 * LOWORD(GetTextExtent(other, "W", 1)));
}

TEST_F(GdiText, EveryLengthOfATextMeasuresTheSumOfItsCharacters) {
  HDC dc = page(10, 10, font(-37, FW_NORMAL, "Arial"));
  std::string text;
  for (int i = 0; i < 270; ++i)
    text += static_cast<char>('!' + (i * 7) % 90);
  std::vector<int> prefix{0};
  for (char c : text)
    prefix.push_back(prefix.back() + LOWORD(GetTextExtent(dc, &c, 1)));
  for (int n : {1, 2, 3, 4, 5, 7, 8, 9, 11, 12, 13, 15, 16, 17, 20, 21, 255, 256, 257, 263, 270})
    EXPECT_EQ(LOWORD(GetTextExtent(dc, text.c_str(), n)), prefix[n]) << n << " characters";
}

TEST_F(GdiText, TextIsDrawnCrispInTheTextColour) {
  // A raster face with simulated bold, and outline faces drawn without
  // anti-aliasing.
  struct Case {
    const char *face;
    int lfHeight, weight, height;
  };
  const Case cases[] = {{"MS Sans Serif", -11, FW_BOLD, 13},
                        {"Arial", -13, FW_NORMAL, 15},
                        {"Times New Roman", -16, FW_BOLD, 17}};
  for (const Case &c : cases) {
    HDC dc = page(120, 24, font(c.lfHeight, c.weight, c.face));
    SetBkMode(dc, TRANSPARENT);
    ASSERT_TRUE(TextOut(dc, 4, 4, "Quindle &Check", 14));
    const RECT box = inkBox(dc, 120, 24);
    EXPECT_GE(box.left, 4) << c.face;
    EXPECT_GE(box.top, 4) << c.face;
    EXPECT_LE(box.bottom, 4 + c.height) << c.face;
    EXPECT_GT(countColor(dc, RECT{0, 0, 120, 24}, kInk), 60) << c.face;
    EXPECT_EQ(countColor(dc, RECT{0, 0, 120, 24}, kInk) +
                  countColor(dc, RECT{0, 0, 120, 24}, kWhite),
              120 * 24)
        << c.face << ": no shades between ink and paper";
  }
}

TEST_F(GdiText, OpaqueFillsTheCellsTransparentDoesNot) {
  struct Case {
    int mode;
    int filled;
  };
  HFONT f = font(16);
  for (const Case &c : {Case{OPAQUE, 1}, Case{TRANSPARENT, 0}}) {
    HDC dc = page(60, 20, f);
    SetBkColor(dc, RGB(255, 255, 0));
    SetBkMode(dc, c.mode);
    TextOut(dc, 2, 2, "ab", 2);
    const int yellow = countColor(dc, RECT{0, 0, 60, 20}, RGB(255, 255, 0));
    if (c.filled) {
      const DWORD ext = GetTextExtent(dc, "ab", 2);
      EXPECT_EQ(yellow + countColor(dc, RECT{0, 0, 60, 20}, kInk), LOWORD(ext) * HIWORD(ext));
    } else {
      EXPECT_EQ(yellow, 0);
    }
  }
}

TEST_F(GdiText, PrefixesUnderlineOrDrawOneAmpersand) {
  HFONT f = font(-11);
  const auto draw = [&](const char *text, UINT format) {
    HDC dc = page(60, 20, f);
    RECT r{0, 0, 60, 20};
    DrawText(dc, text, -1, &r, format);
    return pixels(dc, 60, 20);
  };
  const auto plain = draw("AB", 0);
  const auto underlined = draw("A&B", 0);
  EXPECT_NE(plain, underlined);
  size_t extra = 0;
  for (size_t i = 0; i < plain.size(); ++i) {
    ASSERT_TRUE(plain[i] == underlined[i] || underlined[i] == kInk) << "only ink is added";
    extra += plain[i] != underlined[i];
  }
  HDC probe = page(10, 10, f);
  const int widthA = LOWORD(GetTextExtent(probe, "A", 1));
  const int widthB = LOWORD(GetTextExtent(probe, "B", 1));
  EXPECT_LE(extra, static_cast<size_t>(widthB)) << "one line under B alone";
  // The underline starts after A.
  for (size_t i = 0; i < plain.size(); ++i) {
    if (plain[i] != underlined[i]) {
      EXPECT_GE(static_cast<int>(i % 60), widthA);
    }
  }
  EXPECT_EQ(draw("A&&B", 0), draw("A&B", DT_NOPREFIX));
  EXPECT_EQ(draw("AB&", 0), plain) << "a trailing ampersand draws nothing";
}

TEST_F(GdiText, LineBreaksAndTheHeightDrawn) {
  HFONT f = font(16);
  struct Case {
    const char *text;
    UINT format;
    int lines;
  };
  const Case cases[] = {{"one", 0, 1},
                        {"one\ntwo", 0, 2},
                        {"one\r\ntwo", 0, 2},
                        {"one\rtwo\n\nthree", 0, 4},
                        {"one\ntwo", DT_SINGLELINE, 1},
                        {"alpha beta gamma delta", DT_WORDBREAK, 0},
                        {"", 0, 1}};
  for (const Case &c : cases) {
    HDC dc = page(60, 100, f);
    RECT r{0, 0, 60, 100};
    const int h = DrawText(dc, c.text, -1, &r, c.format);
    if (c.lines) {
      EXPECT_EQ(h, 16 * c.lines) << c.text;
    } else {
      EXPECT_GT(h, 16) << "words wrap within the width";
    }
    RECT calc{0, 0, 60, 0};
    EXPECT_EQ(DrawText(dc, c.text, -1, &calc, c.format | DT_CALCRECT), h);
    EXPECT_EQ(calc.bottom, h);
    EXPECT_LE(calc.right, 60);
  }
}

// The spaces where a line breaks are dropped: the next line starts with its word.
TEST_F(GdiText, AWrappedLineStartsAtItsWord) {
  HFONT f = font(16);
  HDC probe = page(10, 10, f);
  const int word = LOWORD(GetTextExtent(probe, "WW", 2));
  HDC dc = page(200, 40, f);
  RECT r{0, 0, static_cast<int16_t>(word + 2), 40};
  EXPECT_EQ(DrawText(dc, "WW          WW", -1, &r, DT_WORDBREAK | DT_NOCLIP), 32);
  const RECT top = inkBox(dc, 200, 16), all = inkBox(dc, 200, 40);
  EXPECT_EQ(all.left, top.left) << "both lines begin at the left";
  EXPECT_EQ(all.right, top.right) << "the second line no wider than its word";
  EXPECT_GT(all.bottom, 16);
  // A line exactly as wide as the box stays whole.
  const int both = LOWORD(GetTextExtent(probe, "WW WW", 5));
  RECT exact{0, 0, static_cast<int16_t>(both), 40};
  EXPECT_EQ(DrawText(page(200, 40, f), "WW WW", -1, &exact, DT_WORDBREAK), 16);
}

TEST_F(GdiText, DrawTextClipsToItsRectangleUnlessTold) {
  HFONT f = font(16);
  const UINT formats[] = {0, DT_NOCLIP};
  for (UINT extra : formats) {
    HDC dc = page(100, 30, f);
    RECT r{10, 5, 20, 12};
    DrawText(dc, "WWWW\nWWWW", -1, &r, extra);
    const RECT box = inkBox(dc, 100, 30);
    if (extra) {
      EXPECT_GT(box.right, 20);
      EXPECT_GT(box.bottom, 12);
    } else {
      EXPECT_GE(box.left, 10);
      EXPECT_GE(box.top, 5);
      EXPECT_LE(box.right, 20);
      EXPECT_LE(box.bottom, 12);
    }
  }
}

TEST_F(GdiText, TabsExpandOnlyWhenAsked) {
  HFONT f = font(16);
  HDC probe = page(10, 10, f);
  TEXTMETRIC tm{};
  GetTextMetrics(probe, &tm);
  struct Case {
    const char *text;
    UINT format;
    int inkFrom; // the ink of X starts at or after this column
    int inkBefore;
  };
  const int stop = 8 * tm.tmAveCharWidth;
  const int plainX = LOWORD(GetTextExtent(probe, "a", 1));
  const Case cases[] = {{"a\tX", DT_EXPANDTABS, stop, stop + 16},
                        {"a\tX", 0, plainX, plainX + 16},
                        {"a\t\tX", DT_EXPANDTABS, 2 * stop, 2 * stop + 16}};
  for (const Case &c : cases) {
    HDC dc = page(300, 20, f);
    RECT r{0, 0, 300, 20};
    DrawText(dc, c.text, -1, &r, c.format | DT_SINGLELINE);
    // Erase the "a" and look where the X went.
    HBRUSH white = CreateSolidBrush(kWhite);
    RECT a{0, 0, static_cast<int16_t>(plainX), 20};
    FillRect(dc, &a, white);
    DeleteObject(white);
    const RECT box = inkBox(dc, 300, 20);
    EXPECT_GE(box.left, c.inkFrom) << c.format;
    EXPECT_LE(box.right, c.inkBefore) << c.format;
    RECT calc{0, 0, 300, 0};
    DrawText(dc, c.text, -1, &calc, c.format | DT_SINGLELINE | DT_CALCRECT);
    EXPECT_GE(calc.right, c.inkFrom);
  }
}

TEST_F(GdiText, AnInvertedRectangleDrawsNothing) {
  HFONT f = font(16);
  const RECT rects[] = {{40, 0, 10, 30}, {0, 30, 100, 5}};
  for (RECT r : rects) {
    HDC dc = page(100, 30, f);
    EXPECT_EQ(DrawText(dc, "Text", -1, &r, 0), 16) << "the height is still reported";
    EXPECT_EQ(countColor(dc, RECT{0, 0, 100, 30}, kInk), 0);
  }
}

TEST_F(GdiText, AlignmentPlacesTheText) {
  HFONT f = font(16);
  struct Case {
    UINT format;
    int left, right; // bounds the ink must lie in
    int top, bottom;
  };
  const Case cases[] = {{DT_LEFT, 0, 40, 0, 16},
                        {DT_RIGHT, 160, 200, 0, 16},
                        {DT_CENTER, 80, 120, 0, 16},
                        {DT_SINGLELINE | DT_VCENTER, 0, 40, 42, 58},
                        {DT_SINGLELINE | DT_BOTTOM, 0, 40, 84, 100}};
  for (const Case &c : cases) {
    HDC dc = page(200, 100, f);
    RECT r{0, 0, 200, 100};
    DrawText(dc, "Xx", -1, &r, c.format);
    const RECT box = inkBox(dc, 200, 100);
    EXPECT_GE(box.left, c.left) << c.format;
    EXPECT_LE(box.right, c.right) << c.format;
    EXPECT_GE(box.top, c.top) << c.format;
    EXPECT_LE(box.bottom, c.bottom) << c.format;
  }
  // Right-aligned text ends at the right edge: the left-aligned ink moved by the room left.
  HDC left = page(200, 20, f), right = page(200, 20, f);
  RECT a{0, 0, 200, 20}, b = a;
  DrawText(left, "Xx", -1, &a, DT_LEFT);
  DrawText(right, "Xx", -1, &b, DT_RIGHT);
  const int room = 200 - LOWORD(GetTextExtent(left, "Xx", 2));
  EXPECT_EQ(inkBox(right, 200, 20).left, inkBox(left, 200, 20).left + room);
  EXPECT_EQ(inkBox(right, 200, 20).right, inkBox(left, 200, 20).right + room);
}

TEST_F(GdiText, UnderlinedFontsDrawALine) {
  HDC plain = page(60, 20, font(16));
  HDC under = page(60, 20, font(16, FW_NORMAL, "Arial", true));
  TextOut(plain, 0, 0, "ab", 2);
  TextOut(under, 0, 0, "ab", 2);
  const int width = LOWORD(GetTextExtent(under, "ab", 2));
  EXPECT_GE(countColor(under, RECT{0, 0, 60, 20}, kInk),
            countColor(plain, RECT{0, 0, 60, 20}, kInk) + width - 2);
  TEXTMETRIC tm{};
  GetTextMetrics(under, &tm);
  EXPECT_TRUE(tm.tmUnderlined);
}

TEST_F(GdiText, SavesASampleForTheEye) {
  HDC dc = page(240, 60, font(-11, FW_BOLD));
  RECT r{0, 0, 240, 60};
  DrawText(dc, "Quindle check list: &Apples\nPears && plums, 0123456789", -1, &r, 0);
  HFONT serif = font(-16, FW_NORMAL, "Times New Roman");
  HGDIOBJ old = SelectObject(dc, serif);
  TextOut(dc, 4, 36, "Serif Italic? no: gjpqy", 23);
  SelectObject(dc, old);
  // Copy the canvas onto a surface to save it.
  auto surface = std::make_shared<win16::Pixmap>(240, 60, win16::Pixmap::Format::Rgb24);
  HDC window = win16::createSurfaceDC(surface, POINT{0, 0}, RECT{0, 0, 240, 60});
  BitBlt(window, 0, 0, 240, 60, dc, 0, 0, SRCCOPY);
  win16::destroySurfaceDC(window);
  EXPECT_TRUE(win16::savePng(*surface, RECT{0, 0, 240, 60}, outputPath("gdi_text.png")));
}

} // namespace
