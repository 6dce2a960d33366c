// DialogBoxParam and its modal loop, EndDialog, GetDlgItem, MapDialogRect and
// GetDialogBaseUnits.
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "dialog_state.h"
#include "dialog_template.h"
#include "window_frames.h"

namespace win16::dialog {
namespace {

std::map<HWND, std::unique_ptr<Dialog>> &dialogs() {
  static std::map<HWND, std::unique_ptr<Dialog>> live;
  return live;
}

// The dialog whose window is being made: its first messages arrive before
// CreateWindow has answered the handle.
Dialog *creating = nullptr;

bool isInput(UINT msg) {
  return (msg >= WM_KEYDOWN && msg <= 0x0108) || (msg >= WM_MOUSEMOVE && msg <= 0x0209) ||
         (msg >= 0x00A0 && msg <= 0x00A9);
}

std::string controlText(const TemplateText &t) {
  return t.number ? "#" + std::to_string(*t.number) : t.text;
}

// Makes the dialog window and its controls, sized from the template in the
// dialog font's units. Answers 0 (everything made undone) on failure.
HWND createDialog(HINSTANCE hinst, const DialogTemplate &t, HWND owner, DLGPROC proc,
                  LPARAM lParamInit) {
  auto d = std::make_unique<Dialog>();
  d->proc = proc;
  d->systemModal = (t.style & DS_SYSMODAL) != 0;
  if (t.style & DS_SETFONT) {
    d->font = createDialogFont(t.pointSize, t.faceName.c_str());
    if (!d->font)
      return 0;
    d->base = fontBaseUnits(d->font);
  } else {
    d->base = systemBaseUnits();
  }
  RECT client = unitsToPixels(t.units, d->base);
  POINT origin{0, 0};
  if (owner)
    ClientToScreen(owner, &origin);
  DWORD style = t.style & ~static_cast<DWORD>(WS_VISIBLE);
  const char *className = t.className.empty() ? kDialogClass : t.className.c_str();
  creating = d.get();
  HWND hwnd = CreateWindow(className, t.caption.c_str(), style, origin.x + client.left,
                           origin.y + client.top, client.right - client.left,
                           client.bottom - client.top, owner, 0, hinst, nullptr);
  creating = nullptr;
  if (!hwnd) {
    if (d->font)
      DeleteObject(d->font);
    return 0;
  }
  d->hwnd = hwnd;
  if (t.style & DS_MODALFRAME)
    giveModalFrame(hwnd);
  Dialog &dialog = *d;
  dialogs()[hwnd] = std::move(d);

  // The template gives the client area; grow the window by its frame.
  RECT window, inside;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &inside);
  int frameX = (window.right - window.left) - (inside.right - inside.left);
  int frameY = (window.bottom - window.top) - (inside.bottom - inside.top);
  MoveWindow(hwnd, window.left, window.top, client.right - client.left + frameX,
             client.bottom - client.top + frameY, FALSE);

  for (const ItemTemplate &item : t.items) {
    RECT r = unitsToPixels(item.units, dialog.base);
    std::string text = controlText(item.text);
    HWND control = CreateWindow(item.className.c_str(), text.c_str(), item.style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, hwnd,
                                static_cast<HMENU>(static_cast<WORD>(item.id)), hinst, nullptr);
    if (!control) {
      DestroyWindow(hwnd);
      return 0;
    }
    dialog.controls.push_back(control);
    if (dialog.font)
      SendMessage(control, WM_SETFONT, dialog.font, FALSE);
  }
  HWND first = nextTabStop(dialog, 0, false);
  if (proc && proc(hwnd, WM_INITDIALOG, first, lParamInit) && first)
    SetFocus(first);
  if (!IsWindow(hwnd))
    return 0;
  // Showing activates the dialog, which may move the focus: keep the one
  // chosen, or give it to the dialog so that keys reach it without a tab stop.
  HWND chosen = GetFocus();
  if (dialogContaining(chosen) != &dialog)
    chosen = hwnd;
  if (t.style & WS_VISIBLE) {
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
  }
  if (IsWindow(chosen) && GetFocus() != chosen)
    SetFocus(chosen);
  if (chosen != hwnd)
    dialog.lastFocus = chosen;
  return IsWindow(hwnd) ? hwnd : 0;
}

// Runs the dialog until EndDialog; the owner takes no input meanwhile, and a
// system-modal dialog lets no other window have input at all.
int runModal(Dialog &d, HWND owner) {
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled)
    EnableWindow(owner, FALSE);
  MSG msg{};
  while (!d.ended) {
    if (!GetMessage(&msg, 0, 0, 0))
      break; // the session is ending: nobody is left to answer the dialog
    if (d.systemModal && isInput(msg.message) && dialogContaining(msg.hwnd) != &d)
      continue;
    if (!IsDialogMessage(d.hwnd, &msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  if (ownerWasEnabled)
    EnableWindow(owner, TRUE);
  return d.ended ? d.result : 0;
}

} // namespace

Dialog *dialogForWindowProc(HWND hwnd) {
  if (creating && !creating->hwnd)
    creating->hwnd = hwnd; // the window's first message names its handle
  return findDialog(hwnd);
}

Dialog *findDialog(HWND hwnd) {
  if (creating && creating->hwnd == hwnd)
    return creating;
  auto it = dialogs().find(hwnd);
  return it == dialogs().end() ? nullptr : it->second.get();
}

Dialog *dialogContaining(HWND hwnd) {
  for (int depth = 0; hwnd && depth < 64; ++depth, hwnd = GetParent(hwnd))
    if (Dialog *d = findDialog(hwnd))
      return d;
  return nullptr;
}

// Called by the dialog class when its window goes: the font and the record go too.
void forgetDialog(HWND hwnd) {
  auto it = dialogs().find(hwnd);
  if (it == dialogs().end())
    return;
  if (it->second->font)
    DeleteObject(it->second->font);
  dialogs().erase(it);
}

HWND nextTabStop(const Dialog &d, HWND from, bool backwards) {
  const size_t n = d.controls.size();
  if (n == 0)
    return 0;
  size_t start = n; // "before the first"
  for (size_t i = 0; i < n; ++i)
    if (d.controls[i] == from)
      start = i;
  for (size_t step = 1; step <= n; ++step) {
    size_t i = start == n ? (backwards ? n - step : step - 1)
                          : (backwards ? (start + n - step) % n : (start + step) % n);
    HWND c = d.controls[i];
    // The control's own visibility: the dialog itself may not be shown yet.
    LONG style = GetWindowLong(c, GWL_STYLE);
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED))
      return c;
  }
  return 0;
}

