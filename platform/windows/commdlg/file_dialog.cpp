// GetOpenFileName and GetSaveFileName: the system's dialogs for a file's
// name, on the drives the machine maps (nothing outside them can be named).
// A plain layout: the name's edit box over the folder's files that match the
// chosen type, the folder and its sub-folders and drives, the types, OK and
// Cancel, Read Only. OK with a pattern (*.TXT) lists by it, with a folder
// goes there; a name whose folder is not there, or (File Must Exist) that
// is not there, is refused with a message box and the dialog stays open;
// Save As asks before replacing a file (Overwrite Prompt).
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <vector>

#include "commdlg.h"
#include "dialog_layout.h"
#include "dos_drives.h"

namespace win16::commdlg {
namespace {

enum : int {
  IdName = 0x0480,    // the name's edit box
  IdFiles = 0x0460,   // the files of the folder
  IdFolders = 0x0461, // sub-folders, "..", drives
  IdTypes = 0x0462,   // the filter's types
  IdFolder = 0x0440,  // the folder's path
  IdReadOnly = 0x0410,
};

struct FileType {
  std::string label, patterns; // "Text (*.txt)", "*.txt;*.doc"
};

struct FileDialog {
  OPENFILENAME *ofn;
  bool save;
  std::vector<FileType> types;
  size_t type = 0;
  std::string folder, pattern;
};

std::vector<FileType> typesOf(LPCSTR filter) {
  std::vector<FileType> types;
  for (const char *p = filter; p && *p;) {
    FileType t;
    t.label = p;
    p += t.label.size() + 1;
    t.patterns = p;
    p += t.patterns.size() + (*p ? 1 : 0);
    types.push_back(t);
  }
  if (types.empty())
    types.push_back({"", "*.*"});
  return types;
}

bool matchesOne(const std::string &pattern, const std::string &name) {
  size_t p = 0, n = 0, star = std::string::npos, back = 0;
  auto same = [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) ==
           std::toupper(static_cast<unsigned char>(b));
  };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
      ++p, ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      back = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++back;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && (pattern[p] == '*' || pattern[p] == '.'))
    ++p;
  return p == pattern.size();
}

// A name matches "*.txt;*.doc" when it matches one of them.
bool matches(const std::string &patterns, const std::string &name) {
  size_t start = 0;
  for (;;) {
    const size_t end = patterns.find(';', start);
    std::string one = patterns.substr(start, end - start);
    one.erase(0, one.find_first_not_of(' '));
    if (!one.empty() && matchesOne(one, name))
      return true;
    if (end == std::string::npos)
      return false;
    start = end + 1;
  }
}

bool hasWildcard(const std::string &s) {
  return s.find_first_of("*?") != std::string::npos;
}

void fill(HWND hwnd, FileDialog &d) {
  HWND files = GetDlgItem(hwnd, IdFiles), folders = GetDlgItem(hwnd, IdFolders);
  SendMessage(files, LB_RESETCONTENT, 0, 0);
  SendMessage(folders, LB_RESETCONTENT, 0, 0);
  std::vector<DosEntry> entries;
  const DosDrives *drives = dosDrives();
  if (drives)
    drives->list(d.folder, entries);
  if (d.folder.size() > 3)
    SendMessage(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("[..]"));
  for (const DosEntry &e : entries) {
    if (e.folder) {
      const std::string shown = "[" + e.name + "]";
      SendMessage(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    } else if (matches(d.pattern, e.name)) {
      SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e.name.c_str()));
    }
  }
  for (char letter : drives ? drives->letters() : std::string()) {
    const std::string shown = std::string("[-") + static_cast<char>(std::tolower(letter)) + "-]";
    SendMessage(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  }
  SetDlgItemText(hwnd, IdFolder, d.folder.c_str());
}

void goTo(HWND hwnd, FileDialog &d, const std::string &folder) {
  d.folder = folder;
  fill(hwnd, d);
  SetDlgItemText(hwnd, IdName, d.pattern.c_str());
}

// A double click in the folders' list: up, down or to a drive's folder.
void openFolder(HWND hwnd, FileDialog &d) {
  HWND list = GetDlgItem(hwnd, IdFolders);
  const LRESULT i = SendMessage(list, LB_GETCURSEL, 0, 0);
  if (i < 0)
    return;
  char entry[300] = {};
  if (SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) >=
      static_cast<LRESULT>(sizeof entry))
    return;
  SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
  const std::string name = std::string(entry).substr(1, std::strlen(entry) - 2);
  DosName to;
  const DosDrives *drives = dosDrives();
  const std::string typed =
      name.size() == 3 && name[0] == '-' ? std::string(1, name[1]) + ":" : name;
  if (drives && drives->resolve(d.folder, typed, to) && to.folder)
    goTo(hwnd, d, to.path);
}

