/* Drawing an item: the owner-draw case and the bitmap copy it uses. */
#ifndef RENDER_H
#define RENDER_H

#include <vbapi.h>
#include <windows.h>

LONG FAR PASCAL DRAWITEM(HCTL hCtl, HWND hWnd, LPARAM lParam);
HBITMAP FAR PASCAL COPYBITMAP(HBITMAP hbmpSrc);

#endif
