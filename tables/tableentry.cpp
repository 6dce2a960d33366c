/* Reaching a font or picture table entry for a property request. */
#include "quindle.h"

/* Makes an entry and attaches it at the tail; 0 when either step fails, with
   nothing of it left behind. */
static HGLOBAL MAKEENTRY(HGLOBAL FAR *lphGblList, SHORT iKey, SHORT iLinkType) {
  DWORD dwLinkInfoSize = iLinkType == LINKTYPE_FONT ? sizeof(iFontStruct) : sizeof(iPictureStruct);
  HGLOBAL hGblLink = MAKELINK(iKey, dwLinkInfoSize, iLinkType);

  if (hGblLink && !APPENDLINK(lphGblList, hGblLink)) {
    REMOVELIST(hGblLink);
    hGblLink = 0;
  }
  return hGblLink;
}

LONG FAR PASCAL LOCKTABLEENTRY(HGLOBAL FAR *lphGblList, SHORT iKey, BOOL fMake, SHORT iLinkType,
                               LPTABLEENTRYSTRUCT lpEntry) {
  LPLINKSTRUCT lpLink;

  lpEntry->hGblLink = GETLINK(*lphGblList, iKey);
  lpEntry->hGblLinkInfo = 0;
  lpEntry->lpInfo = NULL;
  if (!lpEntry->hGblLink) {
    if (!fMake)
      return ERR_INVALIDPROPINDEX;
    lpEntry->hGblLink = MAKEENTRY(lphGblList, iKey, iLinkType);
    if (!lpEntry->hGblLink)
      return ERR_INVALIDPROPINDEX;
  }
  lpLink = (LPLINKSTRUCT)GlobalLock(lpEntry->hGblLink);
  if (!lpLink)
    return LOCKFAILED();
  lpEntry->hGblLinkInfo = lpLink->hGblLinkInfo;
  lpEntry->lpInfo = GlobalLock(lpEntry->hGblLinkInfo);
  if (!lpEntry->lpInfo) {
    GlobalUnlock(lpEntry->hGblLink);
    return LOCKFAILED();
  }
  return 0;
}

/* The info block first, then the node. */
void FAR PASCAL UNLOCKTABLEENTRY(LPTABLEENTRYSTRUCT lpEntry) {
  GlobalUnlock(lpEntry->hGblLinkInfo);
  GlobalUnlock(lpEntry->hGblLink);
}

/* VBM_SETPROPERTY of 47 to 55: the entry is made if the table lacks it,
   whatever happens next. A face name too long for the font is refused first. */
LONG FAR PASCAL SETTABLEPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  TableEntryStruct Entry;
  LONG lResult;

  if (iProp == IPROP_IFONTNAME && lstrlen((LPCSTR)lpDs->data) > CCHFACENAMEMAX)
    return ERR_INVALIDPROPVALUE;
  if (iProp >= IPROP_IPICTURE) {
    lResult = LOCKTABLEENTRY(&lpQuindleInfo->hGbliPictureList, ARRAYINDEX(lpDs), TRUE,
                             LINKTYPE_PICTURE, &Entry);
    if (lResult)
      return lResult;
    return SETPICTUREPROPERTY(hCtl, hWnd, iProp, lpDs, &Entry);
  }
  lResult =
      LOCKTABLEENTRY(&lpQuindleInfo->hGbliFontList, ARRAYINDEX(lpDs), TRUE, LINKTYPE_FONT, &Entry);
  if (lResult)
    return lResult;
  return SETFONTPROPERTY(hCtl, hWnd, iProp, lpDs, &Entry);
}

/* VBM_GETPROPERTY of 47 to 55: never makes an entry. */
LONG FAR PASCAL GETTABLEPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  TableEntryStruct Entry;
  LONG lResult;

  (void)hWnd;
  if (iProp >= IPROP_IPICTURE) {
    lResult = LOCKTABLEENTRY(&lpQuindleInfo->hGbliPictureList, ARRAYINDEX(lpDs), FALSE,
                             LINKTYPE_PICTURE, &Entry);
    if (lResult)
      return lResult;
    return GETPICTUREPROPERTY(iProp, lpDs, &Entry);
  }
  lResult =
      LOCKTABLEENTRY(&lpQuindleInfo->hGbliFontList, ARRAYINDEX(lpDs), FALSE, LINKTYPE_FONT, &Entry);
  if (lResult)
    return lResult;
  return GETFONTPROPERTY(iProp, lpDs, &Entry);
}
