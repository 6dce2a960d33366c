// Icons and resource bitmaps of the Windows door.
#include <cstring>

#include "bitmap_bits.h"
#include "dc.h"
#include "diagnostics.h"
#include "dib.h"
#include "icon_object.h"
#include "kernel/door_trace.h"
#include "kernel/global_memory.h"
#include "kernel/handle_table.h"
#include "raster.h"

namespace win16::gdi {
namespace {

HandleTable<Icon> &icons() {
  static HandleTable<Icon> table;
  return table;
}

constexpr int kIconSize = 32;

// The system's icons: a window for the application, and a disc with its mark
// for the message box kinds.
std::unique_ptr<Icon> drawSystemIcon(int id) {
  auto icon = std::make_unique<Icon>(kIconSize, kIconSize);
  Pixmap &img = icon->image;
  Pixmap &mask = icon->mask;
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x)
      mask.setPixel(x, y, RGB(255, 255, 255));
  const auto paint = [&](int x, int y, COLORREF c) {
    img.setPixel(x, y, c);
    mask.setPixel(x, y, 0);
  };
  if (id == 32512) {
    for (int y = 4; y < 28; ++y)
      for (int x = 2; x < 30; ++x) {
        const bool edge = x == 2 || x == 29 || y == 4 || y == 27;
        paint(x, y, edge ? RGB(0, 0, 0) : y < 9 ? RGB(0, 0, 128) : RGB(255, 255, 255));
      }
    return icon;
  }
  const COLORREF disc = id == 32513   ? RGB(255, 0, 0)
                        : id == 32515 ? RGB(255, 255, 0)
                                      : RGB(0, 0, 255);
  const COLORREF mark = id == 32515 ? RGB(0, 0, 0) : RGB(255, 255, 255);
  for (int y = 0; y < kIconSize; ++y)
    for (int x = 0; x < kIconSize; ++x) {
      const int dx = 2 * x - 31, dy = 2 * y - 31;
      if (dx * dx + dy * dy <= 29 * 29)
        paint(x, y, disc);
    }
  for (int y = 8; y < 24; ++y)
    for (int x = 14; x < 18; ++x)
      if (y < 19 || y > 20)
        paint(x, y, mark);
  return icon;
}

HICON systemIcon(int id) {
  static HICON table[5] = {};
  if (id < 32512 || id > 32516)
    return 0;
  HICON &h = table[id - 32512];
  if (!h) {
    auto icon = drawSystemIcon(id);
    icon->system = true;
    h = icons().add(std::move(icon));
  }
  return h;
}

// Reads a module resource and hands its bytes to the decoder.
template <class Decode>
HANDLE fromResource(HINSTANCE hinst, LPCSTR name, LPCSTR type, Decode decode) {
  HRSRC r = FindResource(hinst, name, type);
  HGLOBAL data = r ? LoadResource(hinst, r) : 0;
  if (!data)
    return 0;
  const void *bytes = LockResource(data);
  const HANDLE h = bytes ? decode(bytes, static_cast<size_t>(SizeofResource(hinst, r))) : 0;
  if (bytes)
    kernel::unlockBlock(data);
  FreeResource(data);
  return h;
}

// A group directory: a header of three words, then 14-byte entries whose
// last word is the RT_ICON number. Prefers 32 x 32 with the most colours.
int iconNumberFromGroup(const uint8_t *group, size_t size) {
  if (size < 6)
    return -1;
  const int count = group[4] | group[5] << 8;
  int best = -1, bestBits = -1;
  for (int i = 0; i < count && 6 + (i + 1) * 14 <= static_cast<int>(size); ++i) {
    const uint8_t *e = group + 6 + i * 14;
    const int bits = e[6] | e[7] << 8;
    const bool size32 = e[0] == 32 && e[1] == 32;
    const int number = e[12] | e[13] << 8;
    if (best < 0 || (size32 && bits > bestBits))
      best = number, bestBits = size32 ? bits : -1;
  }
  return best;
}

} // namespace

HICON addIcon(std::unique_ptr<Icon> icon) {
  const HICON h = icons().add(std::move(icon));
  if (h)
    platform::accountCreated(platform::Resource::Icon);
  return h;
}

