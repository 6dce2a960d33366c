// Creating and destroying windows, and the attributes a window keeps: text,
// style, window words, the procedure, enabled and visible states.
#include <algorithm>
#include <cstring>

#include "diagnostics.h"
#include "window_manager.h"

namespace win16::user {
namespace {

unsigned long creations = 0;

// Sends WM_DESTROY to a window and then to its children, top down.
void sendDestroy(HWND hwnd) {
  Window *w = findWindow(hwnd);
  if (!w)
    return;
  send(*w, WM_DESTROY, 0, 0);
  w = findWindow(hwnd);
  if (!w)
    return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children)
    sendDestroy(c);
}

// Sends WM_NCDESTROY children first and frees each window.
void finishDestroy(HWND hwnd) {
  Window *w = findWindow(hwnd);
  if (!w)
    return;
  const std::vector<HWND> children = w->children;
  for (HWND c : children)
    finishDestroy(c);
  w = findWindow(hwnd);
  if (!w)
    return;
  if (w->created)
    send(*w, WM_NCDESTROY, 0, 0);
  dropPostedMessages(hwnd);
  killTimersOf(hwnd);
  windowGone(hwnd);
  destroyMenuTree(w->menu);
  removeWindow(hwnd);
}

void markDestroying(Window &w) {
  w.destroying = true;
  for (HWND c : w.children)
    if (Window *child = findWindow(c))
      markDestroying(*child);
}

void detachFromParent(Window &w) {
  if (Window *p = findWindow(w.parent)) {
    auto &list = p->children;
    list.erase(std::remove(list.begin(), list.end(), w.hwnd), list.end());
    if (isShown(w))
      invalidateClient(*p, &w.rect, true);
  }
}

void destroyOwnedPopups(HWND owner) {
  for (HWND h : topLevelWindows())
    if (Window *w = findWindow(h); w && w->owner == owner && !w->destroying)
      DestroyWindow(h);
}

} // namespace
} // namespace win16::user

using namespace win16::user;

extern "C" {

HWND WINAPI CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                         int nWidth, int nHeight, HWND hwndParent, HMENU hmenu, HINSTANCE hinst,
                         LPVOID lpvParam) {
  if (lpszClassName == nullptr || reinterpret_cast<uintptr_t>(lpszClassName) <= 0xFFFF)
    return 0;
  const WindowClass *cls =
      findClass(std::string_view(lpszClassName, strnlen(lpszClassName, 256)), hinst);
  const bool child = (dwStyle & WS_CHILD) != 0;
  Window *parent = findWindow(hwndParent);
  if (cls == nullptr || (child && parent == nullptr) || (hwndParent != 0 && parent == nullptr) ||
      (parent && parent->destroying))
    return 0;
  if (platform::shouldFail(platform::FaultPoint::WindowCreate))
    return 0;

  auto w = std::make_unique<Window>();
  w->cls = std::shared_ptr<const WindowClass>(std::make_shared<WindowClass>(*cls));
  w->proc = cls->wc.lpfnWndProc;
  w->style = dwStyle & ~WS_VISIBLE; // shown once created
  w->parent = child ? hwndParent : 0;
  w->owner = child ? 0 : hwndParent;
  w->id = child ? hmenu : 0;
  w->menu = !child && IsMenu(hmenu) ? hmenu : 0;
  w->hinst = hinst;
  w->rect = {s16(x), s16(y), s16(x + std::max(0, nWidth)), s16(y + std::max(0, nHeight))};
  if (dwStyle & WS_VSCROLL)
    w->vscroll = ScrollBarState{0, 100, 0, true}; // the system's default range
  if (dwStyle & WS_HSCROLL)
    w->hscroll = ScrollBarState{0, 100, 0, true};
  w->sequence = ++creations;
  w->extra.assign(static_cast<size_t>(std::max(0, cls->wc.cbWndExtra)), 0);
  Window *raw = w.get();
  const HWND hwnd = addWindow(std::move(w));
  if (hwnd == 0)
    return 0;
  if (child)
    parent->children.push_back(hwnd);
  else
    ensureSurface(*raw);

  CREATESTRUCT cs{};
  cs.lpCreateParams = lpvParam;
  cs.hInstance = hinst;
  cs.hMenu = hmenu;
  cs.hwndParent = hwndParent;
  cs.cx = static_cast<int16_t>(raw->rect.right - raw->rect.left);
  cs.cy = static_cast<int16_t>(raw->rect.bottom - raw->rect.top);
  cs.x = raw->rect.left;
  cs.y = raw->rect.top;
  cs.style = static_cast<LONG>(dwStyle);
  cs.lpszName = lpszWindowName;
  cs.lpszClass = lpszClassName;
  const LPARAM lp = reinterpret_cast<LPARAM>(&cs);

  raw->created = true;
  if (send(*raw, WM_NCCREATE, 0, lp) == 0 || !findWindow(hwnd) ||
      send(*raw, WM_CREATE, 0, lp) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  raw = findWindow(hwnd);
  if (raw == nullptr)
    return 0;
  const RECT client = clientRectOf(*raw);
  send(*raw, WM_SIZE, 0, MAKELPARAM(client.right, client.bottom));
  if (findWindow(hwnd))
    send(*raw, WM_MOVE, 0, MAKELPARAM(raw->rect.left, raw->rect.top));
  if (findWindow(hwnd) && (dwStyle & WS_VISIBLE))
    ShowWindow(hwnd, SW_SHOW);
  return findWindow(hwnd) ? hwnd : 0;
}

BOOL WINAPI DestroyWindow(HWND hwnd) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || w->destroying)
    return FALSE;
  destroyOwnedPopups(hwnd);
  w = findWindow(hwnd);
  if (w == nullptr)
    return TRUE;
  markDestroying(*w);
  detachFromParent(*w);
  geometryChanged();
  windowGone(hwnd);
  sendDestroy(hwnd);
  finishDestroy(hwnd);
  return TRUE;
}

