/* The About box popup and context help. */
#ifndef POPUP_H
#define POPUP_H

#include <vbapi.h>
#include <windows.h>

extern BOOL FPOPUPREGISTERED;

/* First step of VBINITCC: FALSE when the popup class could not be registered. */
BOOL FAR PASCAL REGISTERPOPUPCLASS(BOOL fRuntime);
HWND FAR PASCAL INITPOPUPWINDOW(void);
LONG FAR PASCAL QUINDLEHELP(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);

#endif
