// TextBox: a single-line edit on the system EDIT class. The window keeps the
// text and the selection; MaxLength limits what the user types (0: as much
// as an edit holds); Change follows every change of the text.
#include <algorithm>
#include <cstddef>
#include <string>

#include "standard_controls.h"

namespace vbhost {
namespace {

constexpr LONG MostMaxLength = 65535;

struct TextBoxRecord {
  LONG lMaxLength;
};

const PROPINFO MaxLength = {"MaxLength",
                            DT_LONG | PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSetCheck |
                                PF_fSaveData,
                            offsetof(TextBoxRecord, lMaxLength),
                            0,
                            0,
                            nullptr,
                            0};
const PROPINFO SelStart = {
    "SelStart", DT_LONG | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO SelLength = {
    "SelLength", DT_LONG | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};
const PROPINFO SelText = {
    "SelText", DT_HSZ | PF_fGetMsg | PF_fSetMsg | PF_fNoShow, 0, 0, 0, nullptr, 0};

enum : USHORT {
  IPROP_CTLNAME,
  IPROP_INDEX,
  IPROP_HWND,
  IPROP_BACKCOLOR,
  IPROP_FORECOLOR,
  IPROP_LEFT,
  IPROP_TOP,
  IPROP_WIDTH,
  IPROP_HEIGHT,
  IPROP_ENABLED,
  IPROP_VISIBLE,
  IPROP_MOUSEPOINTER,
  IPROP_TEXT,
  IPROP_MAXLENGTH,
  IPROP_SELSTART,
  IPROP_SELLENGTH,
  IPROP_SELTEXT,
};

const uintptr_t Properties[] = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                (uintptr_t)PPROPINFO_STD_INDEX,
                                (uintptr_t)PPROPINFO_STD_HWND,
                                (uintptr_t)PPROPINFO_STD_BACKCOLOR,
                                (uintptr_t)PPROPINFO_STD_FORECOLOR,
                                (uintptr_t)PPROPINFO_STD_LEFT,
                                (uintptr_t)PPROPINFO_STD_TOP,
                                (uintptr_t)PPROPINFO_STD_WIDTH,
                                (uintptr_t)PPROPINFO_STD_HEIGHT,
                                (uintptr_t)PPROPINFO_STD_ENABLED,
                                (uintptr_t)PPROPINFO_STD_VISIBLE,
                                (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,
                                (uintptr_t)PPROPINFO_STD_TEXT,
                                (uintptr_t)&MaxLength,
                                (uintptr_t)&SelStart,
                                (uintptr_t)&SelLength,
                                (uintptr_t)&SelText,
                                (uintptr_t)PPROPINFO_STD_FONTNAME,
                                (uintptr_t)PPROPINFO_STD_FONTBOLD,
                                (uintptr_t)PPROPINFO_STD_FONTITALIC,
                                (uintptr_t)PPROPINFO_STD_FONTSTRIKE,
                                (uintptr_t)PPROPINFO_STD_FONTUNDER,
                                (uintptr_t)PPROPINFO_STD_FONTSIZE,
                                (uintptr_t)PPROPINFO_STD_TABINDEX,
                                (uintptr_t)PPROPINFO_STD_TABSTOP,
                                (uintptr_t)PPROPINFO_STD_PARENT,
                                (uintptr_t)PPROPINFO_STD_DRAGMODE,
                                (uintptr_t)PPROPINFO_STD_DRAGICON,
                                (uintptr_t)PPROPINFO_STD_TAG,
                                (uintptr_t)PPROPINFO_STD_BORDERSTYLEON,
                                (uintptr_t)PPROPINFO_STD_HELPCONTEXTID,
                                0};

const EVENTINFO Change = {"Change", 0, 0, nullptr, "", 0};

enum : USHORT { IEVENT_CHANGE };

const uintptr_t Events[] = {(uintptr_t)&Change,
                            (uintptr_t)PEVENTINFO_STD_DRAGDROP,
                            (uintptr_t)PEVENTINFO_STD_DRAGOVER,
                            (uintptr_t)PEVENTINFO_STD_GOTFOCUS,
                            (uintptr_t)PEVENTINFO_STD_KEYDOWN,
                            (uintptr_t)PEVENTINFO_STD_KEYPRESS,
                            (uintptr_t)PEVENTINFO_STD_KEYUP,
                            (uintptr_t)PEVENTINFO_STD_LOSTFOCUS,
                            (uintptr_t)PEVENTINFO_STD_MOUSEDOWN,
                            (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
                            (uintptr_t)PEVENTINFO_STD_MOUSEUP,
                            0};

struct Selection {
  LONG start, end, length;
};

Selection selection(HWND hwnd) {
  const auto sel = static_cast<DWORD>(SendMessage(hwnd, EM_GETSEL, 0, 0));
  const auto length = static_cast<LONG>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
  return {LOWORD(sel), HIWORD(sel), length};
}

void select(HWND hwnd, LONG start, LONG end) {
  const LONG length = selection(hwnd).length;
  start = std::clamp<LONG>(start, 0, length);
  end = std::clamp<LONG>(end, start, length);
  SendMessage(hwnd, EM_SETSEL, 0, MAKELPARAM(start, end));
}

std::string selectedText(HWND hwnd) {
  const Selection s = selection(hwnd);
  std::string text(static_cast<size_t>(s.length) + 1, '\0');
  const int got = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<size_t>(std::max(got, 0)));
  return text.substr(std::min<size_t>(static_cast<size_t>(s.start), text.size()),
                     static_cast<size_t>(s.end - s.start));
}

LONG getProperty(HWND hwnd, USHORT property, LONG *out) {
  const Selection s = selection(hwnd);
  switch (property) {
  case IPROP_SELSTART: *out = s.start; return 0;
  case IPROP_SELLENGTH: *out = s.end - s.start; return 0;
  case IPROP_SELTEXT: {
    const HSZ text = VBCreateHsz(0, selectedText(hwnd).c_str());
    if (!text)
      return 7; // out of memory
    *out = static_cast<LONG>(text);
    return 0;
  }
  default: return -1;
  }
}

LONG setSelection(HWND hwnd, USHORT property, LPARAM lp) {
  const auto value = static_cast<LONG>(lp);
  const Selection s = selection(hwnd);
  switch (property) {
  case IPROP_SELSTART:
    if (value < 0)
      return 380;
    select(hwnd, value, value);
    return 0;
  case IPROP_SELLENGTH:
    if (value < 0)
      return 380;
    select(hwnd, s.start, s.start + value);
    return 0;
  case IPROP_SELTEXT: SendMessage(hwnd, EM_REPLACESEL, 0, lp); return 0;
  default: return -1;
  }
}

LONG FAR PASCAL textBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_CHECKPROPERTY:
    if (wp == IPROP_MAXLENGTH &&
        (static_cast<LONG>(lp) < 0 || static_cast<LONG>(lp) > MostMaxLength))
      return 380;
    break;
  case VBM_SETPROPERTY: {
    const LONG r = setSelection(hwnd, wp, lp);
    if (r >= 0)
      return r;
    if (wp == IPROP_MAXLENGTH) {
      const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
      if (stored == 0)
        SendMessage(hwnd, EM_LIMITTEXT, static_cast<WPARAM>(lp), 0);
      return stored;
    }
    break;
  }
  case VBM_GETPROPERTY: {
    const LONG r = getProperty(hwnd, wp, reinterpret_cast<LONG *>(lp));
    if (r >= 0)
      return r;
    break;
  }
  case VBN_COMMAND:
    if (HIWORD(lp) == EN_CHANGE)
      standard::fire(hctl, IEVENT_CHANGE);
    return 0;
  case WM_CREATE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    SendMessage(hwnd, EM_LIMITTEXT, 0, 0); // MaxLength 0
    return r;
  }
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL TextBoxModel = {
    VB_VERSION,                           // usVersion
    MODEL_fFocusOk,                       // fl
    textBoxProc,                          // pctlproc
    CS_HREDRAW | CS_VREDRAW,              // fsClassStyle
    WS_BORDER | ES_LEFT | ES_AUTOHSCROLL, // flWndStyle
    sizeof(TextBoxRecord),                // cbCtlExtra
    0,                                    // idBmpPalette
    "Text",                               // npszDefCtlName
    "TextBox",                            // npszClassName
    "EDIT",                               // npszParentClassName
    Properties,                           // npproplist
    Events,                               // npeventlist
    IPROP_TEXT,                           // nDefProp
    IEVENT_CHANGE,                        // nDefEvent
    IPROP_TEXT,                           // nValueProp
    0,                                    // usCtlVersion
};

} // namespace vbhost
