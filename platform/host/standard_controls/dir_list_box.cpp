// DirListBox: the folders of a path on the system LISTBOX: the drive's
// root and each folder down to the current one (Path, kept as the window's
// text), each under its parent, then the current folder's own folders one
// step further in. List(-1) is Path, List(-2) its parent and so up to the
// root; List(0) is its first folder. A click moves ListIndex (Click); a
// double click opens the folder (Path, Change); a Path that is not a
// folder is 76, on a drive the program does not have 68.
#include <string>
#include <vector>

#include "../disk.h"
#include "../error_messages.h"
#include "../host_strings.h"
#include "list_items.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

const PROPINFO Path = {"Path", DT_HSZ | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};

constexpr USHORT IPROP_LIST = standard::textIndex(true);
enum : USHORT { IPROP_LISTCOUNT = IPROP_LIST + 1, IPROP_LISTINDEX, IPROP_PATH };

const std::vector<uintptr_t> Properties = standard::propertyList(
    {true,
     0,
     {&standard::ListProperty, &standard::ListCountProperty, &standard::ListIndexProperty, &Path},
     true,
     true});

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)&standard::ChangeEvent, (uintptr_t)PEVENTINFO_STD_CLICK}, true);

const standard::ListMessages &LB = standard::ListBoxMessages;

// "C:\A\B" as "C:\", "A", "B".
std::vector<std::string> partsOf(const std::string &path) {
  std::vector<std::string> parts;
  if (path.size() < 3)
    return parts;
  parts.push_back(path.substr(0, 3));
  size_t at = 3;
  while (at < path.size()) {
    const size_t end = path.find('\\', at);
    parts.push_back(path.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? path.size() : end + 1;
  }
  return parts;
}

// The path of the first `count` parts.
std::string pathOf(const std::vector<std::string> &parts, size_t count) {
  std::string path;
  for (size_t i = 0; i < count && i < parts.size(); ++i)
    path += (i > 1 ? "\\" : "") + parts[i];
  return path;
}

std::string indent(size_t level) {
  return std::string(level * 2, ' ');
}

size_t levels(HWND hwnd) {
  return partsOf(windowText(hwnd)).size();
}

// The list for a whole path: its folders down to it, then its own.
void fill(HWND hwnd, const std::string &full) {
  SetWindowText(hwnd, full.c_str());
  SendMessage(hwnd, LB_RESETCONTENT, 0, 0);
  const std::vector<std::string> parts = partsOf(full);
  for (size_t i = 0; i < parts.size(); ++i)
    SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((indent(i) + parts[i]).c_str()));
  std::vector<DiskEntry> entries;
  if (const Disk *d = disk(); d && d->entries(full, entries) == 0)
    for (const DiskEntry &e : entries)
      if ((e.attributes & kAttrFolder) && !(e.attributes & kAttrHidden))
        SendMessage(hwnd, LB_ADDSTRING, 0,
                    reinterpret_cast<LPARAM>((indent(parts.size()) + e.name).c_str()));
  SendMessage(hwnd, LB_SETCURSEL, parts.empty() ? 0xFFFF : parts.size() - 1, 0);
}

// List(i) as a whole path: the folders below Path from 0, Path and those
// above it from -1.
std::string listPath(HWND hwnd, LONG index) {
  const std::vector<std::string> parts = partsOf(windowText(hwnd));
  const auto depth = static_cast<LONG>(parts.size());
  if (index < 0)
    return index >= -depth ? pathOf(parts, static_cast<size_t>(depth + index + 1)) : "";
  const std::string shown = standard::itemText(LB, hwnd, index + depth);
  if (shown.empty())
    return "";
  const std::string here = pathOf(parts, parts.size());
  return here + (here.back() == '\\' ? "" : "\\") + shown.substr(indent(parts.size()).size());
}

LONG setPath(HCTL hctl, HWND hwnd, const char *text) {
  const Disk *d = disk();
  std::string full;
  if (!d)
    return err::PathNotFound;
  if (int e = d->folder(text ? text : "", full))
    return e;
  if (full == windowText(hwnd))
    return 0;
  fill(hwnd, full);
  standard::fire(hctl, IEVENT_CHANGE);
  return 0;
}

LONG setListIndex(HCTL hctl, HWND hwnd, LONG index) {
  const auto depth = static_cast<LONG>(levels(hwnd));
  if (index < -depth || index + depth >= standard::itemCount(LB, hwnd))
    return err::InvalidValue;
  const LONG before = standard::currentItem(LB, hwnd);
  SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index + depth), 0);
  if (before != index + depth)
    standard::fire(hctl, IEVENT_CLICK);
  return 0;
}

LONG getProperty(HWND hwnd, USHORT property, LPARAM lp) {
  auto *out = reinterpret_cast<LONG *>(lp);
  const auto depth = static_cast<LONG>(levels(hwnd));
  switch (property) {
  case IPROP_LIST: {
    auto &ds = *reinterpret_cast<DATASTRUCT *>(lp);
    return standard::giveText(listPath(hwnd, static_cast<LONG>(ds.index[0].data)), ds.data);
  }
  case IPROP_LISTCOUNT: *out = standard::itemCount(LB, hwnd) - depth; return 0;
  case IPROP_LISTINDEX: *out = standard::currentItem(LB, hwnd) - depth; return 0;
  case IPROP_PATH: {
    LPARAM text = 0;
    const LONG r = standard::giveText(windowText(hwnd), text);
    *out = static_cast<LONG>(text);
    return r;
  }
  default: return -1;
  }
}

LONG FAR PASCAL dirListBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case WM_CREATE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    std::string here;
    if (const Disk *d = disk(); d && d->currentFolder(d->currentDrive(), here) == 0)
      fill(hwnd, here);
    return r;
  }
  case VBM_SETPROPERTY:
    if (wp == IPROP_PATH)
      return setPath(hctl, hwnd, reinterpret_cast<const char *>(lp));
    if (wp == IPROP_LISTINDEX)
      return setListIndex(hctl, hwnd, static_cast<int16_t>(lp));
    break;
  case VBM_GETPROPERTY:
    if (const LONG r = getProperty(hwnd, wp, lp); r >= 0)
      return r;
    break;
  case VBN_COMMAND:
    if (HIWORD(lp) == LBN_SELCHANGE)
      standard::fire(hctl, IEVENT_CLICK);
    else if (HIWORD(lp) == LBN_DBLCLK) {
      const auto depth = static_cast<LONG>(levels(hwnd));
      setPath(hctl, hwnd, listPath(hwnd, standard::currentItem(LB, hwnd) - depth).c_str());
    }
    return 0;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL DirListBoxModel =
    standard::model({"DirListBox", "Dir", "LISTBOX", dirListBoxProc, MODEL_fFocusOk,
                     WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS, 0, Properties, Events,
                     IPROP_PATH, IEVENT_CHANGE, IPROP_PATH},
                    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
