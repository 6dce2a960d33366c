#include "input_replay.h"

#include <strings.h>

#include "desktop.h"

namespace quindle {

namespace {

struct KeyName {
  const char *name;
  unsigned key;
};
constexpr KeyName kKeys[] = {
    {"SPACE", VK_SPACE}, {"ENTER", VK_RETURN}, {"ESC", VK_ESCAPE}, {"TAB", VK_TAB},
    {"UP", VK_UP},       {"DOWN", VK_DOWN},    {"LEFT", VK_LEFT},  {"RIGHT", VK_RIGHT},
    {"PGUP", VK_PRIOR},  {"PGDN", VK_NEXT},    {"HOME", VK_HOME},  {"END", VK_END},
    {"F1", VK_F1},
};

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

} // namespace

unsigned virtualKey(const std::string &name) {
  for (const auto &k : kKeys)
    if (strcasecmp(name.c_str(), k.name) == 0)
      return k.key;
  if (name.size() == 1 && isalnum(static_cast<unsigned char>(name[0])))
    return static_cast<unsigned>(toupper(static_cast<unsigned char>(name[0])));
  return 0;
}

bool replayInput(const std::vector<InputEvent> &events, vbhost::Environment &environment,
                 vbhost::Form &form, const std::function<bool()> &stop, std::string &error) {
  for (const InputEvent &e : events) {
    if (stop())
      return true;
    win16::advanceTime(kPauseBetweenEvents);
    switch (e.kind) {
    case InputEvent::Kind::Click:
    case InputEvent::Kind::DblClick: {
      vbhost::Control *c = focusedControl(form);
      if (!c && !form.controls().empty())
        c = form.controls().front();
      POINT p{};
      if (!c || !itemPoint(c->hwnd(), e.item, p)) {
        error = "no item " + std::to_string(e.item) + " to click";
        return false;
      }
      int presses = e.kind == InputEvent::Kind::Click ? 1 : 2;
      for (int i = 0; i < presses; ++i) {
        win16::mouseButton(p.x, p.y, true);
        win16::advanceTime(10);
        win16::mouseButton(p.x, p.y, false);
        win16::advanceTime(10);
      }
      break;
    }
    case InputEvent::Kind::Key: {
      unsigned key = virtualKey(e.name);
      win16::keyEvent(key, true);
      win16::advanceTime(10);
      win16::keyEvent(key, false);
      break;
    }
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
  }
  return true;
}

} // namespace quindle
