#include "edit_clipboard.h"

#include <cstring>

namespace win16::edit {

bool putTextOnClipboard(HWND owner, std::string_view text) {
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  char *bytes = block ? static_cast<char *>(GlobalLock(block)) : nullptr;
  if (!bytes || !OpenClipboard(owner)) {
    if (bytes)
      GlobalUnlock(block);
    if (block)
      GlobalFree(block);
    return false;
  }
  std::memcpy(bytes, text.data(), text.size());
  bytes[text.size()] = 0;
  GlobalUnlock(block);
  EmptyClipboard();
  const bool taken = SetClipboardData(CF_TEXT, block) != 0;
  CloseClipboard();
  if (!taken)
    GlobalFree(block);
  return taken;
}

std::string clipboardText(HWND owner) {
  if (!OpenClipboard(owner))
    return "";
  std::string text;
  if (const HGLOBAL block = GetClipboardData(CF_TEXT)) {
    if (const char *bytes = static_cast<const char *>(GlobalLock(block))) {
      text.assign(bytes, strnlen(bytes, GlobalSize(block)));
      GlobalUnlock(block);
    }
  }
  CloseClipboard();
  return text;
}

} // namespace win16::edit
