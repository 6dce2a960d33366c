#include "input_replay.h"

#include "desktop.h"
#include "key_names.h"
#include "menu_replay.h"
#include "names.h"

namespace quindle {

namespace {

vbhost::Control *focusedControl(vbhost::Form &form) {
  HWND focus = GetFocus();
  for (vbhost::Control *c : form.controls())
    if (c->hwnd() == focus)
      return c;
  return nullptr;
}

// The middle of item n in screen coordinates, scrolled into view first.
bool itemPoint(HWND list, int item, POINT &point) {
  LRESULT count = SendMessage(list, LB_GETCOUNT, 0, 0);
  if (item < 0 || item >= count)
    return false;
  RECT client{}, rect{};
  GetClientRect(list, &client);
  SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
  bool visible = rect.top >= client.top && rect.bottom <= client.bottom && rect.bottom > rect.top;
  if (!visible) {
    SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(item), 0);
    win16::pumpMessages();
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect));
  }
  int bottom = rect.bottom < client.bottom ? rect.bottom : client.bottom;
  point.x = static_cast<int16_t>((rect.left + rect.right) / 2);
  point.y = static_cast<int16_t>((rect.top + bottom) / 2);
  ClientToScreen(list, &point);
  return true;
}

// The middle of a control's window in screen coordinates.
POINT middleOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return POINT{static_cast<int16_t>((r.left + r.right) / 2),
               static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// The middle of a control's window, or of the form's client area by its name.
bool controlMiddle(vbhost::Form &form, const std::string &name, POINT &point) {
  if (vbhost::Control *c = form.control(name)) {
    point = middleOf(c->hwnd());
    return true;
  }
  if (!platform::sameName(name, form.name()))
    return false;
  RECT client{};
  GetClientRect(form.hwnd(), &client);
  point = POINT{static_cast<int16_t>(client.right / 2), static_cast<int16_t>(client.bottom / 2)};
  ClientToScreen(form.hwnd(), &point);
  return true;
}

// Moves between the button's press and release, each one processed.
constexpr int kDragSteps = 8;

bool replayDrag(const InputEvent &e, vbhost::Environment &environment, vbhost::Form &form,
                std::string &error) {
  vbhost::Control *source = form.control(e.name);
  POINT from{}, to{};
  if (!source || (e.item >= 0 ? !itemPoint(source->hwnd(), e.item, from)
                              : !controlMiddle(form, e.name, from))) {
    error = e.item >= 0 ? "no item " + std::to_string(e.item) + " of " + e.name + " to drag"
                        : "no control " + e.name + " to drag";
    return false;
  }
  if (!controlMiddle(form, e.target, to)) {
    error = "no control " + e.target + " to drop on";
    return false;
  }
  win16::mouseMove(from.x, from.y);
  environment.pumpMessages();
  win16::mouseButton(from.x, from.y, true);
  environment.pumpMessages();
  for (int i = 1; i <= kDragSteps; ++i) {
    win16::advanceTime(10);
    win16::mouseMove(from.x + (to.x - from.x) * i / kDragSteps,
                     from.y + (to.y - from.y) * i / kDragSteps);
    environment.pumpMessages();
  }
  win16::advanceTime(10);
  win16::mouseButton(to.x, to.y, false);
  return true;
}

void press(POINT p, int times) {
  for (int i = 0; i < times; ++i) {
    win16::mouseButton(p.x, p.y, true);
    win16::advanceTime(10);
    win16::mouseButton(p.x, p.y, false);
    win16::advanceTime(10);
  }
}

// The control with the focus, or the form's first when none has it.
vbhost::Control *focusedOrFirst(vbhost::Form &form) {
  vbhost::Control *c = focusedControl(form);
  return c || form.controls().empty() ? c : form.controls().front();
}

// A combo box's items are in its list: a drop-down one is opened first by
// a press on its button (unless it is open), and the list is the window
// that lies where the combo box says its list is.
HWND comboList(HWND combo, vbhost::Environment &environment) {
  if (!SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0) &&
      (GetWindowLong(combo, GWL_STYLE) & 3) != CBS_SIMPLE) {
    RECT r{};
    GetWindowRect(combo, &r);
    press(POINT{static_cast<int16_t>(r.right - GetSystemMetrics(SM_CXVSCROLL) / 2),
                static_cast<int16_t>((r.top + r.bottom) / 2)},
          1);
    environment.pumpMessages();
  }
  RECT list{};
  SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
  return WindowFromPoint(
      POINT{static_cast<int16_t>(list.left + 2), static_cast<int16_t>(list.top + 2)});
}

