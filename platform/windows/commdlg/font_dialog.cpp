// ChooseFont: the system's dialog for a font, in a plain layout: the face's
// edit box (which also takes "FACE, SIZE, Bold Italic Underline Strikeout"
// typed at once) over the list of the system's faces, the size, the styles
// (underline and strikeout with CF_EFFECTS), OK and Cancel. A size that is
// no number from 1 to 999, or (CF_FORCEFONTEXIST) a face the system does not
// have, is refused with a message box and the dialog stays open.
#include <cstdlib>
#include <sstream>
#include <strings.h>

#include "commdlg.h"
#include "dialog_layout.h"
#include "surface.h"

namespace win16::commdlg {
namespace {

enum : int {
  IdFace = 0x0470,
  IdFaces = 0x0471,
  IdSize = 0x0472,
  IdBold = 0x0410,
  IdItalic = 0x0411,
  IdUnderline = 0x0412,
  IdStrikeout = 0x0413,
};

constexpr const char *kFaces[] = {"Arial",         "Courier",     "Courier New", "Helv",
                                  "MS Sans Serif", "Small Fonts", "System",      "Times New Roman"};

std::string trimmed(std::string s) {
  s.erase(0, s.find_first_not_of(' '));
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

bool knownFace(const std::string &face) {
  for (const char *f : kFaces)
    if (strcasecmp(f, face.c_str()) == 0)
      return true;
  return false;
}

// The face's edit box may hold the whole choice: the size and the styles
// after commas. The styles typed are all the styles there are.
void spreadChoice(HWND hwnd) {
  std::stringstream parts(itemText(hwnd, IdFace));
  std::string face, size, styles;
  std::getline(parts, face, ',');
  if (!std::getline(parts, size, ','))
    return;
  SetDlgItemText(hwnd, IdFace, trimmed(face).c_str());
  SetDlgItemText(hwnd, IdSize, trimmed(size).c_str());
  std::string rest, word;
  while (std::getline(parts, word, ','))
    rest += " " + word;
  std::stringstream words(rest);
  const struct {
    const char *word;
    int id;
  } kStyles[] = {{"bold", IdBold},
                 {"italic", IdItalic},
                 {"underline", IdUnderline},
                 {"strikeout", IdStrikeout}};
  for (const auto &s : kStyles)
    CheckDlgButton(hwnd, s.id, 0);
  while (words >> word)
    for (const auto &s : kStyles)
      if (strcasecmp(word.c_str(), s.word) == 0)
        CheckDlgButton(hwnd, s.id, 1);
}

bool accept(HWND hwnd, void *record) {
  CHOOSEFONT &cf = *static_cast<CHOOSEFONT *>(record);
  spreadChoice(hwnd);
  const std::string face = trimmed(itemText(hwnd, IdFace));
  const std::string size = trimmed(itemText(hwnd, IdSize));
  char *end = nullptr;
  const double points = std::strtod(size.c_str(), &end);
  if (size.empty() || *end != '\0' || points < 1 || points > 999) {
    MessageBox(hwnd, "Size must be a number from 1 to 999.", "Font", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (face.empty() || ((cf.Flags & CF_FORCEFONTEXIST) && !knownFace(face))) {
    MessageBox(hwnd, "There is no font with that name.\nChoose a font from the list of fonts.",
               "Font", MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  LOGFONT &lf = *cf.lpLogFont;
  lstrcpyn(lf.lfFaceName, face.c_str(), LF_FACESIZE);
  cf.iPointSize = static_cast<int>(points * 10 + 0.5);
  lf.lfHeight = static_cast<int16_t>(-MulDiv(cf.iPointSize, displayConfig().logPixels, 720));
  lf.lfWeight = IsDlgButtonChecked(hwnd, IdBold) ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = IsDlgButtonChecked(hwnd, IdItalic) ? 1 : 0;
  lf.lfUnderline = IsDlgButtonChecked(hwnd, IdUnderline) ? 1 : 0;
  lf.lfStrikeOut = IsDlgButtonChecked(hwnd, IdStrikeout) ? 1 : 0;
  return true;
}

void initialise(HWND hwnd, void *record) {
  const CHOOSEFONT &cf = *static_cast<const CHOOSEFONT *>(record);
  for (const char *f : kFaces)
    SendDlgItemMessage(hwnd, IdFaces, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f));
  if ((cf.Flags & CF_INITTOLOGFONTSTRUCT) && cf.lpLogFont) {
    const LOGFONT &lf = *cf.lpLogFont;
    SetDlgItemText(hwnd, IdFace, lf.lfFaceName);
    const int tenths = cf.iPointSize > 0 ? cf.iPointSize
                                         : MulDiv(lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight, 720,
                                                  displayConfig().logPixels);
    std::ostringstream size;
    size << tenths / 10;
    if (tenths % 10)
      size << "." << tenths % 10;
    SetDlgItemText(hwnd, IdSize, size.str().c_str());
    CheckDlgButton(hwnd, IdBold, lf.lfWeight >= FW_BOLD);
    CheckDlgButton(hwnd, IdItalic, lf.lfItalic != 0);
    CheckDlgButton(hwnd, IdUnderline, lf.lfUnderline != 0);
    CheckDlgButton(hwnd, IdStrikeout, lf.lfStrikeOut != 0);
  }
  focusEdit(hwnd, IdFace);
}

// Choosing a face from the list writes it in the edit box.
bool command(HWND hwnd, void *, WPARAM id, LPARAM lParam) {
  if (id != IdFaces || HIWORD(lParam) != LBN_SELCHANGE)
    return false;
  const LRESULT i = SendDlgItemMessage(hwnd, IdFaces, LB_GETCURSEL, 0, 0);
  if (i >= 0 && static_cast<size_t>(i) < std::size(kFaces))
    SetDlgItemText(hwnd, IdFace, kFaces[i]);
  return true;
}

const DialogHandlers kHandlers{initialise, accept, command};

} // namespace
} // namespace win16::commdlg

extern "C" BOOL WINAPI ChooseFont(CHOOSEFONT FAR *lpcf) {
  using namespace win16::commdlg;
  if (!lpcf || lpcf->lStructSize != sizeof(CHOOSEFONT) || !lpcf->lpLogFont) {
    setExtendedError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  if (!(lpcf->Flags & CF_BOTH)) {
    setExtendedError(CFERR_NOFONTS); // neither screen nor printer fonts asked for
    return FALSE;
  }
  win16::dialog::DialogTemplate t = dialogOf(222, 112, "Font");
  addItem(t, "STATIC", -1, 6, 6, 90, 9, SS_LEFT, "&Font:");
  addItem(t, "EDIT", IdFace, 6, 16, 90, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "LISTBOX", IdFaces, 6, 32, 90, 74, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "STATIC", -1, 102, 6, 30, 9, SS_LEFT, "&Size:");
  addItem(t, "EDIT", IdSize, 102, 16, 30, 12, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP);
  addItem(t, "BUTTON", IdBold, 102, 34, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP, "&Bold");
  addItem(t, "BUTTON", IdItalic, 102, 48, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP, "&Italic");
  if (lpcf->Flags & CF_EFFECTS) {
    addItem(t, "BUTTON", IdUnderline, 102, 62, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP, "&Underline");
    addItem(t, "BUTTON", IdStrikeout, 102, 76, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP, "Stri&keout");
  }
  addOkCancel(t, 166, 6);
  return runCommonDialog(t, lpcf->hwndOwner, kHandlers, lpcf) == IDOK;
}
