// The keys a running form answers itself, before the control that has the
// focus sees them, as the run time's message loop does.
#include "control_instance.h"
#include "host_form.h"
#include "standard_controls/standard_controls.h"

namespace vbhost {
namespace {

// The control whose window (or a window inside it) the message is for.
ControlInstance *controlFor(const Host &host, HWND hwnd) {
  for (; hwnd; hwnd = GetParent(hwnd))
    if (ControlInstance *c = host.controlOfWindow(hwnd))
      return c;
  return nullptr;
}

bool press(ControlInstance *button) {
  if (!button || !button->canTakeFocus())
    return false;
  button->set("Value", Value{int64_t{-1}});
  return true;
}

} // namespace

ControlInstance *HostForm::buttonWith(const char *role) const {
  for (const auto &c : controls_) {
    Value on;
    if (isCommandButton(c.get()) && c->get(role, on) && on != Value{int64_t{0}})
      return c.get();
  }
  return nullptr;
}

bool HostForm::takeFormKey(const MSG &msg) {
  Host *host = currentHost();
  if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || !host ||
      host->mode() != Mode::Run)
    return false;
  ControlInstance *c = controlFor(*host, msg.hwnd);
  HostForm *form = c ? &c->hostForm() : ofWindow(msg.hwnd);
  // A Shortcut works wherever the focus is on the form, as the system's accelerators do.
  if (form && form->menus_.shortcut(msg))
    return true;
  if (!c || msg.message != WM_KEYDOWN)
    return false;
  switch (msg.wParam) {
  case VK_TAB:
    if (SendMessage(msg.hwnd, WM_GETDLGCODE, 0, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS))
      return false;
    form->moveFocus(c, GetKeyState(VK_SHIFT) < 0);
    return true;
  case VK_RETURN: // Ctrl+Enter is left to the control: a line break in a multi-line text
    if (GetKeyState(VK_CONTROL) < 0)
      return false;
    return press(isCommandButton(c) ? c : form->buttonWith("Default"));
  case VK_ESCAPE: return press(form->buttonWith("Cancel"));
  default: return false;
  }
}

} // namespace vbhost
