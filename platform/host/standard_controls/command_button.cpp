// CommandButton: a push button on the system BUTTON class. Click comes from
// the button's BN_CLICKED, from Value = True, and from Enter (the Default
// button) or Escape (the Cancel button) pressed anywhere on the form. One
// button of a form at most is its Default, one its Cancel; the button that
// has the focus wears the default frame, else the Default button does.
#include <cstddef>

#include "../control_instance.h"
#include "../host_form.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct CommandButtonRecord {
  int16_t fDefault;
  int16_t fCancel;
};

const PROPINFO Default = {"Default",
                          DT_BOOL | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                          offsetof(CommandButtonRecord, fDefault),
                          0,
                          0,
                          nullptr,
                          0};
const PROPINFO Cancel = {"Cancel",
                         DT_BOOL | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                         offsetof(CommandButtonRecord, fCancel),
                         0,
                         0,
                         nullptr,
                         0};
const PROPINFO Value = {"Value", DT_BOOL | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr,
                        0};

constexpr USHORT IPROP_CAPTION = standard::textIndex(false), IPROP_DEFAULT = IPROP_CAPTION + 1,
                 IPROP_CANCEL = IPROP_CAPTION + 2, IPROP_VALUE = IPROP_CAPTION + 3;

const std::vector<uintptr_t> Properties = standard::propertyList(
    {false, (uintptr_t)PPROPINFO_STD_CAPTION, {&Default, &Cancel, &Value}, true, false});

enum : USHORT { IEVENT_CLICK };

const std::vector<uintptr_t> Events = standard::eventList({(uintptr_t)PEVENTINFO_STD_CLICK}, true);

// The other buttons of the form give up the role this one takes.
void takeRole(HCTL hctl, USHORT property) {
  Host *host = currentHost();
  ControlInstance *self = host ? host->control(hctl) : nullptr;
  if (!self)
    return;
  for (ControlInstance *c : self->hostForm().instances())
    if (c != self && isCommandButton(c))
      if (auto *other = static_cast<CommandButtonRecord *>(c->extraData()))
        (property == IPROP_DEFAULT ? other->fDefault : other->fCancel) = 0;
}

// The focused button wears the default frame; when no button has the
// focus, the Default button does.
void showDefaultFrame(HCTL hctl) {
  Host *host = currentHost();
  ControlInstance *self = host ? host->control(hctl) : nullptr;
  if (!self)
    return;
  ControlInstance *focused = host->controlOfWindow(GetFocus());
  const bool buttonFocused = isCommandButton(focused);
  for (ControlInstance *button : self->hostForm().instances()) {
    if (!isCommandButton(button) || !button->hwnd())
      continue;
    const auto *r = static_cast<const CommandButtonRecord *>(button->extraData());
    const bool framed = buttonFocused ? button == focused : (r && r->fDefault);
    const LONG style = GetWindowLong(button->hwnd(), GWL_STYLE) & 0x0F;
    const LONG wanted = framed ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if (style != wanted)
      SendMessage(button->hwnd(), BM_SETSTYLE, static_cast<WPARAM>(wanted), TRUE);
  }
}

LONG setProperty(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  if (wp == IPROP_VALUE) {
    if (lp)
      standard::fire(hctl, IEVENT_CLICK);
    return 0;
  }
  const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
  if (r == 0 && (wp == IPROP_DEFAULT || wp == IPROP_CANCEL) && static_cast<int16_t>(lp))
    takeRole(hctl, wp);
  if (r == 0 && wp == IPROP_DEFAULT)
    showDefaultFrame(hctl);
  return r;
}

LONG FAR PASCAL commandButtonProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY: return setProperty(hctl, hwnd, msg, wp, lp);
  case VBM_GETPROPERTY:
    if (wp == IPROP_VALUE) {
      *reinterpret_cast<LONG *>(lp) = 0;
      return 0;
    }
    break;
  case VBN_COMMAND:
    if (HIWORD(lp) == BN_CLICKED)
      standard::fire(hctl, IEVENT_CLICK);
    return 0;
  case WM_SETFOCUS:
  case WM_KILLFOCUS: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    showDefaultFrame(hctl);
    return r;
  }
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

bool isCommandButton(const ControlInstance *control) {
  return control && control->controlProcedure() == commandButtonProc;
}

extern const MODEL CommandButtonModel =
    standard::model({"CommandButton", "Command", "BUTTON", commandButtonProc,
                     MODEL_fFocusOk | MODEL_fMnemonic, BS_PUSHBUTTON, sizeof(CommandButtonRecord),
                     Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_VALUE});

} // namespace vbhost
