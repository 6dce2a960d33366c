// FileListBox: the files of a folder (Path, kept as the window's text) on
// the system LISTBOX, those whose names match one of Pattern's patterns
// ("*.TXT;*.DOC") and whose attributes the attribute properties let show:
// a hidden file with Hidden, a read-only one with ReadOnly, the others
// with Archive or Normal. MultiSelect as a ListBox's. PathChange and
// PatternChange follow changes of those; Click and DblClick the user's.
#include <cctype>
#include <cstddef>
#include <string>
#include <vector>

#include "../disk.h"
#include "../error_messages.h"
#include "../host_strings.h"
#include "list_items.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct FileListBoxRecord {
  HSZ hszPattern;
  int16_t fArchive, fHidden, fNormal, fReadOnly, fSystem;
  BYTE cMultiSelect; // 0 none, 1 simple, 2 extended
};

constexpr auto Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;
constexpr auto RunTime = PF_fGetMsg | PF_fSetMsg | PF_fNoShow;

const char MultiSelects[] = "0 - None\0"
                            "1 - Simple\0"
                            "2 - Extended\0";

constexpr PROPINFO flag(const char *name, BYTE offset, LONG byDefault) {
  return {name, DT_BOOL | Stored, offset, 0, byDefault, nullptr, 0};
}
const PROPINFO Archive = flag("Archive", offsetof(FileListBoxRecord, fArchive), -1);
const PROPINFO Hidden = flag("Hidden", offsetof(FileListBoxRecord, fHidden), 0);
const PROPINFO Normal = flag("Normal", offsetof(FileListBoxRecord, fNormal), -1);
const PROPINFO ReadOnly = flag("ReadOnly", offsetof(FileListBoxRecord, fReadOnly), -1);
const PROPINFO System = flag("System", offsetof(FileListBoxRecord, fSystem), 0);
const PROPINFO FileName = {"FileName", DT_HSZ | RunTime, 0, 0, 0, nullptr, 0};
const PROPINFO MultiSelect = {"MultiSelect",
                              DT_ENUM | Stored | PF_fNoRuntimeW,
                              offsetof(FileListBoxRecord, cMultiSelect),
                              0,
                              0,
                              MultiSelects,
                              2};
const PROPINFO Path = {"Path", DT_HSZ | RunTime, 0, 0, 0, nullptr, 0};
const PROPINFO Pattern = {
    "Pattern", DT_HSZ | Stored, offsetof(FileListBoxRecord, hszPattern), 0, 0, nullptr, 0};
const PROPINFO Selected = {"Selected", DT_BOOL | RunTime | PF_fPropArray, 0, 0, 0, nullptr, 0};

constexpr USHORT IPROP_ARCHIVE = standard::textIndex(true);
enum : USHORT {
  IPROP_FILENAME = IPROP_ARCHIVE + 1,
  IPROP_HIDDEN,
  IPROP_LIST,
  IPROP_LISTCOUNT,
  IPROP_LISTINDEX,
  IPROP_MULTISELECT,
  IPROP_NORMAL,
  IPROP_PATH,
  IPROP_PATTERN,
  IPROP_READONLY,
  IPROP_SELECTED,
  IPROP_SYSTEM,
};

const std::vector<uintptr_t> Properties =
    standard::propertyList({true,
                            0,
                            {&Archive, &FileName, &Hidden, &standard::ListProperty,
                             &standard::ListCountProperty, &standard::ListIndexProperty,
                             &MultiSelect, &Normal, &Path, &Pattern, &ReadOnly, &Selected, &System},
                            true,
                            true});

const EVENTINFO PathChange = {"PathChange", 0, 0, nullptr, "", 0};
const EVENTINFO PatternChange = {"PatternChange", 0, 0, nullptr, "", 0};

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK, IEVENT_PATHCHANGE, IEVENT_PATTERNCHANGE };