int runDialog(HINSTANCE hinst, const DialogTemplate &t, HWND owner, DLGPROC proc, LPARAM lParam) {
  HWND focusBefore = GetFocus();
  HWND hwnd = createDialog(hinst, t, owner, proc, lParam);
  if (!hwnd)
    return -1;
  int result = runModal(*findDialog(hwnd), owner);
  DestroyWindow(hwnd);
  if (focusBefore && IsWindow(focusBefore))
    SetFocus(focusBefore);
  return result;
}

void adoptControl(HWND dialog, HWND control) {
  if (Dialog *d = findDialog(dialog))
    d->controls.push_back(control);
}

void sendCommand(HWND dialog, int id, HWND control, WORD notification) {
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELPARAM(control, notification));
}

} // namespace win16::dialog

using namespace win16::dialog;

extern "C" {

int WINAPI DialogBoxParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc,
                          LPARAM lParamInit) {
  HRSRC found = FindResource(hinst, lpszTemplate, RT_DIALOG); // names also through the name table
  if (!found)
    return -1;
  DWORD size = SizeofResource(hinst, found);
  HGLOBAL loaded = LoadResource(hinst, found);
  const void *bytes = LockResource(loaded);
  std::optional<DialogTemplate> t;
  if (bytes)
    t = parseDialogTemplate(std::span(static_cast<const uint8_t *>(bytes), size));
  if (loaded)
    FreeResource(loaded);
  if (!t)
    return -1;
  return runDialog(hinst, *t, hwndOwner, dlgprc, lParamInit);
}

int WINAPI DialogBoxIndirectParam(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner,
                                  DLGPROC dlgprc, LPARAM lParamInit) {
  const DWORD size = GlobalSize(hglbDlgTemplate);
  const void *bytes = size ? GlobalLock(hglbDlgTemplate) : nullptr;
  if (!bytes)
    return -1;
  std::optional<DialogTemplate> t =
      parseDialogTemplate(std::span(static_cast<const uint8_t *>(bytes), size));
  GlobalUnlock(hglbDlgTemplate);
  return t ? runDialog(hinst, *t, hwndOwner, dlgprc, lParamInit) : -1;
}

void WINAPI EndDialog(HWND hwndDlg, int nResult) {
  Dialog *d = findDialog(hwndDlg);
  if (!d)
    return;
  d->ended = true;
  d->result = nResult;
  ShowWindow(hwndDlg, SW_HIDE);
  PostMessage(hwndDlg, WM_NULL, 0, 0); // wakes the modal loop
}

HWND WINAPI GetDlgItem(HWND hwndDlg, int idControl) {
  Dialog *d = findDialog(hwndDlg);
  if (!d)
    return 0;
  for (HWND c : d->controls)
    if (static_cast<int16_t>(GetWindowWord(c, GWW_ID)) == static_cast<int16_t>(idControl))
      return c;
  return 0;
}

LONG WINAPI GetDialogBaseUnits(void) {
  BaseUnits b = systemBaseUnits();
  return MAKELONG(b.x, b.y);
}

void WINAPI MapDialogRect(HWND hwndDlg, LPRECT lprc) {
  Dialog *d = findDialog(hwndDlg);
  if (!d || !lprc)
    return;
  *lprc = unitsToPixels(*lprc, d->base);
}

} // extern "C"
