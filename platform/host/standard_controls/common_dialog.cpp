// CommonDialog: the host's common dialog control, unseen at run time. Setting
// Action opens one of the system's common dialogs with what the properties
// say and gives its answer back to them: 1 Open and 2 Save As (FileName,
// FileTitle, Filter, FilterIndex, DefaultExt, InitDir, Flags), 3 Color, 4
// Font (FontName, FontSize, FontBold, FontItalic, FontUnderline,
// FontStrikethru), 5 Print (Copies, FromPage, ToPage, Min, Max), 6 Help
// (WinHelp with HelpFile, HelpCommand, HelpContext or HelpKey). Cancel is
// error 32755 when CancelError is True.
#include <cstddef>
#include <cstring>
#include <string>

#include "commdlg.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

constexpr ERR ErrCancel = 32755;
constexpr ERR ErrNoFonts = 24574;
constexpr ERR ErrInvalidValue = 380;
constexpr size_t MostPath = 260;

struct DialogRecord {
  SHORT iAction;
  SHORT fCancelError;
  LONG lColor;
  LONG lFlags;
  HSZ hszFileName, hszFileTitle, hszFilter, hszDefaultExt, hszInitDir, hszDialogTitle;
  SHORT iFilterIndex;
  HSZ hszFontName;
  float flFontSize;
  SHORT fFontBold, fFontItalic, fFontUnderline, fFontStrikethru;
  SHORT iCopies, iFromPage, iToPage, iMin, iMax;
  HSZ hszHelpFile, hszHelpKey;
  SHORT iHelpCommand;
  LONG lHelpContext;
};

constexpr FLONG Saved = PF_fGetData | PF_fSetData | PF_fSaveData;
constexpr FLONG Kept = PF_fGetData | PF_fSetData;
#define FIELD(name) static_cast<BYTE>(offsetof(DialogRecord, name))

const PROPINFO Action = {
    "Action", DT_SHORT | PF_fGetData | PF_fSetMsg | PF_fNoShow, FIELD(iAction), 0, 0, nullptr, 0};
const PROPINFO CancelError = {
    "CancelError", DT_BOOL | Saved, FIELD(fCancelError), 0, 0, nullptr, 0};
const PROPINFO Color = {"Color", DT_COLOR | Saved, FIELD(lColor), 0, 0, nullptr, 0};
const PROPINFO Flags = {"Flags", DT_LONG | Saved, FIELD(lFlags), 0, 0, nullptr, 0};
const PROPINFO FileName = {"FileName", DT_HSZ | Saved, FIELD(hszFileName), 0, 0, nullptr, 0};
const PROPINFO FileTitle = {"FileTitle",
                            DT_HSZ | Kept | PF_fNoShow | PF_fNoRuntimeW,
                            FIELD(hszFileTitle),
                            0,
                            0,
                            nullptr,
                            0};
const PROPINFO Filter = {"Filter", DT_HSZ | Saved, FIELD(hszFilter), 0, 0, nullptr, 0};
const PROPINFO FilterIndex = {
    "FilterIndex", DT_SHORT | Saved, FIELD(iFilterIndex), 0, 0, nullptr, 0};
const PROPINFO DefaultExt = {"DefaultExt", DT_HSZ | Saved, FIELD(hszDefaultExt), 0, 0, nullptr, 0};
const PROPINFO InitDir = {"InitDir", DT_HSZ | Saved, FIELD(hszInitDir), 0, 0, nullptr, 0};
const PROPINFO DialogTitle = {
    "DialogTitle", DT_HSZ | Saved, FIELD(hszDialogTitle), 0, 0, nullptr, 0};
const PROPINFO FontName = {"FontName", DT_HSZ | Saved, FIELD(hszFontName), 0, 0, nullptr, 0};
const PROPINFO FontSize = {"FontSize", DT_REAL | Saved, FIELD(flFontSize), 0, 0, nullptr, 0};
const PROPINFO FontBold = {"FontBold", DT_BOOL | Saved, FIELD(fFontBold), 0, 0, nullptr, 0};
const PROPINFO FontItalic = {"FontItalic", DT_BOOL | Saved, FIELD(fFontItalic), 0, 0, nullptr, 0};
const PROPINFO FontUnderline = {
    "FontUnderline", DT_BOOL | Saved, FIELD(fFontUnderline), 0, 0, nullptr, 0};
