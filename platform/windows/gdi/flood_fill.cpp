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

// Marks the area first and paints it afterwards, so that a brush of the
// matched colour cannot make the fill run forever.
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
    const bool same = std::memcmp(p.row(y) + x * bpp, wanted, bpp) == 0;
    return surface ? same : !same;
  };
  if (!inArea(x0, y0))
    return false;
  const int w = clip.right - clip.left, h = clip.bottom - clip.top;
  std::vector<uint8_t> marked(static_cast<size_t>(w) * h, 0);
  const auto mark = [&](int x, int y) -> uint8_t & {
    return marked[static_cast<size_t>(y - clip.top) * w + (x - clip.left)];
  };
  std::vector<POINT> stack{POINT{static_cast<int16_t>(x0), static_cast<int16_t>(y0)}};
  while (!stack.empty()) {
    const POINT s = stack.back();
    stack.pop_back();
    if (mark(s.x, s.y) || !inArea(s.x, s.y))
      continue;
    // The run of the row through the point, then seeds above and below.
    int left = s.x, right = s.x;
    while (left > clip.left && !mark(left - 1, s.y) && inArea(left - 1, s.y))
      --left;
    while (right + 1 < clip.right && !mark(right + 1, s.y) && inArea(right + 1, s.y))
      ++right;
    for (int x = left; x <= right; ++x) {
      mark(x, s.y) = 1;
      for (int ny : {s.y - 1, s.y + 1})
        if (ny >= clip.top && ny < clip.bottom && !mark(x, ny) && inArea(x, ny))
          stack.push_back(POINT{static_cast<int16_t>(x), static_cast<int16_t>(ny)});
    }
  }
  uint8_t ink[3];
  colorBytes(p.format(), brush.color, ink);
  for (int y = clip.top; y < clip.bottom; ++y) {
    uint8_t *row = p.row(y);
    for (int x = clip.left; x < clip.right; ++x)
      if (mark(x, y))
        std::memcpy(row + x * bpp, ink, bpp);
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
