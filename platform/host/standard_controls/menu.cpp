// Menu: an item of the form's menu bar or of a drop-down, nested as the
// form's blocks nest them. Its window is never seen: the form builds the
// system's menus from every Menu it holds (form_menus.cpp), again whenever
// one changes. Click follows a choice of the item, and for a menu that
// holds items, its opening.
#include <cstddef>
#include <cstring>

#include "../error_messages.h"
#include "../host_form.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct MenuRecord {
  HSZ hszCaption;
  int16_t fChecked;
  int16_t fEnabled;
  int16_t fVisible;
  int16_t fWindowList;
  HSZ hszShortcut; // as the form writes it: ^N, {F3}, +{DEL}; empty for none
};

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;

const PROPINFO Caption = {
    "Caption", DT_HSZ | Stored, offsetof(MenuRecord, hszCaption), 0, 0, nullptr, 0};
const PROPINFO Checked = {
    "Checked", DT_BOOL | Stored, offsetof(MenuRecord, fChecked), 0, 0, nullptr, 0};
const PROPINFO Enabled = {
    "Enabled", DT_BOOL | Stored, offsetof(MenuRecord, fEnabled), 0, 0, nullptr, 0};
const PROPINFO Visible = {
    "Visible", DT_BOOL | Stored, offsetof(MenuRecord, fVisible), 0, 0, nullptr, 0};
const PROPINFO WindowList = {"WindowList",
                             DT_BOOL | Stored | PF_fNoRuntimeW,
                             offsetof(MenuRecord, fWindowList),
                             0,
                             0,
                             nullptr,
                             0};
// Chosen in the design environment only: a running program neither reads nor sets it.
const PROPINFO Shortcut = {"Shortcut",
                           DT_HSZ | Stored | PF_fNoRuntimeR | PF_fNoRuntimeW,
                           offsetof(MenuRecord, hszShortcut),
                           0,
                           0,
                           nullptr,
                           0};

enum : USHORT {
  IPROP_NAME,
  IPROP_INDEX,
  IPROP_CAPTION,
  IPROP_CHECKED,
  IPROP_ENABLED,
  IPROP_VISIBLE,
  IPROP_SHORTCUT,
  IPROP_WINDOWLIST,
};

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)&Caption,
                                           (uintptr_t)&Checked,
                                           (uintptr_t)&Enabled,
                                           (uintptr_t)&Visible,
                                           (uintptr_t)&Shortcut,
                                           (uintptr_t)&WindowList,
                                           (uintptr_t)PPROPINFO_STD_HELPCONTEXTID,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

enum : USHORT { IEVENT_CLICK };
const std::vector<uintptr_t> Events = {(uintptr_t)PEVENTINFO_STD_CLICK, 0};

MenuRecord &recordOf(HCTL hctl) {
  return *static_cast<MenuRecord *>(VBDerefControl(hctl));
}

// A menu on the bar: its window's parent is the form's, not another menu's.
bool onTheBar(HWND hwnd) {
  return HostForm::ofWindow(GetParent(hwnd)) != nullptr;
}

// What the form cannot show: a check mark or a shortcut on the bar, a
// shortcut the host does not know.
LONG refused(HWND hwnd, USHORT property, LPARAM lp) {
  const bool on = lp != 0;
  switch (property) {
  case IPROP_CHECKED: return on && onTheBar(hwnd) ? err::InvalidValue : 0;
  case IPROP_SHORTCUT: {
    const char *code = reinterpret_cast<const char *>(lp);
    if (code == nullptr || *code == '\0')
      return 0;
    return onTheBar(hwnd) || !menuShortcut(code) ? err::InvalidValue : 0;
  }
  default: return 0;
  }
}

void changed(HWND hwnd) {
  if (Host *host = currentHost())
    if (ControlInstance *c = host->controlOfWindow(hwnd))
      c->hostForm().menus().changed();
}

LONG FAR PASCAL menuProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_INITIALIZE: {
    MenuRecord &r = recordOf(hctl);
    r.fEnabled = -1;
    r.fVisible = -1;
    changed(hwnd);
    return 0;
  }
  case VBM_SETPROPERTY: {
    if (LONG e = refused(hwnd, wp, lp))
      return e;
    const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
    changed(hwnd);
    return stored;
  }
  case WM_DESTROY: changed(hwnd); break;
  case VBN_COMMAND: standard::fire(hctl, IEVENT_CLICK); return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

MenuState menuState(HCTL hctl) {
  const MenuRecord &r = recordOf(hctl);
  const char *caption = r.hszCaption ? VBDerefHsz(r.hszCaption) : nullptr;
  const char *shortcut = r.hszShortcut ? VBDerefHsz(r.hszShortcut) : nullptr;
  return MenuState{caption ? caption : "", shortcut ? shortcut : "", r.fChecked != 0,
                   r.fEnabled != 0, r.fVisible != 0};
}

// On a STATIC window of no size that is never shown.
extern const MODEL MenuModel = standard::model(
    {"Menu", "Menu", "STATIC", menuProc, MODEL_fInvisAtRun | MODEL_fChildrenOk | MODEL_fInitMsg, 0,
     sizeof(MenuRecord), Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_CAPTION});

} // namespace vbhost
