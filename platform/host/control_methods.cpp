// Methods as Basic calls them, the host's own standard methods, and the
// design environment's "..." button and F1.
#include <array>
#include <string_view>

#include "control_instance.h"
#include "desktop.h"
#include "error_messages.h"
#include "host_form.h"
#include "host_strings.h"

namespace vbhost {
namespace {

struct MethodEntry {
  const char *name;
  USHORT number;
  size_t required;
  size_t optional;
  bool textFirst;    // the first argument is text (AddItem's item)
  bool integerIndex; // the numbers are Integer indexes, not Long positions
};

constexpr std::array<MethodEntry, 7> Methods = {{
    {"AddItem", METH_ADDITEM, 1, 1, true, true},
    {"RemoveItem", METH_REMOVEITEM, 1, 0, false, true},
    {"Refresh", METH_REFRESH, 0, 0, false, false},
    {"Drag", METH_DRAG, 0, 1, false, true},
    {"Move", METH_MOVE, 1, 3, false, false},
    {"SetFocus", METH_SETFOCUS, 0, 0, false, false},
    {"Clear", METH_CLEAR, 0, 0, false, false},
}};

const MethodEntry *findMethod(std::string_view name) {
  for (const auto &m : Methods)
    if (sameName(m.name, name))
      return &m;
  return nullptr;
}

// Host strings made for one call, released when it returns.
class CallStrings {
public:
  ~CallStrings() {
    for (HSZ hsz : strings_)
      destroyHostString(hsz);
  }
  HSZ make(const std::string &text) {
    const HSZ hsz = createHostString(text);
    if (hsz)
      strings_.push_back(hsz);
    return hsz;
  }

private:
  std::vector<HSZ> strings_;
};

} // namespace

// ZOrder [position]: 0 (or none) brings the control in front of its
// siblings, 1 sends it behind them. The host does it; the control never hears.
Status ControlInstance::zOrder(const std::vector<Value> &args) {
  if (args.size() > 1)
    return errorStatus(err::WrongArguments);
  LONG position = 0;
  if (!args.empty() && !std::holds_alternative<std::monostate>(args[0]))
    if (int e = toInteger(args[0], position))
      return errorStatus(e);
  if (position != 0 && position != 1)
    return errorStatus(err::InvalidCall);
  SetWindowPos(hwnd_, position == 0 ? HWND_TOP : HWND_BOTTOM, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  return {};
}

// The argument array: element 0 counts the elements, itself included.
Status ControlInstance::call(const std::string &method, const std::vector<Value> &args) {
  if (sameName(method, "ZOrder"))
    return zOrder(args);
  const MethodEntry *entry = findMethod(method);
  if (!entry)
    return errorStatus(err::NoSuchMember);
  size_t count = args.size();
  while (count > 0 && std::holds_alternative<std::monostate>(args[count - 1]))
    --count; // omitted trailing arguments
  if (count < entry->required)
    return errorStatus(err::ArgumentNotOptional);
  if (count > entry->required + entry->optional)
    return errorStatus(err::WrongArguments);
  const LONG current[] = {std_.left, std_.top, std_.width, std_.height};
  CallStrings strings;
  std::vector<LONG> elements{static_cast<LONG>(count + 1)};
  for (size_t i = 0; i < count; ++i) {
    const Value &arg = args[i];
    if (std::holds_alternative<std::monostate>(arg)) {
      if (i < entry->required || entry->number != METH_MOVE)
        return errorStatus(err::ArgumentNotOptional);
      elements.push_back(current[i]); // Move keeps what is left out
    } else if (entry->textFirst && i == 0) {
      const HSZ text = strings.make(toText(arg));
      if (!text)
        return errorStatus(err::OutOfMemory);
      elements.push_back(static_cast<LONG>(text));
    } else {
      LONG number = 0;
      if (int e = entry->integerIndex ? toInteger(arg, number) : toLong(arg, number))
        return errorStatus(e);
      elements.push_back(number);
    }
  }
  return errorStatus(static_cast<int>(
      controlProc(VBM_METHOD, entry->number, reinterpret_cast<LPARAM>(elements.data()))));
}

LONG ControlInstance::defaultMethod(USHORT number, LPARAM lp) {
  switch (number) {
  case METH_REFRESH:
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
    return 0;
  case METH_MOVE: {
    const auto *elements = reinterpret_cast<const LONG *>(lp);
    const int positions[] = {stdprop::Left, stdprop::Top, stdprop::Width, stdprop::Height};
    for (LONG i = 1; elements && i < elements[0] && i <= 4; ++i) {
      RawValue raw;
      raw.number = elements[i];
      if (int e = applyStandard(positions[i - 1], raw))
        return e;
    }
    return 0;
  }
  case METH_DRAG: {
    // The action: 0 cancels, 1 (the default) begins, 2 drops where the pointer is.
    const auto *elements = reinterpret_cast<const LONG *>(lp);
    const LONG action = elements && elements[0] > 1 ? elements[1] : 1;
    if (action < 0 || action > 2)
      return err::InvalidCall;
    if (action == 1)
      host().drag.begin(*this);
    else if (host().drag.dragging(*this))
      host().drag.end(action == 2);
    return 0;
  }
  case METH_SETFOCUS:
    if (!canTakeFocus())
      return err::InvalidCall;
    SetFocus(hwnd_);
    return 0;
  default: return err::NoSuchMember;
  }
}

// The "..." button: the control may answer with a window that runs its
// dialog once shown; the host shows it, lets the dialog run, then destroys it.
Status ControlInstance::openPropertyPopup(const std::string &property) {
  const PropertySlot *slot = schema().property(property);
  if (!slot)
    return errorStatus(err::NoSuchMember);
  const LONG result = controlProc(VBM_INITPROPPOPUP, static_cast<USHORT>(slot->index), 0);
  const auto popup = static_cast<HWND>(LOWORD(result));
  if (popup && IsWindow(popup)) {
    ShowWindow(popup, SW_SHOW);
    win16::pumpMessages();
    if (IsWindow(popup))
      DestroyWindow(popup);
  }
  return {};
}

void ControlInstance::help(int kind, int index) {
  const auto wp = static_cast<USHORT>((kind & 0xFF) | ((index & 0xFF) << 8));
  controlProc(VBM_HELP, wp, 0);
}

} // namespace vbhost
