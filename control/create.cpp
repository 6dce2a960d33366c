/* Creation of an instance, and the default font it reports. */
#include "quindle.h"

SHORT SMCXICON = 0;
SHORT SMCYICON = 0;
COLORREF RGBCAPTION = 0;

/* WM_CREATE: the record's creation values and colours, the host's and the
   list box's own creation, then the design-time sample items. */
LONG FAR PASCAL CREATECONTROL(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                              LPARAM lParam) {
  LPQUINDLESTRUCT lpQuindleInfo;
  LONG lStatus;

  SMCXICON = (SHORT)GetSystemMetrics(SM_CXICON);
  SMCYICON = (SHORT)GetSystemMetrics(SM_CYICON);
  RGBCAPTION = GetSysColor(COLOR_ACTIVECAPTION);

  lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  lpQuindleInfo->hFontDefault = 0;
  lpQuindleInfo->iLeftMargin = 3;
  lpQuindleInfo->iRightMargin = 3;
  lpQuindleInfo->iSpacing = 2;
  lpQuindleInfo->fSingleLine = 1;
  lpQuindleInfo->fSorted = 0;
  lpQuindleInfo->fWordWrap = 1;
  lpQuindleInfo->cTextAlign = 1;
  lpQuindleInfo->cPictureAlign = 1;
  lpQuindleInfo->iPictureWidth = 0;
  lpQuindleInfo->iPictureHeight = 0;
  lpQuindleInfo->hPicPictureChecked = 0;
  lpQuindleInfo->hPicPictureUnchecked = 0;
  lpQuindleInfo->hGbliFontList = 0;
  lpQuindleInfo->hGbliPictureList = 0;

  VBSetControlProperty(hCtl, IPROP_FORECOLOR, RGB(0, 0, 0));
  VBSetControlProperty(hCtl, IPROP_BACKCOLOR, RGB(255, 255, 255));

  lStatus = VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);

  if (VBGetMode() == MODE_DESIGN)
    ADDSAMPLEITEMS(hCtl, hWnd);
  return lStatus;
}

/* WM_GETFONT: the font last given with WM_SETFONT. */
LONG FAR PASCAL GETDEFAULTFONT(HCTL hCtl) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  return (LONG)(WORD)lpQuindleInfo->hFontDefault;
}
