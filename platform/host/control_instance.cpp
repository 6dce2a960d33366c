#include "control_instance.h"

#include "error_messages.h"
#include "graphics.h"
#include "host_form.h"
#include "host_pictures.h"
#include "host_trace.h"
#include "standard_controls/standard_controls.h"

namespace vbhost {
namespace {

// The first messages of a new window belong to the instance being created.
[[gnu::noinline]] LRESULT unboundWindowMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Host *host = currentHost();
  if (!host || !host->creating)
    return DefWindowProc(hwnd, msg, wp, lp);
  host->bindWindow(hwnd, host->creating);
  return host->creating->windowMessage(hwnd, msg, wp, lp);
}

// The window procedure of every class the host builds on a parent class.
LRESULT CALLBACK hostControlWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Host *host = currentHost();
  if (ControlInstance *control = host ? host->controlOfWindow(hwnd) : nullptr) [[likely]]
    return control->windowMessage(hwnd, msg, wp, lp);
  return unboundWindowMessage(hwnd, msg, wp, lp);
}

} // namespace

bool ModelEntry::ensureWindowClass() {
  if (classRegistered)
    return true;
  WNDCLASS wc{};
  if (!model->npszParentClassName || !GetClassInfo(0, model->npszParentClassName, &wc))
    return false;
  parentProc = wc.lpfnWndProc ? wc.lpfnWndProc : DefWindowProc;
  wc.lpfnWndProc = hostControlWndProc;
  wc.style = model->fsClassStyle;
  wc.hInstance = module;
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = windowClass.c_str();
  classRegistered = RegisterClass(&wc) != 0;
  return classRegistered;
}

void ModelEntry::unregisterWindowClass() {
  if (classRegistered)
    UnregisterClass(windowClass.c_str(), module);
  classRegistered = false;
}

ControlInstance::ControlInstance(HostForm &form, ModelEntry &model,
                                 const ControlPlacement &placement)
    : form_(form), model_(model), parent_(placement.parent ? placement.parent : form.hwnd()),
      id_(placement.id), extra_(model.model->cbCtlExtra > 0 ? model.model->cbCtlExtra : 1, 0) {
  std_.name = placement.name;
  std_.left = placement.left;
  std_.top = placement.top;
  std_.width = placement.width;
  std_.height = placement.height;
  std_.index = placement.index;
  std_.visible = placement.visible;
  std_.borderStyle = (model.model->flWndStyle & WS_BORDER) ? 1 : 0;
}

std::unique_ptr<ControlInstance> ControlInstance::create(HostForm &form, ModelEntry &model,
                                                         const ControlPlacement &placement,
                                                         Status &status) {
  std::unique_ptr<ControlInstance> control(new ControlInstance(form, model, placement));
  Host &host = form.host();
  if (!model.ensureWindowClass()) {
    status = errorStatus(err::OutOfMemory);
    return nullptr;
  }
  control->hctl_ = host.enroll(control.get());
  const bool shown =
      !model.has(MODEL_fGraphical) &&
      ((control->std_.visible && !model.has(MODEL_fInvisAtRun)) || host.mode() == Mode::Design);
  const DWORD style = model.model->flWndStyle | WS_CHILD | (shown ? WS_VISIBLE : 0) |
                      (control->std_.tabStop ? WS_TABSTOP : 0);
  // A control with a Caption or Text starts with its name there.
  const bool named = model.schema.standardProperty(stdprop::Caption) ||
                     model.schema.standardProperty(stdprop::Text);
  host.creating = control.get();
  HWND hwnd =
      CreateWindow(model.windowClass.c_str(), named ? placement.name.c_str() : "", style,
                   host.toPixels(placement.left), host.toPixels(placement.top),
                   host.toPixels(placement.width), host.toPixels(placement.height),
                   control->parent_, static_cast<HMENU>(placement.id), model.module, nullptr);
  host.creating = nullptr;
  if (!hwnd) {
    status = errorStatus(err::OutOfMemory);
    return nullptr; // the destructor withdraws the HCTL
  }
  control->hwnd_ = hwnd;
  if (model.standard && model.standard->drawnOn) {
    control->target_ = std::make_unique<WindowTarget>(hwnd, host.twipsPerPixel());
    control->graphics_ = std::make_unique<Graphics>(*control->target_, control->std_.backColor);
  }
  if (int e = control->remakeFont()) {
    status = errorStatus(e);
    return nullptr;
  }
  if (model.has(MODEL_fInitMsg))
    control->controlProc(VBM_INITIALIZE, 0, 0);
  control->rememberDefaults();
  status = {};
  return control;
}

