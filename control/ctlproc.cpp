/* The control procedure: every message for every instance comes here first. */
#include "quindle.h"

// A case returns its handler's result directly, so the host's default processing runs for that
// message only if the handler calls VBDefControlProc itself. CREATECONTROL does so after filling
// the record, DESTROYCONTROL after releasing what the record holds. A new handler has to make the
// same choice.
LONG FAR PASCAL QUINDLECTLPROC(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam) {
  switch (usMessage) {
  case WM_CREATE: return CREATECONTROL(hCtl, hWnd, usMessage, wParam, lParam);
  case WM_DESTROY: return DESTROYCONTROL(hCtl, hWnd, usMessage, wParam, lParam);
  case WM_SETFONT: return SETDEFAULTFONT(hCtl, hWnd, (HFONT)wParam);
  case WM_GETFONT: return GETDEFAULTFONT(hCtl);
  case WM_KEYDOWN: return KEYDOWN(hCtl, hWnd, usMessage, wParam, lParam);
  case WM_LBUTTONDBLCLK: return DOUBLECLICK(hWnd);
  case VBM_GETPROPERTY: return GETPROPERTY(hCtl, hWnd, usMessage, wParam, lParam);
  case VBM_CHECKPROPERTY: return CHECKPROPERTY(hCtl, hWnd, usMessage, wParam, lParam);
  case VBM_SETPROPERTY: return SETPROPERTY(hCtl, hWnd, usMessage, wParam, lParam);
  case VBM_INITPROPPOPUP: return INITPROPPOPUP(hCtl, hWnd, usMessage, wParam, lParam);
  case VBM_METHOD: return LISTMETHOD(hCtl, hWnd, usMessage, wParam, lParam);
  case VBM_HELP: return QUINDLEHELP(hCtl, hWnd, usMessage, wParam, lParam);
  // The draw and measure requests carry their structure in lParam, so wParam is not passed on.
  case VBN_DRAWITEM: return DRAWITEM(hCtl, hWnd, lParam);
  case VBN_MEASUREITEM: return MEASUREITEM(hCtl, hWnd, lParam);
  case VBN_COMMAND: return LISTCOMMAND(hCtl, hWnd, usMessage, wParam, lParam);
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}

/* The About box is the popup of "(About)"; every other property's is the host's. */
LONG FAR PASCAL INITPROPPOPUP(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                              LPARAM lParam) {
  if (wParam == IPROP_ABOUT)
    return (LONG)(WORD)INITPOPUPWINDOW();
  // The cast to WORD above widens the window handle without sign extension, so the high half of
  // the result is zero.
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
