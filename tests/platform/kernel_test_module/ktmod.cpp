// A small library for the module loader's tests: LibMain and WEP leave a mark
// in the door trace, and a global shows whether the module is a fresh copy.
#include <cstdlib>

#include "diagnostics.h"
#include "ktmod.h"

namespace {
int calls = 0;
int loads = 0;
} // namespace

extern "C" {

int FAR PASCAL KTLIBMAIN(HINSTANCE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine) {
  platform::Trace::record("win", "KTLIBMAIN",
                          {hModule, wDataSeg, cbHeapSize, lpszCmdLine && !*lpszCmdLine});
  ++loads;
  return std::getenv("KTMOD_REFUSE_LOAD") ? 0 : 1;
}

int FAR PASCAL WEP(int nExitType) {
  platform::Trace::record("win", "KTWEP", {nExitType});
  return 1;
}

int FAR PASCAL KTCOUNT(void) {
  return ++calls;
}

int FAR PASCAL KTLOADS(void) {
  return loads;
}

} // extern "C"
