// Label: text on the form on the system STATIC class, aligned left, right or
// centred; it takes no focus, and raises Change when its Caption changes.
#include <cstddef>

#include "standard_controls.h"

namespace vbhost {
namespace {

struct LabelRecord {
  BYTE cAlignment; // 0 left, 1 right, 2 centred
  BYTE fAfterDouble;
};

const char Alignments[] = "0 - Left Justify\0"
                          "1 - Right Justify\0"
                          "2 - Center\0";

const PROPINFO Alignment = {"Alignment",
                            DT_ENUM | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                            offsetof(LabelRecord, cAlignment),
                            0,
                            0,
                            Alignments,
                            2};

constexpr USHORT IPROP_CAPTION = standard::textIndex(true), IPROP_ALIGNMENT = IPROP_CAPTION + 1;

const std::vector<uintptr_t> Properties =
    standard::propertyList({true, (uintptr_t)PPROPINFO_STD_CAPTION, {&Alignment}, false, true});

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent, (uintptr_t)PEVENTINFO_STD_CLICK,
                         (uintptr_t)PEVENTINFO_STD_DBLCLICK},
                        false);

LabelRecord *record(HCTL hctl) {
  return static_cast<LabelRecord *>(VBDerefControl(hctl));
}

void applyAlignment(HWND hwnd, BYTE alignment) {
  static const LONG Styles[] = {SS_LEFT, SS_RIGHT, SS_CENTER};
  const LONG style = GetWindowLong(hwnd, GWL_STYLE) & ~0x0FL;
  SetWindowLong(hwnd, GWL_STYLE, style | Styles[alignment <= 2 ? alignment : 0]);
  InvalidateRect(hwnd, nullptr, TRUE);
}

LONG FAR PASCAL labelProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (r == 0 && wp == IPROP_ALIGNMENT)
      applyAlignment(hwnd, record(hctl)->cAlignment);
    if (r == 0 && wp == IPROP_CAPTION)
      standard::fire(hctl, IEVENT_CHANGE);
    return r;
  }
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
    return standard::clicks(hctl, hwnd, msg, wp, lp, IEVENT_CLICK, IEVENT_DBLCLICK,
                            record(hctl)->fAfterDouble);
  default: return standard::byDefault(hctl, hwnd, msg, wp, lp);
  }
}

} // namespace

extern const MODEL LabelModel = standard::model(
    {"Label", "Label", "STATIC", labelProc, 0 /* takes no focus */, SS_LEFT, sizeof(LabelRecord),
     Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_CAPTION},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
