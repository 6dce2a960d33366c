// PrintDlg: the system's print dialog, in a plain layout: the number of
// copies (its edit box first), the pages from and to (PD_PAGENUMS when
// either is given), OK and Cancel. Copies must be 1 to 9999 and the pages
// within Min and Max; anything else is refused with a message box and the
// dialog stays open. PD_RETURNDEFAULT answers at once, with no dialog.
#include <cstdlib>
#include <string>

#include "commdlg.h"
#include "dialog_layout.h"

namespace win16::commdlg {
namespace {

enum : int { IdCopies = 0x0482, IdFrom = 0x0480, IdTo = 0x0481 };

// A whole number of the edit box from low to high; -1 when it is none, 0 when empty.
long wholeIn(HWND hwnd, int id, long low, long high) {
  std::string text = itemText(hwnd, id);
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  if (text.empty())
    return 0;
  char *end = nullptr;
  const long n = std::strtol(text.c_str(), &end, 10);
  return *end == '\0' && text.size() <= 5 && n >= low && n <= high ? n : -1;
}

bool accept(HWND hwnd, void *record) {
  PRINTDLG &pd = *static_cast<PRINTDLG *>(record);
  const long high = pd.nMaxPage ? static_cast<long>(pd.nMaxPage) : 65535;
  const long low = pd.nMinPage ? static_cast<long>(pd.nMinPage) : 1;
  const long copies = wholeIn(hwnd, IdCopies, 1, 9999);
  const long from = wholeIn(hwnd, IdFrom, low, high), to = wholeIn(hwnd, IdTo, low, high);
  if (copies <= 0 || from < 0 || to < 0 || (from && to && from > to)) {
    MessageBox(hwnd,
               copies <= 0 ? "Copies must be a number from 1 to 9999."
                           : "The pages are outside the range of the document.",
               "Print", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  pd.nCopies = static_cast<UINT>(copies);
  pd.Flags &= ~static_cast<DWORD>(PD_PAGENUMS);
  if (from || to) {
    pd.nFromPage = static_cast<UINT>(from ? from : low);
    pd.nToPage = static_cast<UINT>(to ? to : high);
    pd.Flags |= PD_PAGENUMS;
  }
  return true;
}

void initialise(HWND hwnd, void *record) {
  const PRINTDLG &pd = *static_cast<const PRINTDLG *>(record);
  SetDlgItemText(hwnd, IdCopies, std::to_string(pd.nCopies ? pd.nCopies : 1).c_str());
  if (pd.Flags & PD_PAGENUMS) {
    SetDlgItemText(hwnd, IdFrom, std::to_string(pd.nFromPage).c_str());
    SetDlgItemText(hwnd, IdTo, std::to_string(pd.nToPage).c_str());
  }
  focusEdit(hwnd, IdCopies);
}

const DialogHandlers kHandlers{initialise, accept};

} // namespace
} // namespace win16::commdlg

extern "C" BOOL WINAPI PrintDlg(PRINTDLG FAR *lppd) {
  using namespace win16::commdlg;
  if (!lppd || lppd->lStructSize != sizeof(PRINTDLG)) {
    setExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (lppd->Flags & PD_RETURNDEFAULT) {
    setExtendedError(0);
    return TRUE;
  }
  win16::dialog::DialogTemplate t = dialogOf(170, 64, "Print");
  addItem(t, "STATIC", -1, 6, 8, 40, 9, SS_LEFT, "&Copies:");
  addItem(t, "EDIT", IdCopies, 50, 6, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 6, 26, 40, 9, SS_LEFT, "&From:");
  addItem(t, "EDIT", IdFrom, 50, 24, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 6, 44, 40, 9, SS_LEFT, "&To:");
  addItem(t, "EDIT", IdTo, 50, 42, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addOkCancel(t, 114, 6);
  return runCommonDialog(t, lppd->hwndOwner, kHandlers, lppd) == IDOK;
}
