// StretchBlt: a source rectangle resized onto a destination one, in the
// system's default COLORONCOLOR manner: each destination pixel takes the
// source pixel it falls on (rows and columns dropped or repeated, none
// blended); a negative width or height on one side mirrors the picture.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "dc.h"
#include "kernel/door_trace.h"
#include "raster.h"

using namespace win16::gdi;
using win16::Pixmap;
using win16::traced;

namespace {

// The source offset a destination pixel i of n takes, over a source span s
// (mirrored when the signs differ).
int sampleAt(int i, int n, int s) {
  const int absN = std::abs(n), absS = std::abs(s);
  const int k = static_cast<int>(static_cast<long>(i) * absS / absN);
  return (n < 0) != (s < 0) ? absS - 1 - k : k;
}

BOOL stretchUntraced(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc,
                     int ySrc, int wSrc, int hSrc, DWORD rop) {
  DeviceContext *dst = findDC(hdcDest);
  const DeviceContext *src = findDC(hdcSrc);
  const auto code = static_cast<uint8_t>((rop >> 16) & 0xFF);
  const bool needsSource = ((code >> 2) ^ code) & 0x33;
  if (!dst || (needsSource && !src))
    return FALSE;
  if (wDest == 0 || hDest == 0 || (needsSource && (wSrc == 0 || hSrc == 0)))
    return TRUE;
  // Only the part the destination's clip shows is made: never more pixels
  // than the destination has.
  const RECT whole = deviceRect(*dst, xDest, yDest, xDest + wDest, yDest + hDest);
  const RECT area = intersectRect(whole, dst->clip());
  if (emptyRect(area))
    return TRUE;
  if (!needsSource) {
    rasterOp(*dst, area, code, patternOf(*dst));
    return TRUE;
  }
  const int width = area.right - area.left, height = area.bottom - area.top;
  DeviceContext sampled;
  sampled.target = std::make_shared<Pixmap>(width, height, src->target->format());
  const int left = src->dx(std::min(xSrc, xSrc + wSrc)), top = src->dy(std::min(ySrc, ySrc + hSrc));
  for (int y = 0; y < height; ++y) {
    const int sy = top + sampleAt(area.top - whole.top + y, hDest, hSrc);
    for (int x = 0; x < width; ++x) {
      const int sx = left + sampleAt(area.left - whole.left + x, wDest, wSrc);
      const COLORREF c = src->target->pixel(sx, sy);
      sampled.target->setPixel(x, y, c == CLR_INVALID ? RGB(0, 0, 0) : c);
    }
  }
  rasterOp(*dst, area, code, patternOf(*dst), &sampled, 0, 0);
  return TRUE;
}

} // namespace

extern "C" {

BOOL WINAPI StretchBlt(HDC hdcDest, int nXDest, int nYDest, int nWidthDest, int nHeightDest,
                       HDC hdcSrc, int nXSrc, int nYSrc, int nWidthSrc, int nHeightSrc,
                       DWORD dwRop) {
  return traced("StretchBlt",
                {hdcDest, nXDest, nYDest, nWidthDest, nHeightDest, hdcSrc, nXSrc, nYSrc, nWidthSrc,
                 nHeightSrc, static_cast<intptr_t>(dwRop)},
                stretchUntraced(hdcDest, nXDest, nYDest, nWidthDest, nHeightDest, hdcSrc, nXSrc,
                                nYSrc, nWidthSrc, nHeightSrc, dwRop));
}

} // extern "C"
