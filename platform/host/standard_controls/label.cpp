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

enum : USHORT {
  IPROP_CTLNAME,
  IPROP_INDEX,
  IPROP_HWND,
  IPROP_BACKCOLOR,
  IPROP_FORECOLOR,
  IPROP_LEFT,
  IPROP_TOP,
  IPROP_WIDTH,
  IPROP_HEIGHT,
  IPROP_ENABLED,
  IPROP_VISIBLE,
  IPROP_MOUSEPOINTER,
  IPROP_CAPTION,
  IPROP_ALIGNMENT,
};

const uintptr_t Properties[] = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                (uintptr_t)PPROPINFO_STD_INDEX,
                                (uintptr_t)PPROPINFO_STD_HWND,
                                (uintptr_t)PPROPINFO_STD_BACKCOLOR,
                                (uintptr_t)PPROPINFO_STD_FORECOLOR,
                                (uintptr_t)PPROPINFO_STD_LEFT,
                                (uintptr_t)PPROPINFO_STD_TOP,
                                (uintptr_t)PPROPINFO_STD_WIDTH,
                                (uintptr_t)PPROPINFO_STD_HEIGHT,
                                (uintptr_t)PPROPINFO_STD_ENABLED,
                                (uintptr_t)PPROPINFO_STD_VISIBLE,
                                (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,
                                (uintptr_t)PPROPINFO_STD_CAPTION,
                                (uintptr_t)&Alignment,
                                (uintptr_t)PPROPINFO_STD_FONTNAME,
                                (uintptr_t)PPROPINFO_STD_FONTBOLD,
                                (uintptr_t)PPROPINFO_STD_FONTITALIC,
                                (uintptr_t)PPROPINFO_STD_FONTSTRIKE,
                                (uintptr_t)PPROPINFO_STD_FONTUNDER,
                                (uintptr_t)PPROPINFO_STD_FONTSIZE,
                                (uintptr_t)PPROPINFO_STD_TABINDEX,
                                (uintptr_t)PPROPINFO_STD_PARENT,
                                (uintptr_t)PPROPINFO_STD_DRAGMODE,
                                (uintptr_t)PPROPINFO_STD_DRAGICON,
                                (uintptr_t)PPROPINFO_STD_TAG,
                                (uintptr_t)PPROPINFO_STD_BORDERSTYLEON,
                                0};

const EVENTINFO Change = {"Change", 0, 0, nullptr, "", 0};

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK, IEVENT_DBLCLICK };

const uintptr_t Events[] = {(uintptr_t)&Change,
                            (uintptr_t)PEVENTINFO_STD_CLICK,
                            (uintptr_t)PEVENTINFO_STD_DBLCLICK,
                            (uintptr_t)PEVENTINFO_STD_DRAGDROP,
                            (uintptr_t)PEVENTINFO_STD_DRAGOVER,
                            (uintptr_t)PEVENTINFO_STD_MOUSEDOWN,
                            (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
                            (uintptr_t)PEVENTINFO_STD_MOUSEUP,
                            0};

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

extern const MODEL LabelModel = {
    VB_VERSION,                           // usVersion
    0,                                    // fl: takes no focus
    labelProc,                            // pctlproc
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, // fsClassStyle
    SS_LEFT,                              // flWndStyle
    sizeof(LabelRecord),                  // cbCtlExtra
    0,                                    // idBmpPalette
    "Label",                              // npszDefCtlName
    "Label",                              // npszClassName
    "STATIC",                             // npszParentClassName
    Properties,                           // npproplist
    Events,                               // npeventlist
    IPROP_CAPTION,                        // nDefProp
    IEVENT_CLICK,                         // nDefEvent
    IPROP_CAPTION,                        // nValueProp
    0,                                    // usCtlVersion
};

} // namespace vbhost