// The window that shows a control's items.
HWND itemsWindow(vbhost::Control &c, vbhost::Environment &environment) {
  const auto entry = environment.controlClass(c.className());
  return entry && entry->comboItems ? comboList(c.hwnd(), environment) : c.hwnd();
}

bool click(const InputEvent &e, vbhost::Environment &environment, vbhost::Form &form,
           std::string &error) {
  POINT p{};
  if (e.item < 0) {
    if (!controlMiddle(form, e.name, p)) {
      error = "no control " + e.name + " to click";
      return false;
    }
  } else {
    vbhost::Control *c = e.name.empty() ? focusedOrFirst(form) : form.control(e.name);
    if (!c) {
      error = "no control " + e.name + " to click";
      return false;
    }
    if (!itemPoint(itemsWindow(*c, environment), e.item, p)) {
      error = "no item " + std::to_string(e.item) + " to click";
      return false;
    }
  }
  press(p, e.kind == InputEvent::Kind::Click ? 1 : 2);
  return true;
}

// Alt, Ctrl and Shift go down first and up last, each seen by the window
// before the next key moves.
void stroke(const KeyStroke &k, vbhost::Environment &environment) {
  auto keyEvent = [&](unsigned key, bool down) {
    win16::keyEvent(key, down);
    win16::advanceTime(10);
    environment.pumpMessages();
  };
  if (k.alt)
    keyEvent(VK_MENU, true);
  if (k.ctrl)
    keyEvent(VK_CONTROL, true);
  if (k.shift)
    keyEvent(VK_SHIFT, true);
  keyEvent(k.key, true);
  keyEvent(k.key, false);
  if (k.shift)
    keyEvent(VK_SHIFT, false);
  if (k.ctrl)
    keyEvent(VK_CONTROL, false);
  if (k.alt)
    keyEvent(VK_MENU, false);
}

// Each character as its key sends it; one without a key as a character alone.
void type(const std::string &text, vbhost::Environment &environment) {
  for (char c : text) {
    KeyStroke k;
    UINT key = 0;
    if (win16::keyForCharacter(static_cast<unsigned char>(c), key, k.shift)) {
      k.key = key;
      stroke(k, environment);
    } else {
      win16::characterEvent(static_cast<unsigned char>(c));
      environment.pumpMessages();
    }
  }
}

} // namespace

bool replayEvent(const InputEvent &e, vbhost::Environment &environment, vbhost::Form &form,
                 std::string &error) {
  win16::advanceTime(kPauseBetweenEvents);
  switch (e.kind) {
  case InputEvent::Kind::Click:
  case InputEvent::Kind::DblClick:
    if (!click(e, environment, form, error))
      return false;
    break;
  case InputEvent::Kind::Key: stroke(e.key, environment); break;
  case InputEvent::Kind::Type: type(e.text, environment); break;
  case InputEvent::Kind::Wheel: {
    vbhost::Control *c = focusedOrFirst(form);
    if (!c) {
      error = "no list to turn the wheel over";
      return false;
    }
    const POINT p = middleOf(c->hwnd());
    win16::mouseWheel(p.x, p.y, e.notches);
    break;
  }
  case InputEvent::Kind::Drag:
    if (!replayDrag(e, environment, form, error))
      return false;
    break;
  case InputEvent::Kind::Wait: win16::passTime(static_cast<DWORD>(e.milliseconds)); break;
  case InputEvent::Kind::Answer:
  case InputEvent::Kind::Screenshot: break; // the run's own: for dialogs, and pictures
  case InputEvent::Kind::Menu:
    if (!replayMenu(e, environment, form, error))
      return false;
    break;
  case InputEvent::Kind::Focus: {
    vbhost::Control *c = form.control(e.name);
    if (!c) {
      error = "no control " + e.name + " to focus";
      return false;
    }
    c->call("SetFocus", {});
    break;
  }
  }
  environment.pumpMessages();
  return true;
}

} // namespace quindle
