#include "controls.h"

namespace win16::dialog {

std::string windowText(HWND hwnd) {
  LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0)
    return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

HGDIOBJ selectControlFont(HDC hdc, HFONT font) {
  return SelectObject(hdc, font ? font : GetStockObject(SYSTEM_FONT));
}

void fillWithSysColor(HDC hdc, const RECT &r, int colorIndex) {
  HBRUSH brush = CreateSolidBrush(GetSysColor(colorIndex));
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
}

} // namespace win16::dialog
