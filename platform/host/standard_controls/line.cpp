// Line: a line the form draws on itself from (X1, Y1) to (X2, Y2), twips
// from the form's top left, with BorderColor, BorderStyle, BorderWidth and
// DrawMode. It has no window the user sees; its hidden one follows the line's
// bounds so that the form knows what to repaint.
#include <algorithm>
#include <cstddef>

#include "standard_controls.h"

namespace vbhost {
namespace {

struct LineRecord {
  LONG lX1, lY1, lX2, lY2;
  LONG lBorderColor;
  SHORT nBorderWidth;
  SHORT nDrawMode;
  BYTE bBorderStyle;
};

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;

const PROPINFO BorderColor = {
    "BorderColor", DT_COLOR | Stored, offsetof(LineRecord, lBorderColor), 0, 0, nullptr, 0};
const PROPINFO BorderStyle = {"BorderStyle",
                              DT_ENUM | Stored,
                              offsetof(LineRecord, bBorderStyle),
                              0,
                              1,
                              standard::PenStyles,
                              6};
const PROPINFO BorderWidth = {"BorderWidth",
                              DT_SHORT | Stored | PF_fSetCheck,
                              offsetof(LineRecord, nBorderWidth),
                              0,
                              1,
                              nullptr,
                              0};
const PROPINFO DrawMode = {"DrawMode",
                           DT_SHORT | Stored | PF_fSetCheck,
                           offsetof(LineRecord, nDrawMode),
                           0,
                           R2_COPYPEN,
                           nullptr,
                           0};
const PROPINFO X1 = {"X1", DT_XPOS | Stored, offsetof(LineRecord, lX1), 0, 0, nullptr, 0};
const PROPINFO Y1 = {"Y1", DT_YPOS | Stored, offsetof(LineRecord, lY1), 0, 0, nullptr, 0};
const PROPINFO X2 = {"X2", DT_XPOS | Stored, offsetof(LineRecord, lX2), 0, 0, nullptr, 0};
const PROPINFO Y2 = {"Y2", DT_YPOS | Stored, offsetof(LineRecord, lY2), 0, 0, nullptr, 0};

enum : USHORT {
  IPROP_NAME,
  IPROP_INDEX,
  IPROP_BORDERCOLOR,
  IPROP_BORDERSTYLE,
  IPROP_BORDERWIDTH,
  IPROP_DRAWMODE,
  IPROP_X1,
  IPROP_Y1,
  IPROP_X2,
  IPROP_Y2,
};

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)&BorderColor,
                                           (uintptr_t)&BorderStyle,
                                           (uintptr_t)&BorderWidth,
                                           (uintptr_t)&DrawMode,
                                           (uintptr_t)&X1,
                                           (uintptr_t)&Y1,
                                           (uintptr_t)&X2,
                                           (uintptr_t)&Y2,
                                           (uintptr_t)PPROPINFO_STD_VISIBLE,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

const std::vector<uintptr_t> Events = {0};

int pixels(LONG twips) {
  return standard::pixelsOf(twips);
}

// The hidden window covers the line and its width, for the repaints.
void follow(HWND hwnd, const LineRecord &r) {
  const int reach = r.nBorderWidth / 2 + 1;
  const int left = std::min(pixels(r.lX1), pixels(r.lX2)) - reach;
  const int top = std::min(pixels(r.lY1), pixels(r.lY2)) - reach;
  const int right = std::max(pixels(r.lX1), pixels(r.lX2)) + reach + 1;
  const int bottom = std::max(pixels(r.lY1), pixels(r.lY2)) + reach + 1;
  MoveWindow(hwnd, left, top, right - left, bottom - top, FALSE);
}

void paint(HCTL hctl, HDC dc) {
  const LineRecord r = *static_cast<LineRecord *>(VBDerefControl(hctl));
  const int saved = SaveDC(dc);
  HPEN pen = standard::borderPen(r.bBorderStyle, r.nBorderWidth, r.lBorderColor);
  SelectObject(dc, pen);
  SetROP2(dc, r.nDrawMode);
  MoveTo(dc, pixels(r.lX1), pixels(r.lY1));
  LineTo(dc, pixels(r.lX2), pixels(r.lY2));
  RestoreDC(dc, saved);
  DeleteObject(pen);
}

LONG FAR PASCAL lineProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_INITIALIZE: {
    auto *r = static_cast<LineRecord *>(VBDerefControl(hctl));
    *r = LineRecord{0, 0, 0, 0, static_cast<LONG>(0x80000008L), 1, R2_COPYPEN, 1};
    return 0;
  }
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_BORDERWIDTH)
      return standard::checkBorderWidth(lp);
    if (wp == IPROP_DRAWMODE &&
        (static_cast<LONG>(lp) < R2_BLACK || static_cast<LONG>(lp) > R2_WHITE))
      return 380;
    break;
  case VBM_SETPROPERTY: {
    standard::repaintGraphical(hwnd); // where it was
    const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
    follow(hwnd, *static_cast<LineRecord *>(VBDerefControl(hctl)));
    standard::repaintGraphical(hwnd); // where it is
    return stored;
  }
  case VBM_PAINTGRAPHICAL: paint(hctl, static_cast<HDC>(lp)); return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL LineModel =
    standard::model({"Line", "Line", "STATIC", lineProc, MODEL_fGraphical | MODEL_fInitMsg, 0,
                     sizeof(LineRecord), Properties, Events, IPROP_X1, 0, IPROP_X1});

} // namespace vbhost
