/* Sets of the item property arrays: value checked, item looked up, record
   changed, then the check event for ItemChecked and the repaint. */
#include "quindle.h"

/* An item's font or picture key must name an entry unless it is negative. */
static BOOL VALIDENTRYKEY(HGLOBAL hGblList, SHORT iKey) {
  return iKey < 0 || GETLINK(hGblList, iKey) != 0;
}

/* The value check that precedes the look-up: 0 or ERR_INVALIDPROPVALUE. */
static LONG CHECKITEMVALUE(HCTL hCtl, USHORT iProp, LPDATASTRUCT lpDs) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  SHORT iValue = (SHORT)LOWORD(lpDs->data);

  switch (iProp) {
  case IPROP_ITEMFONTINDEX:
    if (!VALIDENTRYKEY(lpQuindleInfo->hGbliFontList, iValue))
      return ERR_INVALIDPROPVALUE;
    break;
  case IPROP_ITEMTEXT:
    if (lstrlen((LPCSTR)lpDs->data) > CCHITEMTEXTMAX)
      return ERR_INVALIDPROPVALUE;
    break;
  case IPROP_ITEMPICTUREINDEX:
    if (!VALIDENTRYKEY(lpQuindleInfo->hGbliPictureList, iValue))
      return ERR_INVALIDPROPVALUE;
    break;
  }
  return 0;
}

/* Stores the value and its flag in the locked record. */
static void STOREITEMVALUE(LPITEMSTRUCT lpItemInfo, USHORT iProp, LPDATASTRUCT lpDs) {
  LONG lValue = (LONG)lpDs->data;

  switch (iProp) {
  case IPROP_ITEMFORECOLOR:
    lpItemInfo->rgbForeColor = (COLORREF)lValue;
    lpItemInfo->fForeColorSet = 1;
    break;
  case IPROP_ITEMBACKCOLOR:
    lpItemInfo->rgbBackColor = (COLORREF)lValue;
    lpItemInfo->fBackColorSet = 1;
    break;
  case IPROP_ITEMFONTINDEX:
    lpItemInfo->iFontIndex = (SHORT)LOWORD(lValue);
    lpItemInfo->fFontIndexSet = lpItemInfo->iFontIndex != -1;
    break;
  case IPROP_ITEMTEXT:
    lstrcpyn(lpItemInfo->szText, (LPCSTR)lpDs->data, sizeof(lpItemInfo->szText));
    break;
  case IPROP_ITEMPICTUREINDEX:
    lpItemInfo->iPictureIndex = (SHORT)LOWORD(lValue);
    lpItemInfo->fPictureIndexSet = 1;
    break;
  case IPROP_ITEMCHECKED: lpItemInfo->fChecked = (SHORT)LOWORD(lValue); break;
  case IPROP_ITEMDATA:
    lpItemInfo->lData = lValue;
    lpItemInfo->fDataSet = 1;
    break;
  }
}

LONG FAR PASCAL SETITEMPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs) {
  SHORT iIndex = ARRAYINDEX(lpDs);
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  SHORT fChecked;
  LONG lResult;

  lResult = CHECKITEMVALUE(hCtl, iProp, lpDs);
  if (lResult)
    return lResult;
  switch (LOCKITEM(hWnd, iIndex, &hGblItemInfo, &lpItemInfo)) {
  case ITEM_MISSING: return ERR_INVALIDPROPINDEX;
  case ITEM_UNLOCKABLE: return LOCKFAILED();
  }
  STOREITEMVALUE(lpItemInfo, iProp, lpDs);
  fChecked = lpItemInfo->fChecked;
  GlobalUnlock(hGblItemInfo);

  if (iProp == IPROP_ITEMCHECKED)
    RAISECHECKEDUNCHECKEDEVENT(hCtl, hWnd, iIndex, fChecked);
  FORCEREPAINT(hCtl, hWnd);
  return 0;
}
