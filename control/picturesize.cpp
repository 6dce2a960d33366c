/* The size a picture brings when it is assigned: a bitmap's own, its height
   capped, or the system icon size. */
#include "quindle.h"

#define CYPICTUREMAX 256

/* Fills lpPic for hPic with VBGetPic and, for a bitmap or an icon, sets the
   two sizes; any other picture leaves them. Returns the host's error when the
   picture cannot be read, leaving the sizes. */
ERR FAR PASCAL TAKEPICTURESIZE(HPIC hPic, LPPIC lpPic, SHORT FAR *lpiWidth, SHORT FAR *lpiHeight) {
  BITMAP bmp;
  ERR errPic;

  lpPic->picType = PICTYPE_NONE;
  errPic = VBGetPic(hPic, lpPic);
  if (errPic)
    return errPic;
  if (lpPic->picType == PICTYPE_BITMAP) {
    bmp.bmWidth = 0;
    bmp.bmHeight = 0;
    GetObject(lpPic->picData.bmp.hbitmap, sizeof(BITMAP), &bmp);
    *lpiWidth = bmp.bmWidth;
    *lpiHeight = bmp.bmHeight > CYPICTUREMAX ? (SHORT)CYPICTUREMAX : bmp.bmHeight;
  } else if (lpPic->picType == PICTYPE_ICON) {
    *lpiWidth = SMCXICON;
    *lpiHeight = SMCYICON;
  }
  return 0;
}