BOOL WINAPI IsWindow(HWND hwnd) {
  return findWindow(hwnd) != nullptr;
}

BOOL WINAPI IsWindowVisible(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w && isShown(*w);
}

BOOL WINAPI IsWindowEnabled(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w && !(w->style & WS_DISABLED);
}

// Answers whether the window was disabled before.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL fEnable) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return FALSE;
  const bool wasDisabled = (w->style & WS_DISABLED) != 0;
  if (wasDisabled == !fEnable)
    return wasDisabled;
  if (fEnable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  if (!fEnable && GetFocus() == hwnd)
    SetFocus(0);
  if (!fEnable && GetCapture() == hwnd)
    ReleaseCapture();
  send(*w, WM_ENABLE, fEnable ? TRUE : FALSE, 0);
  return wasDisabled;
}

HWND WINAPI GetParent(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  return w->parent ? w->parent : w->owner;
}

HWND WINAPI GetWindow(HWND hwnd, UINT fuRel) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  if (fuRel == GW_CHILD)
    return w->children.empty() ? 0 : w->children.front();
  const Window *parent = w->parent ? findWindow(w->parent) : nullptr;
  if (parent == nullptr)
    return 0; // the siblings of child windows only
  const std::vector<HWND> &siblings = parent->children;
  auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (fuRel) {
  case GW_HWNDFIRST: return siblings.front();
  case GW_HWNDLAST: return siblings.back();
  case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : 0;
  case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : 0;
  default: return 0;
  }
}

WORD WINAPI GetWindowWord(HWND hwnd, int nOffset) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  switch (nOffset) {
  case GWW_HINSTANCE: return w->hinst;
  case GWW_HWNDPARENT: return GetParent(hwnd);
  case GWW_ID: return w->id;
  }
  if (nOffset < 0 || static_cast<size_t>(nOffset) + 2 > w->extra.size())
    return 0;
  return static_cast<WORD>(w->extra[nOffset] | (w->extra[nOffset + 1] << 8));
}

