/*
 * Gives the module its entry and exit functions, which just report success.
 */
#include "dialogs.h"

extern "C" int FAR PASCAL LIBMAIN(HINSTANCE, WORD, WORD, LPSTR) {
  return 1;
}
extern "C" int FAR PASCAL WEP(int) {
  return 1;
}
