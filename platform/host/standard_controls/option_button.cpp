// OptionButton: a radio button on the system BUTTON class. The option
// buttons of one container (the form, or a Frame) are one group: choosing one
// clears the others, and Value is True for the chosen one alone. Click
// follows each choice, by the user or by the program. The arrow keys move to
// the group's next or previous button in tab order and choose it; Tab enters
// a group at its chosen button and leaves it for the next control. A double
// click is DblClick after the first click's choice.
#include <algorithm>

#include "../control_instance.h"
#include "../host_form.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

const PROPINFO Value = {"Value", DT_BOOL | PF_fGetMsg | PF_fSetMsg | PF_fSaveData, 0, 0, 0, nullptr,
                        0};

constexpr USHORT IPROP_VALUE = standard::textIndex(true) + 1;

const std::vector<uintptr_t> Properties =
    standard::propertyList({true, (uintptr_t)PPROPINFO_STD_CAPTION, {&Value}, true, false});

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK}, true);

bool chosen(const ControlInstance *option) {
  return option->hwnd() && SendMessage(option->hwnd(), BM_GETCHECK, 0, 0) != 0;
}

// The option buttons of the container this one is in, in tab order.
std::vector<ControlInstance *> groupOf(const ControlInstance *option) {
  std::vector<ControlInstance *> group;
  const HWND container = GetParent(option->hwnd());
  const HostForm &form = option->hostForm();
  for (ControlInstance *c : form.instances())
    if (isOptionButton(c) && c->hwnd() && GetParent(c->hwnd()) == container)
      group.push_back(c);
  std::sort(group.begin(), group.end(),
            [&form](const ControlInstance *a, const ControlInstance *b) {
              return form.tabIndexOf(a) < form.tabIndexOf(b);
            });
  return group;
}

ControlInstance *self(HCTL hctl) {
  Host *host = currentHost();
  return host ? host->control(hctl) : nullptr;
}

// Chooses this button: the others of its group are cleared first.
void choose(HCTL hctl, HWND hwnd) {
  ControlInstance *option = self(hctl);
  if (!option || SendMessage(hwnd, BM_GETCHECK, 0, 0))
    return;
  for (ControlInstance *other : groupOf(option))
    if (other != option)
      SendMessage(other->hwnd(), BM_SETCHECK, 0, 0);
  SendMessage(hwnd, BM_SETCHECK, 1, 0);
  standard::fire(hctl, IEVENT_CLICK);
}

void setValue(HCTL hctl, HWND hwnd, bool on) {
  if (on)
    choose(hctl, hwnd);
  else
    SendMessage(hwnd, BM_SETCHECK, 0, 0);
}

// Up and Left go back, Down and Right on, round the group.
bool moveInGroup(HCTL hctl, WPARAM key) {
  const bool back = key == VK_UP || key == VK_LEFT;
  if (!back && key != VK_DOWN && key != VK_RIGHT)
    return false;
  ControlInstance *option = self(hctl);
  if (!option)
    return false;
  const std::vector<ControlInstance *> group = groupOf(option);
  const auto at = std::find(group.begin(), group.end(), option) - group.begin();
  const auto n = static_cast<long>(group.size());
  for (long step = 1; step < n; ++step) {
    ControlInstance *next = group[static_cast<size_t>((at + (back ? n - step : step)) % n)];
    if (next->canTakeFocus()) {
      SetFocus(next->hwnd());
      setValue(next->hctl(), next->hwnd(), true);
      return true;
    }
  }
  return true;
}

LONG FAR PASCAL optionButtonProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY:
    if (wp != IPROP_VALUE)
      break;
    setValue(hctl, hwnd, static_cast<int16_t>(lp) != 0);
    return 0;
  case VBM_GETPROPERTY:
    if (wp != IPROP_VALUE)
      break;
    *reinterpret_cast<LONG *>(lp) = SendMessage(hwnd, BM_GETCHECK, 0, 0) ? -1 : 0;
    return 0;
  case VBN_COMMAND:
    if (HIWORD(lp) == BN_CLICKED)
      choose(hctl, hwnd);
    else if (HIWORD(lp) == BN_DOUBLECLICKED)
      standard::fire(hctl, IEVENT_DBLCLICK);
    return 0;
  case WM_KEYDOWN:
    if (moveInGroup(hctl, wp))
      return 0;
    break;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

bool isOptionButton(const ControlInstance *control) {
  return control && sameName(control->className(), "OptionButton");
}

bool tabPassesBy(const ControlInstance *candidate, const ControlInstance *from) {
  if (!isOptionButton(candidate) || !candidate->hwnd())
    return false;
  const std::vector<ControlInstance *> group = groupOf(candidate);
  if (std::find(group.begin(), group.end(), from) != group.end())
    return true;
  const auto entry = std::find_if(group.begin(), group.end(), chosen);
  if (entry != group.end())
    return *entry != candidate;
  const auto first = std::find_if(group.begin(), group.end(),
                                  [](const ControlInstance *c) { return c->canTakeFocus(); });
  return first != group.end() && *first != candidate;
}

// BS_RADIOBUTTON: the control decides each choice, for the group it keeps.
extern const MODEL OptionButtonModel = standard::model(
    {"OptionButton", "Option", "BUTTON", optionButtonProc, MODEL_fFocusOk | MODEL_fMnemonic,
     BS_RADIOBUTTON, 0, Properties, Events, IPROP_VALUE, IEVENT_CLICK, IPROP_VALUE},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
