#include "dialog_units.h"

#include <cstring>

#include "surface.h"

namespace win16::dialog {
namespace {

// The average of the alphabet's widths, rounded, as the dialog manager takes
// it for the system font and for a dialog's own font alike.
BaseUnits measure(HGDIOBJ font, BaseUnits fallback) {
  HDC hdc = CreateCompatibleDC(0);
  if (!hdc)
    return fallback;
  HGDIOBJ old = SelectObject(hdc, font);
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  DWORD extent = GetTextExtent(hdc, kAlphabet, 52);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  SelectObject(hdc, old);
  DeleteDC(hdc);
  BaseUnits b{(LOWORD(extent) + 26) / 52, tm.tmHeight};
  if (b.x < 1)
    b.x = 1;
  if (b.y < 1)
    b.y = 1;
  return b;
}

} // namespace

BaseUnits fontBaseUnits(HFONT font) {
  return measure(font, {4, 8});
}

BaseUnits systemBaseUnits() {
  return measure(GetStockObject(SYSTEM_FONT), {8, 16});
}

RECT unitsToPixels(const RECT &u, BaseUnits b) {
  return {static_cast<int16_t>(MulDiv(u.left, b.x, 4)), static_cast<int16_t>(MulDiv(u.top, b.y, 8)),
          static_cast<int16_t>(MulDiv(u.right, b.x, 4)),
          static_cast<int16_t>(MulDiv(u.bottom, b.y, 8))};
}

HFONT createDialogFont(int pointSize, const char *faceName) {
  LOGFONT lf{};
  lf.lfHeight = static_cast<int16_t>(-MulDiv(pointSize, displayConfig().logPixels, 72));
  lf.lfWeight = FW_BOLD; // dialogs of this system draw their text in bold
  lf.lfCharSet = ANSI_CHARSET;
  lstrcpyn(lf.lfFaceName, faceName, LF_FACESIZE);
  return CreateFontIndirect(&lf);
}

} // namespace win16::dialog
