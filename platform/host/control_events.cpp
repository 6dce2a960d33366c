// Events: the ones the control fires through VBFireEvent and the standard
// ones the host raises itself from the window's input, all reaching the
// handler registered for the event's name, in run mode only.
#include "control_instance.h"
#include "error_messages.h"
#include "host_form.h"
#include "host_strings.h"
#include "key_events.h"
#include "mouse_events.h"
#include "unaligned.h"

namespace vbhost {
namespace {

int16_t asShort(const Value &v) {
  if (auto i = std::get_if<int64_t>(&v))
    return static_cast<int16_t>(*i);
  if (auto d = std::get_if<double>(&v))
    return static_cast<int16_t>(*d);
  return 0;
}

// A parameter read from the slot the block points at, and written back.
Value readParameter(USHORT type, const void *p) {
  switch (type) {
  case ET_I2: return static_cast<int64_t>(loadUnaligned<int16_t>(p));
  case ET_I4: return static_cast<int64_t>(loadUnaligned<int32_t>(p));
  case ET_R4: return static_cast<double>(loadUnaligned<float>(p));
  case ET_HSZ: {
    const char *text = hostStringText(loadUnaligned<HSZ>(p));
    return std::string(text ? text : "");
  }
  default: return std::monostate{};
  }
}

void writeParameter(USHORT type, void *p, const Value &value) {
  switch (type) {
  case ET_I2: storeUnaligned(p, asShort(value)); break;
  case ET_I4: {
    LONG v = 0;
    if (toLong(value, v) == 0)
      storeUnaligned(p, v);
    break;
  }
  case ET_R4: {
    float v = 0;
    if (auto d = std::get_if<double>(&value))
      v = static_cast<float>(*d);
    else if (auto i = std::get_if<int64_t>(&value))
      v = static_cast<float>(*i);
    else
      break;
    storeUnaligned(p, v);
    break;
  }
  default: break; // texts are not handed back
  }
}

} // namespace

void ControlInstance::on(const std::string &event, EventHandler handler) {
  handlers_.set(event, std::move(handler));
}

std::vector<EventDescription> ControlInstance::events() const {
  std::vector<EventDescription> list;
  for (const EventSlot &slot : schema().events())
    if (!slot.name.empty())
      list.push_back(EventDescription{slot.index, slot.name, slot.standardNumber >= 0,
                                      slot.parameterTypes, slot.profile});
  return list;
}

// The parameter block holds one pointer per declared parameter, in order.
ERR ControlInstance::fireEvent(USHORT idEvent, LPVOID params) {
  const EventSlot *slot = schema().event(idEvent);
  if (!slot)
    return err::InvalidCall;
  if (host().mode() != Mode::Run)
    return 0;
  auto *const *block = static_cast<void *const *>(params);
  EventArgs args;
  for (size_t i = 0; block && i < slot->parameterTypes.size(); ++i)
    args.params.push_back(block[i] ? readParameter(slot->parameterTypes[i], block[i]) : Value{});
  handlers_.run(slot->name, args);
  for (size_t i = 0; block && i < slot->parameterTypes.size() && i < args.params.size(); ++i)
    if (block[i])
      writeParameter(slot->parameterTypes[i], block[i], args.params[i]);
  return 0;
}

bool ControlInstance::startsDrag(UINT msg) const {
  return (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK) && std_.dragMode == 1 &&
         host().mode() == Mode::Run;
}

bool ControlInstance::raiseStandard(int number, EventArgs &args) {
  if (host().mode() != Mode::Run)
    return false;
  const EventSlot *slot = schema().standardEvent(number);
  if (!slot)
    return false;
  handlers_.run(slot->name, args);
  return true;
}

bool ControlInstance::isOwnWindow(HWND other) const {
  for (; other; other = GetParent(other))
    if (other == hwnd_)
      return true;
  return false;
}

// Window messages: the host's own work (the standard events, the arrow keys
// for controls that want them, Tab between controls), then the parent class.
LRESULT ControlInstance::defaultWindowMessage(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
  case WM_GETDLGCODE: {
    LRESULT code = passOn(msg, wp, lp);
    return model_.has(MODEL_fArrows) ? (code | DLGC_WANTARROWS) : code;
  }
  case WM_SETFOCUS:
  case WM_KILLFOCUS: {
    const LRESULT r = passOn(msg, wp, lp);
    EventArgs none;
    if (!isOwnWindow(static_cast<HWND>(wp))) // a move inside the control (a combo box's edit)
      raiseStandard(msg == WM_SETFOCUS ? stdevent::GotFocus : stdevent::LostFocus, none);
    return r;
  }
  case WM_KEYDOWN:
  case WM_KEYUP:
  case WM_CHAR: {
    if (msg == WM_KEYDOWN && wp == VK_TAB && host().mode() == Mode::Run &&
        !(passOn(WM_GETDLGCODE, 0, 0) & (DLGC_WANTTAB | DLGC_WANTALLKEYS))) {
      form_.moveFocus(this, GetKeyState(VK_SHIFT) < 0);
      return 0;
    }
    // The form first when it previews the keys; either may take the key.
    KeyEvent event;
    keyEvent(msg, wp, event);
    if (!form_.previewKey(event))
      return 0;
    if (raiseStandard(event.number, event.args)) {
      if (event.key() == 0)
        return 0; // the handler took the key
      wp = event.key();
    }
    return passOn(msg, wp, lp);
  }
  case WM_LBUTTONDOWN:
  case WM_RBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_RBUTTONUP:
  case WM_MOUSEMOVE: {
    MouseEvent event;
    mouseEvent(msg, wp, lp, host().toTwips(1), event);
    raiseStandard(event.number, event.args);
    const LRESULT r = passOn(msg, wp, lp);
    if (msg == WM_LBUTTONDOWN && host().drag.dragging(*this))
      host().drag.holdMouse(); // a MouseDown handler began it: the drag has the mouse
    return r;
  }
  case WM_DRAWITEM:
  case WM_MEASUREITEM:
  case WM_COMMAND:
  case WM_CTLCOLOR: {
    LRESULT reflected = 0;
    if (form_.reflect(msg, wp, lp, reflected))
      return reflected; // a container's child asks
    return passOn(msg, wp, lp);
  }
  case WM_NCDESTROY: {
    const LRESULT r = passOn(msg, wp, lp);
    host().unbindWindow(hwnd_);
    return r;
  }
  default: return passOn(msg, wp, lp);
  }
}

} // namespace vbhost
