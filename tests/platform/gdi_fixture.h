// A fixture for drawing tests: memory DCs over fresh bitmaps, all released at
// the end, and pixel helpers.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "accounted_test.h"
#include "surface.h"
#include "windows.h"

class GdiTest : public AccountedTest {
protected:
  void TearDown() override {
    for (auto &[dc, old] : dcs_) {
      SelectObject(dc, old);
      DeleteDC(dc);
    }
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
      EXPECT_TRUE(DeleteObject(*it)) << *it;
    AccountedTest::TearDown();
  }

  // A memory DC holding a new bitmap of the given size and bits per pixel.
  HDC canvas(int width, int height, int bits = 24, COLORREF fill = RGB(255, 255, 255)) {
    HBITMAP bm = keep(CreateBitmap(width, height, 1, bits, nullptr));
    HDC dc = CreateCompatibleDC(0);
    dcs_.push_back({dc, SelectObject(dc, bm)});
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    return dc;
  }

  template <class H> H keep(H object) {
    if (object)
      objects_.push_back(object);
    return object;
  }

  // A font of the face at a LOGFONT height, kept until the test ends.
  HFONT font(const char *face, int lfHeight, int weight = FW_NORMAL, bool underline = false,
             bool italic = false) {
    LOGFONT lf{};
    lf.lfHeight = static_cast<int16_t>(lfHeight);
    lf.lfWeight = static_cast<int16_t>(weight);
    lf.lfUnderline = underline;
    lf.lfItalic = italic;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return keep(CreateFontIndirect(&lf));
  }

  // Counts the pixels of a colour in a rectangle.
  static int countColor(HDC dc, RECT r, COLORREF color) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        n += GetPixel(dc, x, y) == color;
    return n;
  }

  static std::string outputPath(const std::string &name) {
    return std::string(QUINDLE_TEST_OUTPUT) + "/" + name;
  }

  std::vector<std::pair<HDC, HGDIOBJ>> dcs_;
  std::vector<HGDIOBJ> objects_;
};
