// MMSYSTEM's sounds. The stand-in has no waveform device, so no sound is
// played and the call says so, as the system does on a machine without one.
#include "windows.h"

extern "C" {

BOOL WINAPI sndPlaySound(LPCSTR lpszSoundName, UINT fuOptions) {
  (void)lpszSoundName;
  (void)fuOptions;
  return FALSE;
}

} // extern "C"
