// What the host's list controls share (ListBox on the system list box, and
// ComboBox, DriveListBox, DirListBox, FileListBox): the items kept in the
// system window, reached by its LB_ or CB_ messages, read and changed as
// List, ListCount, ItemData, AddItem, RemoveItem and Clear.
#pragma once

#include <string>

#include "vbapi.h"

namespace vbhost::standard {

// The messages of one system class for the same requests.
struct ListMessages {
  UINT addString, insertString, deleteString, resetContent, getCount, getCurSel, setCurSel, getText,
      getTextLen, getItemData, setItemData;
};
extern const ListMessages ListBoxMessages, ComboBoxMessages;

// The run-time properties every list control has, answered by its procedure.
extern const PROPINFO ListProperty, ListCountProperty, ListIndexProperty, ItemDataProperty,
    NewIndexProperty;

// A plain list box's LBS_SORT and selection styles (MultiSelect 0 one
// item, 1 LBS_MULTIPLESEL, 2 LBS_EXTENDEDSEL).
void setListStyles(HWND hwnd, bool sorted, BYTE multiSelect);

LONG itemCount(const ListMessages &m, HWND hwnd);
bool isItem(const ListMessages &m, HWND hwnd, LONG index);
std::string itemText(const ListMessages &m, HWND hwnd, LONG index);
LONG currentItem(const ListMessages &m, HWND hwnd); // -1 for none
// A text handed to Basic: 7 when the host cannot make the string.
LONG giveText(const std::string &text, LPARAM &out);

// List(i) reads "" past the end (and at -1); ItemData(i) only for an item (381).
LONG getListText(const ListMessages &m, HWND hwnd, DATASTRUCT &ds);
LONG getItemData(const ListMessages &m, HWND hwnd, DATASTRUCT &ds);
LONG setItemData(const ListMessages &m, HWND hwnd, const DATASTRUCT &ds);

// AddItem TEXT [, INDEX] (args as the host passes a method's: the count
// first): a sorted list places it in order unless told where; 5 for an
// index outside the list, 7 when the list is full. The place it took goes
// to newIndex.
LONG addItem(const ListMessages &m, HWND hwnd, const LONG *args, int16_t &newIndex);
// RemoveItem INDEX (5 outside the list) and Clear; NewIndex is -1 after either.
LONG removeItem(const ListMessages &m, HWND hwnd, LONG index, int16_t &newIndex);
void clearItems(const ListMessages &m, HWND hwnd, int16_t &newIndex);
// AddItem, RemoveItem or Clear as VBM_METHOD hands it over; -1 for another method.
LONG listMethod(const ListMessages &m, HWND hwnd, USHORT number, LPARAM lp, int16_t &newIndex);
// A plain list box's notice as the control's events: Click for a change of
// the selection, DblClick for a double click.
void listBoxNotice(HCTL hctl, LPARAM notice, USHORT click, USHORT dblClick);

} // namespace vbhost::standard
