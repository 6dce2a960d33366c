// ComboBox: the system COMBOBOX, in the style Style gives at design time
// (0 a drop-down combo, 1 a simple combo, 2 a drop-down list), with the
// items, their data and the choice kept by the window. Change follows the
// user's typing and a Text the program sets (styles 0 and 1), Click each
// choice of an item (the user's, or ListIndex set), DblClick a double click
// in a simple combo's list, DropDown the list about to open.
#include <cstddef>
#include <string>
#include <vector>

#include "../error_messages.h"
#include "list_items.h"
#include "standard_controls.h"
#include "text_selection.h"

namespace vbhost {
namespace {

struct ComboBoxRecord {
  int16_t fSorted;
  BYTE cStyle;       // 0 drop-down combo, 1 simple combo, 2 drop-down list
  int16_t iNewIndex; // the position AddItem gave last, -1 for none
};

constexpr auto Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;

const char Styles[] = "0 - Dropdown Combo\0"
                      "1 - Simple Combo\0"
                      "2 - Dropdown List\0";

const PROPINFO Style = {
    "Style", DT_ENUM | Stored | PF_fNoRuntimeW, offsetof(ComboBoxRecord, cStyle), 0, 0, Styles, 2};
const PROPINFO Sorted = {
    "Sorted", DT_BOOL | Stored | PF_fNoRuntimeW, offsetof(ComboBoxRecord, fSorted), 0, 0, nullptr,
    0};

constexpr USHORT IPROP_TEXT = standard::textIndex(true);
enum : USHORT {
  IPROP_ITEMDATA = IPROP_TEXT + 1,
  IPROP_LIST,
  IPROP_LISTCOUNT,
  IPROP_LISTINDEX,
  IPROP_NEWINDEX,
  IPROP_SELLENGTH,
  IPROP_SELSTART,
  IPROP_SELTEXT,
  IPROP_SORTED,
  IPROP_STYLE,
};

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     (uintptr_t)PPROPINFO_STD_TEXT,
     {&standard::ItemDataProperty, &standard::ListProperty, &standard::ListCountProperty,
      &standard::ListIndexProperty, &standard::NewIndexProperty, &standard::SelLengthProperty,
      &standard::SelStartProperty, &standard::SelTextProperty, &Sorted, &Style},
     true,
     false});

const EVENTINFO DropDownEvent = {"DropDown", 0, 0, nullptr, "", 0};

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK, IEVENT_DBLCLICK, IEVENT_DROPDOWN };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent, (uintptr_t)PEVENTINFO_STD_CLICK,
                         (uintptr_t)PEVENTINFO_STD_DBLCLICK, (uintptr_t)&DropDownEvent},
                        true);

const standard::ListMessages &CB = standard::ComboBoxMessages;

ComboBoxRecord *record(HCTL hctl) {
  return static_cast<ComboBoxRecord *>(VBDerefControl(hctl));
}

bool hasEdit(HCTL hctl) {
  return record(hctl)->cStyle != 2;
}

// The window's style follows the stored Style and Sorted.
void applyStyles(HCTL hctl, HWND hwnd) {
  static const LONG Kinds[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST};
  const ComboBoxRecord *r = record(hctl);
  LONG style = GetWindowLong(hwnd, GWL_STYLE) & ~(3 | CBS_SORT);
  style |= Kinds[r->cStyle <= 2 ? r->cStyle : 0] | (r->fSorted ? CBS_SORT : 0);
  SetWindowLong(hwnd, GWL_STYLE, style);
  InvalidateRect(hwnd, nullptr, TRUE);
}

// SelStart, SelLength, SelText: the edit's, 0 or nothing in a drop-down list.
int selectionPart(USHORT property) {
  switch (property) {
  case IPROP_SELSTART: return static_cast<int>(standard::SelectionPart::Start);
  case IPROP_SELLENGTH: return static_cast<int>(standard::SelectionPart::Length);
  case IPROP_SELTEXT: return static_cast<int>(standard::SelectionPart::Text);
  default: return -1;
  }
}

LONG getProperty(HCTL hctl, HWND hwnd, USHORT property, LPARAM lp) {
  auto *out = reinterpret_cast<LONG *>(lp);
  if (const int part = selectionPart(property); part >= 0) {
    if (!hasEdit(hctl)) {
      *out = 0;
      return part == static_cast<int>(standard::SelectionPart::Text)
                 ? standard::giveText("", *reinterpret_cast<LPARAM *>(out))
                 : 0;
    }
    return standard::getSelection(GetWindow(hwnd, GW_CHILD),
                                  static_cast<standard::SelectionPart>(part), out);
  }
  switch (property) {
  case IPROP_LIST: return standard::getListText(CB, hwnd, *reinterpret_cast<DATASTRUCT *>(lp));
  case IPROP_ITEMDATA: return standard::getItemData(CB, hwnd, *reinterpret_cast<DATASTRUCT *>(lp));
  case IPROP_LISTCOUNT: *out = standard::itemCount(CB, hwnd); return 0;
  case IPROP_LISTINDEX: *out = standard::currentItem(CB, hwnd); return 0;
  case IPROP_NEWINDEX: *out = record(hctl)->iNewIndex; return 0;
  default: return -1;
  }
}

