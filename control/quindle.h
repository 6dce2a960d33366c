/* QUINDLE: the records and routines shared by every folder of the control. */
#ifndef QUINDLE_H
#define QUINDLE_H

#include <windows.h>
#include <vbapi.h>

#include "../render/render.h"
#include "../interaction/popup.h"

/* Exported entry points, by the ordinals of the module definition. */
int FAR PASCAL LIBMAIN(HANDLE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
int FAR PASCAL WEP(int iSystemExit);
BOOL FAR PASCAL VBINITCC(USHORT usVersion, BOOL fRuntime);
LPMODELINFO FAR PASCAL VBGETMODELINFO(USHORT usVersion);
LONG FAR PASCAL QUINDLECTLPROC(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam);
LRESULT FAR PASCAL POPUPWNDPROC(HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
BOOL FAR PASCAL ABOUTDLGPROC(HWND hDlg, USHORT usMessage, USHORT wParam, LPARAM lParam);

#endif
