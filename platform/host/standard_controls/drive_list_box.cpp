// DriveListBox: a drop-down list (the system COMBOBOX) of the drives the
// program has, each as "c:"; Drive is the chosen one, the current drive at
// first. Choosing another, by the user or by Drive or ListIndex, is Change;
// a drive the program does not have is error 68.
#include <cctype>
#include <string>
#include <vector>

#include "../disk.h"
#include "../error_messages.h"
#include "list_items.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

const PROPINFO Drive = {"Drive", DT_HSZ | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr,
                        0};

constexpr USHORT IPROP_DRIVE = standard::textIndex(true);
enum : USHORT { IPROP_LIST = IPROP_DRIVE + 1, IPROP_LISTCOUNT, IPROP_LISTINDEX };

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     0,
     {&Drive, &standard::ListProperty, &standard::ListCountProperty, &standard::ListIndexProperty},
     true,
     false});

enum : USHORT { IEVENT_CHANGE };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent}, true);

const standard::ListMessages &CB = standard::ComboBoxMessages;

std::string driveName(char letter) {
  return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter)))) + ":";
}

// The list of the drives, the current one chosen.
void fill(HWND hwnd) {
  SendMessage(hwnd, CB_RESETCONTENT, 0, 0);
  const Disk *d = disk();
  if (!d)
    return;
  for (char letter : d->letters())
    SendMessage(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(driveName(letter).c_str()));
  const std::string current = driveName(d->currentDrive());
  SendMessage(hwnd, CB_SELECTSTRING, 0xFFFF, reinterpret_cast<LPARAM>(current.c_str()));
}

// Chooses an item; a new drive is a Change.
LONG choose(HCTL hctl, HWND hwnd, LONG index) {
  if (index < 0 || index >= standard::itemCount(CB, hwnd))
    return err::InvalidValue;
  if (standard::currentItem(CB, hwnd) == index)
    return 0;
  SendMessage(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  standard::fire(hctl, IEVENT_CHANGE);
  return 0;
}

// Drive = "d:" (or "D:\ANY", its letter is what counts).
LONG setDrive(HCTL hctl, HWND hwnd, LPARAM lp) {
  const char *text = lp ? reinterpret_cast<const char *>(lp) : "";
  if (!std::isalpha(static_cast<unsigned char>(text[0])))
    return err::DeviceUnavailable;
  const std::string name = driveName(text[0]);
  const LRESULT at =
      SendMessage(hwnd, CB_FINDSTRINGEXACT, 0xFFFF, reinterpret_cast<LPARAM>(name.c_str()));
  if (at == CB_ERR)
    return err::DeviceUnavailable;
  return choose(hctl, hwnd, static_cast<LONG>(at));
}

LONG getProperty(HWND hwnd, USHORT property, LPARAM lp) {
  auto *out = reinterpret_cast<LONG *>(lp);
  switch (property) {
  case IPROP_DRIVE: {
    LPARAM text = 0;
    const LONG r =
        standard::giveText(standard::itemText(CB, hwnd, standard::currentItem(CB, hwnd)), text);
    *out = static_cast<LONG>(text);
    return r;
  }
  case IPROP_LIST: return standard::getListText(CB, hwnd, *reinterpret_cast<DATASTRUCT *>(lp));
  case IPROP_LISTCOUNT: *out = standard::itemCount(CB, hwnd); return 0;
  case IPROP_LISTINDEX: *out = standard::currentItem(CB, hwnd); return 0;
  default: return -1;
  }
}

LONG FAR PASCAL driveListBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case WM_CREATE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    fill(hwnd);
    return r;
  }
  case VBM_SETPROPERTY:
    if (wp == IPROP_DRIVE)
      return setDrive(hctl, hwnd, lp);
    if (wp == IPROP_LISTINDEX)
      return choose(hctl, hwnd, static_cast<int16_t>(lp));
    break;
  case VBM_GETPROPERTY:
    if (const LONG r = getProperty(hwnd, wp, lp); r >= 0)
      return r;
    break;
  case VBN_COMMAND:
    if (static_cast<int16_t>(HIWORD(lp)) == CBN_SELCHANGE)
      standard::fire(hctl, IEVENT_CHANGE);
    return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL DriveListBoxModel =
    standard::model({"DriveListBox", "Drive", "COMBOBOX", driveListBoxProc, MODEL_fFocusOk,
                     WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 0, Properties, Events,
                     IPROP_DRIVE, IEVENT_CHANGE, IPROP_DRIVE},
                    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
