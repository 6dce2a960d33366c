/* VBM_SETPROPERTY: the control's own work around the host's storing. */
#include "quindle.h"

/* CtlName at design time: item 0's text follows the control's name. */
static LONG COPYNAMETOITEM0(HCTL hCtl, HWND hWnd) {
  HSZ hszCtlName = 0;
  LPSTR lpszCtlName;
  HGLOBAL hGblItemInfo;
  LPITEMSTRUCT lpItemInfo;
  LONG lResult = 0;

  // The host hands over a string handle that this routine owns, so the exit path below destroys it
  // whichever way the lock goes.
  VBGetControlProperty(hCtl, IPROP_CTLNAME, &hszCtlName);
  lpszCtlName = VBDerefHsz(hszCtlName);
  // Only ITEM_LOCKED, the default case, leaves a pointer to write through and a lock to release.
  switch (LOCKITEM(hWnd, 0, &hGblItemInfo, &lpItemInfo)) {
  case ITEM_MISSING: lResult = ERR_INVALIDPROPINDEX; break;
  case ITEM_UNLOCKABLE: lResult = LOCKFAILED(); break;
  default:
    // szText has 256 bytes, so a longer name is cut to 255 characters plus the terminator.
    lstrcpyn(lpItemInfo->szText, lpszCtlName ? lpszCtlName : "", sizeof(lpItemInfo->szText));
    GlobalUnlock(hGblItemInfo);
    break;
  }
  if (hszCtlName)
    VBDestroyHsz(hszCtlName);
  return lResult;
}

/* A new check picture brings its size, before the host stores it. */
static void TAKECHECKPICTURESIZE(HCTL hCtl, HPIC hPic) {
  LPQUINDLESTRUCT lpQuindleInfo = (LPQUINDLESTRUCT)VBDerefControl(hCtl);
  PIC Pic;

  // Both check pictures share these two fields, so the bitmap or icon set last decides the size
  // for both. Pic is only scratch here.
  TAKEPICTURESIZE(hPic, &Pic, &lpQuindleInfo->iPictureWidth, &lpQuindleInfo->iPictureHeight);
}

/* ListIndex and TopIndex go straight to the list box. -1 clears the
   selection, which the list box answers with LB_ERR. */
static LONG SETLISTPOSITION(HWND hWnd, USHORT usListMessage, LPARAM lParam) {
  // The cast restores the sign: a low word of 0xFFFF becomes -1.
  SHORT iValue = (SHORT)LOWORD(lParam);

  if (SendMessage(hWnd, usListMessage, (WPARAM)iValue, 0) == LB_ERR) {
    // Only LB_SETCURSEL with -1 reports LB_ERR on success; a TopIndex of -1 still ends in error
    // 380.
    if (usListMessage == LB_SETCURSEL && iValue == -1)
      return 0;
    return ERR_INVALIDPROPVALUE;
  }
  return 0;
}

/* The host stores a layout property; the list follows it. */
static LONG STORELAYOUT(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  // Stored first, so that the relayout below works from the new value.
  LONG lResult = VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);

  FORCEREPAINT(hCtl, hWnd);
  return lResult;
}

// wParam is the property's index in QUINDLEPROPERTIES. The cases differ in who keeps the value:
// the host's record, the list box, an item's record or a table entry.
LONG FAR PASCAL SETPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  LONG lResult;
  LONG lCopyResult;

  switch (wParam) {
  case IPROP_CTLNAME:
    // The name must be stored before COPYNAMETOITEM0, which reads it back from the host.
    lResult = VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
    if (VBGetMode() == MODE_DESIGN) {
      lCopyResult = COPYNAMETOITEM0(hCtl, hWnd);
      if (lCopyResult)
        return lCopyResult;
    }
    FORCEREPAINT(hCtl, hWnd);
    return lResult;
  case IPROP_PICTURECHECKED:
  case IPROP_PICTUREUNCHECKED:
    // Taking the size before the store lets the single repaint in STORELAYOUT see picture and size
    // together.
    TAKECHECKPICTURESIZE(hCtl, (HPIC)LOWORD(lParam));
    return STORELAYOUT(hCtl, hWnd, usMessage, wParam, lParam);
  case IPROP_LEFTMARGIN:
  case IPROP_RIGHTMARGIN:
  case IPROP_SPACING:
  case IPROP_TEXTALIGN:
  case IPROP_PICTUREALIGN:
  case IPROP_PICTUREWIDTH:
  case IPROP_PICTUREHEIGHT: return STORELAYOUT(hCtl, hWnd, usMessage, wParam, lParam);
  case IPROP_ITEMFORECOLOR:
  case IPROP_ITEMBACKCOLOR:
  case IPROP_ITEMFONTINDEX:
  case IPROP_ITEMTEXT:
  case IPROP_ITEMPICTUREINDEX:
  case IPROP_ITEMCHECKED:
  // For property arrays lParam points to a DATASTRUCT, which carries the element number beside the
  // value.
  case IPROP_ITEMDATA: return SETITEMPROPERTY(hCtl, hWnd, wParam, (LPDATASTRUCT)lParam);
  case IPROP_LISTINDEX: return SETLISTPOSITION(hWnd, LB_SETCURSEL, lParam);
  case IPROP_TOPINDEX: return SETLISTPOSITION(hWnd, LB_SETTOPINDEX, lParam);
  case IPROP_IFONTBOLD:
  case IPROP_IFONTITALIC:
  case IPROP_IFONTNAME:
  case IPROP_IFONTSIZE:
  case IPROP_IFONTSTRIKETHRU:
  case IPROP_IFONTUNDERLINE:
  case IPROP_IPICTURE:
  case IPROP_IPICTUREWIDTH:
  case IPROP_IPICTUREHEIGHT: return SETTABLEPROPERTY(hCtl, hWnd, wParam, (LPDATASTRUCT)lParam);
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
