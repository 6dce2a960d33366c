/* Toggling the selected item's check from the keyboard and the mouse. */
#include "quindle.h"

/* Toggles the selected item and raises its check event. 1 when it toggled
   or nothing is selected, 0 when the item's record cannot be reached. */
SHORT FAR PASCAL FLIPCHECKED(HCTL hCtl, HWND hWnd) {
  SHORT iIndex = (SHORT)LOWORD(SendMessage(hWnd, LB_GETCURSEL, 0, 0));
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  SHORT fChecked;

  if (iIndex == LB_ERR)
    return 1;
  if (LOCKITEM(hWnd, iIndex, &hGblItemInfo, &lpItemInfo) != ITEM_LOCKED)
    return 0;
  fChecked = lpItemInfo->fChecked ? 0 : 1;
  lpItemInfo->fChecked = fChecked;
  GlobalUnlock(hGblItemInfo);

  RAISECHECKEDUNCHECKEDEVENT(hCtl, hWnd, iIndex, fChecked);
  FORCEREPAINT(hCtl, hWnd);
  return 1;
}

/* WM_KEYDOWN: Enter and Space toggle after the list box has seen the key;
   Page Up and Page Down scroll by a page before it does. */
LONG FAR PASCAL KEYDOWN(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  switch (wParam) {
  case VK_RETURN:
  case VK_SPACE:
    VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
    FLIPCHECKED(hCtl, hWnd);
    return 0;
  case VK_PRIOR: SendMessage(hWnd, WM_VSCROLL, SB_PAGEUP, MAKELPARAM(hWnd, 0)); break;
  case VK_NEXT: SendMessage(hWnd, WM_VSCROLL, SB_PAGEDOWN, MAKELPARAM(hWnd, 0)); break;
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}

/* WM_LBUTTONDBLCLK: handled as the list box's double-click notification; the
   list box itself never sees it. */
LONG FAR PASCAL DOUBLECLICK(HWND hWnd) {
  SendMessage(hWnd, VBN_COMMAND, 0, MAKELPARAM(0, LBN_DBLCLK));
  return 0;
}
