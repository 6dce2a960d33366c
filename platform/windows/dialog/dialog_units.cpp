#include "dialog_units.h"

#include <cstring>

#include "surface.h"

namespace win16::dialog {
namespace {

BaseUnits measure(HGDIOBJ font) {
  HDC hdc = CreateCompatibleDC(0);
  if (!hdc)
    return {4, 8};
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
  return measure(font);
}

BaseUnits systemBaseUnits() {
  HDC hdc = CreateCompatibleDC(0);
  if (!hdc)
    return {8, 16};
  HGDIOBJ old = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  SelectObject(hdc, old);
  DeleteDC(hdc);
  return {tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 8, tm.tmHeight > 0 ? tm.tmHeight : 16};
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
