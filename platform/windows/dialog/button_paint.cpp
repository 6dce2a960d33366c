#include "button_paint.h"

#include <string>

#include "controls.h"

namespace win16::dialog {
namespace {

void line(HDC hdc, int x1, int y1, int x2, int y2) {
  MoveTo(hdc, x1, y1);
  LineTo(hdc, x2, y2);
}

void drawWithPen(HDC hdc, COLORREF colour, void (*draw)(HDC, const RECT &), const RECT &r) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ old = SelectObject(hdc, pen);
  draw(hdc, r);
  SelectObject(hdc, old);
  DeleteObject(pen);
}

// The outline, one pixel in from r, with its corners left out.
void outline(HDC hdc, const RECT &r) {
  line(hdc, r.left + 1, r.top, r.right - 1, r.top);
  line(hdc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom - 1);
  line(hdc, r.left, r.top + 1, r.left, r.bottom - 1);
  line(hdc, r.right - 1, r.top + 1, r.right - 1, r.bottom - 1);
}
void lightEdge(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.top, r.right - 1, r.top);
  line(hdc, r.left, r.top, r.left, r.bottom - 1);
}
void shadowEdge(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.bottom - 1, r.right, r.bottom - 1);
  line(hdc, r.right - 1, r.top, r.right - 1, r.bottom);
}
void box(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.top, r.right - 1, r.top);
  line(hdc, r.right - 1, r.top, r.right - 1, r.bottom - 1);
  line(hdc, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
  line(hdc, r.left, r.bottom - 1, r.left, r.top);
}
// The cross of a checked box, corner to corner of its inside.
void cross(HDC hdc, const RECT &r) {
  line(hdc, r.left, r.top, r.right, r.bottom);
  line(hdc, r.right - 1, r.top, r.left - 1, r.bottom);
}

RECT inset(RECT r, int by) {
  return {static_cast<int16_t>(r.left + by), static_cast<int16_t>(r.top + by),
          static_cast<int16_t>(r.right - by), static_cast<int16_t>(r.bottom - by)};
}
RECT rect(int left, int top, int right, int bottom) {
  return {static_cast<int16_t>(left), static_cast<int16_t>(top), static_cast<int16_t>(right),
          static_cast<int16_t>(bottom)};
}

// The dotted focus frame around a text drawn in area: a pixel above and
// below it, two to the sides of a centred text, one of a left-aligned one.
void focusAround(HDC hdc, const std::string &text, const RECT &area, UINT format) {
  const DWORD extent = GetTextExtent(hdc, text.c_str(), static_cast<int>(text.size()));
  const int cx = LOWORD(extent), cy = HIWORD(extent);
  const int top = (area.top + area.bottom) / 2 - cy / 2;
  const bool centred = (format & DT_CENTER) != 0;
  const int left = centred ? (area.left + area.right) / 2 - cx / 2 : area.left;
  const int side = centred ? 2 : 1;
  const RECT focus = rect(left - side, top - 1, left + cx + side, top + cy + 1);
  DrawFocusRect(hdc, &focus);
}

// The window's text on one line, centred on the height and aligned as told,
// in the DC's text colour (gray when disabled), framed while focused.
void drawCaption(HWND hwnd, HDC hdc, const ButtonLook &b, RECT area, UINT align) {
  std::string text = windowText(hwnd);
  HGDIOBJ oldFont = selectControlFont(hdc, b.font);
  SetBkMode(hdc, TRANSPARENT);
  if (!IsWindowEnabled(hwnd))
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  const UINT format = align | DT_VCENTER | DT_SINGLELINE;
  DrawText(hdc, text.c_str(), static_cast<int>(text.size()), &area, format);
  if (b.focused)
    focusAround(hdc, text, area, format);
  SelectObject(hdc, oldFont);
}

} // namespace

void paintPushButton(HWND hwnd, HDC hdc, const ButtonLook &b, bool isDefault) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentColours(hwnd, hdc, CTLCOLOR_BTN)); // behind the cut corners
  RECT face = inset(r, 1);
  fillWithSysColor(hdc, face, COLOR_BTNFACE);
  drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), outline, r);
  int frame = 1;
  if (isDefault) {
    RECT corners = inset(r, 1);
    drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), lightEdge, corners);
    drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), shadowEdge, corners);
    frame = 2;
  }
  RECT bevel = inset(r, frame);
  if (b.pressed) {
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), lightEdge, bevel);
  } else {
    drawWithPen(hdc, GetSysColor(COLOR_BTNHIGHLIGHT), lightEdge, bevel);
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), shadowEdge, bevel);
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), shadowEdge, inset(bevel, 1));
  }
  SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
  RECT textArea = r;
  if (b.pressed) {
    ++textArea.left;
    ++textArea.top;
    ++textArea.right;
    ++textArea.bottom;
  }
  drawCaption(hwnd, hdc, b, textArea, DT_CENTER);
}

