// What the common dialogs share: their templates built in dialog units of
// the dialogs' font, the reason the last one answered FALSE, and the text of
// an edit box.
#pragma once

#include <string>

#include "dialog/dialog_template.h"
#include "windows.h"

namespace win16::commdlg {

// A dialog of the given size and caption, in 8-point MS Sans Serif.
dialog::DialogTemplate dialogOf(int width, int height, const std::string &caption);
// An item of the template: predefined class, id, place and size, style.
void addItem(dialog::DialogTemplate &t, const char *className, int id, int x, int y, int cx, int cy,
             DWORD style, const std::string &text = "");
// OK (the default button) and Cancel, one under the other at x, y.
void addOkCancel(dialog::DialogTemplate &t, int x, int y);

// What one common dialog does with its record (the caller's structure):
// fills its items at the start; takes OK (true: the dialog ends with IDOK;
// false: it stays open, having said why); and any other command of its items
// (true when it took it).
struct DialogHandlers {
  void (*initialise)(HWND dialog, void *record);
  bool (*accept)(HWND dialog, void *record);
  bool (*command)(HWND dialog, void *record, WPARAM id, LPARAM lParam) = nullptr;
};

// Runs the dialog modal to its owner, Cancel (Escape, closing) ending it
// with IDCANCEL: IDOK, IDCANCEL, or -1 when it could not be made.
int runCommonDialog(const dialog::DialogTemplate &t, HWND owner, const DialogHandlers &handlers,
                    void *record);
// Gives the edit box the focus with its text selected, as the dialogs open.
void focusEdit(HWND dialog, int id);

void setExtendedError(DWORD error);

std::string itemText(HWND dialog, int id);
// A bounded copy into a caller's buffer of size bytes; false when it did not fit.
bool copyOut(const std::string &text, LPSTR buffer, DWORD size);

} // namespace win16::commdlg
