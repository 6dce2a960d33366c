// The dialog manager's calls on a dialog's item by its id: its text, a
// message to it, and a check box's state.
#include "windows.h"

extern "C" {

void WINAPI SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz) {
  if (HWND item = GetDlgItem(hwndDlg, idControl))
    SetWindowText(item, lpsz ? lpsz : "");
}

LRESULT WINAPI SendDlgItemMessage(HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam,
                                  LPARAM lParam) {
  HWND item = GetDlgItem(hwndDlg, idControl);
  return item ? SendMessage(item, uMsg, wParam, lParam) : 0;
}

void WINAPI CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck) {
  SendDlgItemMessage(hwndDlg, idButton, BM_SETCHECK, static_cast<WPARAM>(uCheck), 0);
}

UINT WINAPI IsDlgButtonChecked(HWND hwndDlg, int idButton) {
  return static_cast<UINT>(SendDlgItemMessage(hwndDlg, idButton, BM_GETCHECK, 0, 0));
}

} // extern "C"
