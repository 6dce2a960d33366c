// Timer: a control the user never sees at run time, raising Timer each time
// Interval milliseconds (1 to 65,535; 0 stops it) have passed while it is
// enabled, from the system's timer of its window. Setting Interval or
// Enabled starts the count afresh.
#include <cstddef>

#include "standard_controls.h"

namespace vbhost {
namespace {

constexpr LONG MostInterval = 65535;
constexpr UINT TimerId = 1;

struct TimerRecord {
  LONG lInterval;
};

const PROPINFO Interval = {"Interval",
                           DT_LONG | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSetCheck |
                               PF_fSaveData,
                           offsetof(TimerRecord, lInterval),
                           0,
                           0,
                           nullptr,
                           0};

enum : USHORT { IPROP_NAME, IPROP_INDEX, IPROP_ENABLED, IPROP_INTERVAL };

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)PPROPINFO_STD_ENABLED,
                                           (uintptr_t)&Interval,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

const EVENTINFO TimerEvent = {"Timer", 0, 0, nullptr, "", 0};
enum : USHORT { IEVENT_TIMER };
const std::vector<uintptr_t> Events = {(uintptr_t)&TimerEvent, 0};

// Counts the interval afresh from now, or stops, as the properties say. A
// timer counts only in a running program.
void restart(HCTL hctl, HWND hwnd) {
  KillTimer(hwnd, TimerId);
  const LONG interval = static_cast<TimerRecord *>(VBDerefControl(hctl))->lInterval;
  if (VBGetMode() == MODE_RUN && IsWindowEnabled(hwnd) && interval > 0)
    SetTimer(hwnd, TimerId, static_cast<UINT>(interval), nullptr);
}

LONG FAR PASCAL timerProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_INTERVAL && (static_cast<LONG>(lp) < 0 || static_cast<LONG>(lp) > MostInterval))
      return 380;
    break;
  case VBM_SETPROPERTY:
    if (wp == IPROP_INTERVAL) {
      const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
      restart(hctl, hwnd);
      return stored;
    }
    break;
  case VBM_LOADED:
  case WM_ENABLE: restart(hctl, hwnd); break;
  case WM_TIMER:
    if (wp == TimerId)
      standard::fire(hctl, IEVENT_TIMER);
    return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

// On a STATIC window that only the design environment shows.
extern const MODEL TimerModel = standard::model(
    {"Timer", "Timer", "STATIC", timerProc, MODEL_fInvisAtRun, 0, sizeof(TimerRecord), Properties,
     Events, IPROP_ENABLED, IEVENT_TIMER, IPROP_ENABLED});

} // namespace vbhost
