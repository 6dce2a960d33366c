/* Module entry: the loader's LIBMAIN, the host's VBINITCC and VBGETMODELINFO,
   and the exit procedure. */
#include "quindle.h"

HANDLE HMOD = 0;

/* Called once by the start-up code when the library is loaded. */
int FAR PASCAL LIBMAIN(HANDLE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine) {
  (void)wDataSeg;
  (void)cbHeapSize;
  (void)lpszCmdLine;
  HMOD = hModule;
  return 1;
}

/* Every host that starts using the library registers the model again. */
BOOL FAR PASCAL VBINITCC(USHORT usVersion, BOOL fRuntime) {
  if (!REGISTERPOPUPCLASS(fRuntime))
    return FALSE;
  if (usVersion < VB_VERSION)
    return FALSE;
  return VBRegisterModel(HMOD, &MODELQUINDLE);
}

/* The same model for hosts that read it instead of being given it. */
LPMODELINFO FAR PASCAL VBGETMODELINFO(USHORT usVersion) {
  if (usVersion < VB_VERSION)
    return NULL;
  return &MODELINFOQUINDLE;
}

/* Nothing to release: the popup class stays registered. */
int FAR PASCAL WEP(int iSystemExit) {
  (void)iSystemExit;
  return 1;
}
