// The two registries of USER: windows by handle (an array index, so that
// dispatch costs no search) and classes by name and instance.
#include <algorithm>

#include "diagnostics.h"
#include "kernel/handle_table.h"
#include "names.h"
#include "system_classes.h"
#include "window_manager.h"

namespace win16::user {

// Keeps the live windows in a handle table and the window classes in a list, and answers look-ups
// on both. A window enters through addWindow and leaves through removeWindow, which keep the
// table, the list of top-level handles and the resource count in step. Class look-ups run through
// classAt, which first brings up the system classes and then compares instance and name. Instance
// 0 is the fallback when the caller's own instance has no such class.
constinit HandleTable<Window> windowTable;

namespace {

using platform::sameName;

HandleTable<Window> &windows() {
  return windowTable;
}

// Top-level windows in creation order, so that finding work for the queue
// does not walk the whole handle space.
std::vector<HWND> &topLevels() {
  static std::vector<HWND> list;
  return list;
}

std::vector<std::shared_ptr<WindowClass>> &classes() {
  static std::vector<std::shared_ptr<WindowClass>> list;
  return list;
}

// The system classes come into being with the desktop, on first use.
void ensureDesktop() {
  static bool started = false;
  if (started)
    return;
  // Set before the call: a registration that goes through RegisterClass comes back here by way of
  // exactClass and classAt, and with the flag still clear it would recurse without end.
  started = true;
  registerSystemClasses();
}

std::vector<std::shared_ptr<WindowClass>>::iterator classAt(std::string_view name,
                                                            HINSTANCE hinst) {
  ensureDesktop();
  auto &list = classes();
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)->wc.hInstance == hinst && sameName((*it)->name, name))
      return it;
  return list.end();
}

const WindowClass *exactClass(std::string_view name, HINSTANCE hinst) {
  auto it = classAt(name, hinst);
  return it == classes().end() ? nullptr : it->get();
}

// A pointer value of 0xFFFF or less is a number in the pointer's place, not an address, and gives
// an empty name, which RegisterClass refuses. Reading stops after 256 characters.
std::string classNameOf(LPCSTR lpsz) {
  if (lpsz == nullptr || reinterpret_cast<uintptr_t>(lpsz) <= 0xFFFF)
    return {};
  size_t n = 0;
  while (n < 256 && lpsz[n] != '\0')
    ++n;
  return std::string(lpsz, n);
}

} // namespace

HWND addWindow(std::unique_ptr<Window> window) {
  Window *raw = window.get();
  const HWND h = windows().add(std::move(window));
  if (h != 0) {
    raw->hwnd = h;
    // The parent must be set before the window is added, as it decides here whether the handle is
    // listed as top-level.
    if (raw->parent == 0)
      topLevels().push_back(h);
    platform::accountCreated(platform::Resource::Window);
  }
  return h;
}

// Ownership passes to the caller, so dropping the result frees the window. For a child the erase
// finds nothing in the top-level list.
std::unique_ptr<Window> removeWindow(HWND hwnd) {
  auto w = windows().remove(hwnd);
  if (w) {
    std::erase(topLevels(), hwnd);
    platform::accountReleased(platform::Resource::Window);
  }
  return w;
}

// The result is a copy, so a caller may destroy windows while walking it, as destroyOwnedPopups
// does.
std::vector<HWND> topLevelWindows() {
  std::vector<HWND> out;
  for (HWND h : topLevels())
    if (const Window *w = windows().find(h); w && !w->destroying)
      out.push_back(h);
  return out;
}

// The instance's own classes first, then the system's.
const WindowClass *findClass(std::string_view name, HINSTANCE hinst) {
  if (const WindowClass *c = exactClass(name, hinst))
    return c;
  return exactClass(name, 0);
}

void forgetApplicationClasses() {
  classes().clear();
  // The clear took the system classes too, and ensureDesktop does not bring them back once it has
  // run.
  registerSystemClasses();
}

// cchMax counts the terminator: "Button" with a cchMax of 4 writes "But" and returns 3.
int copyText(const std::string &text, LPSTR out, int cchMax) {
  if (out == nullptr || cchMax <= 0)
    return 0;
  const int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(cchMax - 1)));
  text.copy(out, static_cast<size_t>(n));
  out[n] = '\0';
  return n;
}

} // namespace win16::user

using namespace win16::user;

extern "C" {

ATOM WINAPI RegisterClass(const WNDCLASS FAR *lpwc) {
  // Extra bytes are reached with 16-bit offsets.
  constexpr int kMaxExtra = 0x7FFF;
  if (lpwc == nullptr || lpwc->lpfnWndProc == nullptr || lpwc->cbWndExtra > kMaxExtra ||
      lpwc->cbClsExtra > kMaxExtra)
    return 0;
  const std::string name = classNameOf(lpwc->lpszClassName);
  if (name.empty() || exactClass(name, lpwc->hInstance) != nullptr)
    return 0;
  if (platform::shouldFail(platform::FaultPoint::ClassRegister))
    return 0;
  auto c = std::make_shared<WindowClass>();
  c->name = name;
  c->wc = *lpwc;
  // These pointers belong to the caller and may not outlive the call; the name lives on in
  // c->name.
  c->wc.lpszClassName = nullptr;
  c->wc.lpszMenuName = nullptr;
  c->wc.cbWndExtra = std::max(0, lpwc->cbWndExtra);
  c->wc.cbClsExtra = std::max(0, lpwc->cbClsExtra);
  classes().push_back(std::move(c));
  return static_cast<ATOM>(0xC000 + classes().size());
}

BOOL WINAPI UnregisterClass(LPCSTR lpszClassName, HINSTANCE hinst) {
  ensureDesktop();
  auto it = classAt(classNameOf(lpszClassName), hinst);
  if (it == classes().end())
    return FALSE;
  classes().erase(it); // live windows keep their own reference
  return TRUE;
}

BOOL WINAPI GetClassInfo(HINSTANCE hinst, LPCSTR lpszClassName, LPWNDCLASS lpwc) {
  const std::string name = classNameOf(lpszClassName);
  const WindowClass *c = exactClass(name, hinst);
  if (c == nullptr)
    c = exactClass(name, 0);
  if (c == nullptr || lpwc == nullptr)
    return FALSE;
  *lpwc = c->wc;
  // The stored record holds null here, so the caller gets its own pointer back.
  lpwc->lpszClassName = lpszClassName;
  return TRUE;
}

int WINAPI GetClassName(HWND hwnd, LPSTR lpszClassName, int cchClassName) {
  const Window *w = findWindow(hwnd);
  return w ? copyText(w->cls->name, lpszClassName, cchClassName) : 0;
}

} // extern "C"
