// Fills, blits, pixels and frames of the Windows door.
#include "dc.h"
#include "kernel/door_trace.h"
#include "objects.h"
#include "raster.h"

using namespace win16::gdi;
using win16::Pixmap;
using win16::traced;

namespace {

uint8_t ropIndex(DWORD rop) {
  return static_cast<uint8_t>((rop >> 16) & 0xFF);
}

RECT deviceRect(const DeviceContext &dc, const RECT &r) {
  return deviceRect(dc, r.left, r.top, r.right, r.bottom);
}

// Inverts the pixel at device (x, y) when it lies in the clip.
void invertPixel(DeviceContext &dc, const RECT &clip, int x, int y) {
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
    return;
  Pixmap &p = *dc.target;
  uint8_t *px = p.row(y) + x * p.bytesPerPixel();
  if (p.format() == Pixmap::Format::Mono1)
    px[0] ^= 1;
  else
    px[0] ^= 0xFF, px[1] ^= 0xFF, px[2] ^= 0xFF;
}

void framePattern(DeviceContext &dc, const RECT &r, const Pattern &pattern) {
  if (emptyRect(r))
    return;
  const auto strip = [&](int l, int t, int rr, int b) {
    rasterOp(dc, RECT{int16_t(l), int16_t(t), int16_t(rr), int16_t(b)}, 0xF0, pattern);
  };
  strip(r.left, r.top, r.right, r.top + 1);
  strip(r.left, r.bottom - 1, r.right, r.bottom);
  strip(r.left, r.top + 1, r.left + 1, r.bottom - 1);
  strip(r.right - 1, r.top + 1, r.right, r.bottom - 1);
}

} // namespace

extern "C" {

BOOL WINAPI BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc,
                   int nXSrc, int nYSrc, DWORD dwRop) {
  DeviceContext *dst = findDC(hdcDest);
  const DeviceContext *src = findDC(hdcSrc);
  const uint8_t rop = ropIndex(dwRop);
  const bool needsSource = ((rop >> 2) ^ rop) & 0x33;
  BOOL ok = dst && (src || !needsSource);
  if (ok && nWidth > 0 && nHeight > 0) {
    const RECT area = deviceRect(*dst, nXDest, nYDest, nXDest + nWidth, nYDest + nHeight);
    rasterOp(*dst, area, rop, patternOf(*dst), src, src ? src->dx(nXSrc) : 0,
             src ? src->dy(nYSrc) : 0);
  }
  return traced("BitBlt",
                {hdcDest, nXDest, nYDest, nWidth, nHeight, hdcSrc, nXSrc, nYSrc,
                 static_cast<intptr_t>(dwRop)},
                ok);
}

static BOOL patBltUntraced(HDC hdc, int nLeftRect, int nTopRect, int nWidth, int nHeight,
                           DWORD fdwRop) {
  DeviceContext *dc = findDC(hdc);
  const uint8_t rop = ropIndex(fdwRop);
  if (!dc || (((rop >> 2) ^ rop) & 0x33))
    return FALSE;
  if (nWidth > 0 && nHeight > 0)
    rasterOp(*dc, deviceRect(*dc, nLeftRect, nTopRect, nLeftRect + nWidth, nTopRect + nHeight), rop,
             patternOf(*dc));
  return TRUE;
}

BOOL WINAPI PatBlt(HDC hdc, int nLeftRect, int nTopRect, int nWidth, int nHeight, DWORD fdwRop) {
  return traced("PatBlt",
                {hdc, nLeftRect, nTopRect, nWidth, nHeight, static_cast<intptr_t>(fdwRop)},
                patBltUntraced(hdc, nLeftRect, nTopRect, nWidth, nHeight, fdwRop));
}

static int fillRectUntraced(HDC hdc, const RECT FAR *lprc, HBRUSH hbr) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || !lprc || !(findObject(hbr, Kind::Brush) || isSystemColorBrush(hbr)))
    return FALSE;
  rasterOp(*dc, deviceRect(*dc, *lprc), 0xF0, patternOf(*dc, hbr));
  return TRUE;
}

int WINAPI FillRect(HDC hdc, const RECT FAR *lprc, HBRUSH hbr) {
  return traced("FillRect",
                {hdc, lprc ? lprc->left : 0, lprc ? lprc->top : 0, lprc ? lprc->right : 0,
                 lprc ? lprc->bottom : 0, hbr},
                fillRectUntraced(hdc, lprc, hbr));
}

int WINAPI FrameRect(HDC hdc, const RECT FAR *lprc, HBRUSH hbr) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || !lprc || !(findObject(hbr, Kind::Brush) || isSystemColorBrush(hbr)))
    return FALSE;
  framePattern(*dc, deviceRect(*dc, *lprc), patternOf(*dc, hbr));
  return TRUE;
}

void WINAPI InvertRect(HDC hdc, const RECT FAR *lprc) {
  if (DeviceContext *dc = findDC(hdc); dc && lprc)
    rasterOp(*dc, deviceRect(*dc, *lprc), 0x55, Pattern{});
}

// A dotted frame: every other pixel of the rectangle's edge is inverted, so
// that a second call restores the pixels exactly. The dots follow the
// rectangle, not the device: its top-left corner is never one.
void WINAPI DrawFocusRect(HDC hdc, const RECT FAR *lprc) {
  DeviceContext *dc = findDC(hdc);
  if (dc && lprc) {
    const RECT r = deviceRect(*dc, *lprc);
    const RECT clip = dc->clip();
    if (!emptyRect(r)) {
      const auto dot = [&](int x, int y) {
        if (((x - r.left + y - r.top) & 1) == 1)
          invertPixel(*dc, clip, x, y);
      };
      for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top)
          dot(x, r.bottom - 1);
      }
      for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left)
          dot(r.right - 1, y);
      }
    }
  }
  traced("DrawFocusRect",
         {hdc, lprc ? lprc->left : 0, lprc ? lprc->top : 0, lprc ? lprc->right : 0,
          lprc ? lprc->bottom : 0},
         0);
}

COLORREF WINAPI GetPixel(HDC hdc, int nXPos, int nYPos) {
  COLORREF c = CLR_INVALID;
  if (const DeviceContext *dc = findDC(hdc)) {
    const int x = dc->dx(nXPos), y = dc->dy(nYPos);
    const RECT clip = dc->clip();
    if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
      c = dc->target->pixel(x, y);
  }
  return traced("GetPixel", {hdc, nXPos, nYPos}, c);
}

COLORREF WINAPI SetPixel(HDC hdc, int nXPos, int nYPos, COLORREF clrref) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return CLR_INVALID;
  const int x = dc->dx(nXPos), y = dc->dy(nYPos);
  const RECT clip = dc->clip();
  if (x < clip.left || x >= clip.right || y < clip.top || y >= clip.bottom)
    return CLR_INVALID;
  dc->target->setPixel(x, y, clrref);
  return dc->target->pixel(x, y);
}

} // extern "C"
