/* Stand-ins for the drawing, About box and help routines until they arrive. */
#include "quindle.h"

BOOL FPOPUPREGISTERED = FALSE;

// Reports success without registering a class.
BOOL FAR PASCAL REGISTERPOPUPCLASS(BOOL fRuntime) {
  (void)fRuntime;
  return TRUE;
}

// INITPROPPOPUP passes this 0 on as its answer for the About property.
HWND FAR PASCAL INITPOPUPWINDOW(void) {
  return 0;
}

LRESULT FAR PASCAL POPUPWNDPROC(HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  return DefWindowProc(hWnd, usMessage, wParam, lParam);
}

// FALSE tells the dialog manager that the message was not handled, so its default action follows.
BOOL FAR PASCAL ABOUTDLGPROC(HWND hDlg, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  (void)hDlg;
  (void)usMessage;
  (void)wParam;
  (void)lParam;
  return FALSE;
}

LONG FAR PASCAL QUINDLEHELP(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}

// Nothing is painted, and the request's structure is not read.
LONG FAR PASCAL DRAWITEM(HCTL hCtl, HWND hWnd, LPARAM lParam) {
  (void)hCtl;
  (void)hWnd;
  (void)lParam;
  return 0;
}

// The caller gets a null handle, and the source bitmap is left untouched.
HBITMAP FAR PASCAL COPYBITMAP(HBITMAP hbmpSrc) {
  (void)hbmpSrc;
  return 0;
}
