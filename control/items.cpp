/* Reaching an item's record: the one way every handler does it. */
#include "quindle.h"

/* The item data of entry iIndex holds its record's handle in the low 16 bits. */
HGLOBAL FAR PASCAL GETITEMHANDLE(HWND hWnd, SHORT iIndex) {
  return (HGLOBAL)LOWORD(SendMessage(hWnd, LB_GETITEMDATA, (WPARAM)iIndex, 0));
}

/* Looks the record up and locks it; the caller unlocks it before it returns
   and before it fires an event. */
SHORT FAR PASCAL LOCKITEM(HWND hWnd, SHORT iIndex, HGLOBAL FAR *lphGblItemInfo,
                          LPITEMSTRUCT FAR *lplpItemInfo) {
  HGLOBAL hGblItemInfo = GETITEMHANDLE(hWnd, iIndex);

  *lphGblItemInfo = hGblItemInfo;
  *lplpItemInfo = NULL;
  if (hGblItemInfo == HGBLITEM_NONE)
    return ITEM_MISSING;
  *lplpItemInfo = (LPITEMSTRUCT)GlobalLock(hGblItemInfo);
  if (*lplpItemInfo == NULL)
    return ITEM_UNLOCKABLE;
  return ITEM_LOCKED;
}

/* The element number of a property array request. */
SHORT FAR PASCAL ARRAYINDEX(LPDATASTRUCT lpDs) {
  return (SHORT)LOWORD(lpDs->index[0].data);
}

/* A block that cannot be locked is reported with the control's own message. */
LONG FAR PASCAL LOCKFAILED(void) {
  return VBSetErrorMessage(ERR_CANNOTLOCK, SZERR_CANNOTLOCK);
}
