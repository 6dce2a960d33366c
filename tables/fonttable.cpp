/* The font table's properties. No description is kept beside a font: each
   set reads it back from the font, changes one member and makes a new font. */
#include "quindle.h"

#define POINTSPERINCH 72

/* The entry's font description, all zeros while it has no font. */
static void READFONTDESCRIPTION(HFONT hFont, LOGFONT FAR *lpLf) {
  LPBYTE lpb = (LPBYTE)lpLf;
  WORD ib;

  for (ib = 0; ib < sizeof(LOGFONT); ib++)
    lpb[ib] = 0;
  if (hFont)
    GetObject(hFont, sizeof(LOGFONT), lpLf);
  lpLf->lfFaceName[LF_FACESIZE - 1] = 0;
}

/* A height in device pixels for a size in points on the control's window.
   FALSE when no device context can be had. */
static BOOL POINTSTOHEIGHT(HWND hWnd, SHORT iPoints, SHORT FAR *lpiHeight) {
  HDC hDC = GetDC(hWnd);

  if (!hDC)
    return FALSE;
  *lpiHeight = (SHORT)-MulDiv(iPoints, GetDeviceCaps(hDC, LOGPIXELSY), POINTSPERINCH);
  ReleaseDC(hWnd, hDC);
  return TRUE;
}

LONG FAR PASCAL SETFONTPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs,
                                LPTABLEENTRYSTRUCT lpEntry) {
  LPIFONTSTRUCT lpFontInfo = (LPIFONTSTRUCT)lpEntry->lpInfo;
  LOGFONT lf;
  SHORT iValue = (SHORT)LOWORD(lpDs->data);
  HFONT hFontNew;

  READFONTDESCRIPTION(lpFontInfo->hFont, &lf);
  switch (iProp) {
  case IPROP_IFONTBOLD: lf.lfWeight = iValue ? FW_BOLD : FW_NORMAL; break;
  case IPROP_IFONTITALIC: lf.lfItalic = LOBYTE(iValue); break;
  case IPROP_IFONTNAME: lstrcpyn(lf.lfFaceName, (LPCSTR)lpDs->data, LF_FACESIZE); break;
  case IPROP_IFONTSIZE:
    if (!POINTSTOHEIGHT(hWnd, iValue, &lf.lfHeight)) {
      UNLOCKTABLEENTRY(lpEntry);
      return ERR_OUTOFMEMORY;
    }
    break;
  case IPROP_IFONTSTRIKETHRU: lf.lfStrikeOut = LOBYTE(iValue); break;
  case IPROP_IFONTUNDERLINE: lf.lfUnderline = LOBYTE(iValue); break;
  }
  lf.lfQuality = PROOF_QUALITY;

  /* The new font is made before the old one goes, so that an entry whose
     font cannot be made keeps its description. */
  hFontNew = CreateFontIndirect(&lf);
  if (!hFontNew) {
    UNLOCKTABLEENTRY(lpEntry);
    return ERR_OUTOFMEMORY;
  }
  if (lpFontInfo->hFont)
    DeleteObject(lpFontInfo->hFont);
  lpFontInfo->hFont = hFontNew;

  UNLOCKTABLEENTRY(lpEntry);
  FORCEREPAINT(hCtl, hWnd);
  return 0;
}

LONG FAR PASCAL GETFONTPROPERTY(USHORT iProp, LPDATASTRUCT lpDs, LPTABLEENTRYSTRUCT lpEntry) {
  LPIFONTSTRUCT lpFontInfo = (LPIFONTSTRUCT)lpEntry->lpInfo;
  LOGFONT lf;
  LONG lValue = 0;
  LONG lResult = 0;

  READFONTDESCRIPTION(lpFontInfo->hFont, &lf);
  switch (iProp) {
  case IPROP_IFONTBOLD: lValue = lf.lfWeight == FW_BOLD ? 1 : 0; break;
  case IPROP_IFONTITALIC: lValue = lf.lfItalic; break;
  case IPROP_IFONTNAME:
    lValue = (LONG)VBCreateHsz(0, lf.lfFaceName);
    if (!lValue)
      lResult = ERR_OUTOFMEMORY;
    break;
  case IPROP_IFONTSIZE: lValue = lf.lfHeight; break;
  case IPROP_IFONTSTRIKETHRU: lValue = lf.lfStrikeOut; break;
  case IPROP_IFONTUNDERLINE: lValue = lf.lfUnderline; break;
  }
  if (!lResult)
    lpDs->data = (LPARAM)lValue;
  UNLOCKTABLEENTRY(lpEntry);
  return lResult;
}
