// Dialog units: a quarter of the dialog font's average character width
// across, an eighth of its height down.
#pragma once

#include "windows.h"

namespace win16::dialog {

struct BaseUnits {
  int x = 0;
  int y = 0;
};

// The base units of a font as the display draws it: the average width of the
// alphabet's 52 letters, rounded, and the character height.
BaseUnits fontBaseUnits(HFONT font);
// The system font's, which GetDialogBaseUnits reports.
BaseUnits systemBaseUnits();

RECT unitsToPixels(const RECT &units, BaseUnits base);

// The font a template names, at the display's resolution: 0 when it cannot
// be made.
HFONT createDialogFont(int pointSize, const char *faceName);

} // namespace win16::dialog
