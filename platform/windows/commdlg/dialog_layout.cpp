#include "dialog_layout.h"

#include <cstring>
#include <map>

#include "commdlg.h"
#include "dialog/dialog_state.h"

namespace win16::commdlg {
namespace {

DWORD lastError = 0;

struct Session {
  const DialogHandlers *handlers;
  void *record;
};

// The dialogs open, by window: one may open while another waits.
std::map<HWND, Session> &open() {
  static std::map<HWND, Session> sessions;
  return sessions;
}

BOOL CALLBACK commonDialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    const Session &s = open()[hwnd] = *reinterpret_cast<const Session *>(lParam);
    s.handlers->initialise(hwnd, s.record);
    return FALSE; // the handlers chose the focus
  }
  auto found = open().find(hwnd);
  if (found == open().end())
    return FALSE;
  const Session s = found->second;
  if (msg == WM_DESTROY) {
    open().erase(found);
    return FALSE;
  }
  if (msg != WM_COMMAND)
    return FALSE;
  if (wParam == IDOK) {
    if (s.handlers->accept(hwnd, s.record))
      EndDialog(hwnd, IDOK);
    return TRUE;
  }
  if (wParam == IDCANCEL) {
    EndDialog(hwnd, IDCANCEL);
    return TRUE;
  }
  return s.handlers->command && s.handlers->command(hwnd, s.record, wParam, lParam);
}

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

int runCommonDialog(const dialog::DialogTemplate &t, HWND owner, const DialogHandlers &handlers,
                    void *record) {
  lastError = 0;
  Session session{&handlers, record};
  const int chosen =
      dialog::runDialog(0, t, owner, commonDialogProc, reinterpret_cast<LPARAM>(&session));
  if (chosen < 0)
    lastError = CDERR_INITIALIZATION;
  return chosen;
}

void focusEdit(HWND dialog, int id) {
  HWND edit = GetDlgItem(dialog, id);
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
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
