/* VBM_CHECKPROPERTY: values the control refuses before the host stores them. */
#include "quindle.h"

#define PICTUREDIMMIN (-1)
#define PICTUREDIMMAX 256

/* A margin or the spacing: 0 to the icon height. */
static LONG CHECKMARGIN(SHORT iValue) {
  if (iValue < 0 || iValue > SMCYICON)
    return ERR_INVALIDPROPVALUE;
  return 0;
}

/* A picture size, of the check pictures or of a picture entry: -1 to 256. */
BOOL FAR PASCAL VALIDPICTUREDIM(SHORT iValue) {
  return iValue >= PICTUREDIMMIN && iValue <= PICTUREDIMMAX;
}

LONG FAR PASCAL CHECKPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                              LPARAM lParam) {
  PIC Pic;
  ERR errPic;

  switch (wParam) {
  case IPROP_LEFTMARGIN:
  case IPROP_RIGHTMARGIN:
  case IPROP_SPACING: return CHECKMARGIN((SHORT)LOWORD(lParam));
  case IPROP_PICTUREWIDTH:
  case IPROP_PICTUREHEIGHT:
    return VALIDPICTUREDIM((SHORT)LOWORD(lParam)) ? 0 : ERR_INVALIDPROPVALUE;
  case IPROP_PICTURECHECKED:
  case IPROP_PICTUREUNCHECKED:
    Pic.picType = PICTYPE_NONE;
    errPic = VBGetPic((HPIC)LOWORD(lParam), &Pic);
    if (errPic) /* a picture whose kind is unknown is not taken */
      return errPic;
    if (Pic.picType == PICTYPE_METAFILE)
      return VBSetErrorMessage(ERR_PICTUREFORMAT, SZERR_PICTUREFORMAT);
    break;
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