// ListIndex -1 clears the choice (and the text); a new one is a Click.
LONG setListIndex(HCTL hctl, HWND hwnd, LONG index) {
  if (index < -1 || index >= standard::itemCount(CB, hwnd))
    return err::InvalidValue;
  const LONG before = standard::currentItem(CB, hwnd);
  SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (before != index)
    standard::fire(hctl, IEVENT_CLICK);
  return 0;
}

// A new Text is the choice of the item it names (ListIndex -1 for none). A
// drop-down list shows only its items: any other text is 383.
LONG setText(HCTL hctl, HWND hwnd, USHORT msg, LPARAM lp) {
  if (hasEdit(hctl)) {
    const LRESULT at = SendMessage(hwnd, CB_FINDSTRINGEXACT, 0xFFFF, lp);
    SendMessage(hwnd, CB_SETCURSEL, at == CB_ERR ? 0xFFFF : static_cast<WPARAM>(at), 0);
    const LONG r = standard::byDefault(hctl, hwnd, msg, IPROP_TEXT, lp);
    if (r == 0)
      standard::fire(hctl, IEVENT_CHANGE);
    return r;
  }
  const char *text = lp ? reinterpret_cast<const char *>(lp) : "";
  const LRESULT at = SendMessage(hwnd, CB_FINDSTRINGEXACT, 0xFFFF, lp);
  if (at == CB_ERR)
    return *text && VBGetMode() == MODE_RUN ? err::ReadOnly : 0;
  return setListIndex(hctl, hwnd, static_cast<LONG>(at));
}

LONG setProperty(HCTL hctl, HWND hwnd, USHORT msg, USHORT property, LPARAM lp) {
  if (const int part = selectionPart(property); part >= 0)
    return hasEdit(hctl) ? standard::setSelection(GetWindow(hwnd, GW_CHILD),
                                                  static_cast<standard::SelectionPart>(part), lp)
                         : 0;
  switch (property) {
  case IPROP_TEXT: return setText(hctl, hwnd, msg, lp);
  case IPROP_LIST: {
    const auto &ds = *reinterpret_cast<const DATASTRUCT *>(lp);
    const auto index = static_cast<LONG>(ds.index[0].data);
    if (!standard::isItem(CB, hwnd, index))
      return err::InvalidArrayIndex;
    const LRESULT data = SendMessage(hwnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0);
    const bool chosen = standard::currentItem(CB, hwnd) == index;
    SendMessage(hwnd, CB_DELETESTRING, static_cast<WPARAM>(index), 0);
    SendMessage(hwnd, CB_INSERTSTRING, static_cast<WPARAM>(index), ds.data ? ds.data : 0);
    SendMessage(hwnd, CB_SETITEMDATA, static_cast<WPARAM>(index), data);
    if (chosen)
      SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    return 0;
  }
  case IPROP_ITEMDATA:
    return standard::setItemData(CB, hwnd, *reinterpret_cast<const DATASTRUCT *>(lp));
  case IPROP_LISTINDEX: return setListIndex(hctl, hwnd, static_cast<int16_t>(lp));
  case IPROP_SORTED:
  case IPROP_STYLE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, property, lp);
    if (r == 0)
      applyStyles(hctl, hwnd);
    return r;
  }
  default: return -1;
  }
}

LONG method(HCTL hctl, HWND hwnd, USHORT number, LPARAM lp) {
  return standard::listMethod(CB, hwnd, number, lp, record(hctl)->iNewIndex);
}

void notice(HCTL hctl, int code) {
  switch (code) {
  case CBN_EDITCHANGE: standard::fire(hctl, IEVENT_CHANGE); return;
  case CBN_SELCHANGE: standard::fire(hctl, IEVENT_CLICK); return;
  case CBN_DBLCLK: standard::fire(hctl, IEVENT_DBLCLICK); return;
  case CBN_DROPDOWN: standard::fire(hctl, IEVENT_DROPDOWN); return;
  default: return;
  }
}

LONG FAR PASCAL comboBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  LONG r = -1;
  switch (msg) {
  case WM_CREATE:
    r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    record(hctl)->iNewIndex = -1;
    return r;
  case VBM_SETPROPERTY: r = setProperty(hctl, hwnd, msg, wp, lp); break;
  case VBM_GETPROPERTY: r = getProperty(hctl, hwnd, wp, lp); break;
  case VBM_METHOD: r = method(hctl, hwnd, wp, lp); break;
  case VBN_COMMAND: notice(hctl, static_cast<int16_t>(HIWORD(lp))); return 0;
  default: break;
  }
  return r >= 0 ? r : standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL ComboBoxModel = standard::model(
    {"ComboBox", "Combo", "COMBOBOX", comboBoxProc, MODEL_fFocusOk,
     WS_VSCROLL | CBS_DROPDOWN | CBS_HASSTRINGS | CBS_AUTOHSCROLL, sizeof(ComboBoxRecord),
     Properties, Events, IPROP_TEXT, IEVENT_CHANGE, IPROP_TEXT},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