Icon *findIcon(HICON h) {
  return icons().find(h);
}

} // namespace win16::gdi

using namespace win16::gdi;
using win16::Pixmap;
using win16::traced;

extern "C" {

HICON WINAPI CreateIcon(HINSTANCE, int nWidth, int nHeight, BYTE bPlanes, BYTE bBitsPixel,
                        const void FAR *lpvANDbits, const void FAR *lpvXORbits) {
  if (nWidth <= 0 || nHeight <= 0 || nWidth > 256 || nHeight > 256 || bPlanes != 1 ||
      (bBitsPixel != 1 && bBitsPixel != 4 && bBitsPixel != 24) || !lpvANDbits || !lpvXORbits)
    return 0;
  auto icon = std::make_unique<Icon>(nWidth, nHeight);
  const auto *andBits = static_cast<const uint8_t *>(lpvANDbits);
  readBits(icon->mask, 1, andBits, static_cast<size_t>(rowBytes(nWidth, 1)) * nHeight);
  readBits(icon->image, bBitsPixel, static_cast<const uint8_t *>(lpvXORbits),
           static_cast<size_t>(rowBytes(nWidth, bBitsPixel)) * nHeight);
  return addIcon(std::move(icon));
}

BOOL WINAPI DestroyIcon(HICON hicon) {
  const Icon *icon = findIcon(hicon);
  if (!icon || icon->system)
    return FALSE;
  icons().remove(hicon);
  platform::accountReleased(platform::Resource::Icon);
  return TRUE;
}

static BOOL drawIconUntraced(HDC hdc, int x, int y, HICON hicon) {
  DeviceContext *dc = findDC(hdc);
  const Icon *icon = findIcon(hicon);
  if (!dc || !icon)
    return FALSE;
  const int left = dc->dx(x), top = dc->dy(y);
  const RECT clip = dc->clip();
  Pixmap &p = *dc->target;
  const bool mono = dc->mono();
  for (int iy = 0; iy < icon->image.height(); ++iy) {
    const int py = top + iy;
    if (py < clip.top || py >= clip.bottom)
      continue;
    const uint8_t *keep = icon->mask.row(iy);
    const uint8_t *image = icon->image.row(iy);
    uint8_t *row = p.row(py);
    for (int ix = 0; ix < icon->image.width(); ++ix) {
      const int px = left + ix;
      if (px < clip.left || px >= clip.right)
        continue;
      if (mono) {
        const uint8_t white =
            image[ix * 3] == 0xFF && image[ix * 3 + 1] == 0xFF && image[ix * 3 + 2] == 0xFF;
        row[px] = static_cast<uint8_t>(((keep[ix] ? row[px] : 0) ^ white) & 1);
      } else {
        for (int c = 0; c < 3; ++c)
          row[px * 3 + c] =
              static_cast<uint8_t>((keep[ix] ? row[px * 3 + c] : 0) ^ image[ix * 3 + c]);
      }
    }
  }
  return TRUE;
}

BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON hicon) {
  return traced("DrawIcon", {hdc, x, y, hicon}, drawIconUntraced(hdc, x, y, hicon));
}

HICON WINAPI LoadIcon(HINSTANCE hinst, LPCSTR lpszIcon) {
  if (!lpszIcon)
    return 0;
  if (hinst == 0)
    return reinterpret_cast<uintptr_t>(lpszIcon) < 0x10000
               ? systemIcon(static_cast<int>(reinterpret_cast<uintptr_t>(lpszIcon)))
               : 0;
  int number = -1;
  fromResource(hinst, lpszIcon, RT_GROUP_ICON, [&](const void *bytes, size_t size) -> HANDLE {
    number = iconNumberFromGroup(static_cast<const uint8_t *>(bytes), size);
    return 0;
  });
  if (number < 0)
    return 0;
  return fromResource(hinst, MAKEINTRESOURCE(number), RT_ICON, iconFromImage);
}

HBITMAP WINAPI LoadBitmap(HINSTANCE hinst, LPCSTR lpszBitmap) {
  if (hinst == 0 || !lpszBitmap)
    return 0;
  return fromResource(hinst, lpszBitmap, RT_BITMAP, bitmapFromDib);
}

} // extern "C"
