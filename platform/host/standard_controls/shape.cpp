// Shape: a rectangle, square, oval, circle, rounded rectangle or rounded
// square that the form draws on itself within the control's bounds, with
// its border (BorderColor, BorderStyle, BorderWidth), its inside
// (BackStyle and BackColor under FillStyle and FillColor). It has no window
// the user sees: the form paints it beneath the windowed controls.
#include <algorithm>
#include <cstddef>

#include "property_values.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct ShapeRecord {
  LONG lBorderColor;
  LONG lFillColor;
  SHORT nBorderWidth;
  BYTE bShape, bBorderStyle, bFillStyle, bBackStyle;
};

const char Shapes[] = "0 - Rectangle\0"
                      "1 - Square\0"
                      "2 - Oval\0"
                      "3 - Circle\0"
                      "4 - Rounded Rectangle\0"
                      "5 - Rounded Square\0";
const char BackStyles[] = "0 - Transparent\0"
                          "1 - Opaque\0";

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;

const PROPINFO BackStyle = {
    "BackStyle", DT_ENUM | Stored, offsetof(ShapeRecord, bBackStyle), 0, 0, BackStyles, 1};
const PROPINFO BorderColor = {
    "BorderColor", DT_COLOR | Stored, offsetof(ShapeRecord, lBorderColor), 0, 0, nullptr, 0};
const PROPINFO BorderStyle = {"BorderStyle",
                              DT_ENUM | Stored,
                              offsetof(ShapeRecord, bBorderStyle),
                              0,
                              1,
                              standard::PenStyles,
                              6};
const PROPINFO BorderWidth = {"BorderWidth",
                              DT_SHORT | Stored | PF_fSetCheck,
                              offsetof(ShapeRecord, nBorderWidth),
                              0,
                              1,
                              nullptr,
                              0};
const PROPINFO FillColor = {
    "FillColor", DT_COLOR | Stored, offsetof(ShapeRecord, lFillColor), 0, 0, nullptr, 0};
const PROPINFO FillStyle = {"FillStyle",
                            DT_ENUM | Stored,
                            offsetof(ShapeRecord, bFillStyle),
                            0,
                            1,
                            standard::FillStyles,
                            7};
const PROPINFO ShapeKind = {"Shape", DT_ENUM | Stored, offsetof(ShapeRecord, bShape), 0, 0, Shapes,
                            5};

enum : USHORT {
  IPROP_NAME,
  IPROP_INDEX,
  IPROP_BACKCOLOR,
  IPROP_BACKSTYLE,
  IPROP_BORDERCOLOR,
  IPROP_BORDERSTYLE,
  IPROP_BORDERWIDTH,
  IPROP_FILLCOLOR,
  IPROP_FILLSTYLE,
  IPROP_SHAPE,
};

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)PPROPINFO_STD_BACKCOLOR,
                                           (uintptr_t)&BackStyle,
                                           (uintptr_t)&BorderColor,
                                           (uintptr_t)&BorderStyle,
                                           (uintptr_t)&BorderWidth,
                                           (uintptr_t)&FillColor,
                                           (uintptr_t)&FillStyle,
                                           (uintptr_t)&ShapeKind,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_WIDTH,
                                           (uintptr_t)PPROPINFO_STD_HEIGHT,
                                           (uintptr_t)PPROPINFO_STD_VISIBLE,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

const std::vector<uintptr_t> Events = {0};

// The figure within the bounds: squares and circles take the shorter side,
// centred.
void draw(HDC dc, const ShapeRecord &r, RECT b) {
  if (r.bShape == 1 || r.bShape == 3 || r.bShape == 5) {
    const int side = std::min(b.right - b.left, b.bottom - b.top);
    const int left = b.left + (b.right - b.left - side) / 2;
    const int top = b.top + (b.bottom - b.top - side) / 2;
    b = RECT{static_cast<int16_t>(left), static_cast<int16_t>(top),
             static_cast<int16_t>(left + side), static_cast<int16_t>(top + side)};
  }
  if (r.bShape == 2 || r.bShape == 3) {
    Ellipse(dc, b.left, b.top, b.right, b.bottom);
  } else if (r.bShape == 4 || r.bShape == 5) {
    // The corners: quarters of an ellipse a third of the shorter side across.
    const int corner = std::min(b.right - b.left, b.bottom - b.top) / 3;
    RoundRect(dc, b.left, b.top, b.right, b.bottom, corner, corner);
  } else {
    Rectangle(dc, b.left, b.top, b.right, b.bottom);
  }
}

// Paints the shape on its container's DC, at its window's place there:
// the opaque back first, then the fill and the border.
void paint(HCTL hctl, HWND hwnd, HDC dc) {
  const ShapeRecord r = *static_cast<ShapeRecord *>(VBDerefControl(hctl));
  const RECT b = standard::boundsOnContainer(hwnd);
  const int saved = SaveDC(dc);
  if (r.bBackStyle == 1) {
    LONG back = 0;
    VBGetControlProperty(hctl, IPROP_BACKCOLOR, &back);
    HBRUSH brush = CreateSolidBrush(standard::colour(static_cast<COLORREF>(back)));
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, brush);
    draw(
        dc, r,
        RECT{b.left, b.top, static_cast<int16_t>(b.right + 1), static_cast<int16_t>(b.bottom + 1)});
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
  }
  HPEN pen = standard::borderPen(r.bBorderStyle, r.nBorderWidth, r.lBorderColor);
  const int hatch = hatchOfFillStyle(r.bFillStyle);
  HBRUSH fill = r.bFillStyle == 0 ? CreateSolidBrush(standard::colour(r.lFillColor))
                : hatch >= 0      ? CreateHatchBrush(hatch, standard::colour(r.lFillColor))
                                  : 0;
  SetBkMode(dc, TRANSPARENT); // a hatch's gaps show the back or the form
  SelectObject(dc, pen);
  SelectObject(dc, fill ? fill : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
  draw(dc, r, b);
  RestoreDC(dc, saved);
  DeleteObject(pen);
  if (fill)
    DeleteObject(fill);
}

LONG FAR PASCAL shapeProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_INITIALIZE: {
    auto *r = static_cast<ShapeRecord *>(VBDerefControl(hctl));
    *r = ShapeRecord{static_cast<LONG>(0x80000008L), 0, 1, 0, 1, 1, 0};
    return 0;
  }
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_BORDERWIDTH)
      return standard::checkBorderWidth(lp);
    break;
  case VBM_SETPROPERTY: {
    const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
    standard::repaintGraphical(hwnd);
    return stored;
  }
  case VBM_PAINTGRAPHICAL: paint(hctl, hwnd, static_cast<HDC>(lp)); return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL ShapeModel =
    standard::model({"Shape", "Shape", "STATIC", shapeProc, MODEL_fGraphical | MODEL_fInitMsg, 0,
                     sizeof(ShapeRecord), Properties, Events, IPROP_SHAPE, 0, IPROP_SHAPE});

} // namespace vbhost
