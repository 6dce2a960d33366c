/* The picture table's properties. An entry holds one reference on its
   picture; the new one is taken before the old one is let go. */
#include "quindle.h"

/* iPicture: the size comes from the picture; only the empty picture, bitmaps
   and icons are taken. */
static LONG SETENTRYPICTURE(LPIPICTURESTRUCT lpPictureInfo, HPIC hPicNew) {
  PIC Pic;
  SHORT iWidth = lpPictureInfo->iPictureWidth;
  SHORT iHeight = lpPictureInfo->iPictureHeight;
  HPIC hPicOld;
  HPIC hPicRef;
  ERR errPic;

  errPic = TAKEPICTURESIZE(hPicNew, &Pic, &iWidth, &iHeight);
  if (errPic)
    return errPic;
  if (Pic.picType != PICTYPE_NONE && Pic.picType != PICTYPE_BITMAP && Pic.picType != PICTYPE_ICON)
    return ERR_PICTUREFORMAT;
  /* A reference the host refuses changes nothing: the old picture stays. */
  hPicRef = hPicNew ? VBRefPic(hPicNew) : 0;
  if (hPicNew && !hPicRef)
    return ERR_OUTOFMEMORY;
  lpPictureInfo->iPictureWidth = iWidth;
  lpPictureInfo->iPictureHeight = iHeight;
  hPicOld = lpPictureInfo->hPic;
  lpPictureInfo->hPic = hPicRef;
  if (hPicOld)
    VBFreePic(hPicOld);
  return 0;
}

LONG FAR PASCAL SETPICTUREPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs,
                                   LPTABLEENTRYSTRUCT lpEntry) {
  LPIPICTURESTRUCT lpPictureInfo = (LPIPICTURESTRUCT)lpEntry->lpInfo;
  SHORT iValue = (SHORT)LOWORD(lpDs->data);
  LONG lResult = 0;

  switch (iProp) {
  case IPROP_IPICTURE:
    lResult = SETENTRYPICTURE(lpPictureInfo, (HPIC)LOWORD(lpDs->data));
    if (lResult) {
      UNLOCKTABLEENTRY(lpEntry);
      if (lResult == ERR_PICTUREFORMAT)
        return VBSetErrorMessage(ERR_PICTUREFORMAT, SZERR_PICTUREFORMAT);
      return lResult;
    }
    break;
  case IPROP_IPICTUREWIDTH:
  case IPROP_IPICTUREHEIGHT:
    if (!VALIDPICTUREDIM(iValue))
      lResult = ERR_INVALIDPROPVALUE;
    else if (iProp == IPROP_IPICTUREWIDTH)
      lpPictureInfo->iPictureWidth = iValue;
    else
      lpPictureInfo->iPictureHeight = iValue;
    break;
  }
  UNLOCKTABLEENTRY(lpEntry);
  FORCEREPAINT(hCtl, hWnd);
  return lResult;
}

LONG FAR PASCAL GETPICTUREPROPERTY(USHORT iProp, LPDATASTRUCT lpDs, LPTABLEENTRYSTRUCT lpEntry) {
  LPIPICTURESTRUCT lpPictureInfo = (LPIPICTURESTRUCT)lpEntry->lpInfo;
  LONG lValue = 0;

  switch (iProp) {
  case IPROP_IPICTURE: lValue = (LONG)(WORD)lpPictureInfo->hPic; break;
  case IPROP_IPICTUREWIDTH: lValue = lpPictureInfo->iPictureWidth; break;
  case IPROP_IPICTUREHEIGHT: lValue = lpPictureInfo->iPictureHeight; break;
  }
  lpDs->data = (LPARAM)lValue;
  UNLOCKTABLEENTRY(lpEntry);
  return 0;
}
