/* The list methods AddItem, RemoveItem and Clear, and ADDITEM for the
   design-time sample items. */
#include "quindle.h"

#define IARG_COUNT 0
#define IARG_TEXT 1
#define IARG_REMOVEINDEX 1
#define IARG_INSERTINDEX 2
#define CARG_WITHINDEX 3
#define IINDEX_APPEND 0xFFFF

/* Gives entry iIndex (just inserted) its record, text and fChecked, and its
   height. 0, or ERR_OUTOFMEMORY or ERR_CANNOTLOCK after the entry has been
   taken out again. */
static LONG ATTACHITEMRECORD(HCTL hCtl, HWND hWnd, WORD iIndex, LPCSTR szItemText, SHORT fChecked) {
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;

  hGblItemInfo = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(ItemStruct));
  if (!hGblItemInfo) {
    SendMessage(hWnd, LB_DELETESTRING, iIndex, 0);
    return ERR_OUTOFMEMORY;
  }
  lpItemInfo = (LPITEMSTRUCT)GlobalLock(hGblItemInfo);
  if (!lpItemInfo) {
    GlobalFree(hGblItemInfo);
    SendMessage(hWnd, LB_DELETESTRING, iIndex, 0);
    return ERR_CANNOTLOCK;
  }

  lpItemInfo->fPictureIndexSet = 0;
  lpItemInfo->fFontIndexSet = 0;
  lpItemInfo->fForeColorSet = 0;
  lpItemInfo->fBackColorSet = 0;
  lpItemInfo->fDataSet = 0;
  lstrcpyn(lpItemInfo->szText, szItemText, sizeof(lpItemInfo->szText));
  lpItemInfo->fChecked = fChecked;
  GlobalUnlock(hGblItemInfo);

  SendMessage(hWnd, LB_SETITEMDATA, iIndex, (LPARAM)MAKELONG(hGblItemInfo, 0));
  STOREITEMHEIGHT(hCtl, hWnd, (SHORT)iIndex);
  FORCEREPAINT(hCtl, hWnd);
  return 0;
}

/* Inserts the entry; FALSE when the list box refuses it. */
static BOOL INSERTENTRY(HWND hWnd, WORD FAR *lpiIndex, LPCSTR szItemText) {
  LONG lPosition = SendMessage(hWnd, LB_INSERTSTRING, *lpiIndex, (LPARAM)szItemText);

  if (lPosition == LB_ERR || lPosition == LB_ERRSPACE)
    return FALSE;
  *lpiIndex = LOWORD(lPosition);
  return TRUE;
}

static LONG ADDITEMMETHOD(HCTL hCtl, HWND hWnd, WORD iItemCount, LONG FAR *lpdwArgv) {
  WORD iIndex = IINDEX_APPEND;
  LPCSTR szItemText;
  LONG lResult;

  if (LOWORD(lpdwArgv[IARG_COUNT]) == CARG_WITHINDEX) {
    iIndex = LOWORD(lpdwArgv[IARG_INSERTINDEX]);
    if (iIndex > iItemCount)
      return ERR_INVALIDPROPINDEX;
    if (iIndex == iItemCount)
      iIndex = IINDEX_APPEND;
  }
  szItemText = VBDerefHsz((HSZ)lpdwArgv[IARG_TEXT]);
  if (!szItemText)
    szItemText = "";
  if (!INSERTENTRY(hWnd, &iIndex, szItemText))
    return ERR_OUTOFMEMORY;
  lResult = ATTACHITEMRECORD(hCtl, hWnd, iIndex, szItemText, 0);
  if (lResult == ERR_CANNOTLOCK)
    return LOCKFAILED();
  return lResult;
}

static LONG REMOVEITEMMETHOD(HCTL hCtl, HWND hWnd, WORD iItemCount, LONG FAR *lpdwArgv) {
  WORD iIndex = LOWORD(lpdwArgv[IARG_REMOVEINDEX]);
  HGLOBAL hGblItemInfo;

  if (iIndex >= iItemCount)
    return ERR_INVALIDPROPINDEX;
  hGblItemInfo = GETITEMHANDLE(hWnd, (SHORT)iIndex);
  if (hGblItemInfo == HGBLITEM_NONE)
    return ERR_INVALIDPROPINDEX;
  GlobalFree(hGblItemInfo);
  SendMessage(hWnd, LB_DELETESTRING, iIndex, 0);
  FORCEREPAINT(hCtl, hWnd);
  return 0;
}

/* Frees the record of each of the first iItemCount items, then empties the
   list box. A look-up that fails part-way ends it with 381: the records before
   it are freed and the list box is left as it is. Clear and WM_DESTROY use it. */
LONG FAR PASCAL FREEALLITEMS(HWND hWnd, WORD iItemCount) {
  WORD iIndex;
  HGLOBAL hGblItemInfo;

  for (iIndex = 0; iIndex < iItemCount; iIndex++) {
    hGblItemInfo = GETITEMHANDLE(hWnd, (SHORT)iIndex);
    if (hGblItemInfo == HGBLITEM_NONE)
      return ERR_INVALIDPROPINDEX;
    GlobalFree(hGblItemInfo);
  }
  SendMessage(hWnd, LB_RESETCONTENT, 0, 0);
  return 0;
}

/* VBM_METHOD: the count is asked for every method number. */
LONG FAR PASCAL LISTMETHOD(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  LONG FAR *lpdwArgv = (LONG FAR *)lParam;
  WORD iItemCount = LOWORD(SendMessage(hWnd, LB_GETCOUNT, 0, 0));

  switch (wParam) {
  case METH_ADDITEM: return ADDITEMMETHOD(hCtl, hWnd, iItemCount, lpdwArgv);
  case METH_REMOVEITEM: return REMOVEITEMMETHOD(hCtl, hWnd, iItemCount, lpdwArgv);
  case METH_CLEAR: return FREEALLITEMS(hWnd, iItemCount);
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}

/* Appends an item with the text and check state, as AddItem does. */
void FAR PASCAL ADDITEM(HCTL hCtl, HWND hWnd, LPCSTR szItemText, SHORT fChecked) {
  WORD iIndex = IINDEX_APPEND;

  if (INSERTENTRY(hWnd, &iIndex, szItemText))
    ATTACHITEMRECORD(hCtl, hWnd, iIndex, szItemText, fChecked);
}

/* The design-time sample items: the control's name, checked, then the
   module's version. */
void FAR PASCAL ADDSAMPLEITEMS(HCTL hCtl, HWND hWnd) {
  HSZ hszCtlName = 0;
  LPSTR lpszCtlName;

  VBGetControlProperty(hCtl, IPROP_CTLNAME, &hszCtlName);
  lpszCtlName = VBDerefHsz(hszCtlName);
  ADDITEM(hCtl, hWnd, lpszCtlName ? lpszCtlName : "", 1);
  if (hszCtlName)
    VBDestroyHsz(hszCtlName);
  ADDITEM(hCtl, hWnd, "QUINDLE.VBX V1.00", 0);
}
