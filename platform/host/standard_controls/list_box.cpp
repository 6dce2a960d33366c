// ListBox: a plain list of strings on the system LISTBOX class. The window
// keeps the items, their data and the selection; Sorted and MultiSelect
// (0 one item, 1 many by click or Space, 2 ranges with Shift and Ctrl) are
// set at design time as list styles; Columns above 0 makes the list snake
// down and across that many columns in view, scrolled sideways. Click follows each selection change
// the user makes and each one the program makes; DblClick a double click.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "../error_messages.h"
#include "../host_strings.h"
#include "list_items.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct ListBoxRecord {
  int16_t fSorted;
  BYTE cMultiSelect; // 0 none, 1 simple, 2 extended
  int16_t nColumns;  // 0 one column scrolled down, else the columns in view
  int16_t iNewIndex; // the position AddItem gave last, -1 for none
};

constexpr auto Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;
constexpr auto RunTime = PF_fGetMsg | PF_fSetMsg | PF_fNoShow;

const char MultiSelects[] = "0 - None\0"
                            "1 - Simple\0"
                            "2 - Extended\0";

const PROPINFO Text = {"Text", DT_HSZ | RunTime | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
const PROPINFO Columns = {
    "Columns", DT_SHORT | Stored | PF_fSetCheck, offsetof(ListBoxRecord, nColumns), 0, 0, nullptr,
    0};
const PROPINFO MultiSelect = {"MultiSelect",
                              DT_ENUM | Stored | PF_fNoRuntimeW,
                              offsetof(ListBoxRecord, cMultiSelect),
                              0,
                              0,
                              MultiSelects,
                              2};
const PROPINFO Selected = {"Selected", DT_BOOL | RunTime | PF_fPropArray, 0, 0, 0, nullptr, 0};
const PROPINFO Sorted = {
    "Sorted", DT_BOOL | Stored | PF_fNoRuntimeW, offsetof(ListBoxRecord, fSorted), 0, 0, nullptr,
    0};
const PROPINFO TopIndex = {"TopIndex", DT_SHORT | RunTime, 0, 0, 0, nullptr, 0};

constexpr USHORT IPROP_TEXT = standard::textIndex(true);
enum : USHORT {
  IPROP_COLUMNS = IPROP_TEXT + 1,
  IPROP_ITEMDATA,
  IPROP_LIST,
  IPROP_LISTCOUNT,
  IPROP_LISTINDEX,
  IPROP_MULTISELECT,
  IPROP_NEWINDEX,
  IPROP_SELECTED,
  IPROP_SORTED,
  IPROP_TOPINDEX,
};

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     (uintptr_t)&Text,
     {&Columns, &standard::ItemDataProperty, &standard::ListProperty, &standard::ListCountProperty,
      &standard::ListIndexProperty, &MultiSelect, &standard::NewIndexProperty, &Selected, &Sorted,
      &TopIndex},
     true,
     false});

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK}, true);

ListBoxRecord *record(HCTL hctl) {
  return static_cast<ListBoxRecord *>(VBDerefControl(hctl));
}

const standard::ListMessages &LB = standard::ListBoxMessages;

LONG count(HWND hwnd) {
  return standard::itemCount(LB, hwnd);
}

bool isItem(HWND hwnd, LONG index) {
  return standard::isItem(LB, hwnd, index);
}

// The list styles follow the stored Sorted and MultiSelect.
void applyStyles(HCTL hctl, HWND hwnd) {
  const ListBoxRecord *r = record(hctl);
  standard::setListStyles(hwnd, r->fSorted != 0, r->cMultiSelect);
}