WORD WINAPI SetWindowWord(HWND hwnd, int nOffset, WORD nVal) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  const WORD old = GetWindowWord(hwnd, nOffset);
  switch (nOffset) {
  case GWW_HINSTANCE: w->hinst = nVal; return old;
  case GWW_ID: w->id = nVal; return old;
  case GWW_HWNDPARENT: return 0;
  }
  if (nOffset < 0 || static_cast<size_t>(nOffset) + 2 > w->extra.size())
    return 0;
  w->extra[nOffset] = LOBYTE(nVal);
  w->extra[nOffset + 1] = HIBYTE(nVal);
  return old;
}

LONG WINAPI GetWindowLong(HWND hwnd, int nOffset) {
  const Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  if (nOffset == GWL_STYLE)
    return static_cast<LONG>(w->style);
  if (nOffset == GWL_EXSTYLE)
    return w->modalFrame ? WS_EX_DLGMODALFRAME : 0;
  if (nOffset == GWL_WNDPROC)
    return 0; // a native pointer does not fit: GetWindowProc
  if (nOffset < 0)
    return MAKELONG(GetWindowWord(hwnd, nOffset), 0);
  if (static_cast<size_t>(nOffset) + 4 > w->extra.size())
    return 0;
  return MAKELONG(GetWindowWord(hwnd, nOffset), GetWindowWord(hwnd, nOffset + 2));
}

HWND WINAPI SetParent(HWND hwndChild, HWND hwndNewParent) {
  Window *w = findWindow(hwndChild);
  Window *p = hwndNewParent ? findWindow(hwndNewParent) : nullptr;
  if (w == nullptr || (hwndNewParent && p == nullptr) || hwndNewParent == hwndChild)
    return 0;
  const HWND old = w->parent;
  if (Window *o = findWindow(old)) {
    std::erase(o->children, hwndChild);
    invalidateClient(*o, &w->rect, true);
  }
  w->parent = hwndNewParent;
  if (p)
    p->children.push_back(hwndChild);
  else
    ensureSurface(*w);
  geometryChanged();
  invalidateTree(*w);
  return old;
}

BOOL WINAPI IsIconic(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & WS_MINIMIZE) != 0;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & WS_MAXIMIZE) != 0;
}

LONG WINAPI SetWindowLong(HWND hwnd, int nOffset, LONG nVal) {
  Window *w = findWindow(hwnd);
  if (w == nullptr)
    return 0;
  const LONG old = GetWindowLong(hwnd, nOffset);
  if (nOffset == GWL_STYLE || nOffset == GWL_EXSTYLE) {
    if (nOffset == GWL_STYLE)
      w->style = static_cast<DWORD>(nVal);
    else
      w->modalFrame = (nVal & WS_EX_DLGMODALFRAME) != 0;
    w->needsFrame = true;
    geometryChanged();
    return old;
  }
  if (nOffset == GWL_WNDPROC)
    return 0;
  if (nOffset < 0) {
    SetWindowWord(hwnd, nOffset, LOWORD(nVal));
    return old;
  }
  if (static_cast<size_t>(nOffset) + 4 > w->extra.size())
    return 0;
  SetWindowWord(hwnd, nOffset, LOWORD(nVal));
  SetWindowWord(hwnd, nOffset + 2, HIWORD(nVal));
  return old;
}

WNDPROC WINAPI GetWindowProc(HWND hwnd) {
  const Window *w = findWindow(hwnd);
  return w ? w->proc : nullptr;
}

WNDPROC WINAPI SetWindowProc(HWND hwnd, WNDPROC lpfnNew) {
  Window *w = findWindow(hwnd);
  if (w == nullptr || lpfnNew == nullptr)
    return nullptr;
  WNDPROC old = w->proc;
  w->proc = lpfnNew;
  return old;
}

void WINAPI SetWindowText(HWND hwnd, LPCSTR lpsz) {
  SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpsz ? lpsz : ""));
}

int WINAPI GetWindowText(HWND hwnd, LPSTR lpsz, int cchMax) {
  if (lpsz == nullptr || cchMax <= 0)
    return 0;
  lpsz[0] = '\0';
  if (!IsWindow(hwnd))
    return 0;
  // The buffer's size travels in a 16-bit wParam.
  const WPARAM room = static_cast<WPARAM>(std::min(cchMax, 0xFFFF));
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, room, reinterpret_cast<LPARAM>(lpsz)));
}

} // extern "C"
