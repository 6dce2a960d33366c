// The entry points of the dialog test module.
#pragma once

#include "windows.h"

extern "C" int FAR PASCAL LIBMAIN(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize,
                                  LPSTR lpszCmdLine);
extern "C" int FAR PASCAL WEP(int iSystemExit);