void refuse(HWND hwnd, const std::string &text) {
  char caption[128] = {};
  GetWindowText(hwnd, caption, sizeof caption);
  MessageBox(hwnd, text.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
  SetFocus(GetDlgItem(hwnd, IdName));
}

std::string nameAlone(const std::string &path) {
  return path.substr(path.find_last_of("\\:") + 1);
}

// OK: the name typed, taken as the dialog takes it. True when it is chosen.
bool accept(HWND hwnd, void *record) {
  FileDialog &d = *static_cast<FileDialog *>(record);
  std::string typed = itemText(hwnd, IdName);
  typed.erase(0, typed.find_first_not_of(' '));
  typed.erase(typed.find_last_not_of(' ') + 1);
  if (typed.empty())
    return false;
  if (hasWildcard(typed)) {
    const size_t cut = typed.find_last_of("\\:");
    d.pattern = typed.substr(cut == std::string::npos ? 0 : cut + 1);
    if (cut != std::string::npos) {
      DosName to;
      if (dosDrives() && dosDrives()->resolve(d.folder, typed.substr(0, cut + 1), to) && to.folder)
        d.folder = to.path;
    }
    goTo(hwnd, d, d.folder);
    return false;
  }
  DosName name;
  if (!dosDrives() || !dosDrives()->resolve(d.folder, typed, name)) {
    refuse(hwnd, typed + "\nPath not found.\nPlease verify that the correct path was given.");
    return false;
  }
  if (name.folder) {
    goTo(hwnd, d, name.path);
    return false;
  }
  const std::string alone = nameAlone(name.path);
  const char *ext = d.ofn->lpstrDefExt;
  if (!name.exists && ext && *ext && alone.find('.') == std::string::npos) {
    DosName withExt;
    if (dosDrives()->resolve(d.folder, typed + "." + ext, withExt))
      name = withExt;
  }
  const DWORD flags = d.ofn->Flags;
  if (!name.exists && (flags & OFN_FILEMUSTEXIST)) {
    refuse(hwnd,
           name.path + "\nFile not found.\nPlease verify that the correct file name was given.");
    return false;
  }
  if (name.exists && d.save && (flags & OFN_OVERWRITEPROMPT)) {
    char caption[128] = {};
    GetWindowText(hwnd, caption, sizeof caption);
    if (MessageBox(hwnd, (name.path + " already exists.\nDo you want to replace it?").c_str(),
                   caption, MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
      return false;
  }
  OPENFILENAME &ofn = *d.ofn;
  const std::string title = nameAlone(name.path);
  if (!copyOut(name.path, ofn.lpstrFile, ofn.nMaxFile)) {
    setExtendedError(FNERR_BUFFERTOOSMALL);
    EndDialog(hwnd, IDCANCEL);
    return false;
  }
  copyOut(title, ofn.lpstrFileTitle, ofn.nMaxFileTitle);
  ofn.nFileOffset = static_cast<UINT>(name.path.size() - title.size());
  const size_t dot = title.find_last_of('.');
  ofn.nFileExtension =
      static_cast<UINT>(dot == std::string::npos ? name.path.size() : ofn.nFileOffset + dot + 1);
  ofn.nFilterIndex = static_cast<DWORD>(d.type + 1);
  ofn.Flags &= ~static_cast<DWORD>(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
  if (IsDlgButtonChecked(hwnd, IdReadOnly))
    ofn.Flags |= OFN_READONLY;
  if (ext && *ext && (dot == std::string::npos || strcasecmp(title.c_str() + dot + 1, ext) != 0))
    ofn.Flags |= OFN_EXTENSIONDIFFERENT;
  return true;
}

void chooseType(HWND hwnd, FileDialog &d) {
  const LRESULT i = SendDlgItemMessage(hwnd, IdTypes, LB_GETCURSEL, 0, 0);
  if (i < 0 || static_cast<size_t>(i) >= d.types.size())
    return;
  d.type = static_cast<size_t>(i);
  d.pattern = d.types[d.type].patterns;
  goTo(hwnd, d, d.folder);
}

void pickFile(HWND hwnd) {
  HWND list = GetDlgItem(hwnd, IdFiles);
  const LRESULT i = SendMessage(list, LB_GETCURSEL, 0, 0);
  char name[300] = {};
  if (i >= 0 && SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) <
                    static_cast<LRESULT>(sizeof name)) {
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(name));
    SetDlgItemText(hwnd, IdName, name);
  }
}

void initialise(HWND hwnd, void *record) {
  FileDialog &d = *static_cast<FileDialog *>(record);
  const OPENFILENAME &ofn = *d.ofn;
  const DosDrives *drives = dosDrives();
  d.folder = drives ? drives->currentFolder() : "";
  DosName start;
  if (drives && ofn.lpstrInitialDir && *ofn.lpstrInitialDir &&
      drives->resolve(d.folder, ofn.lpstrInitialDir, start) && start.folder)
    d.folder = start.path;
  d.type = ofn.nFilterIndex >= 1 && ofn.nFilterIndex <= d.types.size() ? ofn.nFilterIndex - 1 : 0;
  d.pattern = d.types[d.type].patterns;
  for (const FileType &t : d.types)
    SendDlgItemMessage(hwnd, IdTypes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.label.c_str()));
  SendDlgItemMessage(hwnd, IdTypes, LB_SETCURSEL, static_cast<WPARAM>(d.type), 0);
  fill(hwnd, d);
  const std::string first =
      ofn.lpstrFile && *ofn.lpstrFile ? std::string(ofn.lpstrFile) : d.pattern;
  SetDlgItemText(hwnd, IdName, first.c_str());
  focusEdit(hwnd, IdName);
}

// The lists: a file chosen is the name, a double click on it OK; a double
// click on a folder goes there; a type chosen lists by it.
bool command(HWND hwnd, void *record, WPARAM id, LPARAM lParam) {
  FileDialog &d = *static_cast<FileDialog *>(record);
  const WORD code = HIWORD(lParam);
  if (id == IdFiles && code == LBN_SELCHANGE)
    pickFile(hwnd);
  else if (id == IdFiles && code == LBN_DBLCLK && accept(hwnd, &d))
    EndDialog(hwnd, IDOK);
  else if (id == IdFolders && code == LBN_DBLCLK)
    openFolder(hwnd, d);
  else if (id == IdTypes && code == LBN_SELCHANGE)
    chooseType(hwnd, d);
  else
    return false;
  return true;
}

const DialogHandlers kHandlers{initialise, accept, command};

BOOL fileDialog(OPENFILENAME *ofn, bool save) {
  if (!ofn || ofn->lStructSize != sizeof(OPENFILENAME) || !ofn->lpstrFile) {
    setExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  FileDialog d{ofn, save, typesOf(ofn->lpstrFilter), 0, "", ""};
  const char *caption = ofn->lpstrTitle ? ofn->lpstrTitle : save ? "Save As" : "Open";
  dialog::DialogTemplate t = dialogOf(264, 150, caption);
  addItem(t, "STATIC", -1, 6, 6, 90, 9, SS_LEFT, "File &Name:");
  addItem(t, "EDIT", IdName, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "LISTBOX", IdFiles, 6, 32, 90, 68,
          LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 104, 6, 96, 9, SS_LEFT, "&Directories:");
  addItem(t, "STATIC", IdFolder, 104, 18, 96, 9, SS_LEFT | SS_NOPREFIX);
  addItem(t, "LISTBOX", IdFolders, 104, 32, 96, 68,
          LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 6, 106, 90, 9, SS_LEFT, "List Files of &Type:");
  addItem(t, "LISTBOX", IdTypes, 6, 116, 194, 28, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
  addOkCancel(t, 208, 6);
  if (!(ofn->Flags & OFN_HIDEREADONLY))
    addItem(t, "BUTTON", IdReadOnly, 208, 68, 52, 12, BS_AUTOCHECKBOX | WS_TABSTOP, "&Read Only");
  return runCommonDialog(t, ofn->hwndOwner, kHandlers, &d) == IDOK;
}

} // namespace
} // namespace win16::commdlg

extern "C" {

BOOL WINAPI GetOpenFileName(OPENFILENAME FAR *lpofn) {
  return win16::commdlg::fileDialog(lpofn, false);
}

BOOL WINAPI GetSaveFileName(OPENFILENAME FAR *lpofn) {
  return win16::commdlg::fileDialog(lpofn, true);
}

} // extern "C"
