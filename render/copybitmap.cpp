/* A private copy of a bitmap, for drawing that must not alter the original. */
#include "quindle.h"

/* A new bitmap of hbmpSrc's size and colour format holding its pixels; the
   caller deletes it. hbmpSrc is unchanged and selected into nothing when
   this returns. 0 when a device context or the copy cannot be made. */
HBITMAP FAR PASCAL COPYBITMAP(HBITMAP hbmpSrc) {
  HDC hdcSrc;
  HDC hdcDest;
  BITMAP bmp;
  HBITMAP hbmpOldSrc;
  HBITMAP hbmpOldDest;
  HBITMAP hbmpNew;

  /* Compatible with the screen. */
  hdcSrc = CreateCompatibleDC(0);
  if (!hdcSrc)
    return 0;
  hdcDest = CreateCompatibleDC(hdcSrc);
  if (!hdcDest) {
    DeleteDC(hdcSrc);
    return 0;
  }
  bmp.bmWidth = 0;
  bmp.bmHeight = 0;
  GetObject(hbmpSrc, sizeof(BITMAP), &bmp);
  hbmpOldSrc = (HBITMAP)SelectObject(hdcSrc, hbmpSrc);
  /* Made while the source is selected, so a monochrome source gives a
     monochrome copy. */
  hbmpNew = CreateCompatibleBitmap(hdcSrc, bmp.bmWidth, bmp.bmHeight);
  if (hbmpNew) {
    hbmpOldDest = (HBITMAP)SelectObject(hdcDest, hbmpNew);
    BitBlt(hdcDest, 0, 0, bmp.bmWidth, bmp.bmHeight, hdcSrc, 0, 0, SRCCOPY);
    SelectObject(hdcDest, hbmpOldDest);
  }
  SelectObject(hdcSrc, hbmpOldSrc);
  DeleteDC(hdcDest);
  DeleteDC(hdcSrc);
  return hbmpNew;
}
