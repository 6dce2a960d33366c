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

enum : USHORT {
  IPROP_CTLNAME,
  IPROP_INDEX,
  IPROP_HWND,
  IPROP_BACKCOLOR,
  IPROP_LEFT,
  IPROP_TOP,
  IPROP_WIDTH,
  IPROP_HEIGHT,
  IPROP_ENABLED,
  IPROP_VISIBLE,
  IPROP_MOUSEPOINTER,
  IPROP_CAPTION,
  IPROP_DEFAULT,
  IPROP_CANCEL,
  IPROP_VALUE,
};

const uintptr_t Properties[] = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                (uintptr_t)PPROPINFO_STD_INDEX,
                                (uintptr_t)PPROPINFO_STD_HWND,
                                (uintptr_t)PPROPINFO_STD_BACKCOLOR,
                                (uintptr_t)PPROPINFO_STD_LEFT,
                                (uintptr_t)PPROPINFO_STD_TOP,
                                (uintptr_t)PPROPINFO_STD_WIDTH,
                                (uintptr_t)PPROPINFO_STD_HEIGHT,
                                (uintptr_t)PPROPINFO_STD_ENABLED,
                                (uintptr_t)PPROPINFO_STD_VISIBLE,
                                (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,
                                (uintptr_t)PPROPINFO_STD_CAPTION,
                                (uintptr_t)&Default,
                                (uintptr_t)&Cancel,
                                (uintptr_t)&Value,
                                (uintptr_t)PPROPINFO_STD_FONTNAME,
                                (uintptr_t)PPROPINFO_STD_FONTBOLD,
                                (uintptr_t)PPROPINFO_STD_FONTITALIC,
                                (uintptr_t)PPROPINFO_STD_FONTSTRIKE,
                                (uintptr_t)PPROPINFO_STD_FONTUNDER,
                                (uintptr_t)PPROPINFO_STD_FONTSIZE,
                                (uintptr_t)PPROPINFO_STD_TABINDEX,
                                (uintptr_t)PPROPINFO_STD_TABSTOP,
                                (uintptr_t)PPROPINFO_STD_PARENT,
                                (uintptr_t)PPROPINFO_STD_DRAGMODE,
                                (uintptr_t)PPROPINFO_STD_DRAGICON,
                                (uintptr_t)PPROPINFO_STD_TAG,
                                (uintptr_t)PPROPINFO_STD_HELPCONTEXTID,
                                0};

enum : USHORT { IEVENT_CLICK };

const uintptr_t Events[] = {
    (uintptr_t)PEVENTINFO_STD_CLICK,     (uintptr_t)PEVENTINFO_STD_DRAGDROP,
    (uintptr_t)PEVENTINFO_STD_DRAGOVER,  (uintptr_t)PEVENTINFO_STD_GOTFOCUS,
    (uintptr_t)PEVENTINFO_STD_KEYDOWN,   (uintptr_t)PEVENTINFO_STD_KEYPRESS,
    (uintptr_t)PEVENTINFO_STD_KEYUP,     (uintptr_t)PEVENTINFO_STD_LOSTFOCUS,
    (uintptr_t)PEVENTINFO_STD_MOUSEDOWN, (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
    (uintptr_t)PEVENTINFO_STD_MOUSEUP,   0};

bool isButton(const ControlInstance *c) {
  return c && sameName(c->className(), "CommandButton");
}

// The other buttons of the form give up the role this one takes.
void takeRole(HCTL hctl, USHORT property) {
  Host *host = currentHost();
  ControlInstance *self = host ? host->control(hctl) : nullptr;
  if (!self)
    return;
  for (ControlInstance *c : self->hostForm().instances())
    if (c != self && isButton(c))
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
  const bool buttonFocused = isButton(focused);
  for (ControlInstance *button : self->hostForm().instances()) {
    if (!isButton(button) || !button->hwnd())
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

extern const MODEL CommandButtonModel = {
    VB_VERSION,                       // usVersion
    MODEL_fFocusOk | MODEL_fMnemonic, // fl
    commandButtonProc,                // pctlproc
    CS_HREDRAW | CS_VREDRAW,          // fsClassStyle
    BS_PUSHBUTTON,                    // flWndStyle
    sizeof(CommandButtonRecord),      // cbCtlExtra
    0,                                // idBmpPalette
    "Command",                        // npszDefCtlName
    "CommandButton",                  // npszClassName
    "BUTTON",                         // npszParentClassName
    Properties,                       // npproplist
    Events,                           // npeventlist
    IPROP_CAPTION,                    // nDefProp
    IEVENT_CLICK,                     // nDefEvent
    IPROP_VALUE,                      // nValueProp
    0,                                // usCtlVersion
};

} // namespace vbhost
