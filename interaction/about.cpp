/* The About box: a hidden popup window the design environment shows for the
   "(About)" property, which then runs the modal dialog. */
#include "quindle.h"

#define SZPOPUPCLASS "QuindlePopup"
#define SZABOUTTEMPLATE "dlgAboutQuindle"
#define WM_RUNABOUTBOX (WM_USER + 1)

/* Set once the popup class exists; never cleared. One per loaded library. */
BOOL FPOPUPREGISTERED = FALSE;

/* First step of VBINITCC: the design environment's first call registers the
   popup class. FALSE when that registration fails, so that the model is
   refused and the next call tries again. */
BOOL FAR PASCAL REGISTERPOPUPCLASS(BOOL fRuntime) {
  WNDCLASS wc;

  if (fRuntime || FPOPUPREGISTERED)
    return TRUE;
  wc.style = 0;
  wc.lpfnWndProc = POPUPWNDPROC;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = HMOD;
  wc.hIcon = 0;
  wc.hCursor = 0;
  wc.hbrBackground = 0;
  wc.lpszMenuName = NULL;
  wc.lpszClassName = SZPOPUPCLASS;
  if (!RegisterClass(&wc))
    return FALSE;
  FPOPUPREGISTERED = TRUE;
  return TRUE;
}

/* A new hidden popup for one About request; 0 when it cannot be made. The
   control keeps no reference to it: the host destroys it. */
HWND FAR PASCAL INITPOPUPWINDOW(void) {
  return CreateWindow(SZPOPUPCLASS, NULL, WS_POPUP, 0, 0, 0, 0, 0, 0, HMOD, NULL);
}

/* Showing the popup posts the request for the dialog, so that the dialog
   starts only after the showing has been handled completely. */
LRESULT FAR PASCAL POPUPWNDPROC(HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  switch (usMessage) {
  case WM_SHOWWINDOW:
    if (wParam) {
      PostMessage(hWnd, WM_RUNABOUTBOX, 0, 0);
      return 0;
    }
    break;
  case WM_RUNABOUTBOX: VBDialogBoxParam(HMOD, SZABOUTTEMPLATE, ABOUTDLGPROC, 0); return 0;
  }
  return DefWindowProc(hWnd, usMessage, wParam, lParam);
}

/* OK, Enter, Escape and Close all end the box with 1. */
BOOL FAR PASCAL ABOUTDLGPROC(HWND hDlg, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  (void)lParam;
  switch (usMessage) {
  case WM_INITDIALOG: return TRUE;
  case WM_COMMAND:
    if (wParam == IDOK || wParam == IDCANCEL) {
      EndDialog(hDlg, 1);
      return TRUE;
    }
    break;
  }
  return FALSE;
}
