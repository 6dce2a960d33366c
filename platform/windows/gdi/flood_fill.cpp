// ExtFloodFill: the 4-connected area from a point, either of pixels equal to
// a colour (FLOODFILLSURFACE) or of pixels up to a border colour
// (FLOODFILLBORDER), filled with the selected brush within the clip.
#include <cstring>
#include <vector>

#include "dc.h"
#include "kernel/door_trace.h"
#include "raster.h"

using namespace win16::gdi;
using win16::traced;

namespace {

// Marks the area as it paints it: a pixel is looked at only while unmarked,
// so a brush of the matched colour cannot make the fill run forever. Each run
// of a row seeds only the first pixel of every open stretch above and below.
bool floodFill(DeviceContext &dc, int x0, int y0, COLORREF color, bool surface) {
  const RECT clip = dc.clip();
  if (x0 < clip.left || x0 >= clip.right || y0 < clip.top || y0 >= clip.bottom)
    return false;
  const Pattern brush = patternOf(dc);
  if (!brush.present)
    return false;
  win16::Pixmap &p = *dc.target;
  uint8_t wanted[3];
  colorBytes(p.format(), color, wanted);
  const int bpp = p.bytesPerPixel();
  const auto inArea = [&](int x, int y) {
    const uint8_t *px = p.row(y) + x * bpp;
    const bool same = bpp == 1 ? px[0] == wanted[0]
                               : px[0] == wanted[0] && px[1] == wanted[1] && px[2] == wanted[2];
    return surface ? same : !same;
  };
  if (!inArea(x0, y0))
    return false;
  uint8_t ink[3];
  colorBytes(p.format(), brush.color, ink);
  // Painting a surface with its own colour changes no pixel.
  if (surface && std::memcmp(ink, wanted, bpp) == 0)
    return true;
  const int w = clip.right - clip.left, h = clip.bottom - clip.top;
  std::vector<uint8_t> marked(static_cast<size_t>(w) * h, 0);
  const auto mark = [&](int x, int y) -> uint8_t & {
    return marked[static_cast<size_t>(y - clip.top) * w + (x - clip.left)];
  };
  const auto open = [&](int x, int y) { return !mark(x, y) && inArea(x, y); };
  std::vector<POINT> stack{POINT{static_cast<int16_t>(x0), static_cast<int16_t>(y0)}};
  while (!stack.empty()) {
    const POINT s = stack.back();
    stack.pop_back();
    if (!open(s.x, s.y))
      continue;
    int left = s.x, right = s.x;
    while (left > clip.left && open(left - 1, s.y))
      --left;
    while (right + 1 < clip.right && open(right + 1, s.y))
      ++right;
    uint8_t *row = p.row(s.y);
    for (int x = left; x <= right; ++x) {
      mark(x, s.y) = 1;
      std::memcpy(row + x * bpp, ink, bpp);
    }
    for (int ny : {s.y - 1, s.y + 1}) {
      if (ny < clip.top || ny >= clip.bottom)
        continue;
      bool inStretch = false;
      for (int x = left; x <= right; ++x) {
        const bool here = open(x, ny);
        if (here && !inStretch)
          stack.push_back(POINT{static_cast<int16_t>(x), static_cast<int16_t>(ny)});
        inStretch = here;
      }
    }
  }
  return true;
}

} // namespace

extern "C" {

BOOL WINAPI ExtFloodFill(HDC hdc, int nXStart, int nYStart, COLORREF clrref, UINT fuFillType) {
  DeviceContext *dc = findDC(hdc);
  const BOOL ok =
      dc && (fuFillType == FLOODFILLSURFACE || fuFillType == FLOODFILLBORDER) &&
      floodFill(*dc, dc->dx(nXStart), dc->dy(nYStart), clrref, fuFillType == FLOODFILLSURFACE);
  return traced("ExtFloodFill", {hdc, nXStart, nYStart, static_cast<intptr_t>(clrref), fuFillType},
                ok);
}

} // extern "C"
