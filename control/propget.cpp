/* VBM_GETPROPERTY: the values the host asks the control for. */
#include "quindle.h"

/* Writes the record's value, or -1 while unset, into the request. 0, or
   ERR_OUTOFMEMORY when the host cannot make the text's string. */
static LONG LOADITEMVALUE(LPITEMSTRUCT lpItemInfo, USHORT iProp, LPDATASTRUCT lpDs) {
  LONG lValue = 0;

  switch (iProp) {
  case IPROP_ITEMFORECOLOR:
    // The flag decides, not the colour: a new record is zero-filled, and 0 would otherwise read as
    // black.
    lValue = lpItemInfo->fForeColorSet ? (LONG)lpItemInfo->rgbForeColor : -1;
    break;
  case IPROP_ITEMBACKCOLOR:
    lValue = lpItemInfo->fBackColorSet ? (LONG)lpItemInfo->rgbBackColor : -1;
    break;
  case IPROP_ITEMFONTINDEX: lValue = lpItemInfo->fFontIndexSet ? lpItemInfo->iFontIndex : -1; break;
  case IPROP_ITEMTEXT:
    lValue = (LONG)VBCreateHsz(0, lpItemInfo->szText);
    // Returns before the request is written, so its data keeps its former value.
    if (!lValue)
      return ERR_OUTOFMEMORY;
    break;
  case IPROP_ITEMPICTUREINDEX:
    lValue = lpItemInfo->fPictureIndexSet ? lpItemInfo->iPictureIndex : -1;
    break;
  // Needs no flag, because ATTACHITEMRECORD gives every record a check state.
  case IPROP_ITEMCHECKED: lValue = lpItemInfo->fChecked; break;
  // A stored -1 reads the same as data never set.
  case IPROP_ITEMDATA: lValue = lpItemInfo->fDataSet ? lpItemInfo->lData : -1; break;
  }
  lpDs->data = (LPARAM)lValue;
  return 0;
}

LONG FAR PASCAL GETITEMPROPERTY(HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs) {
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  LONG lResult;

  // Both failures return before the unlock below, since LOCKITEM holds no lock in either case.
  switch (LOCKITEM(hWnd, ARRAYINDEX(lpDs), &hGblItemInfo, &lpItemInfo)) {
  case ITEM_MISSING: return ERR_INVALIDPROPINDEX;
  case ITEM_UNLOCKABLE: return LOCKFAILED();
  }
  // The result is kept so that the record is unlocked even when the text's string could not be
  // made.
  lResult = LOADITEMVALUE(lpItemInfo, iProp, lpDs);
  GlobalUnlock(hGblItemInfo);
  return lResult;
}

/* ListCount, ListIndex and TopIndex: the list box's own answer. */
static LONG GETLISTVALUE(HWND hWnd, USHORT usListMessage, LPARAM lParam) {
  *(LONG FAR *)lParam = SendMessage(hWnd, usListMessage, 0, 0);
  // The list box's answer is passed on as a value even when it is LB_ERR: with nothing selected,
  // ListIndex reads -1 and the get still succeeds.
  return 0;
}

// What lParam points to depends on the property: a DATASTRUCT with an element number for the array
// properties, a plain LONG for the three list values.
LONG FAR PASCAL GETPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  switch (wParam) {
  case IPROP_ITEMFORECOLOR:
  case IPROP_ITEMBACKCOLOR:
  case IPROP_ITEMFONTINDEX:
  case IPROP_ITEMTEXT:
  case IPROP_ITEMPICTUREINDEX:
  case IPROP_ITEMCHECKED:
  case IPROP_ITEMDATA: return GETITEMPROPERTY(hWnd, wParam, (LPDATASTRUCT)lParam);
  case IPROP_LISTCOUNT: return GETLISTVALUE(hWnd, LB_GETCOUNT, lParam);
  case IPROP_LISTINDEX: return GETLISTVALUE(hWnd, LB_GETCURSEL, lParam);
  case IPROP_TOPINDEX: return GETLISTVALUE(hWnd, LB_GETTOPINDEX, lParam);
  // The font and picture table entries belong to the control, not to an item, so this look-up also
  // needs hCtl.
  case IPROP_IFONTBOLD:
  case IPROP_IFONTITALIC:
  case IPROP_IFONTNAME:
  case IPROP_IFONTSIZE:
  case IPROP_IFONTSTRIKETHRU:
  case IPROP_IFONTUNDERLINE:
  case IPROP_IPICTURE:
  case IPROP_IPICTUREWIDTH:
  case IPROP_IPICTUREHEIGHT: return GETTABLEPROPERTY(hCtl, hWnd, wParam, (LPDATASTRUCT)lParam);
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
