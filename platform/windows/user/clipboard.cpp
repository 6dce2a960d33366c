// The clipboard: the formats it holds, each with the handle it owns, and the
// window that has it open. It starts empty in every process: a program here
// never sees the clipboard of the machine it runs on.
#include <algorithm>
#include <vector>

#include "windows.h"

namespace {

struct Entry {
  UINT format;
  HANDLE data;
};

struct ClipboardState {
  bool open = false;
  HWND opener = 0;
  std::vector<Entry> entries; // in the order they were set
};

ClipboardState &clipboard() {
  static ClipboardState state;
  return state;
}

// The handle's kind decides how it goes: bitmaps (and palettes) are GDI
// objects, the rest global blocks.
void release(const Entry &e) {
  if (e.format == CF_BITMAP || e.format == CF_PALETTE)
    DeleteObject(e.data);
  else
    GlobalFree(e.data);
}

std::vector<Entry>::iterator find(UINT format) {
  auto &entries = clipboard().entries;
  return std::find_if(entries.begin(), entries.end(),
                      [&](const Entry &e) { return e.format == format; });
}

} // namespace

BOOL WINAPI OpenClipboard(HWND hwnd) {
  ClipboardState &c = clipboard();
  if (c.open || (hwnd && !IsWindow(hwnd)))
    return FALSE;
  c.open = true;
  c.opener = hwnd;
  return TRUE;
}

BOOL WINAPI CloseClipboard(void) {
  ClipboardState &c = clipboard();
  if (!c.open)
    return FALSE;
  c.open = false;
  c.opener = 0;
  return TRUE;
}

BOOL WINAPI EmptyClipboard(void) {
  ClipboardState &c = clipboard();
  if (!c.open)
    return FALSE;
  for (const Entry &e : c.entries)
    release(e);
  c.entries.clear();
  return TRUE;
}

HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hData) {
  ClipboardState &c = clipboard();
  if (!c.open || !hData || uFormat == 0)
    return 0;
  if (auto it = find(uFormat); it != c.entries.end()) {
    if (it->data != hData)
      release(*it);
    it->data = hData;
  } else {
    c.entries.push_back({uFormat, hData});
  }
  return hData;
}

HANDLE WINAPI GetClipboardData(UINT uFormat) {
  if (!clipboard().open)
    return 0;
  auto it = find(uFormat);
  return it == clipboard().entries.end() ? 0 : it->data;
}

BOOL WINAPI IsClipboardFormatAvailable(UINT uFormat) {
  return find(uFormat) != clipboard().entries.end();
}

int WINAPI CountClipboardFormats(void) {
  return static_cast<int>(clipboard().entries.size());
}

UINT WINAPI EnumClipboardFormats(UINT uFormat) {
  ClipboardState &c = clipboard();
  if (!c.open)
    return 0;
  auto it = uFormat == 0 ? c.entries.begin() : find(uFormat);
  if (uFormat != 0 && it != c.entries.end())
    ++it;
  return it == c.entries.end() ? 0 : it->format;
}
