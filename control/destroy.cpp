/* WM_DESTROY: the instance releases everything it owns before the host
   destroys the window and the record. */
#include "quindle.h"

LONG FAR PASCAL DESTROYCONTROL(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam) {
  WORD iItemCount = LOWORD(SendMessage(hWnd, LB_GETCOUNT, 0, 0));
  LPQUINDLESTRUCT lpQuindleInfo;

  if (FREEALLITEMS(hWnd, iItemCount) != 0)
    return ERR_INVALIDPROPINDEX;

  lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  REMOVELIST(lpQuindleInfo->hGbliFontList);
  REMOVELIST(lpQuindleInfo->hGbliPictureList);
  if (lpQuindleInfo->hPicPictureChecked)
    VBFreePic(lpQuindleInfo->hPicPictureChecked);
  if (lpQuindleInfo->hPicPictureUnchecked)
    VBFreePic(lpQuindleInfo->hPicPictureUnchecked);

  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