const PROPINFO FontStrikethru = {
    "FontStrikethru", DT_BOOL | Saved, FIELD(fFontStrikethru), 0, 0, nullptr, 0};
const PROPINFO Copies = {"Copies", DT_SHORT | Saved, FIELD(iCopies), 0, 0, nullptr, 0};
const PROPINFO FromPage = {"FromPage", DT_SHORT | Saved, FIELD(iFromPage), 0, 0, nullptr, 0};
const PROPINFO ToPage = {"ToPage", DT_SHORT | Saved, FIELD(iToPage), 0, 0, nullptr, 0};
const PROPINFO Min = {"Min", DT_SHORT | Saved, FIELD(iMin), 0, 0, nullptr, 0};
const PROPINFO Max = {"Max", DT_SHORT | Saved, FIELD(iMax), 0, 0, nullptr, 0};
const PROPINFO HelpFile = {"HelpFile", DT_HSZ | Saved, FIELD(hszHelpFile), 0, 0, nullptr, 0};
const PROPINFO HelpKey = {"HelpKey", DT_HSZ | Saved, FIELD(hszHelpKey), 0, 0, nullptr, 0};
const PROPINFO HelpCommand = {
    "HelpCommand", DT_SHORT | Saved, FIELD(iHelpCommand), 0, 0, nullptr, 0};
const PROPINFO HelpContext = {
    "HelpContext", DT_LONG | Saved, FIELD(lHelpContext), 0, 0, nullptr, 0};
#undef FIELD

enum : USHORT {
  IPROP_NAME,
  IPROP_INDEX,
  IPROP_ACTION,
  IPROP_CANCELERROR,
  IPROP_COLOR,
  IPROP_FLAGS,
  IPROP_FILENAME,
  IPROP_FILETITLE,
  IPROP_FILTER,
  IPROP_FILTERINDEX,
  IPROP_DEFAULTEXT,
  IPROP_INITDIR,
  IPROP_DIALOGTITLE,
  IPROP_FONTNAME,
  IPROP_FONTSIZE,
  IPROP_FONTBOLD,
  IPROP_FONTITALIC,
  IPROP_FONTUNDERLINE,
  IPROP_FONTSTRIKETHRU,
  IPROP_COPIES,
  IPROP_FROMPAGE,
  IPROP_TOPAGE,
};

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)&Action,
                                           (uintptr_t)&CancelError,
                                           (uintptr_t)&Color,
                                           (uintptr_t)&Flags,
                                           (uintptr_t)&FileName,
                                           (uintptr_t)&FileTitle,
                                           (uintptr_t)&Filter,
                                           (uintptr_t)&FilterIndex,
                                           (uintptr_t)&DefaultExt,
                                           (uintptr_t)&InitDir,
                                           (uintptr_t)&DialogTitle,
                                           (uintptr_t)&FontName,
                                           (uintptr_t)&FontSize,
                                           (uintptr_t)&FontBold,
                                           (uintptr_t)&FontItalic,
                                           (uintptr_t)&FontUnderline,
                                           (uintptr_t)&FontStrikethru,
                                           (uintptr_t)&Copies,
                                           (uintptr_t)&FromPage,
                                           (uintptr_t)&ToPage,
                                           (uintptr_t)&Min,
                                           (uintptr_t)&Max,
                                           (uintptr_t)&HelpFile,
                                           (uintptr_t)&HelpKey,
                                           (uintptr_t)&HelpCommand,
                                           (uintptr_t)&HelpContext,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

const std::vector<uintptr_t> Events = {0};

DialogRecord &record(HCTL hctl) {
  return *static_cast<DialogRecord *>(VBDerefControl(hctl));
}

std::string text(HSZ hsz) {
  const char *s = hsz ? VBDerefHsz(hsz) : nullptr;
  return s ? s : "";
}

