// SelStart, SelLength and SelText of an edit: the TextBox's, and the edit
// inside a ComboBox.
#pragma once

#include "vbapi.h"

namespace vbhost::standard {

extern const PROPINFO SelStartProperty, SelLengthProperty, SelTextProperty;

enum class SelectionPart { Start, Length, Text };
// The part's value for Basic (SelText a new host string; 7 when it cannot be made).
LONG getSelection(HWND edit, SelectionPart part, LONG *out);
// SelStart and SelLength below 0 are 380; SelText replaces the selection.
LONG setSelection(HWND edit, SelectionPart part, LPARAM value);

} // namespace vbhost::standard
