// The pen position, lines and the mix mode of the Windows door.
#include "dc.h"
#include "kernel/door_trace.h"
#include "strokes.h"

using namespace win16::gdi;

extern "C" {

DWORD WINAPI MoveTo(HDC hdc, int nXPos, int nYPos) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return 0;
  return exchangePoint(dc->state.position, nXPos, nYPos);
}

DWORD WINAPI GetCurrentPosition(HDC hdc) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? static_cast<DWORD>(MAKELONG(dc->state.position.x, dc->state.position.y)) : 0;
}

// Draws from the current position up to, not including, the end point.
BOOL WINAPI LineTo(HDC hdc, int nXEnd, int nYEnd) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  Stroke(*dc).line(dc->dx(dc->state.position.x), dc->dy(dc->state.position.y), dc->dx(nXEnd),
                   dc->dy(nYEnd));
  exchangePoint(dc->state.position, nXEnd, nYEnd);
  return TRUE;
}

// Connected lines through the points; the pen position is left alone.
BOOL WINAPI Polyline(HDC hdc, const POINT FAR *lpPoints, int cPoints) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || !lpPoints || cPoints < 2)
    return FALSE;
  Stroke stroke(*dc);
  std::vector<POINT> device(static_cast<size_t>(cPoints));
  for (int i = 0; i < cPoints; ++i)
    device[i] = POINT{static_cast<int16_t>(dc->dx(lpPoints[i].x)),
                      static_cast<int16_t>(dc->dy(lpPoints[i].y))};
  if (stroke.wide())
    stroke.widePath(device, false);
  else
    for (int i = 0; i + 1 < cPoints; ++i)
      stroke.line(device[i].x, device[i].y, device[i + 1].x, device[i + 1].y);
  return TRUE;
}

int WINAPI SetROP2(HDC hdc, int fnDrawMode) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || fnDrawMode < R2_BLACK || fnDrawMode > R2_WHITE)
    return 0;
  const int old = dc->state.rop2;
  dc->state.rop2 = fnDrawMode;
  return old;
}

int WINAPI GetROP2(HDC hdc) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? dc->state.rop2 : 0;
}

} // extern "C"
