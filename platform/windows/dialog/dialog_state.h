// What the dialog manager keeps for each dialog while it exists.
#pragma once

#include <vector>

#include "dialog_template.h"
#include "dialog_units.h"
#include "windows.h"

namespace win16::dialog {

struct Dialog {
  HWND hwnd = 0;
  DLGPROC proc = nullptr;
  HFONT font = 0; // made from the template; deleted with the dialog
  BaseUnits base;
  std::vector<HWND> controls; // in template order, which is also the tab order
  HWND lastFocus = 0;
  bool systemModal = false;
  bool ended = false;
  int result = 0;
};

// The dialog a window is, or 0.
Dialog *findDialog(HWND hwnd);
// The same for the dialog class's own procedure, whose first message for a
// dialog being made tells the handle CreateWindow has not answered yet.
Dialog *dialogForWindowProc(HWND hwnd);
// Drops the record (and the font) of a dialog whose window is going.
void forgetDialog(HWND hwnd);
// The dialog a window is or lies in (hwnd itself, or one of its ancestors).
Dialog *dialogContaining(HWND hwnd);

// Name of the standard dialog class.
inline constexpr const char *kDialogClass = "#32770";

// Tab order: the next (or previous) enabled, visible WS_TABSTOP control after
// `from`, wrapping; `from` 0 starts at the beginning. 0 when there is none.
HWND nextTabStop(const Dialog &d, HWND from, bool backwards);

// The window procedure of the standard dialog class.
LRESULT CALLBACK dialogWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// Makes the dialog a template in memory describes and runs it until
// EndDialog, as DialogBoxParam does one from a resource: its answer, or -1
// when it could not be made.
int runDialog(HINSTANCE hinst, const DialogTemplate &t, HWND owner, DLGPROC proc, LPARAM lParam);
// A control the dialog's own procedure made (at WM_INITDIALOG) joins the
// dialog's controls: the tab order, GetDlgItem and the keys reach it.
void adoptControl(HWND dialog, HWND control);

// WM_COMMAND as a control sends it: id, and the control with its notification.
void sendCommand(HWND dialog, int id, HWND control, WORD notification);

} // namespace win16::dialog
