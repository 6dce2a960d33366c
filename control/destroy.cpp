/* WM_DESTROY: the instance releases everything it owns before the host
   destroys the window and the record. */
#include "quindle.h"

LONG FAR PASCAL DESTROYCONTROL(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam) {
  WORD iItemCount = LOWORD(SendMessage(hWnd, LB_GETCOUNT, 0, 0));
  WORD iIndex;
  HGLOBAL hGblItemInfo;
  LPQUINDLESTRUCT lpQuindleInfo;

  for (iIndex = 0; iIndex < iItemCount; iIndex++) {
    hGblItemInfo = GETITEMHANDLE(hWnd, (SHORT)iIndex);
    if (hGblItemInfo == HGBLITEM_NONE)
      return ERR_INVALIDPROPINDEX;
    GlobalFree(hGblItemInfo);
  }
  SendMessage(hWnd, LB_RESETCONTENT, 0, 0);

  lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  REMOVELIST(lpQuindleInfo->hGbliFontList);
  REMOVELIST(lpQuindleInfo->hGbliPictureList);
  if (lpQuindleInfo->hPicPictureChecked)
    VBFreePic(lpQuindleInfo->hPicPictureChecked);
  if (lpQuindleInfo->hPicPictureUnchecked)
    VBFreePic(lpQuindleInfo->hPicPictureUnchecked);

  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
