// HScrollBar and VScrollBar: the system SCROLLBAR class across or down. Min,
// Max and Value are the host's (Min above Max is a bar that runs backwards);
// the bar's own range is 0 to the distance between them. An arrow moves
// Value by SmallChange, the page area by LargeChange, Home and End to Min
// and Max, the thumb to where it is let go; Change follows each change of
// Value, by the user or by the program.
#include <cstddef>
#include <cstdlib>

#include "../error_messages.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct ScrollBarRecord {
  int16_t nMin, nMax, nValue, nSmallChange, nLargeChange;
};

constexpr auto Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSetCheck | PF_fSaveData;
const PROPINFO Min = {"Min", DT_SHORT | Stored, offsetof(ScrollBarRecord, nMin), 0, 0, nullptr, 0};
const PROPINFO Max = {"Max", DT_SHORT | Stored, offsetof(ScrollBarRecord, nMax), 0, 32767, nullptr,
                      0};
const PROPINFO Value = {
    "Value", DT_SHORT | Stored, offsetof(ScrollBarRecord, nValue), 0, 0, nullptr, 0};
const PROPINFO SmallChange = {
    "SmallChange", DT_SHORT | Stored, offsetof(ScrollBarRecord, nSmallChange), 0, 1, nullptr, 0};
const PROPINFO LargeChange = {
    "LargeChange", DT_SHORT | Stored, offsetof(ScrollBarRecord, nLargeChange), 0, 1, nullptr, 0};

// No text: the own properties stand where it would.
constexpr USHORT IPROP_MIN = standard::textIndex(false), IPROP_MAX = IPROP_MIN + 1,
                 IPROP_VALUE = IPROP_MIN + 2, IPROP_SMALLCHANGE = IPROP_MIN + 3,
                 IPROP_LARGECHANGE = IPROP_MIN + 4;

const std::vector<uintptr_t> Properties = standard::propertyList(
    {false, 0, {&Min, &Max, &Value, &SmallChange, &LargeChange}, true, false});

enum : USHORT { IEVENT_CHANGE };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent}, true);

ScrollBarRecord *record(HCTL hctl) {
  return static_cast<ScrollBarRecord *>(VBDerefControl(hctl));
}

int direction(const ScrollBarRecord &r) {
  return r.nMax >= r.nMin ? 1 : -1;
}

bool between(const ScrollBarRecord &r, long value) {
  return r.nMax >= r.nMin ? value >= r.nMin && value <= r.nMax : value >= r.nMax && value <= r.nMin;
}

// The bar shows Value's distance from Min.
void showValue(HWND hwnd, const ScrollBarRecord &r) {
  SetScrollRange(hwnd, SB_CTL, 0, std::abs(r.nMax - r.nMin), FALSE);
  SetScrollPos(hwnd, SB_CTL, (r.nValue - r.nMin) * direction(r), TRUE);
}

void moveTo(HCTL hctl, HWND hwnd, long value) {
  ScrollBarRecord &r = *record(hctl);
  const long low = r.nMax >= r.nMin ? r.nMin : r.nMax, high = r.nMax >= r.nMin ? r.nMax : r.nMin;
  value = value < low ? low : (value > high ? high : value);
  if (value == r.nValue)
    return;
  r.nValue = static_cast<int16_t>(value);
  showValue(hwnd, r);
  standard::fire(hctl, IEVENT_CHANGE);
}

// What the user asked the bar for, in the host's units.
void scrolled(HCTL hctl, HWND hwnd, USHORT code, LPARAM lp) {
  const ScrollBarRecord &r = *record(hctl);
  const int d = direction(r);
  switch (code) {
  case SB_LINEUP: moveTo(hctl, hwnd, r.nValue - long{r.nSmallChange} * d); break;
  case SB_LINEDOWN: moveTo(hctl, hwnd, r.nValue + long{r.nSmallChange} * d); break;
  case SB_PAGEUP: moveTo(hctl, hwnd, r.nValue - long{r.nLargeChange} * d); break;
  case SB_PAGEDOWN: moveTo(hctl, hwnd, r.nValue + long{r.nLargeChange} * d); break;
  case SB_TOP: moveTo(hctl, hwnd, r.nMin); break;
  case SB_BOTTOM: moveTo(hctl, hwnd, r.nMax); break;
  case SB_THUMBPOSITION:
    moveTo(hctl, hwnd, r.nMin + long{static_cast<int16_t>(LOWORD(lp))} * d);
    break;
  default: break; // the thumb on its way, the end of a press
  }
}

LONG check(HCTL hctl, USHORT property, LPARAM lp) {
  const auto value = static_cast<int16_t>(lp);
  switch (property) {
  case IPROP_VALUE: return between(*record(hctl), value) ? 0 : err::InvalidValue;
  case IPROP_SMALLCHANGE:
  case IPROP_LARGECHANGE: return value >= 1 ? 0 : err::InvalidValue;
  default: return 0;
  }
}

LONG FAR PASCAL scrollBarProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case WM_CREATE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    *record(hctl) = ScrollBarRecord{0, 32767, 0, 1, 1};
    showValue(hwnd, *record(hctl));
    return r;
  }
  case VBM_CHECKPROPERTY:
    if (const LONG e = check(hctl, wp, lp))
      return e;
    break;
  case VBM_SETPROPERTY: {
    const int16_t before = record(hctl)->nValue;
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (r != 0)
      return r;
    ScrollBarRecord &rec = *record(hctl);
    if ((wp == IPROP_MIN || wp == IPROP_MAX) && !between(rec, rec.nValue))
      rec.nValue = wp == IPROP_MIN ? rec.nMin : rec.nMax; // Value follows the range
    showValue(hwnd, rec);
    if (rec.nValue != before)
      standard::fire(hctl, IEVENT_CHANGE);
    return 0;
  }
  case VBN_HSCROLL:
  case VBN_VSCROLL: scrolled(hctl, hwnd, wp, lp); return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL HScrollBarModel = standard::model(
    {"HScrollBar", "HScroll", "SCROLLBAR", scrollBarProc, MODEL_fFocusOk, SBS_HORZ,
     sizeof(ScrollBarRecord), Properties, Events, IPROP_VALUE, IEVENT_CHANGE, IPROP_VALUE});
extern const MODEL VScrollBarModel = standard::model(
    {"VScrollBar", "VScroll", "SCROLLBAR", scrollBarProc, MODEL_fFocusOk, SBS_VERT,
     sizeof(ScrollBarRecord), Properties, Events, IPROP_VALUE, IEVENT_CHANGE, IPROP_VALUE});

} // namespace vbhost
