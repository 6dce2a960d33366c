/* Item heights and relayout: the list box keeps the only copy of each height,
   and every change that can alter one ends with FORCEREPAINT. */
#include "quindle.h"

/* The height of one item: the greatest of the check-picture height (when a
   check picture is set), its picture entry's height + 2 and one line of its
   text in its font. 0 when the item's record cannot be reached. */
SHORT FAR PASCAL CALCITEMHEIGHT(HCTL hCtl, HWND hWnd, SHORT iIndex) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  iPictureStruct iPictureInfo;
  iFontStruct iFontInfo;
  HFONT hFont;
  HFONT hFontOriginal;
  HDC hDC;
  SHORT iItemHeight;
  SHORT iTextHeight;

  iItemHeight = 0;
  if (lpQuindleInfo->hPicPictureChecked || lpQuindleInfo->hPicPictureUnchecked)
    iItemHeight = lpQuindleInfo->iPictureHeight;

  if (LOCKITEM(hWnd, iIndex, &hGblItemInfo, &lpItemInfo) != ITEM_LOCKED)
    return 0;

  if (lpItemInfo->fPictureIndexSet &&
      READLINKINFO(lpQuindleInfo->hGbliPictureList, lpItemInfo->iPictureIndex, &iPictureInfo,
                   sizeof(iPictureInfo))) {
    if ((SHORT)(iPictureInfo.iPictureHeight + 2) > iItemHeight)
      iItemHeight = (SHORT)(iPictureInfo.iPictureHeight + 2);
  }

  hFont = 0;
  if (lpItemInfo->fFontIndexSet) {
    if (READLINKINFO(lpQuindleInfo->hGbliFontList, lpItemInfo->iFontIndex, &iFontInfo,
                     sizeof(iFontInfo)))
      hFont = iFontInfo.hFont;
  } else {
    hFont = lpQuindleInfo->hFontDefault;
  }

  if (hFont) {
    hDC = GetDC(hWnd);
    if (hDC) {
      hFontOriginal = (HFONT)SelectObject(hDC, hFont);
      iTextHeight =
          (SHORT)HIWORD(GetTextExtent(hDC, lpItemInfo->szText, lstrlen(lpItemInfo->szText)));
      if (iTextHeight > iItemHeight)
        iItemHeight = iTextHeight;
      if (hFontOriginal)
        SelectObject(hDC, hFontOriginal);
      ReleaseDC(hWnd, hDC);
    }
  }

  GlobalUnlock(hGblItemInfo);
  return iItemHeight;
}

/* Stores CALCITEMHEIGHT of one item. The list box refuses heights above
   CYITEMMAX and would leave the item 0 pixels high, so those become CYITEMMAX. */
void FAR PASCAL STOREITEMHEIGHT(HCTL hCtl, HWND hWnd, SHORT iIndex) {
  SHORT iItemHeight = CALCITEMHEIGHT(hCtl, hWnd, iIndex);

  if (iItemHeight > CYITEMMAX)
    iItemHeight = CYITEMMAX;
  SendMessage(hWnd, LB_SETITEMHEIGHT, (WPARAM)iIndex, (LPARAM)(LONG)iItemHeight);
}

/* Stores the height of every item in the list box, in ascending order. */
void FAR PASCAL RECALCALLITEMHEIGHTS(HCTL hCtl, HWND hWnd) {
  SHORT iItemCount = (SHORT)LOWORD(SendMessage(hWnd, LB_GETCOUNT, 0, 0));
  SHORT iItem;

  for (iItem = 0; iItem < iItemCount; iItem++)
    STOREITEMHEIGHT(hCtl, hWnd, iItem);
}

/* Must end every change of an item, a table entry, a check picture or a
   layout setting: heights recomputed, the list box re-laid out, the whole
   window invalidated with its background. */
void FAR PASCAL FORCEREPAINT(HCTL hCtl, HWND hWnd) {
  RECT rcClient;

  RECALCALLITEMHEIGHTS(hCtl, hWnd);
  GetClientRect(hWnd, &rcClient);
  SendMessage(hWnd, WM_SIZE, 0,
              MAKELPARAM(rcClient.right - rcClient.left, rcClient.bottom - rcClient.top));
  InvalidateRect(hWnd, NULL, TRUE);
}

/* VBN_MEASUREITEM: the list box asks for one item's height. */
LONG FAR PASCAL MEASUREITEM(HCTL hCtl, HWND hWnd, LPARAM lParam) {
  LPMEASUREITEMSTRUCT lpMis = (LPMEASUREITEMSTRUCT)lParam;

  lpMis->itemHeight = (UINT)CALCITEMHEIGHT(hCtl, hWnd, (SHORT)lpMis->itemID);
  return 0;
}

/* WM_SETFONT: the host's font for items without their own; never deleted here. */
LONG FAR PASCAL SETDEFAULTFONT(HCTL hCtl, HWND hWnd, HFONT hFont) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);

  lpQuindleInfo->hFontDefault = hFont;
  FORCEREPAINT(hCtl, hWnd);
  return 0;
}
