/* TESTCTL: a small control that exercises every kind of property record,
   event and method the host supports, so that the host's machinery can be
   tested without the product control. */
#ifndef TESTCTL_H
#define TESTCTL_H

#include <vbapi.h>
#include <windows.h>

int FAR PASCAL LIBMAIN(HANDLE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
int FAR PASCAL WEP(int iSystemExit);
BOOL FAR PASCAL VBINITCC(USHORT usVersion, BOOL fRuntime);
LPMODELINFO FAR PASCAL VBGETMODELINFO(USHORT usVersion);
LONG FAR PASCAL TESTCTLPROC(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);

/* Property indices of the list. */
#define IPROP_STORED 16
#define IPROP_CHECKED 17
#define IPROP_MODE 18
#define IPROP_WIDE 19
#define IPROP_COLOUR 20
#define IPROP_FLAG 21
#define IPROP_IMAGE 22
#define IPROP_DESIGNONLY 23
#define IPROP_SECRET 24
#define IPROP_NOTE 25
#define IPROP_RATIO 26
#define IPROP_ITEMS 27
#define IPROP_CAPTION 28
#define IPROP_LASTINIT 29
#define IPROP_BORDERSTYLE 30
#define IPROP_INITRUNTIME 31

/* Event indices of the list. */
#define IEVENT_CHANGED 9

/* The error the check of Checked registers for values above 100. */
#define ERR_TOOBIG 20100

#endif
