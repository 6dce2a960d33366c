// The raised and inset bevels the 3-D controls draw.
#include "standard_controls.h"

namespace vbhost::standard {

void drawBevel(HDC hdc, RECT &r, BYTE kind, int width) {
  if (kind != 1 && kind != 2)
    return;
  HBRUSH light = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
  HBRUSH dark = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  HBRUSH topLeft = kind == 2 ? light : dark, bottomRight = kind == 2 ? dark : light;
  auto strip = [&](int left, int top, int right, int bottom, HBRUSH brush) {
    const RECT line{static_cast<int16_t>(left), static_cast<int16_t>(top),
                    static_cast<int16_t>(right), static_cast<int16_t>(bottom)};
    FillRect(hdc, &line, brush);
  };
  for (int i = 0; i < width && r.right - r.left > 1 && r.bottom - r.top > 1; ++i) {
    strip(r.left, r.bottom - 1, r.right, r.bottom, bottomRight);
    strip(r.right - 1, r.top, r.right, r.bottom, bottomRight);
    strip(r.left, r.top, r.right, r.top + 1, topLeft);
    strip(r.left, r.top, r.left + 1, r.bottom, topLeft);
    ++r.left;
    ++r.top;
    --r.right;
    --r.bottom;
  }
  DeleteObject(light);
  DeleteObject(dark);
}

} // namespace vbhost::standard
