// Menu bars and pop-up menus: records named by handle, each a list of items.
// An item is a string with an id, a separator, or a pop-up it owns; its state
// is the MF_ flags it was given, changed by CheckMenuItem and EnableMenuItem.
#include <cstring>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "window_manager.h"

namespace win16::user {
namespace {

constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBARBREAK | MF_MENUBREAK |
                             MF_HELP | MF_SEPARATOR | MF_POPUP;
constexpr size_t kMaxText = 255; // an item's text is cut at this many characters

struct MenuItem {
  UINT flags = 0; // kStateFlags only
  UINT id = 0;    // for a pop-up, its menu's handle
  std::string text;
};

struct Menu {
  bool popup = false;
  std::vector<MenuItem> items;
};

HandleTable<Menu> menuTable;

Menu *findMenu(HMENU h) {
  return menuTable.find(h);
}

HMENU newMenu(bool popup) {
  auto m = std::make_unique<Menu>();
  m->popup = popup;
  const HMENU h = menuTable.add(std::move(m));
  if (h)
    platform::accountCreated(platform::Resource::Menu);
  return h;
}

// Where an item is: its menu and its place there.
struct ItemPlace {
  Menu *menu = nullptr;
  size_t index = 0;
  MenuItem *item() const { return menu ? &menu->items[index] : nullptr; }
};

// By command the pop-ups are searched too, depth first, as the system does.
ItemPlace findById(Menu &m, UINT id, int depth) {
  for (size_t i = 0; i < m.items.size(); ++i) {
    const MenuItem &it = m.items[i];
    if (it.flags & MF_POPUP) {
      if (Menu *sub = findMenu(static_cast<HMENU>(it.id)); sub && depth < 16)
        if (ItemPlace p = findById(*sub, id, depth + 1); p.menu)
          return p;
    } else if (it.id == id && !(it.flags & MF_SEPARATOR)) {
      return {&m, i};
    }
  }
  return {};
}

ItemPlace findItem(HMENU hmenu, UINT idItem, UINT fuFlags) {
  Menu *m = findMenu(hmenu);
  if (m == nullptr)
    return {};
  if (fuFlags & MF_BYPOSITION)
    return idItem < m->items.size() ? ItemPlace{m, idItem} : ItemPlace{};
  return findById(*m, idItem, 0);
}

// A new item from the caller's flags; false when they name nothing sound
// (a pop-up that is no menu, or that would contain its own parent).
bool makeItem(HMENU parent, UINT fuFlags, UINT idNewItem, LPCSTR text, MenuItem &out) {
  out.flags = fuFlags & kStateFlags;
  out.id = idNewItem;
  if (out.flags & MF_POPUP) {
    if (findMenu(static_cast<HMENU>(idNewItem)) == nullptr || idNewItem == parent)
      return false;
  }
  if (out.flags & MF_SEPARATOR) {
    out.flags &= ~MF_POPUP;
    out.id = 0;
  } else if (text != nullptr && !(fuFlags & (MF_BITMAP | MF_OWNERDRAW))) {
    out.text.assign(text, strnlen(text, kMaxText));
  }
  return true;
}

void destroyItem(const MenuItem &it) {
  if (it.flags & MF_POPUP)
    destroyMenuTree(static_cast<HMENU>(it.id));
}

bool takeItem(HMENU hmenu, UINT idItem, UINT fuFlags, bool destroy) {
  const ItemPlace p = findItem(hmenu, idItem, fuFlags);
  if (p.menu == nullptr)
    return false;
  const MenuItem it = *p.item();
  p.menu->items.erase(p.menu->items.begin() + static_cast<long>(p.index));
  if (destroy)
    destroyItem(it);
  return true;
}

// The previous state of the bits in `mask`, or -1 without such an item.
BOOL setState(HMENU hmenu, UINT idItem, UINT fuFlags, UINT mask) {
  MenuItem *it = findItem(hmenu, idItem, fuFlags).item();
  if (it == nullptr)
    return -1;
  const UINT before = it->flags & mask;
  it->flags = (it->flags & ~mask) | (fuFlags & mask);
  return static_cast<BOOL>(before);
}

} // namespace

void destroyMenuTree(HMENU hmenu) {
  std::unique_ptr<Menu> m = menuTable.remove(hmenu);
  if (!m)
    return;
  platform::accountReleased(platform::Resource::Menu);
  for (const MenuItem &it : m->items)
    destroyItem(it);
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

HMENU WINAPI CreateMenu(void) {
  return newMenu(false);
}

HMENU WINAPI CreatePopupMenu(void) {
  return newMenu(true);
}

BOOL WINAPI DestroyMenu(HMENU hmenu) {
  if (findMenu(hmenu) == nullptr)
    return FALSE;
  destroyMenuTree(hmenu);
  return TRUE;
}

BOOL WINAPI IsMenu(HMENU hmenu) {
  return findMenu(hmenu) != nullptr;
}

BOOL WINAPI InsertMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
  Menu *m = findMenu(hmenu);
  MenuItem item;
  if (m == nullptr || !makeItem(hmenu, fuFlags, idNewItem, lpszNewItem, item))
    return FALSE;
  // An item that is not there (by position past the end, or an id no item
  // has) puts the new one at the end.
  Menu *into = m;
  size_t at = m->items.size();
  if (fuFlags & MF_BYPOSITION) {
    at = std::min<size_t>(idItem, m->items.size());
  } else if (const ItemPlace p = findById(*m, idItem, 0); p.menu) {
    into = p.menu;
    at = p.index;
  }
  into->items.insert(into->items.begin() + static_cast<long>(at), std::move(item));
  return TRUE;
}

BOOL WINAPI AppendMenu(HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
  return InsertMenu(hmenu, 0xFFFF, (fuFlags & ~MF_BYCOMMAND) | MF_BYPOSITION, idNewItem,
                    lpszNewItem);
}

BOOL WINAPI ModifyMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem) {
  MenuItem *it = findItem(hmenu, idItem, fuFlags).item();
  MenuItem item;
  if (it == nullptr || !makeItem(hmenu, fuFlags, idNewItem, lpszNewItem, item))
    return FALSE;
  // A pop-up the item no longer names is the caller's again.
  *it = std::move(item);
  return TRUE;
}

