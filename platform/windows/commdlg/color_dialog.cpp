// ChooseColor: the system's dialog for a colour, in a plain layout: the
// colour's edit box (as the host writes a colour, &H00BBGGRR, or a number)
// over a list of the sixteen basic colours, OK and Cancel. A text that is no
// colour is refused with a message box and the dialog stays open.
#include <cstdio>
#include <cstdlib>

#include "commdlg.h"
#include "dialog_layout.h"

namespace win16::commdlg {
namespace {

enum : int { IdValue = 0x02C0, IdBasic = 0x02C1 };

struct Named {
  const char *name;
  COLORREF colour;
};
constexpr Named kBasic[] = {
    {"Black", RGB(0, 0, 0)},       {"Maroon", RGB(128, 0, 0)},    {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},   {"Navy", RGB(0, 0, 128)},      {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},    {"Gray", RGB(128, 128, 128)},  {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},       {"Lime", RGB(0, 255, 0)},      {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},      {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

void show(HWND hwnd, COLORREF c) {
  char text[16];
  std::snprintf(text, sizeof text, "&H%08lX", static_cast<unsigned long>(c));
  SetDlgItemText(hwnd, IdValue, text);
}

// "&H0000FF", "&hff&", "255": false for anything else, or past &HFFFFFF.
bool parse(std::string text, COLORREF &out) {
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (!text.empty() && text.back() == '&')
    text.pop_back();
  int base = 10;
  if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
    text.erase(0, 2);
    base = 16;
  }
  if (text.empty() || text.size() > 8)
    return false;
  char *end = nullptr;
  const unsigned long value = std::strtoul(text.c_str(), &end, base);
  if (*end != '\0' || value > 0xFFFFFF)
    return false;
  out = static_cast<COLORREF>(value);
  return true;
}

void initialise(HWND hwnd, void *record) {
  const CHOOSECOLOR &cc = *static_cast<const CHOOSECOLOR *>(record);
  for (const Named &n : kBasic)
    SendDlgItemMessage(hwnd, IdBasic, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(n.name));
  show(hwnd, (cc.Flags & CC_RGBINIT) ? cc.rgbResult : 0);
  focusEdit(hwnd, IdValue);
}

bool accept(HWND hwnd, void *record) {
  COLORREF c = 0;
  if (!parse(itemText(hwnd, IdValue), c)) {
    MessageBox(hwnd, "Enter a colour as &H00BBGGRR, or choose a basic colour.", "Color",
               MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  static_cast<CHOOSECOLOR *>(record)->rgbResult = c;
  return true;
}

// Choosing a basic colour writes it in the edit box.
bool command(HWND hwnd, void *, WPARAM id, LPARAM lParam) {
  if (id != IdBasic || HIWORD(lParam) != LBN_SELCHANGE)
    return false;
  const LRESULT i = SendDlgItemMessage(hwnd, IdBasic, LB_GETCURSEL, 0, 0);
  if (i >= 0 && static_cast<size_t>(i) < std::size(kBasic))
    show(hwnd, kBasic[i].colour);
  return true;
}

const DialogHandlers kHandlers{initialise, accept, command};

} // namespace
} // namespace win16::commdlg

extern "C" BOOL WINAPI ChooseColor(CHOOSECOLOR FAR *lpcc) {
  using namespace win16::commdlg;
  if (!lpcc || lpcc->lStructSize != sizeof(CHOOSECOLOR)) {
    setExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  win16::dialog::DialogTemplate t = dialogOf(150, 112, "Color");
  addItem(t, "STATIC", -1, 6, 6, 80, 9, SS_LEFT, "&Color:");
  addItem(t, "EDIT", IdValue, 6, 16, 80, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 6, 32, 80, 9, SS_LEFT, "&Basic Colors:");
  addItem(t, "LISTBOX", IdBasic, 6, 42, 80, 64, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
  addOkCancel(t, 94, 6);
  return runCommonDialog(t, lpcc->hwndOwner, kHandlers, lpcc) == IDOK;
}
