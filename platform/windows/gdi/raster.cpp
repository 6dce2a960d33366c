#include "raster.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "objects.h"

namespace win16::gdi {
namespace {

constexpr bool usesSource(uint8_t rop) {
  return ((rop >> 2) ^ rop) & 0x33;
}
constexpr bool usesPattern(uint8_t rop) {
  return ((rop >> 4) ^ rop) & 0x0F;
}

// The general ternary operation: bit (P*4 + S*2 + D) of the code is the result
// for that combination of input bits.
inline uint8_t ternary(uint8_t rop, uint8_t p, uint8_t s, uint8_t d) {
  uint8_t r = 0;
  for (int i = 0; i < 8; ++i)
    if (rop & (1 << i))
      r |= static_cast<uint8_t>((i & 4 ? p : ~p) & (i & 2 ? s : ~s) & (i & 1 ? d : ~d));
  return r;
}

// One row: d, s (already in d's format) and a row of the pattern.
void applyRow(uint8_t rop, uint8_t *d, const uint8_t *s, const uint8_t *pat, int bytes,
              uint8_t mask) {
  switch (rop) {
  case 0xCC: std::memcpy(d, s, bytes); return; // SRCCOPY
  case 0x00: std::memset(d, 0, bytes); return; // BLACKNESS
  case 0xFF:                                   // WHITENESS
    std::memset(d, mask, bytes);
    return;
  case 0xF0: // PATCOPY: `pat` holds a whole row of the pattern
    std::memcpy(d, pat, bytes);
    return;
  case 0x55: // DSTINVERT
    for (int i = 0; i < bytes; ++i)
      d[i] ^= mask;
    return;
  case 0x88: // SRCAND
    for (int i = 0; i < bytes; ++i)
      d[i] &= s[i];
    return;
  case 0xEE: // SRCPAINT
    for (int i = 0; i < bytes; ++i)
      d[i] |= s[i];
    return;
  case 0x66: // SRCINVERT
    for (int i = 0; i < bytes; ++i)
      d[i] ^= s[i];
    return;
  default:
    for (int i = 0; i < bytes; ++i)
      d[i] = ternary(rop, pat[i], s ? s[i] : 0, d[i]) & mask;
    return;
  }
}

// Converts a source row into the destination's format by the platform's
// colour rules.
void convertRow(const DeviceContext &dst, const DeviceContext &src, const uint8_t *in, int count,
                uint8_t *out) {
  const bool srcMono = src.mono(), dstMono = dst.mono();
  if (srcMono == dstMono) {
    std::memcpy(out, in, static_cast<size_t>(count) * (dstMono ? 1 : 3));
  } else if (srcMono) {
    // 0 bits take the destination's text colour, 1 bits its background colour.
    uint8_t fg[3], bg[3];
    colorBytes(Pixmap::Format::Rgb24, dst.state.textColor, fg);
    colorBytes(Pixmap::Format::Rgb24, dst.state.bkColor, bg);
    for (int i = 0; i < count; ++i)
      std::memcpy(out + i * 3, in[i] ? bg : fg, 3);
  } else {
    // The source's background colour becomes white, every other colour black.
    uint8_t bk[3];
    colorBytes(Pixmap::Format::Rgb24, src.state.bkColor, bk);
    for (int i = 0; i < count; ++i)
      out[i] = std::memcmp(in + i * 3, bk, 3) == 0 ? 1 : 0;
  }
}

} // namespace

RECT intersectRect(RECT a, RECT b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  if (r.right < r.left)
    r.right = r.left;
  if (r.bottom < r.top)
    r.bottom = r.top;
  return r;
}

bool emptyRect(const RECT &r) {
  return r.right <= r.left || r.bottom <= r.top;
}

RECT deviceRect(const DeviceContext &dc, int left, int top, int right, int bottom) {
  if (left > right)
    std::swap(left, right);
  if (top > bottom)
    std::swap(top, bottom);
  const auto c = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  return RECT{c(dc.dx(left)), c(dc.dy(top)), c(dc.dx(right)), c(dc.dy(bottom))};
}

void colorBytes(Pixmap::Format format, COLORREF color, uint8_t out[3]) {
  if (format == Pixmap::Format::Mono1) {
    out[0] = out[1] = out[2] = (color & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
  } else {
    out[0] = GetRValue(color);
    out[1] = GetGValue(color);
    out[2] = GetBValue(color);
  }
}

Pattern patternOf(const DeviceContext &dc, HBRUSH brush) {
  Pattern p;
  p.present = brushColor(brush, p.color);
  if (!p.present && brushHatch(brush, p.color, p.hatch)) {
    p.present = true;
    p.background = dc.state.bkColor;
    p.transparent = dc.state.bkMode == TRANSPARENT;
  }
  return p;
}

Pattern patternOf(const DeviceContext &dc) {
  return patternOf(dc, dc.state.brush);
}

// The cells measured under Wine: the horizontal line on the cell's fourth
// row, the vertical on its fifth column, the diagonals through its corners.
bool hatchCovers(int hatch, int x, int y) {
  const int cx = x & 7, cy = y & 7;
  const bool across = cy == 3, down = cx == 4, forward = cx == cy, backward = cx + cy == 7;
  switch (hatch) {
  case HS_HORIZONTAL: return across;
  case HS_VERTICAL: return down;
  case HS_FDIAGONAL: return forward;
  case HS_BDIAGONAL: return backward;
  case HS_CROSS: return across || down;
  case HS_DIAGCROSS: return forward || backward;
  default: return false;
  }
}

void rasterOp(DeviceContext &dst, RECT area, uint8_t rop, const Pattern &pattern,
              const DeviceContext *src, int srcX, int srcY) {
  if (usesPattern(rop) && !pattern.present)
    return;
  if (!usesSource(rop))
    src = nullptr;
  RECT r = intersectRect(area, dst.clip());
  const int offX = src ? srcX - area.left : 0, offY = src ? srcY - area.top : 0;
  if (src) {
    const RECT inSource{
        static_cast<int16_t>(std::clamp(-offX, -32768, 32767)),
        static_cast<int16_t>(std::clamp(-offY, -32768, 32767)),
        static_cast<int16_t>(std::clamp(src->target->width() - offX, -32768, 32767)),
        static_cast<int16_t>(std::clamp(src->target->height() - offY, -32768, 32767))};
    r = intersectRect(r, inSource);
  }
  if (emptyRect(r))
    return;
  Pixmap &d = *dst.target;
  const int bpp = d.bytesPerPixel();
  const int count = r.right - r.left;
  const uint8_t mask = bpp == 1 ? 1 : 0xFF;
  uint8_t pixel[3];
  colorBytes(d.format(), pattern.color, pixel);
  // Row buffers kept between calls: the platform has one thread, and small
  // fills (a text cell, a line) come by the thousand.
  static std::vector<uint8_t> pat, line;
  const size_t rowBytes = static_cast<size_t>(count) * bpp;
  if (pat.size() < rowBytes)
    pat.resize(rowBytes);
  uint8_t gap[3];
  colorBytes(d.format(), pattern.background, gap);
  const bool hatched = pattern.hatch >= 0;
  for (size_t i = 0; i < rowBytes; i += bpp)
    std::memcpy(&pat[i], pixel, bpp);
  static std::vector<uint8_t> kept;
  if (hatched && kept.size() < rowBytes)
    kept.resize(rowBytes);
  if (src && line.size() < rowBytes)
    line.resize(rowBytes);
  // Rows of an overlapping copy within one pixmap go against the motion.
  const bool upward = src && src->target.get() == &d && offY < 0;
  for (int i = 0; i < r.bottom - r.top; ++i) {
    const int y = upward ? r.bottom - 1 - i : r.top + i;
    const uint8_t *s = nullptr;
    if (src) {
      const Pixmap &sp = *src->target;
      convertRow(dst, *src, sp.row(y + offY) + (r.left + offX) * sp.bytesPerPixel(), count,
                 line.data());
      s = line.data();
    }
    uint8_t *row = d.row(y) + r.left * bpp;
    if (hatched) {
      for (int x = 0; x < count; ++x)
        std::memcpy(&pat[static_cast<size_t>(x) * bpp],
                    hatchCovers(pattern.hatch, r.left + x, y) ? pixel : gap, bpp);
      std::memcpy(kept.data(), row, rowBytes);
    }
    applyRow(rop, row, s, pat.data(), count * bpp, mask);
    if (hatched && pattern.transparent) // the gaps keep what was there
      for (int x = 0; x < count; ++x)
        if (!hatchCovers(pattern.hatch, r.left + x, y))
          std::memcpy(row + static_cast<size_t>(x) * bpp, &kept[static_cast<size_t>(x) * bpp], bpp);
  }
}

void fillDevice(DeviceContext &dc, RECT area, COLORREF color) {
  rasterOp(dc, area, 0xF0, Pattern{true, color});
}

} // namespace win16::gdi
