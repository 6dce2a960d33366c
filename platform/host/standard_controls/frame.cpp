// Frame: a group box on the system BUTTON class that holds controls of its
// own (their windows are its children, placed from its top left corner).
#include "standard_controls.h"

namespace vbhost {
namespace {

struct FrameRecord {
  BYTE fAfterDouble;
};

constexpr USHORT IPROP_CAPTION = standard::textIndex(true);

const std::vector<uintptr_t> Properties =
    standard::propertyList({true, (uintptr_t)PPROPINFO_STD_CAPTION, {}, false, false});

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK}, false);

LONG FAR PASCAL frameProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK: {
    auto *record = static_cast<FrameRecord *>(VBDerefControl(hctl));
    return standard::clicks(hctl, hwnd, msg, wp, lp, IEVENT_CLICK, IEVENT_DBLCLICK,
                            record->fAfterDouble);
  }
  default: return standard::byDefault(hctl, hwnd, msg, wp, lp);
  }
}

} // namespace

// Takes no focus, holds controls.
extern const MODEL FrameModel = standard::model(
    {"Frame", "Frame", "BUTTON", frameProc, MODEL_fChildrenOk, BS_GROUPBOX, sizeof(FrameRecord),
     Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_CAPTION},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
