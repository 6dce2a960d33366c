// The face the host gives its controls, MS Sans Serif at 8 points (-11
// pixels), bold unless told: its text and list items are what the probes
// measured.
#pragma once

#include <cstring>

#include "windows.h"

inline HFONT createHostFont(bool bold = true) {
  LOGFONT lf{};
  lf.lfHeight = -11;
  lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  std::strcpy(lf.lfFaceName, "MS Sans Serif");
  return CreateFontIndirect(&lf);
}
