// The test library's exports.
#pragma once

#include "windows.h"

extern "C" {
int FAR PASCAL KTLIBMAIN(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
int FAR PASCAL WEP(int nExitType);
// Counts its own calls in a module global.
int FAR PASCAL KTCOUNT(void);
// How many times LibMain ran in this copy of the module.
int FAR PASCAL KTLOADS(void);
}