// A property set from here, as a program would set it.
void setText(HCTL hctl, USHORT property, const std::string &value) {
  HSZ hsz = VBCreateHsz(0, value.c_str());
  VBSetControlProperty(hctl, property, static_cast<LONG>(hsz));
  VBDestroyHsz(hsz);
}

// The form the control lies on owns the dialog.
HWND owner(HWND hwnd) {
  return GetParent(hwnd);
}

// The host's Filter, "Text (*.txt)|*.txt|All (*.*)|*.*", as the system's
// pairs of texts each ended by a NUL, with one more at the end.
std::string systemFilter(const std::string &filter) {
  std::string pairs = filter;
  for (char &c : pairs)
    if (c == '|')
      c = '\0';
  pairs += '\0';
  pairs += '\0';
  return pairs;
}

ERR cancelled(HCTL hctl) {
  return record(hctl).fCancelError ? VBSetErrorMessage(ErrCancel, "Cancel was selected.") : 0;
}

ERR openFile(HCTL hctl, HWND hwnd, bool save) {
  const DialogRecord &r = record(hctl);
  const std::string filter = systemFilter(text(r.hszFilter));
  const std::string initDir = text(r.hszInitDir), defExt = text(r.hszDefaultExt);
  const std::string title = text(r.hszDialogTitle);
  char file[MostPath + 1] = {}, fileTitle[MostPath + 1] = {};
  std::strncpy(file, text(r.hszFileName).c_str(), MostPath);
  OPENFILENAME ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner(hwnd);
  ofn.lpstrFilter = text(r.hszFilter).empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(r.iFilterIndex > 0 ? r.iFilterIndex : 1);
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = fileTitle;
  ofn.nMaxFileTitle = sizeof fileTitle;
  ofn.lpstrInitialDir = initDir.empty() ? nullptr : initDir.c_str();
  ofn.lpstrTitle = title.empty() ? nullptr : title.c_str();
  ofn.lpstrDefExt = defExt.empty() ? nullptr : defExt.c_str();
  ofn.Flags = static_cast<DWORD>(r.lFlags);
  if (!(save ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn)))
    return CommDlgExtendedError() == FNERR_BUFFERTOOSMALL ? ErrInvalidValue : cancelled(hctl);
  setText(hctl, IPROP_FILENAME, file);
  setText(hctl, IPROP_FILETITLE, fileTitle);
  VBSetControlProperty(hctl, IPROP_FILTERINDEX, static_cast<LONG>(ofn.nFilterIndex));
  VBSetControlProperty(hctl, IPROP_FLAGS, static_cast<LONG>(ofn.Flags));
  return 0;
}

ERR chooseColor(HCTL hctl, HWND hwnd) {
  static COLORREF custom[16];
  CHOOSECOLOR cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner(hwnd);
  cc.rgbResult = static_cast<COLORREF>(record(hctl).lColor);
  cc.lpCustColors = custom;
  cc.Flags = static_cast<DWORD>(record(hctl).lFlags);
  if (!ChooseColor(&cc))
    return cancelled(hctl);
  VBSetControlProperty(hctl, IPROP_COLOR, static_cast<LONG>(cc.rgbResult));
  return 0;
}

