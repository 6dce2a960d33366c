#include "dialog_layout.h"

#include <cstring>

#include "commdlg.h"
#include "dialog/dialog_state.h"

namespace win16::commdlg {
namespace {

DWORD lastError = 0;

} // namespace

dialog::DialogTemplate dialogOf(int width, int height, const std::string &caption) {
  dialog::DialogTemplate t{};
  t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
  t.units = RECT{0, 0, static_cast<int16_t>(width), static_cast<int16_t>(height)};
  t.caption = caption;
  t.pointSize = 8;
  t.faceName = "MS Sans Serif";
  return t;
}

void addItem(dialog::DialogTemplate &t, const char *className, int id, int x, int y, int cx, int cy,
             DWORD style, const std::string &text) {
  dialog::ItemTemplate item{};
  item.units = RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + cx),
                    static_cast<int16_t>(y + cy)};
  item.id = static_cast<int16_t>(id);
  item.style = WS_CHILD | WS_VISIBLE | style;
  item.className = className;
  item.text.text = text;
  t.items.push_back(item);
}

void addOkCancel(dialog::DialogTemplate &t, int x, int y) {
  addItem(t, "BUTTON", IDOK, x, y, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, "OK");
  addItem(t, "BUTTON", IDCANCEL, x, y + 18, 50, 14, BS_PUSHBUTTON | WS_TABSTOP, "Cancel");
}

int runCommonDialog(const dialog::DialogTemplate &t, HWND owner, DLGPROC proc, LPARAM data) {
  lastError = 0;
  const int chosen = dialog::runDialog(0, t, owner, proc, data);
  if (chosen < 0)
    lastError = CDERR_INITIALIZATION;
  return chosen;
}

void setExtendedError(DWORD error) {
  lastError = error;
}

std::string itemText(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  std::string text(static_cast<size_t>(SendMessage(item, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowText(item, text.data(), static_cast<int>(text.size()))));
  return text;
}

bool copyOut(const std::string &text, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0)
    return text.empty() || !buffer;
  if (text.size() >= size) {
    std::memcpy(buffer, text.data(), size - 1);
    buffer[size - 1] = '\0';
    return false;
  }
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

} // namespace win16::commdlg

extern "C" DWORD WINAPI CommDlgExtendedError(void) {
  return win16::commdlg::lastError;
}