const std::vector<uintptr_t> Events =
    standard::eventList({(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK,
                         (uintptr_t)&PathChange, (uintptr_t)&PatternChange},
                        true);

const standard::ListMessages &LB = standard::ListBoxMessages;

FileListBoxRecord *record(HCTL hctl) {
  return static_cast<FileListBoxRecord *>(VBDerefControl(hctl));
}

char upper(char c) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// A DOS pattern of * and ? against a name, in any case, in time that grows
// with the two lengths only (the last * is where a mismatch goes back to).
bool matches(const std::string &pattern, const std::string &name) {
  size_t p = 0, n = 0, star = std::string::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || upper(pattern[p]) == upper(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

// "NAME.*" takes a name without an extension too, as DOS matches it.
bool matchesAny(const std::string &patterns, const std::string &name) {
  size_t at = 0;
  while (at <= patterns.size()) {
    const size_t end = patterns.find(';', at);
    std::string one = patterns.substr(at, end == std::string::npos ? std::string::npos : end - at);
    while (!one.empty() && one.front() == ' ')
      one.erase(0, 1);
    while (!one.empty() && one.back() == ' ')
      one.pop_back();
    const bool anyExtension = one.size() >= 2 && one.compare(one.size() - 2, 2, ".*") == 0;
    if (!one.empty() &&
        (matches(one, name) || (anyExtension && name.find('.') == std::string::npos &&
                                matches(one.substr(0, one.size() - 2), name))))
      return true;
    if (end == std::string::npos)
      break;
    at = end + 1;
  }
  return false;
}

std::string patternOf(HCTL hctl) {
  const char *text = VBDerefHsz(record(hctl)->hszPattern);
  return text ? text : "";
}

bool shows(const FileListBoxRecord &r, int attributes) {
  if (attributes & kAttrFolder)
    return false;
  if ((attributes & kAttrHidden) && !r.fHidden)
    return false;
  if ((attributes & kAttrSystem) && !r.fSystem)
    return false;
  if ((attributes & kAttrReadOnly) && !r.fReadOnly)
    return false;
  return r.fArchive || r.fNormal;
}

// The files of the folder in the window's text that show.
void fill(HCTL hctl, HWND hwnd) {
  SendMessage(hwnd, LB_RESETCONTENT, 0, 0);
  std::vector<DiskEntry> entries;
  const Disk *d = disk();
  if (!d || d->entries(windowText(hwnd), entries) != 0)
    return;
  const std::string patterns = patternOf(hctl);
  for (const DiskEntry &e : entries)
    if (shows(*record(hctl), e.attributes) && matchesAny(patterns, e.name))
      SendMessage(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.name.c_str()));
}

LONG setPath(HCTL hctl, HWND hwnd, const std::string &text) {
  const Disk *d = disk();
  std::string full;
  if (!d)
    return err::PathNotFound;
  if (int e = d->folder(text, full))
    return e;
  const bool moved = full != windowText(hwnd);
  SetWindowText(hwnd, full.c_str());
  fill(hctl, hwnd);
  if (moved)
    standard::fire(hctl, IEVENT_PATHCHANGE);
  return 0;
}

LONG setPattern(HCTL hctl, HWND hwnd, USHORT msg, LPARAM lp) {
  const std::string before = patternOf(hctl);
  const LONG r = standard::byDefault(hctl, hwnd, msg, IPROP_PATTERN, lp);
  if (r != 0)
    return r;
  fill(hctl, hwnd);
  if (patternOf(hctl) != before)
    standard::fire(hctl, IEVENT_PATTERNCHANGE);
  return 0;
}

// FileName with a folder in it moves Path there; with a wildcard it is the
// new Pattern; a plain name chooses that file.
LONG setFileName(HCTL hctl, HWND hwnd, USHORT msg, const char *text) {
  const std::string given = text ? text : "";
  const size_t cut = given.find_last_of("\\:");
  const std::string name = cut == std::string::npos ? given : given.substr(cut + 1);
  if (cut != std::string::npos)
    if (LONG e = setPath(hctl, hwnd, given.substr(0, cut + (given[cut] == ':' ? 1 : 0))))
      return e;
  if (name.find_first_of("*?") != std::string::npos)
    return setPattern(hctl, hwnd, msg, reinterpret_cast<LPARAM>(name.c_str()));
  SendMessage(hwnd, LB_SELECTSTRING, 0xFFFF, reinterpret_cast<LPARAM>(name.c_str()));
  return 0;
}

bool selectsMany(HWND hwnd) {
  return (GetWindowLong(hwnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

LONG selectedElement(HWND hwnd, DATASTRUCT &ds, bool set) {
  const auto index = static_cast<LONG>(ds.index[0].data);
  if (!standard::isItem(LB, hwnd, index))
    return err::InvalidArrayIndex;
  if (!set) {
    ds.data = SendMessage(hwnd, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0 ? -1 : 0;
    return 0;
  }
  const bool on = static_cast<int16_t>(ds.data) != 0;
  if (selectsMany(hwnd))
    SendMessage(hwnd, LB_SETSEL, on ? TRUE : FALSE, index);
  else
    SendMessage(hwnd, LB_SETCURSEL, on ? static_cast<WPARAM>(index) : 0xFFFF, 0);
  return 0;
}

LONG getProperty(HCTL hctl, HWND hwnd, USHORT property, LPARAM lp) {
  auto *out = reinterpret_cast<LONG *>(lp);
  LPARAM text = 0;
  LONG r = 0;
  switch (property) {
  case IPROP_LIST: return standard::getListText(LB, hwnd, *reinterpret_cast<DATASTRUCT *>(lp));
  case IPROP_LISTCOUNT: *out = standard::itemCount(LB, hwnd); return 0;
  case IPROP_LISTINDEX: *out = standard::currentItem(LB, hwnd); return 0;
  case IPROP_SELECTED: return selectedElement(hwnd, *reinterpret_cast<DATASTRUCT *>(lp), false);
  case IPROP_PATH: r = standard::giveText(windowText(hwnd), text); break;
  case IPROP_FILENAME:
    r = standard::giveText(standard::itemText(LB, hwnd, standard::currentItem(LB, hwnd)), text);
    break;
  default: return -1;
  }
  (void)hctl;
  *out = static_cast<LONG>(text);
  return r;
}

LONG setProperty(HCTL hctl, HWND hwnd, USHORT msg, USHORT property, LPARAM lp) {
  switch (property) {
  case IPROP_PATH: return setPath(hctl, hwnd, lp ? reinterpret_cast<const char *>(lp) : "");
  case IPROP_PATTERN: return setPattern(hctl, hwnd, msg, lp);
  case IPROP_FILENAME: return setFileName(hctl, hwnd, msg, reinterpret_cast<const char *>(lp));
  case IPROP_SELECTED: return selectedElement(hwnd, *reinterpret_cast<DATASTRUCT *>(lp), true);
  case IPROP_LISTINDEX: {
    const auto index = static_cast<int16_t>(lp);
    if (index < -1 || index >= standard::itemCount(LB, hwnd))
      return err::InvalidValue;
    if (selectsMany(hwnd))
      SendMessage(hwnd, LB_SETCARETINDEX, static_cast<WPARAM>(index < 0 ? 0 : index), 0);
    else
      SendMessage(hwnd, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
    standard::fire(hctl, IEVENT_CLICK);
    return 0;
  }
  case IPROP_ARCHIVE:
  case IPROP_HIDDEN:
  case IPROP_NORMAL:
  case IPROP_READONLY:
  case IPROP_SYSTEM:
  case IPROP_MULTISELECT: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, property, lp);
    if (r == 0) {
      standard::setListStyles(hwnd, false, record(hctl)->cMultiSelect);
      fill(hctl, hwnd);
    }
    return r;
  }
  default: return -1;
  }
}

LONG FAR PASCAL fileListBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  LONG r = -1;
  switch (msg) {
  case WM_CREATE: {
    r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    FileListBoxRecord *rec = record(hctl);
    rec->fArchive = rec->fNormal = rec->fReadOnly = -1;
    rec->hszPattern = VBCreateHsz(0, "*.*");
    std::string here;
    if (const Disk *d = disk(); d && d->currentFolder(d->currentDrive(), here) == 0) {
      SetWindowText(hwnd, here.c_str());
      fill(hctl, hwnd);
    }
    return r;
  }
  case VBM_SETPROPERTY: r = setProperty(hctl, hwnd, msg, wp, lp); break;
  case VBM_GETPROPERTY: r = getProperty(hctl, hwnd, wp, lp); break;
  case VBN_COMMAND: standard::listBoxNotice(hctl, lp, IEVENT_CLICK, IEVENT_DBLCLICK); return 0;
  default: break;
  }
  return r >= 0 ? r : standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL FileListBoxModel = standard::model(
    {"FileListBox", "File", "LISTBOX", fileListBoxProc, MODEL_fFocusOk,
     WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS, sizeof(FileListBoxRecord), Properties,
     Events, IPROP_FILENAME, IEVENT_CLICK, IPROP_FILENAME},
    CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS);

} // namespace vbhost
