// MessageBox: a modal dialog of the system's own, laid out from its text, its
// icon and its set of buttons as the system lays it out (measured under
// Wine: tools/truth-probe-dialogs), answering the id of the button chosen.
#include <algorithm>
#include <map>
#include <string>

#include "dialog_state.h"
#include "surface.h"

namespace win16::dialog {
namespace {

// The box's measures in pixels: the margins round the text and the icon, and
// the widest a line of text grows before it wraps at a word.
constexpr int kMarginX = 12;
constexpr int kMarginY = 8;
constexpr int kWrapWidth = 266;
constexpr int kIconSize = 32;
// Beside the row of buttons, and its shift right of the box's middle.
constexpr int kRowMargin = 6;
constexpr int kRowShift = 3;
// The most of the text the box shows: the host's documented limit.
constexpr size_t kMostText = 1024;
constexpr int kTextId = 0xFFFF;
constexpr int kIconId = 0x0440;

struct ButtonSet {
  int count;
  int ids[3];
};

// By MB_TYPEMASK value; an unknown one is OK alone.
constexpr ButtonSet kSets[] = {
    {1, {IDOK}},
    {2, {IDOK, IDCANCEL}},
    {3, {IDABORT, IDRETRY, IDIGNORE}},
    {3, {IDYES, IDNO, IDCANCEL}},
    {2, {IDYES, IDNO}},
    {2, {IDRETRY, IDCANCEL}},
};

const char *buttonLabel(int id) {
  switch (id) {
  case IDOK: return "OK";
  case IDCANCEL: return "Cancel";
  case IDABORT: return "&Abort";
  case IDRETRY: return "&Retry";
  case IDIGNORE: return "&Ignore";
  case IDYES: return "&Yes";
  default: return "&No";
  }
}

LPCSTR iconName(UINT style) {
  switch (style & MB_ICONMASK) {
  case MB_ICONHAND: return IDI_HAND;
  case MB_ICONQUESTION: return IDI_QUESTION;
  case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
  case MB_ICONASTERISK: return IDI_ASTERISK;
  default: return nullptr;
  }
}

// What the box is asked to show, and its font (made and deleted here).
struct Box {
  std::string text;
  UINT style;
  HFONT font;
  const ButtonSet *set;
};

// The box's message font: 8-point MS Sans Serif, not bold.
HFONT createMessageFont() {
  LOGFONT lf{};
  lf.lfHeight = static_cast<int16_t>(-MulDiv(8, displayConfig().logPixels, 72));
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = ANSI_CHARSET;
  lstrcpyn(lf.lfFaceName, "MS Sans Serif", LF_FACESIZE);
  return CreateFontIndirect(&lf);
}

// The label's width without its access-key mark.
int labelWidth(HDC dc, const char *label) {
  std::string shown;
  for (const char *p = label; *p; ++p)
    if (*p != '&')
      shown += *p;
  return LOWORD(GetTextExtent(dc, shown.c_str(), static_cast<int>(shown.size())));
}

HWND makeChild(HWND box, const char *cls, const char *text, DWORD style, int id, const RECT &r,
               HFONT font) {
  HWND c = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, box, reinterpret_cast<HMENU>(static_cast<WORD>(id)),
                        static_cast<HINSTANCE>(GetWindowWord(box, GWW_HINSTANCE)), nullptr);
  if (c) {
    adoptControl(box, c);
    SendMessage(c, WM_SETFONT, font, FALSE);
  }
  return c;
}

RECT rectAt(int x, int y, int w, int h) {
  return RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + w),
              static_cast<int16_t>(y + h)};
}

