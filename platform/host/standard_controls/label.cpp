// Label: text on the form on the system STATIC class, aligned left, right or
// centred, wrapped at words; it takes no focus, and raises Change when its
// Caption changes. AutoSize fits the label to its text: one line per
// paragraph as wide as it needs, or with WordWrap its width kept and its
// height grown. BackStyle 0 lets the form show through behind the text.
// DataField and DataSource are kept and saved.
#include <cstddef>

#include <string>

#include "../host_strings.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct LabelRecord {
  BYTE cAlignment; // 0 left, 1 right, 2 centred
  BYTE fAfterDouble;
  int16_t fAutoSize;
  int16_t fWordWrap;
  BYTE fTransparent; // BackStyle 0
  BYTE fFitting;     // AutoSize is setting the size: no fitting again
  HSZ hszDataField, hszDataSource;
};

const char Alignments[] = "0 - Left Justify\0"
                          "1 - Right Justify\0"
                          "2 - Center\0";

const PROPINFO Alignment = {"Alignment",
                            DT_ENUM | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                            offsetof(LabelRecord, cAlignment),
                            0,
                            0,
                            Alignments,
                            2};

const PROPINFO AutoSize = {"AutoSize",
                           DT_BOOL | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                           offsetof(LabelRecord, fAutoSize),
                           0,
                           0,
                           nullptr,
                           0};
const PROPINFO WordWrap = {"WordWrap",
                           DT_BOOL | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData,
                           offsetof(LabelRecord, fWordWrap),
                           0,
                           0,
                           nullptr,
                           0};
const char BackStyles[] = "0 - Transparent\0"
                          "1 - Opaque\0";
const PROPINFO BackStyle = {
    "BackStyle", DT_ENUM | PF_fGetMsg | PF_fSetMsg | PF_fSaveData, 0, 0, 1, BackStyles, 1};
const standard::DataBinding Data = standard::dataBinding(offsetof(LabelRecord, hszDataField),
                                                         offsetof(LabelRecord, hszDataSource));

constexpr USHORT IPROP_CAPTION = standard::textIndex(true), IPROP_ALIGNMENT = IPROP_CAPTION + 1,
                 IPROP_AUTOSIZE = IPROP_CAPTION + 2, IPROP_WORDWRAP = IPROP_CAPTION + 3,
                 IPROP_BACKSTYLE = IPROP_CAPTION + 4;
constexpr USHORT IPROP_WIDTH = 7, IPROP_HEIGHT = 8; // the standard list's Width and Height

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     (uintptr_t)PPROPINFO_STD_CAPTION,
     {&Alignment, &AutoSize, &WordWrap, &BackStyle, &Data.field, &Data.source},
     false,
     true});

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent, (uintptr_t)PEVENTINFO_STD_CLICK,
                         (uintptr_t)PEVENTINFO_STD_DBLCLICK},
                        false);

LabelRecord *record(HCTL hctl) {
  return static_cast<LabelRecord *>(VBDerefControl(hctl));
}

void applyAlignment(HWND hwnd, BYTE alignment) {
  static const LONG Styles[] = {SS_LEFT, SS_RIGHT, SS_CENTER};
  const LONG style = GetWindowLong(hwnd, GWL_STYLE) & ~0x0FL;
  SetWindowLong(hwnd, GWL_STYLE, style | Styles[alignment <= 2 ? alignment : 0]);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// AutoSize: the size its text takes in its font, the border around it.
void fitToText(HCTL hctl, HWND hwnd) {
  LabelRecord *r = record(hctl);
  if (!r->fAutoSize || r->fFitting)
    return;
  RECT window, client;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const std::string text = windowText(hwnd);
  RECT fit = {0, 0, static_cast<int16_t>(r->fWordWrap ? client.right : 0x7FFF), 0};
  HDC hdc = GetDC(hwnd);
  if (!hdc)
    return;
  const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(hdc, font) : 0;
  DrawText(hdc, text.empty() ? " " : text.c_str(), text.empty() ? 1 : static_cast<int>(text.size()),
           &fit, DT_CALCRECT | DT_EXPANDTABS | (r->fWordWrap ? DT_WORDBREAK : 0));
  const int twips = 1440 / GetDeviceCaps(hdc, LOGPIXELSX);
  if (old)
    SelectObject(hdc, old);
  ReleaseDC(hwnd, hdc);
  const int edgeX = (window.right - window.left) - client.right;
  const int edgeY = (window.bottom - window.top) - client.bottom;
  r->fFitting = 1;
  if (!r->fWordWrap)
    VBSetControlProperty(hctl, IPROP_WIDTH, (fit.right + edgeX) * twips);
  VBSetControlProperty(hctl, IPROP_HEIGHT, (fit.bottom + edgeY) * twips);
  record(hctl)->fFitting = 0;
}

// What is behind a transparent label is the form's: it is drawn again first.
void redrawBehind(HWND hwnd) {
  RECT r;
  GetWindowRect(hwnd, &r);
  if (HWND parent = GetParent(hwnd)) {
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(parent, &corners[0]);
    ScreenToClient(parent, &corners[1]);
    const RECT behind = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    InvalidateRect(parent, &behind, TRUE);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

LONG FAR PASCAL labelProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY: {
    if (wp == IPROP_BACKSTYLE) {
      record(hctl)->fTransparent = lp == 0;
      redrawBehind(hwnd);
      return 0;
    }
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (r == 0 && wp == IPROP_ALIGNMENT)
      applyAlignment(hwnd, record(hctl)->cAlignment);
    if (r == 0 && (wp == IPROP_CAPTION || wp == IPROP_AUTOSIZE || wp == IPROP_WORDWRAP))
      fitToText(hctl, hwnd);
    if (r == 0 && record(hctl)->fTransparent)
      redrawBehind(hwnd);
    if (r == 0 && wp == IPROP_CAPTION)
      standard::fire(hctl, IEVENT_CHANGE);
    return r;
  }
  case WM_SETFONT: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    fitToText(hctl, hwnd);
    return r;
  }
  case VBM_GETPROPERTY:
    if (wp != IPROP_BACKSTYLE)
      break;
    *reinterpret_cast<LONG *>(lp) = record(hctl)->fTransparent ? 0 : 1;
    return 0;
  case VBN_CTLCOLOR: {
    const LONG brush = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (!record(hctl)->fTransparent)
      return brush;
    SetBkMode(static_cast<HDC>(wp), TRANSPARENT);
    return static_cast<LONG>(GetStockObject(NULL_BRUSH));
  }
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
    return standard::clicks(hctl, hwnd, msg, wp, lp, IEVENT_CLICK, IEVENT_DBLCLICK,
                            record(hctl)->fAfterDouble);
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL LabelModel = standard::model(
    {"Label", "Label", "STATIC", labelProc, 0 /* takes no focus */, SS_LEFT, sizeof(LabelRecord),
     Properties, Events, IPROP_CAPTION, IEVENT_CLICK, IPROP_CAPTION},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