BOOL WINAPI DeleteMenu(HMENU hmenu, UINT idItem, UINT fuFlags) {
  return takeItem(hmenu, idItem, fuFlags, true);
}

BOOL WINAPI RemoveMenu(HMENU hmenu, UINT idItem, UINT fuFlags) {
  return takeItem(hmenu, idItem, fuFlags, false);
}

BOOL WINAPI CheckMenuItem(HMENU hmenu, UINT idItem, UINT fuCheck) {
  return setState(hmenu, idItem, fuCheck, MF_CHECKED);
}

BOOL WINAPI EnableMenuItem(HMENU hmenu, UINT idItem, UINT fuEnable) {
  return setState(hmenu, idItem, fuEnable, MF_GRAYED | MF_DISABLED);
}

int WINAPI GetMenuItemCount(HMENU hmenu) {
  const Menu *m = findMenu(hmenu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU hmenu, int nPos) {
  const MenuItem *it = findItem(hmenu, static_cast<UINT>(nPos), MF_BYPOSITION).item();
  if (nPos < 0 || it == nullptr || (it->flags & MF_POPUP))
    return 0xFFFF;
  return it->id;
}

int WINAPI GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cchMax, UINT fuFlags) {
  const MenuItem *it = findItem(hmenu, idItem, fuFlags).item();
  if (it == nullptr || lpsz == nullptr || cchMax <= 0)
    return 0;
  return copyText(it->text, lpsz, cchMax);
}

UINT WINAPI GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags) {
  const MenuItem *it = findItem(hmenu, idItem, fuFlags).item();
  if (it == nullptr)
    return 0xFFFF;
  if (!(it->flags & MF_POPUP))
    return it->flags;
  const Menu *sub = findMenu(static_cast<HMENU>(it->id));
  const UINT count = sub ? static_cast<UINT>(std::min<size_t>(sub->items.size(), 0xFF)) : 0;
  return static_cast<UINT>(count << 8) | (it->flags & 0xFF);
}

HMENU WINAPI GetSubMenu(HMENU hmenu, int nPos) {
  const MenuItem *it = findItem(hmenu, static_cast<UINT>(nPos), MF_BYPOSITION).item();
  if (nPos < 0 || it == nullptr || !(it->flags & MF_POPUP))
    return 0;
  return static_cast<HMENU>(it->id);
}

HMENU WINAPI GetMenu(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w && !(w->style & WS_CHILD) ? w->menu : 0;
}

// The menu it had stays the caller's to destroy.
BOOL WINAPI SetMenu(HWND hwnd, HMENU hmenu) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || (w->style & WS_CHILD) || (hmenu != 0 && findMenu(hmenu) == nullptr))
    return FALSE;
  w->menu = hmenu;
  geometryChanged();
  invalidateTree(*w);
  const RECT client = clientRectOf(*w);
  send(*w, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  return TRUE;
}

void WINAPI DrawMenuBar(HWND hwnd) {
  if (Window *w = findWindow(hwnd); w && !(w->style & WS_CHILD)) {
    w->needsFrame = true;
  }
}

} // extern "C"