ControlInstance::~ControlInstance() {
  Host &h = host();
  h.drag.forget(*this);
  graphics_.reset();
  target_.reset(); // its device contexts go before the window
  if (hwnd_ && IsWindow(hwnd_))
    DestroyWindow(hwnd_);
  h.unbindWindow(hwnd_);
  if (font_)
    DeleteObject(font_);
  if (brush_)
    DeleteObject(brush_);
  releasePicture(std_.dragIcon);
  releaseStoredTexts();
  h.withdraw(hctl_);
}

Host &ControlInstance::host() const {
  return form_.host();
}
Form &ControlInstance::form() {
  return form_;
}

// A control in a disabled container (a Frame) is as disabled as the frame.
bool ControlInstance::canTakeFocus() const {
  if (!model_.has(MODEL_fFocusOk) || !std_.visible || !std_.enabled || !hwnd_ ||
      !IsWindowVisible(hwnd_))
    return false;
  for (HWND up = GetParent(hwnd_); up && up != form_.hwnd(); up = GetParent(up))
    if (!IsWindowEnabled(up))
      return false;
  return true;
}

LONG ControlInstance::controlProc(USHORT msg, USHORT wp, LPARAM lp) {
  if (!platform::Trace::enabled()) [[likely]]
    return callModel(msg, wp, lp);
  return recordedCall("ctlproc", {static_cast<intptr_t>(hctl_), hwnd_, msg, wp, lp},
                      [=, this] { return callModel(msg, wp, lp); });
}

LRESULT ControlInstance::windowMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (!hwnd_)
    hwnd_ = hwnd; // messages of the creation arrive before CreateWindow returns
  if (startsDrag(msg)) {
    host().drag.begin(*this);
    return 0;
  }
  return controlProc(static_cast<USHORT>(msg), wp, lp);
}

LONG ControlInstance::hostDefault(USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_GETPROPERTY: return defaultGetProperty(wp, lp);
  case VBM_SETPROPERTY: return defaultSetProperty(wp, lp);
  case VBM_CHECKPROPERTY: return 0;
  case VBM_METHOD: return defaultMethod(wp, lp);
  case VBM_HELP: host().helpRequests.push_back(HelpRequest{"VB.HLP", HELP_CONTEXT, wp}); return 0;
  case VBN_CTLCOLOR: {
    const HDC hdc = static_cast<HDC>(wp);
    SetBkColor(hdc, colorOf(std_.backColor));
    SetTextColor(hdc, colorOf(std_.foreColor));
    if (!brush_)
      brush_ = CreateSolidBrush(colorOf(std_.backColor));
    return brush_;
  }
  default: break;
  }
  if (msg >= VBM__BASE && msg < VBN__BASE + 0x1000)
    return 0; // the host's own messages and reflected notifications: nothing more to do
  return defaultWindowMessage(msg, wp, lp);
}

void ControlInstance::applyAlign() {
  if (std_.align == 0)
    return;
  std_.left = 0;
  std_.width = form_.clientWidthTwips();
  std_.top = std_.align == 1 ? 0 : form_.clientHeightTwips() - std_.height;
  moveWindow();
}

} // namespace vbhost

namespace vbhost {

std::string referenceName(const Control &control) {
  return control.index() < 0 ? control.name()
                             : control.name() + "(" + std::to_string(control.index()) + ")";
}

} // namespace vbhost
