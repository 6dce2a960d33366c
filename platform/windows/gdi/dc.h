// Device contexts: a memory DC draws into the bitmap selected into it, a
// surface DC into a window's part of a surface. A DC's state (selected
// objects, colours, mode, origin, clip, pen position) is saved and restored as
// one value.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "surface.h"
#include "windows.h"

namespace win16::gdi {

// Which selected objects a state holds a reference on: stock objects live
// for the whole process and are never counted.
enum Held : uint8_t { kHeldBitmap = 1, kHeldBrush = 2, kHeldPen = 4, kHeldFont = 8 };

struct DcState {
  HBITMAP bitmap = 0; // memory DCs only
  HBRUSH brush = 0;
  HPEN pen = 0;
  HFONT font = 0;
  uint8_t held = 0; // Held bits
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int polyFillMode = ALTERNATE;
  POINT windowOrg{0, 0};
  RECT clip{0, 0, 0, 0}; // device coordinates
  POINT position{0, 0};
};

struct DeviceContext {
  bool memory = true;
  std::shared_ptr<Pixmap> target;
  POINT origin{0, 0}; // where logical (0, 0) lies on the target, before windowOrg
  RECT surfaceClip{0, 0, 0, 0};
  DcState state;
  std::vector<DcState> saved;

  // Logical to device coordinates.
  int dx(int x) const { return x - state.windowOrg.x + origin.x; }
  int dy(int y) const { return y - state.windowOrg.y + origin.y; }
  // The clip in device coordinates, within the target.
  RECT clip() const;
  bool mono() const { return target->format() == Pixmap::Format::Mono1; }
};

DeviceContext *findDC(HDC h);

// Stores a new point of a DC's state and answers the old one as MoveTo and
// SetWindowOrg do: x in the low word, y in the high word.
inline DWORD exchangePoint(POINT &point, int x, int y) {
  const POINT old = point;
  point = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return static_cast<DWORD>(MAKELONG(old.x, old.y));
}

} // namespace win16::gdi
