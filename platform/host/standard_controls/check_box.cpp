// CheckBox: a check box on the system BUTTON class whose Value (0 clear,
// 1 checked, 2 grayed) the window keeps. A click checks a clear box and
// clears any other; Click follows every change of Value, by the user or by
// the program.
#include "standard_controls.h"

namespace vbhost {
namespace {

const char Values[] = "0 - Unchecked\0"
                      "1 - Checked\0"
                      "2 - Grayed\0";
const PROPINFO Value = {"Value", DT_ENUM | PF_fGetMsg | PF_fSetMsg | PF_fSaveData, 0, 0, 0, Values,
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
  IPROP_VALUE,
};

const uintptr_t Properties[] = {
    (uintptr_t)PPROPINFO_STD_CTLNAME,       (uintptr_t)PPROPINFO_STD_INDEX,
    (uintptr_t)PPROPINFO_STD_HWND,          (uintptr_t)PPROPINFO_STD_BACKCOLOR,
    (uintptr_t)PPROPINFO_STD_FORECOLOR,     (uintptr_t)PPROPINFO_STD_LEFT,
    (uintptr_t)PPROPINFO_STD_TOP,           (uintptr_t)PPROPINFO_STD_WIDTH,
    (uintptr_t)PPROPINFO_STD_HEIGHT,        (uintptr_t)PPROPINFO_STD_ENABLED,
    (uintptr_t)PPROPINFO_STD_VISIBLE,       (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,
    (uintptr_t)PPROPINFO_STD_CAPTION,       (uintptr_t)&Value,
    (uintptr_t)PPROPINFO_STD_FONTNAME,      (uintptr_t)PPROPINFO_STD_FONTBOLD,
    (uintptr_t)PPROPINFO_STD_FONTITALIC,    (uintptr_t)PPROPINFO_STD_FONTSTRIKE,
    (uintptr_t)PPROPINFO_STD_FONTUNDER,     (uintptr_t)PPROPINFO_STD_FONTSIZE,
    (uintptr_t)PPROPINFO_STD_TABINDEX,      (uintptr_t)PPROPINFO_STD_TABSTOP,
    (uintptr_t)PPROPINFO_STD_PARENT,        (uintptr_t)PPROPINFO_STD_DRAGMODE,
    (uintptr_t)PPROPINFO_STD_DRAGICON,      (uintptr_t)PPROPINFO_STD_TAG,
    (uintptr_t)PPROPINFO_STD_HELPCONTEXTID, 0};

enum : USHORT { IEVENT_CLICK };

const uintptr_t Events[] = {
    (uintptr_t)PEVENTINFO_STD_CLICK,     (uintptr_t)PEVENTINFO_STD_DRAGDROP,
    (uintptr_t)PEVENTINFO_STD_DRAGOVER,  (uintptr_t)PEVENTINFO_STD_GOTFOCUS,
    (uintptr_t)PEVENTINFO_STD_KEYDOWN,   (uintptr_t)PEVENTINFO_STD_KEYPRESS,
    (uintptr_t)PEVENTINFO_STD_KEYUP,     (uintptr_t)PEVENTINFO_STD_LOSTFOCUS,
    (uintptr_t)PEVENTINFO_STD_MOUSEDOWN, (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
    (uintptr_t)PEVENTINFO_STD_MOUSEUP,   0};

void setValue(HCTL hctl, HWND hwnd, LONG value) {
  if (SendMessage(hwnd, BM_GETCHECK, 0, 0) == value)
    return;
  SendMessage(hwnd, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  standard::fire(hctl, IEVENT_CLICK);
}

LONG FAR PASCAL checkBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY:
    if (wp != IPROP_VALUE)
      break;
    setValue(hctl, hwnd, static_cast<LONG>(lp));
    return 0;
  case VBM_GETPROPERTY:
    if (wp != IPROP_VALUE)
      break;
    *reinterpret_cast<LONG *>(lp) = static_cast<LONG>(SendMessage(hwnd, BM_GETCHECK, 0, 0));
    return 0;
  case VBN_COMMAND:
    if (HIWORD(lp) == BN_CLICKED)
      setValue(hctl, hwnd, SendMessage(hwnd, BM_GETCHECK, 0, 0) ? 0 : 1);
    return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL CheckBoxModel = {
    VB_VERSION,                       // usVersion
    MODEL_fFocusOk | MODEL_fMnemonic, // fl
    checkBoxProc,                     // pctlproc
    CS_HREDRAW | CS_VREDRAW,          // fsClassStyle
    BS_3STATE,                        // flWndStyle: the control decides each change
    1,                                // cbCtlExtra
    0,                                // idBmpPalette
    "Check",                          // npszDefCtlName
    "CheckBox",                       // npszClassName
    "BUTTON",                         // npszParentClassName
    Properties,                       // npproplist
    Events,                           // npeventlist
    IPROP_VALUE,                      // nDefProp
    IEVENT_CLICK,                     // nDefEvent
    IPROP_VALUE,                      // nValueProp
    0,                                // usCtlVersion
};

} // namespace vbhost
