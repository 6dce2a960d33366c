// Panel: the stand-in for the professional edition's 3-D panel (SSPanel), a
// container on the system STATIC class that shows its Caption centred
// inside an outer and an inner bevel, each none, inset or raised, BevelWidth
// pixels wide.
#include <cstddef>

#include "standard_controls.h"

namespace vbhost {
namespace {

struct PanelRecord {
  BYTE cBevelOuter; // 0 none, 1 inset, 2 raised
  BYTE cBevelInner;
  SHORT iBevelWidth; // pixels
  BYTE fAfterDouble;
};

const char Bevels[] = "0 - None\0"
                      "1 - Inset\0"
                      "2 - Raised\0";

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;
const PROPINFO BevelOuter = {
    "BevelOuter", DT_ENUM | Stored, offsetof(PanelRecord, cBevelOuter), 0, 0, Bevels, 2};
const PROPINFO BevelInner = {
    "BevelInner", DT_ENUM | Stored, offsetof(PanelRecord, cBevelInner), 0, 0, Bevels, 2};
const PROPINFO BevelWidth = {
    "BevelWidth", DT_SHORT | Stored, offsetof(PanelRecord, iBevelWidth), 0, 0, nullptr, 0};

constexpr USHORT IPROP_BACKCOLOR = 3, IPROP_CAPTION = standard::textIndex(true),
                 IPROP_BEVELWIDTH = IPROP_CAPTION + 3;
constexpr SHORT MaxBevelWidth = 30;

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true, (uintptr_t)PPROPINFO_STD_CAPTION, {&BevelOuter, &BevelInner, &BevelWidth}, false, true});

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK}, false);

PanelRecord *record(HCTL hctl) {
  return static_cast<PanelRecord *>(VBDerefControl(hctl));
}

// The colours the form gives, the bevels, then the Caption centred in what
// they leave.
void paint(HCTL hctl, HWND hwnd) {
  const PanelRecord *panel = record(hctl);
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT r;
  GetClientRect(hwnd, &r);
  HWND parent = GetParent(hwnd);
  auto brush = parent ? static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, hdc,
                                                        MAKELPARAM(hwnd, CTLCOLOR_STATIC)))
                      : HBRUSH{0};
  FillRect(hdc, &r, brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
  standard::drawBevel(hdc, r, panel->cBevelOuter, panel->iBevelWidth);
  standard::drawBevel(hdc, r, panel->cBevelInner, panel->iBevelWidth);
  char caption[256] = "";
  GetWindowText(hwnd, caption, sizeof caption);
  const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(hdc, font) : HGDIOBJ{0};
  SetBkMode(hdc, TRANSPARENT);
  DrawText(hdc, caption, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (old)
    SelectObject(hdc, old);
  EndPaint(hwnd, &ps);
}

LONG FAR PASCAL panelProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case WM_CREATE: {
    PanelRecord *panel = record(hctl);
    panel->cBevelOuter = 2;
    panel->iBevelWidth = 1;
    VBSetControlProperty(hctl, IPROP_BACKCOLOR, 0x8000000FL); // the button face
    return standard::byDefault(hctl, hwnd, msg, wp, lp);
  }
  case VBM_SETPROPERTY: {
    if (wp == IPROP_BEVELWIDTH &&
        (static_cast<SHORT>(lp) < 0 || static_cast<SHORT>(lp) > MaxBevelWidth))
      return 380;
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    InvalidateRect(hwnd, nullptr, TRUE);
    return r;
  }
  case WM_PAINT: paint(hctl, hwnd); return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
    return standard::clicks(hctl, hwnd, msg, wp, lp, IEVENT_CLICK, IEVENT_DBLCLICK,
                            record(hctl)->fAfterDouble);
  default: return standard::byDefault(hctl, hwnd, msg, wp, lp);
  }
}

} // namespace

// Takes no focus, holds controls.
extern const MODEL PanelModel = standard::model(
    {"SSPanel", "Panel", "STATIC", panelProc, MODEL_fChildrenOk, SS_CENTER, sizeof(PanelRecord),
     Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_CAPTION},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
