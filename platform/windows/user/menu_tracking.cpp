// Menu mode: a window's menu bar, or a pop-up of TrackPopupMenu, tracked
// with the keyboard and the mouse. Alt pressed and released alone, F10 or
// Alt with an access key enter it on the bar of the active window; a press
// on a bar item opens its drop-down. The arrows move through the bar and
// the drop-downs, an access key or Enter chooses, Escape closes a drop-down
// (the last one leaves the mode), Alt or F10 leave it. A chosen item is
// posted to the menu's window as WM_COMMAND; a drop-down about to open is
// told to it first with WM_INITMENUPOPUP, which may change the menu: the
// open drop-downs are found again by position after every such message.
#include "desktop.h"
#include "menu_mode.h"

namespace win16::user {
namespace {

struct Level {
  HWND window = 0;
  int selected = -1; // the item highlighted in it, -1 for none
};

struct Tracking {
  bool active = false;
  HWND owner = 0;            // the window whose menu it is: WM_COMMAND goes there
  HMENU root = 0;            // TrackPopupMenu's pop-up; 0 on a bar
  int barItem = -1;          // the bar item selected
  std::vector<Level> levels; // the open drop-downs, outermost first
  bool abandoned = false;    // TrackPopupMenu returned with no more input to come
};

Tracking tracking;
bool altAlone = false; // Alt is down and no other key came since

// The menu that drop-down k shows, found again from the bar or the root.
HMENU menuOf(size_t k) {
  HMENU m = tracking.root;
  if (!m) {
    Window *w = findWindow(tracking.owner);
    m = w ? GetSubMenu(w->menu, tracking.barItem) : 0;
  }
  for (size_t i = 0; i < k && m; ++i)
    m = tracking.levels[i].selected >= 0 ? GetSubMenu(m, tracking.levels[i].selected) : 0;
  return m;
}

void redrawBar() {
  if (Window *w = findWindow(tracking.owner))
    w->needsFrame = true;
}

void repaint(const Level &level) {
  InvalidateRect(level.window, nullptr, FALSE);
}

void closeFrom(size_t k) {
  while (tracking.levels.size() > k) {
    const HWND window = tracking.levels.back().window;
    tracking.levels.pop_back();
    DestroyWindow(window);
  }
}

void leave() {
  closeFrom(0);
  redrawBar();
  tracking = Tracking{};
}

UINT stateOf(HMENU m, int i) {
  return itemState(m, i);
}

bool selectable(HMENU m, int i) {
  return !(stateOf(m, i) & MF_SEPARATOR);
}

// Opens drop-down k (a pop-up of the menu above it) at a screen point,
// telling the owner first; false when it has nothing to show.
bool openLevel(size_t k, POINT at, int position) {
  HMENU m = menuOf(k);
  if (!m)
    return false;
  SendMessage(tracking.owner, WM_INITMENUPOPUP, m, MAKELPARAM(position, 0));
  if (!tracking.active || !(m = menuOf(k)) || GetMenuItemCount(m) <= 0)
    return false;
  const HWND window = openDropDown(m, at);
  if (!window)
    return false;
  tracking.levels.push_back(Level{window, -1});
  return true;
}

void select(size_t k, int item) {
  if (k >= tracking.levels.size())
    return;
  closeFrom(k + 1);
  tracking.levels[k].selected = item;
  repaint(tracking.levels[k]);
}

void moveSelection(int step) {
  if (tracking.levels.empty())
    return;
  const size_t k = tracking.levels.size() - 1;
  HMENU m = menuOf(k);
  const int count = GetMenuItemCount(m);
  int i = tracking.levels[k].selected;
  for (int n = 0; n < count; ++n) {
    i = i < 0 ? (step > 0 ? 0 : count - 1) : (i + step + count) % count;
    if (selectable(m, i)) {
      select(k, i);
      return;
    }
  }
}

// The bar item's drop-down, under the item.
void openBarDropDown(bool selectFirst) {
  Window *w = findWindow(tracking.owner);
  if (!w || tracking.barItem < 0)
    return;
  const std::vector<RECT> boxes = barItemBoxes(*w);
  if (tracking.barItem >= static_cast<int>(boxes.size()))
    return;
  const RECT box = boxes[tracking.barItem];
  // Under the item, over the line beneath the bar: where the client area begins.
  const POINT at{s16(w->rect.left + box.left), s16(w->rect.top + box.bottom + 1)};
  if (openLevel(0, at, tracking.barItem) && selectFirst)
    moveSelection(1);
}

void selectBarItem(int item, bool open, bool selectFirst) {
  Window *w = findWindow(tracking.owner);
  if (!w)
    return;
  const int count = GetMenuItemCount(w->menu);
  if (count <= 0)
    return;
  closeFrom(0);
  tracking.barItem = (item + count) % count;
  redrawBar();
  if (open && (stateOf(w->menu, tracking.barItem) & MF_POPUP))
    openBarDropDown(selectFirst);
}

void choose(UINT id) {
  const HWND owner = tracking.owner;
  leave();
  PostMessage(owner, WM_COMMAND, id, 0);
}

// An item of drop-down k (or of the bar, k = -1) as Enter or its access key
// takes it: a drop-down of its own opens, anything else enabled is chosen.
void take(int k, int item, bool selectFirst) {
  if (k < 0) {
    Window *w = findWindow(tracking.owner);
    if (!w)
      return;
    const UINT state = stateOf(w->menu, item);
    if (state & MF_POPUP)
      selectBarItem(item, true, selectFirst);
    else if (!(state & (MF_GRAYED | MF_DISABLED)))
      choose(GetMenuItemID(w->menu, item));
    return;
  }
  const size_t level = static_cast<size_t>(k);
  HMENU m = menuOf(level);
  const UINT state = stateOf(m, item);
  select(level, item);
  if (state & MF_POPUP) {
    const DropDownLayout layout = dropDownLayout(m);
    RECT r{};
    GetWindowRect(tracking.levels[level].window, &r);
    POINT at{r.right, s16(r.top + layout.boxes[item].top)};
    if (openLevel(level + 1, at, item) && selectFirst)
      moveSelection(1);
  } else if (!(state & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR))) {
    choose(GetMenuItemID(m, item));
  }
}

// A letter or digit key, which an access key may be.
bool isLetterKey(WPARAM key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

// The item of a menu whose access key is the letter, -1 for none.
int itemWithKey(HMENU m, char letter) {
  const int count = GetMenuItemCount(m);
  for (int i = 0; i < count; ++i)
    if (accessKey(itemText(m, i)) == letter)
      return i;
  return -1;
}

bool begin(HWND owner, HMENU root) {
  Window *w = findWindow(owner);
  if (tracking.active || !w || (!root && menuBarHeight(*w) == 0))
    return false;
  tracking = Tracking{true, owner, root, -1, {}, false};
  SendMessage(owner, WM_INITMENU, root ? root : w->menu, 0);
  return tracking.active;
}

// The top-level window a key for `hwnd` reaches the bar of.
HWND barOwner(HWND hwnd) {
  Window *top = topLevelOf(findWindow(hwnd));
  return top && menuBarHeight(*top) > 0 && !(top->style & WS_DISABLED) ? top->hwnd : 0;
}

bool enterFromKey(const MSG &m) {
  const bool down = m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN;
  if (down)
    altAlone = m.wParam == VK_MENU && (altAlone || !(m.lParam & 0x40000000L));
  if (m.message == WM_SYSKEYUP && m.wParam == VK_MENU) {
    const bool alone = altAlone;
    altAlone = false;
    if (alone && begin(barOwner(m.hwnd), 0)) {
      selectBarItem(0, false, false);
      return true;
    }
    return false;
  }
  if (m.message == WM_KEYDOWN && m.wParam == VK_F10 && GetKeyState(VK_SHIFT) >= 0 &&
      GetKeyState(VK_CONTROL) >= 0 && begin(barOwner(m.hwnd), 0)) {
    selectBarItem(0, false, false);
    return true;
  }
  if (m.message == WM_SYSKEYDOWN && isLetterKey(m.wParam)) {
    const HWND owner = barOwner(m.hwnd);
    Window *w = findWindow(owner);
    const int item = w ? itemWithKey(w->menu, static_cast<char>(m.wParam)) : -1;
    if (item < 0 || !begin(owner, 0))
      return false;
    take(-1, item, true);
    return true;
  }
  return false;
}

void trackKey(UINT key) {
  const bool onBar = !tracking.root && tracking.levels.empty();
  const int deepest = static_cast<int>(tracking.levels.size()) - 1;
  const size_t first = tracking.root ? 1 : 0; // drop-downs Escape and Left may close
  switch (key) {
  case VK_MENU:
  case VK_F10: leave(); return;
  case VK_ESCAPE:
    if (tracking.levels.size() > first)
      closeFrom(tracking.levels.size() - 1);
    else
      leave();
    return;
  case VK_LEFT:
  case VK_RIGHT: {
    if (key == VK_RIGHT && deepest >= 0) {
      HMENU m = menuOf(static_cast<size_t>(deepest));
      const int item = tracking.levels[deepest].selected;
      if (item >= 0 && (stateOf(m, item) & MF_POPUP)) {
        take(deepest, item, true);
        return;
      }
    }
    if (key == VK_LEFT && tracking.levels.size() > first + 1) {
      closeFrom(tracking.levels.size() - 1);
      return;
    }
    if (!tracking.root)
      selectBarItem(tracking.barItem + (key == VK_LEFT ? -1 : 1), !onBar, true);
    return;
  }
  case VK_UP:
  case VK_DOWN:
    if (onBar)
      take(-1, tracking.barItem, true);
    else
      moveSelection(key == VK_UP ? -1 : 1);
    return;
  case VK_RETURN:
    if (onBar)
      take(-1, tracking.barItem, true);
    else if (tracking.levels[deepest].selected >= 0)
      take(deepest, tracking.levels[deepest].selected, true);
    return;
  default:
    if (isLetterKey(key)) {
      Window *w = findWindow(tracking.owner);
      HMENU m = onBar ? (w ? w->menu : 0) : menuOf(static_cast<size_t>(deepest));
      if (const int item = itemWithKey(m, static_cast<char>(key)); item >= 0)
        take(onBar ? -1 : deepest, item, true);
    }
    return;
  }
}

bool isKeyMessage(UINT msg) {
  return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_CHAR || msg == WM_SYSKEYDOWN ||
         msg == WM_SYSKEYUP || msg == WM_SYSCHAR;
}

// Where a screen point falls: drop-down k's item (or -1 between items), the
// bar's item (k = -1), or nowhere (false).
bool hit(POINT pt, int &k, int &item) {
  for (int i = static_cast<int>(tracking.levels.size()) - 1; i >= 0; --i) {
    RECT r{};
    GetWindowRect(tracking.levels[i].window, &r);
    if (pt.x < r.left || pt.x >= r.right || pt.y < r.top || pt.y >= r.bottom)
      continue;
    POINT c = pt;
    ScreenToClient(tracking.levels[i].window, &c);
    const DropDownLayout layout = dropDownLayout(menuOf(static_cast<size_t>(i)));
    k = i;
    item = -1;
    for (size_t n = 0; n < layout.boxes.size(); ++n)
      if (c.y >= layout.boxes[n].top && c.y < layout.boxes[n].bottom)
        item = static_cast<int>(n);
    return true;
  }
  return false;
}

// A bar item of a top-level window under a screen point: -1 on the bar
// between items, -2 off the bar.
int barItemAt(HWND owner, POINT pt) {
  Window *w = findWindow(owner);
  if (!w || menuBarHeight(*w) == 0)
    return -2;
  const POINT p{s16(pt.x - w->rect.left), s16(pt.y - w->rect.top)};
  const RECT bar = barRect(*w);
  if (p.x < bar.left || p.x >= bar.right || p.y < bar.top || p.y >= bar.bottom)
    return -2;
  const std::vector<RECT> boxes = barItemBoxes(*w);
  for (size_t i = 0; i < boxes.size(); ++i)
    if (p.x >= boxes[i].left && p.x < boxes[i].right)
      return static_cast<int>(i);
  return -1;
}

HWND topLevelAt(POINT pt) {
  for (HWND h : topLevelWindows())
    if (Window *w = findWindow(h); w && isShown(*w) && pt.x >= w->rect.left &&
                                   pt.x < w->rect.right && pt.y >= w->rect.top &&
                                   pt.y < w->rect.bottom && menuBarHeight(*w) > 0)
      return h;
  return 0;
}

void trackButton(POINT pt, bool down) {
  int k = -1, item = -1;
  if (hit(pt, k, item)) {
    if (item < 0 || !selectable(menuOf(static_cast<size_t>(k)), item))
      return;
    if (down)
      select(static_cast<size_t>(k), item);
    if (down == static_cast<bool>(stateOf(menuOf(static_cast<size_t>(k)), item) & MF_POPUP))
      take(k, item, false);
    return;
  }
  const int onBar = tracking.root ? -2 : barItemAt(tracking.owner, pt);
  if (onBar == -2) {
    if (down)
      leave(); // a press elsewhere closes the menu and is taken with it
    return;
  }
  if (onBar < 0)
    return;
  Window *w = findWindow(tracking.owner);
  const bool popup = w && (stateOf(w->menu, onBar) & MF_POPUP);
  if (down && onBar == tracking.barItem && !tracking.levels.empty())
    leave();
  else if (down)
    selectBarItem(onBar, true, false);
  else if (!popup && onBar == tracking.barItem)
    take(-1, onBar, false);
}

} // namespace

int selectedBarItem(HWND hwnd) {
  return tracking.active && !tracking.root && tracking.owner == hwnd ? tracking.barItem : -1;
}

bool dropDownState(HWND hwnd, HMENU &menu, int &selected) {
  for (size_t k = 0; k < tracking.levels.size(); ++k)
    if (tracking.levels[k].window == hwnd) {
      menu = menuOf(k);
      selected = tracking.levels[k].selected;
      return menu != 0;
    }
  return false;
}

bool menuTakesKey(const MSG &m) {
  if (!isKeyMessage(m.message))
    return false;
  if (!tracking.active)
    return enterFromKey(m);
  if (!IsWindow(tracking.owner)) {
    leave();
    return false;
  }
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN)
    trackKey(static_cast<UINT>(m.wParam));
  altAlone = false;
  return true;
}

