/* The events the control raises: Click, DblClick, ItemChecked, ItemUnchecked. */
#include "quindle.h"

/* Raises ItemChecked for a non-zero state, ItemUnchecked for 0. The caller
   has stored the state and unlocked the record; the handler runs inside. */
void FAR PASCAL RAISECHECKEDUNCHECKEDEVENT(HCTL hCtl, HWND hWnd, SHORT iIndex, SHORT fChecked) {
  eventParamStruct eventParamInfo;

  (void)hWnd;
  eventParamInfo.I = &iIndex;
  VBFireEvent(hCtl, fChecked ? IEVENT_ITEMCHECKED : IEVENT_ITEMUNCHECKED, &eventParamInfo);
}

/* VBN_COMMAND: the list box's notifications. */
LONG FAR PASCAL LISTCOMMAND(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  switch (HIWORD(lParam)) {
  case LBN_SELCHANGE: VBFireEvent(hCtl, IEVENT_CLICK, NULL); break;
  case LBN_DBLCLK:
    VBFireEvent(hCtl, IEVENT_DBLCLICK, NULL);
    FLIPCHECKED(hCtl, hWnd);
    return 0;
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
