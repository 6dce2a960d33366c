#include "list_items.h"

#include "../error_messages.h"
#include "../host_strings.h"
#include "standard_controls.h"

namespace vbhost::standard {

const ListMessages ListBoxMessages = {
    LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,   LB_GETCURSEL,
    LB_SETCURSEL, LB_GETTEXT,      LB_GETTEXTLEN,   LB_GETITEMDATA,  LB_SETITEMDATA};
const ListMessages ComboBoxMessages = {
    CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,   CB_GETCURSEL,
    CB_SETCURSEL, CB_GETLBTEXT,    CB_GETLBTEXTLEN, CB_GETITEMDATA,  CB_SETITEMDATA};

namespace {
constexpr auto RunTime = PF_fGetMsg | PF_fSetMsg | PF_fNoShow;
} // namespace

const PROPINFO ListProperty = {"List", DT_HSZ | RunTime | PF_fPropArray, 0, 0, 0, nullptr, 0};
const PROPINFO ListCountProperty = {
    "ListCount", DT_SHORT | RunTime | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};
const PROPINFO ListIndexProperty = {"ListIndex", DT_SHORT | RunTime, 0, 0, 0, nullptr, 0};
const PROPINFO ItemDataProperty = {"ItemData", DT_LONG | RunTime | PF_fPropArray, 0, 0, 0, nullptr,
                                   0};
const PROPINFO NewIndexProperty = {
    "NewIndex", DT_SHORT | RunTime | PF_fNoRuntimeW, 0, 0, 0, nullptr, 0};

void setListStyles(HWND hwnd, bool sorted, BYTE multiSelect) {
  LONG style = GetWindowLong(hwnd, GWL_STYLE) & ~(LBS_SORT | LBS_MULTIPLESEL | LBS_EXTENDEDSEL);
  if (sorted)
    style |= LBS_SORT;
  if (multiSelect == 1)
    style |= LBS_MULTIPLESEL;
  else if (multiSelect == 2)
    style |= LBS_EXTENDEDSEL;
  SetWindowLong(hwnd, GWL_STYLE, style);
}

LONG itemCount(const ListMessages &m, HWND hwnd) {
  return static_cast<LONG>(SendMessage(hwnd, m.getCount, 0, 0));
}

bool isItem(const ListMessages &m, HWND hwnd, LONG index) {
  return index >= 0 && index < itemCount(m, hwnd);
}

std::string itemText(const ListMessages &m, HWND hwnd, LONG index) {
  if (!isItem(m, hwnd, index))
    return {};
  const LRESULT length = SendMessage(hwnd, m.getTextLen, static_cast<WPARAM>(index), 0);
  if (length <= 0)
    return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessage(hwnd, m.getText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

LONG currentItem(const ListMessages &m, HWND hwnd) {
  return static_cast<int16_t>(SendMessage(hwnd, m.getCurSel, 0, 0));
}

LONG giveText(const std::string &text, LPARAM &out) {
  const HSZ hsz = VBCreateHsz(0, text.c_str());
  if (!hsz)
    return err::OutOfMemory;
  out = static_cast<LPARAM>(hsz);
  return 0;
}

LONG getListText(const ListMessages &m, HWND hwnd, DATASTRUCT &ds) {
  const auto index = static_cast<LONG>(ds.index[0].data);
  if (index < -1)
    return err::InvalidArrayIndex;
  return giveText(itemText(m, hwnd, index), ds.data);
}

LONG getItemData(const ListMessages &m, HWND hwnd, DATASTRUCT &ds) {
  const auto index = static_cast<LONG>(ds.index[0].data);
  if (!isItem(m, hwnd, index))
    return err::InvalidArrayIndex;
  ds.data = SendMessage(hwnd, m.getItemData, static_cast<WPARAM>(index), 0);
  return 0;
}

LONG setItemData(const ListMessages &m, HWND hwnd, const DATASTRUCT &ds) {
  const auto index = static_cast<LONG>(ds.index[0].data);
  if (!isItem(m, hwnd, index))
    return err::InvalidArrayIndex;
  SendMessage(hwnd, m.setItemData, static_cast<WPARAM>(index), ds.data);
  return 0;
}

LONG addItem(const ListMessages &m, HWND hwnd, const LONG *args, int16_t &newIndex) {
  const char *text = VBDerefHsz(static_cast<HSZ>(args[1]));
  const auto item = reinterpret_cast<LPARAM>(text ? text : "");
  LRESULT at;
  if (args[0] >= 3) {
    const auto index = static_cast<int16_t>(args[2]);
    if (index < 0 || index > itemCount(m, hwnd))
      return err::InvalidCall;
    at = SendMessage(hwnd, m.insertString, static_cast<WPARAM>(index), item);
  } else {
    at = SendMessage(hwnd, m.addString, 0, item);
  }
  if (at < 0)
    return err::OutOfMemory;
  newIndex = static_cast<int16_t>(at);
  return 0;
}

LONG removeItem(const ListMessages &m, HWND hwnd, LONG index, int16_t &newIndex) {
  if (!isItem(m, hwnd, index))
    return err::InvalidCall;
  SendMessage(hwnd, m.deleteString, static_cast<WPARAM>(index), 0);
  newIndex = -1;
  return 0;
}

void clearItems(const ListMessages &m, HWND hwnd, int16_t &newIndex) {
  SendMessage(hwnd, m.resetContent, 0, 0);
  newIndex = -1;
}

LONG listMethod(const ListMessages &m, HWND hwnd, USHORT number, LPARAM lp, int16_t &newIndex) {
  const auto *args = reinterpret_cast<const LONG *>(lp);
  switch (number) {
  case METH_ADDITEM: return addItem(m, hwnd, args, newIndex);
  case METH_REMOVEITEM: return removeItem(m, hwnd, static_cast<int16_t>(args[1]), newIndex);
  case METH_CLEAR: clearItems(m, hwnd, newIndex); return 0;
  default: return -1;
  }
}

void listBoxNotice(HCTL hctl, LPARAM notice, USHORT click, USHORT dblClick) {
  if (HIWORD(notice) == LBN_SELCHANGE)
    fire(hctl, click);
  else if (HIWORD(notice) == LBN_DBLCLK)
    fire(hctl, dblClick);
}

} // namespace vbhost::standard
