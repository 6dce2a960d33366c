#include "drag_drop.h"

#include "control_instance.h"
#include "host_form.h"
#include "host_pictures.h"

namespace vbhost {

struct DragDrop::Session {
  ControlInstance *source = nullptr;
  HostForm *form = nullptr; // its window holds the mouse and shows the image
  Target current;           // under the pointer, once a position was reported
  POINT last{0, 0};         // the last position reported (screen)
  DragImage image;
};

namespace {

bool samePoint(POINT a, POINT b) {
  return a.x == b.x && a.y == b.y;
}

} // namespace

DragDrop::DragDrop() = default;
DragDrop::~DragDrop() = default;

bool DragDrop::dragging(const ControlInstance &source) const {
  return session_ && session_->source == &source;
}

void DragDrop::begin(ControlInstance &source) {
  if (session_ || !source.hwnd())
    return;
  HostForm &form = source.hostForm();
  auto session = std::make_unique<Session>();
  session->source = &source;
  session->form = &form;
  GetCursorPos(&session->last);
  RECT r{};
  GetWindowRect(source.hwnd(), &r);
  session->image.setOutline(r.right - r.left, r.bottom - r.top,
                            POINT{static_cast<int16_t>(r.left - session->last.x),
                                  static_cast<int16_t>(r.top - session->last.y)});
  const PIC icon = describePicture(source.dragIcon());
  if (icon.picType == PICTYPE_ICON)
    session->image.setIcon(icon.picData.icon.hicon);
  session_ = std::move(session);
  ++serial_;
  holdMouse();
}

void DragDrop::end(bool drop) {
  if (!session_)
    return;
  POINT p{0, 0};
  GetCursorPos(&p);
  finish(drop, p);
}

// The window that had the mouse is told to give it up, as a button or list
// that is tracking a press must stop.
void DragDrop::holdMouse() {
  if (!session_)
    return;
  const HWND form = session_->form->hwnd(), had = GetCapture();
  if (had == form)
    return;
  if (had)
    SendMessage(had, WM_CANCELMODE, 0, 0);
  SetCapture(form);
}

void DragDrop::pointerMoved(POINT screen) {
  if (!session_ || samePoint(screen, session_->last))
    return;
  session_->image.hide();
  if (!follow(screen, true))
    return;
  // Paints the handlers asked for come first: the image lies on top of them.
  const HWND window = session_->form->hwnd();
  UpdateWindow(window);
  if (session_)
    session_->image.show(window, screen);
}

void DragDrop::released(POINT screen) {
  if (session_)
    finish(true, screen);
}

void DragDrop::finish(bool drop, POINT screen) {
  session_->image.hide();
  if (drop && !follow(screen, !samePoint(screen, session_->last)))
    return; // a handler ended the drag on the way
  std::unique_ptr<Session> session = std::move(session_);
  ++serial_;
  if (GetCapture() == session->form->hwnd())
    ReleaseCapture();
  if (!session->current.form)
    return;
  if (drop)
    raise(*session->source, session->current, stdevent::DragDrop, screen, -1);
  else
    raise(*session->source, session->current, stdevent::DragOver, screen, dragstate::Leave);
}

DragDrop::Target DragDrop::targetAt(POINT screen) const {
  const Host *host = currentHost();
  for (HWND h = WindowFromPoint(screen); h && host; h = GetParent(h)) {
    if (ControlInstance *c = host->controlOfWindow(h))
      return Target{c, &c->hostForm()};
    if (HostForm *f = HostForm::ofWindow(h))
      return Target{nullptr, f};
  }
  return Target{};
}

// Leaving the old target comes before entering the new one; each handler may
// end the drag, and then nothing more is told.
bool DragDrop::follow(POINT screen, bool moved) {
  const unsigned serial = serial_;
  ControlInstance &source = *session_->source;
  const Target now = targetAt(screen);
  const Target before = session_->current;
  session_->last = screen;
  session_->current = now;
  if (now == before) {
    if (moved && now.form)
      raise(source, now, stdevent::DragOver, screen, dragstate::Over);
    return serial == serial_;
  }
  if (before.form)
    raise(source, before, stdevent::DragOver, screen, dragstate::Leave);
  if (serial != serial_)
    return false;
  if (now.form)
    raise(source, now, stdevent::DragOver, screen, dragstate::Enter);
  return serial == serial_;
}

// X and Y in the target's client coordinates, in twips; DragDrop has no State.
void DragDrop::raise(ControlInstance &source, const Target &target, int event, POINT screen,
                     int state) {
  POINT p = screen;
  ScreenToClient(target.control ? target.control->hwnd() : target.form->hwnd(), &p);
  const Host &host = target.form->host();
  EventArgs args{{ControlRef{&source}, host.toTwips(p.x), host.toTwips(p.y)}};
  if (state >= 0)
    args.params.push_back(static_cast<int64_t>(state));
  if (target.control)
    target.control->raiseStandard(event, args);
  else
    target.form->raise(standardEvent(event)->name, args);
}

void DragDrop::forget(const ControlInstance &control) {
  if (!session_)
    return;
  if (session_->source == &control) {
    forget(*session_->form);
    return;
  }
  if (session_->current.control == &control)
    session_->current = Target{};
}

void DragDrop::forget(const HostForm &form) {
  if (!session_ || (session_->form != &form && session_->current.form != &form))
    return;
  if (session_->form != &form) {
    session_->current = Target{};
    return;
  }
  session_->image.hide();
  if (GetCapture() == form.hwnd())
    ReleaseCapture();
  session_.reset();
  ++serial_;
}

} // namespace vbhost
