// The host door's calls on models and control instances.
#include "control_instance.h"
#include "error_messages.h"
#include "host.h"
#include "host_trace.h"

using namespace vbhost;

namespace {

// Null both when no host runs and when the HCTL is unknown, so callers need a single check.
ControlInstance *instance(HCTL hctl) {
  Host *host = currentHost();
  return host ? host->control(hctl) : nullptr;
}

// The slower path, kept out of line so that defaultControlProc stays small. A successful search
// also sets lastFound_, so the next message for the same control takes the short path. Without a
// control, the message still gets the system's default handling.
[[gnu::noinline]] LONG searchedDefaultProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  ControlInstance *control = instance(hctl);
  return control ? control->defaultProc(msg, wp, lp)
                 : static_cast<LONG>(DefWindowProc(hwnd, msg, wp, lp));
}

// A control calls for itself again and again: the instance found last
// answers without a search.
LONG defaultControlProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  Host *host = currentHost();
  if (ControlInstance *control = host ? host->lastControl(hctl) : nullptr) [[likely]]
    return control->defaultProc(msg, wp, lp);
  return searchedDefaultProc(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern "C" {

// FALSE when no host runs or when registerModel turns the model down, for instance for a missing
// class name or control procedure.
BOOL FAR PASCAL VBRegisterModel(HANDLE hmodule, LPMODEL lpmodel) {
  Host *host = currentHost();
  return host && host->registerModel(hmodule, lpmodel) ? TRUE : FALSE;
}

// Null for an unknown HCTL.
LPVOID FAR PASCAL VBDerefControl(HCTL hctl) {
  ControlInstance *control = instance(hctl);
  return control ? control->extraData() : nullptr;
}

// Window messages come in great numbers, so without tracing the call goes straight through. With
// tracing on, the same call is made inside recordedCall, with its arguments captured by value.
LONG FAR PASCAL VBDefControlProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  if (!platform::Trace::enabled()) [[likely]]
    return defaultControlProc(hctl, hwnd, msg, wp, lp);
  return recordedCall("VBDefControlProc", {static_cast<intptr_t>(hctl), hwnd, msg, wp, lp},
                      [=] { return defaultControlProc(hctl, hwnd, msg, wp, lp); });
}

ERR FAR PASCAL VBFireEvent(HCTL hctl, USHORT idEvent, LPVOID lpparams) {
  HostCall call("VBFireEvent",
                {static_cast<intptr_t>(hctl), idEvent, reinterpret_cast<intptr_t>(lpparams)});
  ControlInstance *control = instance(hctl);
  // Without a control the answer is error 5, and it passes through call.returns like any other
  // result.
  return call.returns(control ? control->fireEvent(idEvent, lpparams) : ERR{err::InvalidCall});
}

ERR FAR PASCAL VBGetControlProperty(HCTL hctl, USHORT idProp, LPVOID lpdata) {
  HostCall call("VBGetControlProperty",
                {static_cast<intptr_t>(hctl), idProp, reinterpret_cast<intptr_t>(lpdata)});
  ControlInstance *control = instance(hctl);
  // An unknown HCTL fails before lpdata is used.
  return call.returns(control ? control->getForControl(idProp, lpdata) : ERR{err::InvalidCall});
}

// The new value travels in data itself, where VBGetControlProperty takes a pointer.
ERR FAR PASCAL VBSetControlProperty(HCTL hctl, USHORT idProp, LONG data) {
  HostCall call("VBSetControlProperty", {static_cast<intptr_t>(hctl), idProp, data});
  ControlInstance *control = instance(hctl);
  return call.returns(control ? control->setForControl(idProp, data) : ERR{err::InvalidCall});
}

// Zero, which is no window, for an unknown HCTL.
HWND FAR PASCAL VBGetControlHwnd(HCTL hctl) {
  ControlInstance *control = instance(hctl);
  return control ? control->hwnd() : 0;
}

// There is no error value to give, so run mode is the answer when no host is running.
USHORT FAR PASCAL VBGetMode(void) {
  Host *host = currentHost();
  return static_cast<USHORT>(host ? host->mode() : Mode::Run);
}

// The caller names no owner, so the active window becomes it and is disabled while the modal
// dialog is open. With no active window the dialog has no owner. The dialog's result, or the
// system's failure value, goes back unchanged.
int FAR PASCAL VBDialogBoxParam(HANDLE hinst, LPCSTR lpszTemplateName, DLGPROC lpDialogFunc,
                                LONG lp) {
  return DialogBoxParam(hinst, lpszTemplateName, GetActiveWindow(), lpDialogFunc, lp);
}

} // extern "C"
