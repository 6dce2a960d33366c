// Frame: a group box on the system BUTTON class that holds controls of its
// own (their windows are its children, placed from its top left corner).
#include "standard_controls.h"

namespace vbhost {
namespace {

struct FrameRecord {
  BYTE fAfterDouble;
};

enum : USHORT { IPROP_CAPTION = 12 };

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
                                0};

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const uintptr_t Events[] = {
    (uintptr_t)PEVENTINFO_STD_CLICK,     (uintptr_t)PEVENTINFO_STD_DBLCLICK,
    (uintptr_t)PEVENTINFO_STD_DRAGDROP,  (uintptr_t)PEVENTINFO_STD_DRAGOVER,
    (uintptr_t)PEVENTINFO_STD_MOUSEDOWN, (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
    (uintptr_t)PEVENTINFO_STD_MOUSEUP,   0};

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

extern const MODEL FrameModel = {
    VB_VERSION,                           // usVersion
    MODEL_fChildrenOk,                    // fl: takes no focus, holds controls
    frameProc,                            // pctlproc
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, // fsClassStyle
    BS_GROUPBOX,                          // flWndStyle
    sizeof(FrameRecord),                  // cbCtlExtra
    0,                                    // idBmpPalette
    "Frame",                              // npszDefCtlName
    "Frame",                              // npszClassName
    "BUTTON",                             // npszParentClassName
    Properties,                           // npproplist
    Events,                               // npeventlist
    IPROP_CAPTION,                        // nDefProp
    IEVENT_CLICK,                         // nDefEvent
    IPROP_CAPTION,                        // nValueProp
    0,                                    // usCtlVersion
};

} // namespace vbhost