ERR chooseFont(HCTL hctl, HWND hwnd) {
  const DialogRecord &r = record(hctl);
  LOGFONT lf{};
  lstrcpyn(lf.lfFaceName, text(r.hszFontName).c_str(), LF_FACESIZE);
  HDC screen = GetDC(0);
  const int tenths = static_cast<int>(r.flFontSize * 10 + 0.5f);
  lf.lfHeight = static_cast<int16_t>(-MulDiv(tenths, GetDeviceCaps(screen, LOGPIXELSY), 720));
  ReleaseDC(0, screen);
  lf.lfWeight = r.fFontBold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = r.fFontItalic ? 1 : 0;
  lf.lfUnderline = r.fFontUnderline ? 1 : 0;
  lf.lfStrikeOut = r.fFontStrikethru ? 1 : 0;
  CHOOSEFONT cf{};
  cf.lStructSize = sizeof cf;
  cf.hwndOwner = owner(hwnd);
  cf.lpLogFont = &lf;
  cf.Flags = static_cast<DWORD>(r.lFlags) | CF_INITTOLOGFONTSTRUCT;
  cf.iPointSize = tenths;
  if (!ChooseFont(&cf))
    return CommDlgExtendedError() == CFERR_NOFONTS
               ? VBSetErrorMessage(ErrNoFonts, "No fonts exist.")
               : cancelled(hctl);
  setText(hctl, IPROP_FONTNAME, lf.lfFaceName);
  const float size = static_cast<float>(cf.iPointSize) / 10;
  LONG bits = 0;
  std::memcpy(&bits, &size, sizeof bits);
  VBSetControlProperty(hctl, IPROP_FONTSIZE, bits);
  VBSetControlProperty(hctl, IPROP_FONTBOLD, lf.lfWeight >= FW_BOLD ? -1 : 0);
  VBSetControlProperty(hctl, IPROP_FONTITALIC, lf.lfItalic ? -1 : 0);
  VBSetControlProperty(hctl, IPROP_FONTUNDERLINE, lf.lfUnderline ? -1 : 0);
  VBSetControlProperty(hctl, IPROP_FONTSTRIKETHRU, lf.lfStrikeOut ? -1 : 0);
  return 0;
}

ERR print(HCTL hctl, HWND hwnd) {
  const DialogRecord &r = record(hctl);
  PRINTDLG pd{};
  pd.lStructSize = sizeof pd;
  pd.hwndOwner = owner(hwnd);
  pd.Flags = static_cast<DWORD>(r.lFlags);
  pd.nCopies = static_cast<UINT>(r.iCopies > 0 ? r.iCopies : 1);
  pd.nFromPage = static_cast<UINT>(r.iFromPage);
  pd.nToPage = static_cast<UINT>(r.iToPage);
  pd.nMinPage = static_cast<UINT>(r.iMin);
  pd.nMaxPage = static_cast<UINT>(r.iMax);
  if (!PrintDlg(&pd))
    return cancelled(hctl);
  VBSetControlProperty(hctl, IPROP_COPIES, static_cast<LONG>(pd.nCopies));
  VBSetControlProperty(hctl, IPROP_FROMPAGE, static_cast<LONG>(pd.nFromPage));
  VBSetControlProperty(hctl, IPROP_TOPAGE, static_cast<LONG>(pd.nToPage));
  VBSetControlProperty(hctl, IPROP_FLAGS, static_cast<LONG>(pd.Flags));
  return 0;
}

ERR help(HCTL hctl, HWND hwnd) {
  const DialogRecord &r = record(hctl);
  const std::string key = text(r.hszHelpKey);
  const DWORD data = r.iHelpCommand == HELP_KEY
                         ? static_cast<DWORD>(reinterpret_cast<uintptr_t>(key.c_str()))
                         : static_cast<DWORD>(r.lHelpContext);
  WinHelp(owner(hwnd), text(r.hszHelpFile).c_str(), static_cast<UINT>(r.iHelpCommand), data);
  return 0;
}

// Action: the dialog it names, run while the program waits.
ERR act(HCTL hctl, HWND hwnd, LPARAM action) {
  record(hctl).iAction = static_cast<SHORT>(action);
  switch (static_cast<SHORT>(action)) {
  case 1: return openFile(hctl, hwnd, false);
  case 2: return openFile(hctl, hwnd, true);
  case 3: return chooseColor(hctl, hwnd);
  case 4: return chooseFont(hctl, hwnd);
  case 5: return print(hctl, hwnd);
  case 6: return help(hctl, hwnd);
  default: return ErrInvalidValue;
  }
}

LONG FAR PASCAL commonDialogProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  if (msg == VBM_SETPROPERTY && wp == IPROP_ACTION) {
    if (VBGetMode() != MODE_RUN)
      return 382;
    return act(hctl, hwnd, lp);
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

// On a STATIC window that only the design environment shows.
extern const MODEL CommonDialogModel =
    standard::model({"CommonDialog", "CMDialog", "STATIC", commonDialogProc, MODEL_fInvisAtRun, 0,
                     sizeof(DialogRecord), Properties, Events, IPROP_ACTION, 0, IPROP_ACTION});

} // namespace vbhost
