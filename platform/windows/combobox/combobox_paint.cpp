// How the combo box draws itself, in this system's look: a black frame
// round the edit or the field, and the button at the right, raised, with a
// down arrow over a bar. A drop-down list's field shows the chosen item, on
// the highlight with a focus frame while the combo box has the focus.
#include "combobox.h"
#include "dialog/controls.h"

namespace win16::combobox {
namespace {

void fill(HDC hdc, RECT r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(hdc, &r, brush);
  DeleteObject(brush);
}

void frame(HDC hdc, RECT r) {
  HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  FrameRect(hdc, &r, black);
  DeleteObject(black);
}

void paintButton(HDC hdc, RECT r, bool enabled) {
  frame(hdc, r);
  const RECT face{static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1),
                  static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
  fill(hdc, face, GetSysColor(COLOR_BTNFACE));
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shade = GetSysColor(COLOR_BTNSHADOW);
  fill(hdc, RECT{face.left, face.top, face.right, static_cast<int16_t>(face.top + 1)}, light);
  fill(hdc, RECT{face.left, face.top, static_cast<int16_t>(face.left + 1), face.bottom}, light);
  fill(hdc, RECT{face.left, static_cast<int16_t>(face.bottom - 1), face.right, face.bottom}, shade);
  fill(hdc, RECT{static_cast<int16_t>(face.right - 1), face.top, face.right, face.bottom}, shade);
  const COLORREF ink = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = (face.left + face.right) / 2, top = (face.top + face.bottom) / 2 - 3;
  for (int row = 0; row < 4; ++row)
    fill(hdc,
         RECT{static_cast<int16_t>(cx - 3 + row), static_cast<int16_t>(top + row),
              static_cast<int16_t>(cx + 4 - row), static_cast<int16_t>(top + row + 1)},
         ink);
  fill(hdc,
       RECT{static_cast<int16_t>(cx - 3), static_cast<int16_t>(top + 5),
            static_cast<int16_t>(cx + 4), static_cast<int16_t>(top + 6)},
       ink);
}

void paintField(Combo &c, HDC hdc, RECT field) {
  const bool enabled = IsWindowEnabled(c.self);
  HBRUSH background = dialog::parentColours(c.self, hdc, CTLCOLOR_EDIT);
  FillRect(hdc, &field, background);
  if (c.edit)
    return;
  RECT text{static_cast<int16_t>(field.left + 1), static_cast<int16_t>(field.top + 1),
            static_cast<int16_t>(field.right - 1), static_cast<int16_t>(field.bottom - 1)};
  const bool lit = c.focused && !c.dropped;
  if (lit) {
    fill(hdc, text, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  } else if (!enabled) {
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  }
  const std::string shown = selectedText(c);
  HGDIOBJ old = dialog::selectControlFont(hdc, c.font);
  const int oldMode = SetBkMode(hdc, TRANSPARENT);
  RECT inside = text;
  inside.left = static_cast<int16_t>(inside.left + 1);
  DrawText(hdc, shown.c_str(), static_cast<int>(shown.size() > 0x7FFF ? 0x7FFF : shown.size()),
           &inside, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  SetBkMode(hdc, oldMode);
  SelectObject(hdc, old);
  if (lit)
    DrawFocusRect(hdc, &text);
}

} // namespace

void paint(Combo &c, HDC hdc) {
  RECT r;
  GetClientRect(c.self, &r);
  if (kindOf(c) == CBS_SIMPLE) {
    fill(hdc, r, GetSysColor(COLOR_WINDOW));
    return;
  }
  const RECT button = buttonRect(c);
  frame(hdc, RECT{r.left, r.top, static_cast<int16_t>(button.left + 1), r.bottom});
  paintField(c, hdc, RECT{1, 1, button.left, static_cast<int16_t>(r.bottom - 1)});
  paintButton(hdc, button, IsWindowEnabled(c.self));
}

} // namespace win16::combobox
