#include "form_menus.h"

#include <algorithm>

#include "error_messages.h"
#include "host_form.h"
#include "standard_controls/standard_controls.h"

namespace vbhost {
namespace {

bool separator(const MenuState &s) {
  return s.caption == "-";
}

// The item's text: its caption, and its shortcut after a tab, which the
// system shows right-aligned.
std::string itemText(const MenuState &s) {
  const MenuShortcut *key = s.shortcut.empty() ? nullptr : menuShortcut(s.shortcut);
  return key ? s.caption + "\t" + key->shown : s.caption;
}

} // namespace

bool isMenu(const ControlInstance *control) {
  return control && sameName(control->className(), "Menu");
}

FormMenus::~FormMenus() {
  if (shownPopup_)
    DestroyMenu(shownPopup_);
}

void FormMenus::changed() {
  stale_ = true;
  if (!posted_ && form_.hwnd() && IsWindow(form_.hwnd()))
    posted_ = PostMessage(form_.hwnd(), RebuildMessage, 0, 0) != FALSE;
}

void FormMenus::rebuildMessage() {
  posted_ = false;
  ensureCurrent();
}

void FormMenus::ensureCurrent() {
  if (stale_)
    rebuild();
}

std::vector<ControlInstance *> FormMenus::itemsOf(const ControlInstance *menu) const {
  const HWND holder = menu ? menu->hwnd() : form_.hwnd();
  std::vector<ControlInstance *> all = form_.instances();
  std::vector<ControlInstance *> items;
  for (ControlInstance *c : all)
    if (isMenu(c) && c->container() == holder)
      items.push_back(c);
  // A control array stands where its first member was made.
  auto firstOf = [&](const ControlInstance *c) {
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == c || (c->index() >= 0 && sameName(items[i]->name(), c->name())))
        return i;
    return items.size();
  };
  std::stable_sort(items.begin(), items.end(), [&](ControlInstance *a, ControlInstance *b) {
    const size_t fa = firstOf(a), fb = firstOf(b);
    return fa != fb ? fa < fb : a->index() < b->index();
  });
  return items;
}

int FormMenus::levelOf(const ControlInstance &menu) const {
  int level = 0;
  Host &host = form_.host();
  for (HWND up = menu.container(); up && up != form_.hwnd(); ++level) {
    const ControlInstance *holder = host.controlOfWindow(up);
    if (!holder)
      break;
    up = holder->container();
  }
  return level;
}

// The visible items of a menu appended to `into`; a menu with visible items
// of its own opens a drop-down. Answers `into`.
HMENU FormMenus::build(const ControlInstance *parent, HMENU into) {
  for (ControlInstance *item : itemsOf(parent)) {
    const MenuState s = menuState(item->hctl());
    if (!s.visible)
      continue;
    if (separator(s)) {
      AppendMenu(into, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = (s.enabled ? 0 : MF_GRAYED) | (s.checked ? MF_CHECKED : 0);
    const std::string text = itemText(s);
    HMENU sub = CreatePopupMenu();
    if (sub && GetMenuItemCount(build(item, sub)) > 0) {
      AppendMenu(into, flags | MF_POPUP, sub, text.c_str());
      popups_[sub] = item->id();
      continue;
    }
    if (sub)
      DestroyMenu(sub);
    AppendMenu(into, flags | MF_STRING, item->id(), text.c_str());
  }
  return into;
}

// The form keeps its client size: a bar that comes or goes changes the frame.
void FormMenus::rebuild() {
  stale_ = false;
  const HWND hwnd = form_.hwnd();
  if (!hwnd || !IsWindow(hwnd))
    return;
  popups_.clear();
  HMENU bar = CreateMenu();
  if (bar && GetMenuItemCount(build(nullptr, bar)) == 0) {
    DestroyMenu(bar);
    bar = 0;
  }
  const HMENU old = GetMenu(hwnd);
  SetMenu(hwnd, bar);
  if (old)
    DestroyMenu(old);
  if ((old != 0) != (bar != 0))
    form_.setClientSize(form_.clientWidthTwips(), form_.clientHeightTwips());
  DrawMenuBar(hwnd);
}

bool FormMenus::chosen(UINT id) {
  for (ControlInstance *c : form_.instances())
    if (isMenu(c) && c->id() == id) {
      SendMessage(c->hwnd(), VBN_COMMAND, 0, 0);
      return true;
    }
  return false;
}

// What the Click does to the menus shows in the drop-down it opens.
void FormMenus::opening(HMENU popup) {
  const auto found = popups_.find(popup);
  if (found == popups_.end() || !chosen(found->second))
    return;
  ensureCurrent();
}

bool FormMenus::chooses(const ControlInstance &item, UINT key, bool shift, bool ctrl,
                        bool alt) const {
  const MenuState s = menuState(item.hctl());
  const MenuShortcut *k = s.shortcut.empty() ? nullptr : menuShortcut(s.shortcut);
  return k && k->key == key && k->shift == shift && k->ctrl == ctrl && k->alt == alt;
}

// An item chooses by its key only while it and every menu above it can be chosen.
bool FormMenus::shortcut(const MSG &msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
    return false;
  const bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
  const bool alt = msg.message == WM_SYSKEYDOWN;
  std::vector<ControlInstance *> open = itemsOf(nullptr);
  while (!open.empty()) {
    ControlInstance *item = open.back();
    open.pop_back();
    const MenuState s = menuState(item->hctl());
    if (!s.visible || !s.enabled)
      continue;
    if (chooses(*item, static_cast<UINT>(msg.wParam), shift, ctrl, alt))
      return chosen(item->id());
    for (ControlInstance *under : itemsOf(item))
      open.push_back(under);
  }
  return false;
}

// The menu's Click comes first, as when it opens from the bar; the pop-up
// shows what it left. Its drop-downs are the pop-up's own, gone with it.
Status FormMenus::popup(ControlInstance &menu, UINT flags, POINT screen) {
  const std::map<HMENU, UINT> bars = popups_;
  auto made = [&]() -> HMENU {
    HMENU items = CreatePopupMenu();
    if (items && GetMenuItemCount(build(&menu, items)) == 0) {
      DestroyMenu(items);
      return 0;
    }
    return items;
  };
  HMENU items = made();
  if (!items)
    return errorStatus(err::PopupNeedsItems);
  DestroyMenu(items);
  if (poppedUp_)
    return {};
  poppedUp_ = true;
  chosen(menu.id());
  ensureCurrent();
  items = made();
  if (items) {
    TrackPopupMenu(items, flags, screen.x, screen.y, 0, form_.hwnd(), nullptr);
    if (shownPopup_)
      DestroyMenu(shownPopup_);
    shownPopup_ = items;
  }
  poppedUp_ = false;
  popups_ = bars;
  return {};
}

} // namespace vbhost