// Lays out the box (text, icon, buttons), sizes and centres it on the
// screen, and gives the default button the focus.
void layOut(HWND hwnd, const Box &box) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, box.font);
  TEXTMETRIC tm{};
  GetTextMetrics(dc, &tm);
  RECT text{0, 0, kWrapWidth, 0};
  DrawText(dc, box.text.c_str(), static_cast<int>(box.text.size()), &text,
           DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  // A button is twice its widest label, and four lines at least.
  int buttonWidth = 4 * tm.tmHeight;
  for (int i = 0; i < box.set->count; ++i)
    buttonWidth = std::max(buttonWidth, 2 * labelWidth(dc, buttonLabel(box.set->ids[i])));
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);

  const int buttonHeight = 2 * tm.tmHeight;
  const int gap = buttonWidth / 3; // between the buttons and at the row's ends
  const int n = box.set->count;
  LPCSTR icon = iconName(box.style);
  const int textWidth = text.right - text.left, textHeight = text.bottom - text.top;
  const int textX = kMarginX + (icon ? kIconSize + kMarginX : 0);
  const int content = std::max(textHeight, icon ? kIconSize : 0);
  const int buttonsY = kMarginY + content + kMarginY;
  const int clientWidth =
      std::max(textX + textWidth + kMarginX, n * buttonWidth + (n + 1) * gap + 2 * kRowMargin);
  const int clientHeight = buttonsY + buttonHeight + kMarginY;

  if (icon) {
    HWND iconStatic = makeChild(
        hwnd, "STATIC", "", SS_ICON, kIconId,
        rectAt(kMarginX, kMarginY + (content - kIconSize) / 2, kIconSize, kIconSize), box.font);
    if (iconStatic)
      SendMessage(iconStatic, STM_SETICON, LoadIcon(0, icon), 0);
  }
  const int row = n * buttonWidth + (n - 1) * gap;
  const int defaultIndex = std::min<int>((box.style & MB_DEFMASK) >> 8, n - 1);
  HWND focus = 0;
  for (int i = 0; i < n; ++i) {
    const int id = box.set->ids[i];
    const RECT r = rectAt((clientWidth - row) / 2 + kRowShift + i * (buttonWidth + gap), buttonsY,
                          buttonWidth, buttonHeight);
    HWND b = makeChild(hwnd, "BUTTON", buttonLabel(id),
                       WS_TABSTOP | (i == defaultIndex ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), id, r,
                       box.font);
    if (i == defaultIndex)
      focus = b;
  }
  makeChild(hwnd, "STATIC", box.text.c_str(), SS_LEFT | SS_NOPREFIX, kTextId,
            rectAt(textX, kMarginY + (content - textHeight) / 2, clientWidth - textX - kMarginX,
                   textHeight),
            box.font);

  RECT window, client;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const int w = clientWidth + (window.right - window.left) - client.right;
  const int h = clientHeight + (window.bottom - window.top) - client.bottom;
  MoveWindow(hwnd, (GetSystemMetrics(SM_CXSCREEN) - w) / 2, (GetSystemMetrics(SM_CYSCREEN) - h) / 2,
             w, h, FALSE);
  if (focus)
    SetFocus(focus);
}

bool hasButton(const ButtonSet &set, int id) {
  return std::find(set.ids, set.ids + set.count, id) != set.ids + set.count;
}

// The boxes open, by window: a box may open while another waits.
std::map<HWND, const Box *> &openBoxes() {
  static std::map<HWND, const Box *> boxes;
  return boxes;
}

BOOL CALLBACK messageBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto found = openBoxes().find(hwnd);
  const Box *box = found == openBoxes().end() ? nullptr : found->second;
  switch (msg) {
  case WM_INITDIALOG:
    box = reinterpret_cast<const Box *>(lParam);
    openBoxes()[hwnd] = box;
    layOut(hwnd, *box);
    return FALSE; // the focus is the default button's
  case WM_DESTROY: openBoxes().erase(hwnd); return FALSE;
  case WM_COMMAND: {
    if (!box)
      return FALSE;
    int id = static_cast<int>(wParam);
    // Escape (and closing) is Cancel; a box of OK alone answers OK to it.
    if (id == IDCANCEL && !hasButton(*box->set, IDCANCEL))
      id = box->set->count == 1 ? IDOK : 0;
    if (id && hasButton(*box->set, id))
      EndDialog(hwnd, id);
    return TRUE;
  }
  default: return FALSE;
  }
}

} // namespace
} // namespace win16::dialog

using namespace win16::dialog;

extern "C" int WINAPI MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle) {
  const UINT type = fuStyle & MB_TYPEMASK;
  Box box{std::string(lpszText ? lpszText : "").substr(0, kMostText), fuStyle, createMessageFont(),
          &kSets[type < std::size(kSets) ? type : 0]};
  if (!box.font)
    return 0;
  DialogTemplate t{};
  t.style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
            ((fuStyle & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
  t.units = RECT{0, 0, 100, 50};
  t.caption = lpszTitle ? lpszTitle : "Error";
  const int answer = runDialog(0, t, hwndParent, messageBoxProc, reinterpret_cast<LPARAM>(&box));
  DeleteObject(box.font);
  return answer < 0 ? 0 : answer;
}