bool selectsMany(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Columns above 0: a multi-column list (its vertical bar given up for the
// horizontal one the list shows when it needs it), each column a share of
// the client's width; 0 the one column scrolled down again.
void applyColumns(HCTL hctl, HWND hwnd) {
  const int16_t columns = record(hctl)->nColumns;
  const LONG style = GetWindowLong(hwnd, GWL_STYLE);
  if (columns <= 0) {
    if (style & LBS_MULTICOLUMN) {
      ShowScrollBar(hwnd, SB_HORZ, FALSE);
      SetWindowLong(hwnd, GWL_STYLE, (style & ~LBS_MULTICOLUMN) | WS_VSCROLL);
      SendMessage(hwnd, LB_SETTOPINDEX, 0, 0);
      InvalidateRect(hwnd, nullptr, TRUE);
    }
    return;
  }
  if (!(style & LBS_MULTICOLUMN)) {
    ShowScrollBar(hwnd, SB_VERT, FALSE);
    SetWindowLong(hwnd, GWL_STYLE, (style & ~WS_VSCROLL) | LBS_MULTICOLUMN);
  }
  RECT client;
  GetClientRect(hwnd, &client);
  SendMessage(hwnd, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(std::max(client.right / columns, 1)), 0);
}

// An element of List, ItemData or Selected. List reads "" past the end.
LONG getElement(HWND hwnd, USHORT property, DATASTRUCT &ds) {
  switch (property) {
  case IPROP_LIST: return standard::getListText(LB, hwnd, ds);
  case IPROP_ITEMDATA: return standard::getItemData(LB, hwnd, ds);
  default: { // Selected
    const auto index = static_cast<LONG>(ds.index[0].data);
    if (!isItem(hwnd, index))
      return err::InvalidArrayIndex;
    ds.data = SendMessage(hwnd, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0 ? -1 : 0;
    return 0;
  }
  }
}

// A new text for an item keeps its place, datum and selection.
void replaceText(HWND hwnd, LONG index, const char *text) {
  const auto at = static_cast<WPARAM>(index);
  const LRESULT data = SendMessage(hwnd, LB_GETITEMDATA, at, 0);
  const bool selected = SendMessage(hwnd, LB_GETSEL, at, 0) > 0;
  const LRESULT top = SendMessage(hwnd, LB_GETTOPINDEX, 0, 0);
  SendMessage(hwnd, LB_DELETESTRING, at, 0);
  SendMessage(hwnd, LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(text));
  SendMessage(hwnd, LB_SETITEMDATA, at, data);
  if (selected)
    SendMessage(hwnd, LB_SETSEL, TRUE, index);
  SendMessage(hwnd, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
}

LONG setElement(HCTL hctl, HWND hwnd, USHORT property, const DATASTRUCT &ds) {
  const auto index = static_cast<LONG>(ds.index[0].data);
  if (!isItem(hwnd, index))
    return err::InvalidArrayIndex;
  const auto at = static_cast<WPARAM>(index);
  switch (property) {
  case IPROP_LIST:
    replaceText(hwnd, index, ds.data ? reinterpret_cast<const char *>(ds.data) : "");
    return 0;
  case IPROP_ITEMDATA: return standard::setItemData(LB, hwnd, ds);
  default: { // Selected
    const bool on = static_cast<int16_t>(ds.data) != 0;
    if (selectsMany(hwnd))
      SendMessage(hwnd, LB_SETSEL, on ? TRUE : FALSE, index);
    else if (on)
      SendMessage(hwnd, LB_SETCURSEL, at, 0);
    else if (SendMessage(hwnd, LB_GETCURSEL, 0, 0) == index)
      SendMessage(hwnd, LB_SETCURSEL, 0xFFFF, 0);
    standard::fire(hctl, IEVENT_CLICK);
    return 0;
  }
  }
}

LONG getProperty(HCTL hctl, HWND hwnd, USHORT property, LPARAM lp) {
  auto *out = reinterpret_cast<LONG *>(lp);
  switch (property) {
  case IPROP_ITEMDATA:
  case IPROP_LIST:
  case IPROP_SELECTED: return getElement(hwnd, property, *reinterpret_cast<DATASTRUCT *>(lp));
  case IPROP_LISTCOUNT: *out = count(hwnd); return 0;
  case IPROP_LISTINDEX:
    *out = static_cast<int16_t>(SendMessage(hwnd, LB_GETCURSEL, 0, 0));
    return 0;
  case IPROP_NEWINDEX: *out = record(hctl)->iNewIndex; return 0;
  case IPROP_TOPINDEX: *out = static_cast<LONG>(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0)); return 0;
  case IPROP_TEXT: {
    LPARAM text = 0;
    const LONG r =
        standard::giveText(standard::itemText(LB, hwnd, standard::currentItem(LB, hwnd)), text);
    *out = static_cast<LONG>(text);
    return r;
  }
  default: return -1;
  }
}

// ListIndex -1 clears the selection; a new one is a Click, as in the host.
LONG setListIndex(HCTL hctl, HWND hwnd, LONG index) {
  if (index < -1 || index >= count(hwnd))
    return err::InvalidValue;
  const LRESULT before = SendMessage(hwnd, LB_GETCURSEL, 0, 0);
  if (selectsMany(hwnd))
    SendMessage(hwnd, LB_SETCARETINDEX, static_cast<WPARAM>(index < 0 ? 0 : index), 0);
  else
    SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  if (before != index)
    standard::fire(hctl, IEVENT_CLICK);
  return 0;
}

LONG setProperty(HCTL hctl, HWND hwnd, USHORT msg, USHORT property, LPARAM lp) {
  switch (property) {
  case IPROP_ITEMDATA:
  case IPROP_LIST:
  case IPROP_SELECTED:
    return setElement(hctl, hwnd, property, *reinterpret_cast<const DATASTRUCT *>(lp));
  case IPROP_LISTINDEX: return setListIndex(hctl, hwnd, static_cast<int16_t>(lp));
  case IPROP_TOPINDEX:
    return SendMessage(hwnd, LB_SETTOPINDEX, static_cast<WPARAM>(lp), 0) == LB_ERR
               ? err::InvalidValue
               : 0;
  case IPROP_COLUMNS:
  case IPROP_SORTED:
  case IPROP_MULTISELECT: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, property, lp);
    if (r == 0 && property == IPROP_COLUMNS)
      applyColumns(hctl, hwnd);
    else if (r == 0)
      applyStyles(hctl, hwnd);
    return r;
  }
  default: return -1;
  }
}

LONG method(HCTL hctl, HWND hwnd, USHORT number, LPARAM lp) {
  return standard::listMethod(LB, hwnd, number, lp, record(hctl)->iNewIndex);
}

LONG FAR PASCAL listBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  LONG r = -1;
  switch (msg) {
  case WM_CREATE:
    r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    record(hctl)->iNewIndex = -1;
    return r;
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_COLUMNS && static_cast<int16_t>(lp) < 0)
      return err::InvalidValue;
    break;
  case VBM_SETPROPERTY: r = setProperty(hctl, hwnd, msg, wp, lp); break;
  case VBM_GETPROPERTY: r = getProperty(hctl, hwnd, wp, lp); break;
  case VBM_METHOD: r = method(hctl, hwnd, wp, lp); break;
  case WM_SIZE:
    r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    applyColumns(hctl, hwnd);
    return r;
  case VBN_COMMAND: standard::listBoxNotice(hctl, lp, IEVENT_CLICK, IEVENT_DBLCLICK); return 0;
  default: break;
  }
  return r >= 0 ? r : standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL ListBoxModel =
    standard::model({"ListBox", "List", "LISTBOX", listBoxProc, MODEL_fFocusOk,
                     WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS, sizeof(ListBoxRecord),
                     Properties, Events, IPROP_TEXT, IEVENT_CLICK, IPROP_TEXT},
                    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
