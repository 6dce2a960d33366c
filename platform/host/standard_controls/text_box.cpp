// TextBox: an edit on the system EDIT class, one line or, with MultiLine,
// many (wrapped unless ScrollBars gives a horizontal bar, aligned as
// Alignment says). The window keeps the text and the selection; MaxLength
// limits what the user types (0: as much as an edit holds); Change follows
// every change of the text. DataField and DataSource are kept and saved.
#include <algorithm>
#include <cstddef>
#include <string>

#include "../host_strings.h"
#include "standard_controls.h"
#include "text_selection.h"

namespace vbhost {
namespace {

constexpr LONG MostMaxLength = 65535;

struct TextBoxRecord {
  LONG lMaxLength;
  int16_t fMultiLine;
  BYTE cScrollBars; // 0 none, 1 horizontal, 2 vertical, 3 both
  BYTE cAlignment;  // 0 left, 1 right, 2 centred
  HSZ hszDataField, hszDataSource;
};

constexpr auto Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;
const char ScrollBarsTexts[] = "0 - None\0"
                               "1 - Horizontal\0"
                               "2 - Vertical\0"
                               "3 - Both\0";
const char Alignments[] = "0 - Left Justify\0"
                          "1 - Right Justify\0"
                          "2 - Center\0";
const PROPINFO MultiLine = {"MultiLine",
                            DT_BOOL | Stored | PF_fNoRuntimeW,
                            offsetof(TextBoxRecord, fMultiLine),
                            0,
                            0,
                            nullptr,
                            0};
const PROPINFO ScrollBars = {"ScrollBars",
                             DT_ENUM | Stored | PF_fNoRuntimeW,
                             offsetof(TextBoxRecord, cScrollBars),
                             0,
                             0,
                             ScrollBarsTexts,
                             3};
const PROPINFO Alignment = {"Alignment",
                            DT_ENUM | Stored | PF_fNoRuntimeW,
                            offsetof(TextBoxRecord, cAlignment),
                            0,
                            0,
                            Alignments,
                            2};
const standard::DataBinding Data = standard::dataBinding(offsetof(TextBoxRecord, hszDataField),
                                                         offsetof(TextBoxRecord, hszDataSource));

const PROPINFO MaxLength = {"MaxLength",
                            DT_LONG | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSetCheck |
                                PF_fSaveData,
                            offsetof(TextBoxRecord, lMaxLength),
                            0,
                            0,
                            nullptr,
                            0};

constexpr USHORT IPROP_TEXT = standard::textIndex(true), IPROP_MAXLENGTH = IPROP_TEXT + 1,
                 IPROP_SELSTART = IPROP_TEXT + 2, IPROP_SELLENGTH = IPROP_TEXT + 3,
                 IPROP_SELTEXT = IPROP_TEXT + 4, IPROP_MULTILINE = IPROP_TEXT + 5,
                 IPROP_SCROLLBARS = IPROP_TEXT + 6, IPROP_ALIGNMENT = IPROP_TEXT + 7;

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     (uintptr_t)PPROPINFO_STD_TEXT,
     {&MaxLength, &standard::SelStartProperty, &standard::SelLengthProperty,
      &standard::SelTextProperty, &MultiLine, &ScrollBars, &Alignment, &Data.field, &Data.source},
     true,
     true});

enum : USHORT { IEVENT_CHANGE };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent}, true);

// The selection's part a property is, -1 for another property.
int selectionPart(USHORT property) {
  switch (property) {
  case IPROP_SELSTART: return static_cast<int>(standard::SelectionPart::Start);
  case IPROP_SELLENGTH: return static_cast<int>(standard::SelectionPart::Length);
  case IPROP_SELTEXT: return static_cast<int>(standard::SelectionPart::Text);
  default: return -1;
  }
}

// The edit's styles follow MultiLine, ScrollBars and Alignment; one line
// scrolls sideways and ignores the rest.
void applyStyles(HCTL hctl, HWND hwnd) {
  const auto *r = static_cast<const TextBoxRecord *>(VBDerefControl(hctl));
  static const LONG Aligned[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
  LONG style = GetWindowLong(hwnd, GWL_STYLE) & ~(ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL |
                                                  ES_CENTER | ES_RIGHT | WS_HSCROLL | WS_VSCROLL);
  if (!r->fMultiLine)
    style |= ES_AUTOHSCROLL;
  else
    style |= ES_MULTILINE | ES_AUTOVSCROLL | Aligned[r->cAlignment <= 2 ? r->cAlignment : 0] |
             (r->cScrollBars & 1 ? WS_HSCROLL | ES_AUTOHSCROLL : 0) |
             (r->cScrollBars & 2 ? WS_VSCROLL : 0);
  SetWindowLong(hwnd, GWL_STYLE, style);
  InvalidateRect(hwnd, nullptr, TRUE);
}

bool validMaxLength(LPARAM lp) {
  return static_cast<LONG>(lp) >= 0 && static_cast<LONG>(lp) <= MostMaxLength;
}

LONG FAR PASCAL textBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_MAXLENGTH && !validMaxLength(lp))
      return 380;
    break;
  case VBM_SETPROPERTY: {
    if (const int part = selectionPart(wp); part >= 0)
      return standard::setSelection(hwnd, static_cast<standard::SelectionPart>(part), lp);
    if (wp == IPROP_MAXLENGTH) {
      // A form loaded is not checked first: a value the edit cannot limit
      // to is refused here, and MaxLength keeps its value.
      if (!validMaxLength(lp))
        return 380;
      const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
      if (stored == 0)
        SendMessage(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(lp), 0);
      return stored;
    }
    if (wp == IPROP_MULTILINE || wp == IPROP_SCROLLBARS || wp == IPROP_ALIGNMENT) {
      const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
      if (stored == 0)
        applyStyles(hctl, hwnd);
      return stored;
    }
    break;
  }
  case VBM_GETPROPERTY: {
    if (const int part = selectionPart(wp); part >= 0)
      return standard::getSelection(hwnd, static_cast<standard::SelectionPart>(part),
                                    reinterpret_cast<LONG *>(lp));
    break;
  }
  case VBN_COMMAND:
    if (HIWORD(lp) == EN_CHANGE)
      standard::fire(hctl, IEVENT_CHANGE);
    return 0;
  case WM_CREATE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    SendMessage(hwnd, EM_LIMITTEXT, 0, 0); // MaxLength 0
    return r;
  }
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL TextBoxModel = standard::model(
    {"TextBox", "Text", "EDIT", textBoxProc, MODEL_fFocusOk, WS_BORDER | ES_LEFT | ES_AUTOHSCROLL,
     sizeof(TextBoxRecord), Properties, Events, IPROP_TEXT, IEVENT_CHANGE, IPROP_TEXT},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS); // the system edit's double click takes a word

} // namespace vbhost
