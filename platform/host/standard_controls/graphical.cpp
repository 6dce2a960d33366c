// What the graphical controls (Shape, Line) share: the border's pen, the
// colours they show, the repaint of the part of their container they cover.
#include "../property_values.h"
#include "standard_controls.h"

namespace vbhost::standard {

const char PenStyles[] = "0 - Transparent\0"
                         "1 - Solid\0"
                         "2 - Dash\0"
                         "3 - Dot\0"
                         "4 - Dash-Dot\0"
                         "5 - Dash-Dot-Dot\0"
                         "6 - Inside Solid\0";
const char FillStyles[] = "0 - Solid\0"
                          "1 - Transparent\0"
                          "2 - Horizontal Line\0"
                          "3 - Vertical Line\0"
                          "4 - Upward Diagonal\0"
                          "5 - Downward Diagonal\0"
                          "6 - Cross\0"
                          "7 - Diagonal Cross\0";

LONG checkBorderWidth(LPARAM width) {
  return static_cast<LONG>(width) < 1 || static_cast<LONG>(width) > 8192 ? 380 : 0;
}

COLORREF colour(COLORREF value) {
  return colorOf(value);
}

// A wide pen draws solid whatever its style, as the system's do.
HPEN borderPen(BYTE style, SHORT width, LONG colourValue) {
  int pen = style == 0 ? PS_NULL : style == 6 ? PS_INSIDEFRAME : style - 1;
  if (width > 1 && pen != PS_NULL && pen != PS_INSIDEFRAME)
    pen = PS_SOLID;
  return CreatePen(pen, width, colour(static_cast<COLORREF>(colourValue)));
}

RECT boundsOnContainer(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  POINT corners[] = {{r.left, r.top}, {r.right, r.bottom}};
  for (POINT &p : corners)
    ScreenToClient(GetParent(hwnd), &p);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void repaintGraphical(HWND hwnd) {
  const RECT r = boundsOnContainer(hwnd);
  InvalidateRect(GetParent(hwnd), &r, TRUE);
}

int pixelsOf(LONG twips) {
  HDC dc = GetDC(0);
  const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(0, dc);
  return static_cast<int>(twips * (dpi > 0 ? dpi : 96) / 1440);
}

} // namespace vbhost::standard