// The square at the left, centred on the height; the text after it in the
// colour the parent set.
void paintCheckBox(HWND hwnd, HDC hdc, const ButtonLook &b) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentColours(hwnd, hdc, CTLCOLOR_BTN));
  const int top = (r.top + r.bottom - kCheckBoxSize) / 2;
  const RECT square = rect(r.left, top, r.left + kCheckBoxSize, top + kCheckBoxSize);
  const RECT inside = inset(square, 1);
  fillWithSysColor(hdc, inside, b.check == 2 || b.pressed ? COLOR_BTNFACE : COLOR_WINDOW);
  drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), box, square);
  if (b.check == 1)
    drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), cross, inside);
  else if (b.check == 2)
    drawWithPen(hdc, GetSysColor(COLOR_BTNSHADOW), cross, inside);
  drawCaption(hwnd, hdc, b, rect(square.right + kCheckTextGap, r.top, r.right, r.bottom), DT_LEFT);
}

// The round box of a radio button as the display driver's bitmap has it:
// per row, the first and last column of the outline (the inside between
// them), and of the dot that marks the chosen one.
namespace {

struct RadioRow {
  int8_t outlineFrom, outlineTo, dotFrom, dotTo; // columns; -1: none
};
constexpr RadioRow kRadioRows[kCheckBoxSize] = {
    {4, 8, -1, -1},  {2, 10, -1, -1}, {1, 11, -1, -1}, {1, 11, -1, -1}, {0, 12, 5, 7},
    {0, 12, 4, 8},   {0, 12, 4, 8},   {0, 12, 4, 8},   {0, 12, 5, 7},   {1, 11, -1, -1},
    {1, 11, -1, -1}, {2, 10, -1, -1}, {4, 8, -1, -1},
};

void radioBox(HDC hdc, int left, int top, const ButtonLook &b) {
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF inside = GetSysColor(b.pressed ? COLOR_BTNFACE : COLOR_WINDOW);
  for (int y = 0; y < kCheckBoxSize; ++y) {
    const RadioRow &row = kRadioRows[y];
    const bool edgeRow = y == 0 || y == kCheckBoxSize - 1;
    for (int x = row.outlineFrom; x <= row.outlineTo; ++x) {
      const bool outline = edgeRow || x == row.outlineFrom || x == row.outlineTo ||
                           ((y == 1 || y == kCheckBoxSize - 2) && (x < 4 || x > 8));
      const bool dot = b.check && x >= row.dotFrom && x <= row.dotTo;
      SetPixel(hdc, left + x, top + y, outline || dot ? frame : inside);
    }
  }
}

} // namespace

void paintRadioButton(HWND hwnd, HDC hdc, const ButtonLook &b) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentColours(hwnd, hdc, CTLCOLOR_BTN));
  const int top = (r.top + r.bottom - kCheckBoxSize) / 2;
  radioBox(hdc, r.left, top, b);
  drawCaption(hwnd, hdc, b, rect(r.left + kCheckBoxSize + kCheckTextGap, r.top, r.right, r.bottom),
              DT_LEFT);
}

// A frame line whose top runs through the middle of the caption, broken
// where the caption stands.
void paintGroupBox(HWND hwnd, HDC hdc, const ButtonLook &b) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentColours(hwnd, hdc, CTLCOLOR_BTN));
  std::string text = windowText(hwnd);
  HGDIOBJ oldFont = selectControlFont(hdc, b.font);
  const DWORD extent = GetTextExtent(hdc, text.c_str(), static_cast<int>(text.size()));
  const int cy = HIWORD(extent);
  const RECT frame = rect(r.left, r.top + cy / 2, r.right, r.bottom);
  drawWithPen(hdc, GetSysColor(COLOR_WINDOWFRAME), box, frame);
  if (!text.empty()) {
    if (!IsWindowEnabled(hwnd))
      SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    SetBkMode(hdc, OPAQUE);
    TextOut(hdc, r.left + kGroupTextIndent, r.top, text.c_str(), static_cast<int>(text.size()));
  }
  SelectObject(hdc, oldFont);
}

} // namespace win16::dialog
