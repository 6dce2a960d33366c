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

constexpr USHORT IPROP_VALUE = standard::textIndex(true) + 1;

const std::vector<uintptr_t> Properties =
    standard::propertyList({true, (uintptr_t)PPROPINFO_STD_CAPTION, {&Value}, true, false});

enum : USHORT { IEVENT_CLICK };

const std::vector<uintptr_t> Events = standard::eventList({(uintptr_t)PEVENTINFO_STD_CLICK}, true);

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

// BS_3STATE: the control decides each change.
extern const MODEL CheckBoxModel =
    standard::model({"CheckBox", "Check", "BUTTON", checkBoxProc, MODEL_fFocusOk | MODEL_fMnemonic,
                     BS_3STATE, 1, Properties, Events, IPROP_VALUE, IEVENT_CLICK, IPROP_VALUE});

} // namespace vbhost