bool menuTakesButton(POINT screen, bool down, bool rightButton) {
  if (!tracking.active) {
    if (rightButton || !down)
      return false;
    const HWND owner = topLevelAt(screen);
    const int item = owner ? barItemAt(owner, screen) : -2;
    if (item == -2)
      return false;
    Window *w = findWindow(owner);
    if (item >= 0 && w && !(w->style & WS_DISABLED) && begin(owner, 0))
      selectBarItem(item, true, false);
    return true;
  }
  if (!rightButton)
    trackButton(screen, down);
  else if (down)
    leave();
  return true;
}

void cancelMenuMode() {
  if (tracking.active)
    leave();
  altAlone = false;
}

std::vector<HWND> dropDownsOf(HWND owner) {
  std::vector<HWND> list;
  if (tracking.active && tracking.owner == owner)
    for (const Level &l : tracking.levels)
      list.push_back(l.window);
  return list;
}

} // namespace win16::user

namespace win16 {

MenuView menuView(HWND owner) {
  using namespace user;
  MenuView view;
  if (!tracking.active || tracking.owner != owner)
    return view;
  view.tracking = true;
  view.popup = tracking.root != 0;
  view.barItem = tracking.barItem;
  for (size_t k = 0; k < tracking.levels.size(); ++k)
    view.dropDowns.push_back(menuOf(k));
  return view;
}

std::string menuItemCaption(HMENU menu, int position) {
  return user::itemText(menu, position).shown;
}

bool menuItemIsSeparator(HMENU menu, int position) {
  return (user::itemState(menu, position) & MF_SEPARATOR) != 0;
}

bool menuItemMiddle(HWND owner, int level, int position, POINT &screen) {
  using namespace user;
  RECT box{};
  POINT origin{0, 0};
  if (level < 0) {
    Window *w = findWindow(owner);
    const std::vector<RECT> boxes = w ? barItemBoxes(*w) : std::vector<RECT>{};
    if (position < 0 || position >= static_cast<int>(boxes.size()))
      return false;
    box = boxes[position];
    origin = POINT{w->rect.left, w->rect.top};
  } else {
    const std::vector<HWND> drops = dropDownsOf(owner);
    if (level >= static_cast<int>(drops.size()))
      return false;
    HMENU m = 0;
    int selected = -1;
    dropDownState(drops[level], m, selected);
    const DropDownLayout layout = dropDownLayout(m);
    if (position < 0 || position >= static_cast<int>(layout.boxes.size()))
      return false;
    box = layout.boxes[position];
    RECT client{};
    GetClientRect(drops[level], &client);
    if (box.bottom > client.bottom)
      return false; // below the screen's edge: not shown
    ClientToScreen(drops[level], &origin);
  }
  screen =
      POINT{s16(origin.x + (box.left + box.right) / 2), s16(origin.y + (box.top + box.bottom) / 2)};
  return true;
}

} // namespace win16

using namespace win16::user;

extern "C" {

// Tracked in a loop of its own, as the system's is, until the pop-up closes.
BOOL WINAPI TrackPopupMenu(HMENU hmenu, UINT fuFlags, int x, int y, int, HWND hwnd,
                           const RECT FAR *) {
  if (tracking.abandoned)
    leave();
  if (!IsMenu(hmenu) || !begin(hwnd, hmenu))
    return FALSE;
  const DropDownLayout layout = dropDownLayout(hmenu);
  const int width = layout.width + 2 * GetSystemMetrics(SM_CXBORDER);
  if (fuFlags & TPM_RIGHTALIGN)
    x -= width;
  else if (fuFlags & TPM_CENTERALIGN)
    x -= width / 2;
  if (!openLevel(0, POINT{s16(x), s16(y)}, 0)) {
    leave();
    return FALSE;
  }
  MSG m;
  while (tracking.active && tracking.root == hmenu) {
    if (!GetMessage(&m, 0, 0, 0)) {
      // Nothing more will come: the pop-up stays on the screen as the user
      // left it, and its caller goes on as after a menu cancelled.
      tracking.abandoned = true;
      break;
    }
    if (!menuTakesKey(m)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  return TRUE;
}

} // extern "C"
