#include "input_box.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace vbhost {
namespace {

constexpr int kEditId = 0x0100;
// The most of the prompt the dialog shows, as the host documents it.
constexpr size_t kMostPrompt = 1024;

// The host's dialog in dialog units of its font (8-point MS Sans Serif).
struct Item {
  int16_t x, y, cx, cy;
  int16_t id;
  DWORD style;
  uint8_t predefinedClass; // 0x80 BUTTON, 0x81 EDIT, 0x82 STATIC
};
constexpr int16_t kWidth = 236, kHeight = 74;
constexpr Item kPromptItem{6, 6, 172, 42, -1, SS_LEFT | SS_NOPREFIX, 0x82};
constexpr Item kOkItem{184, 6, 46, 14, IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, 0x80};
constexpr Item kCancelItem{184, 24, 46, 14, IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0x80};
constexpr Item kEditItem{6, 54, 224, 12, kEditId, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0x81};

// A dialog template in the system's 16-bit layout, written into bytes.
class TemplateWriter {
public:
  void byte(uint8_t b) { bytes_.push_back(b); }
  void word(int w) {
    byte(static_cast<uint8_t>(w & 0xFF));
    byte(static_cast<uint8_t>((w >> 8) & 0xFF));
  }
  void dword(DWORD d) {
    word(static_cast<int>(d & 0xFFFF));
    word(static_cast<int>(d >> 16));
  }
  void text(const std::string &s) {
    for (char c : s)
      if (c)
        byte(static_cast<uint8_t>(c));
    byte(0);
  }
  void item(const Item &i, const std::string &caption) {
    word(i.x);
    word(i.y);
    word(i.cx);
    word(i.cy);
    word(i.id);
    dword(WS_CHILD | WS_VISIBLE | i.style);
    byte(i.predefinedClass);
    text(caption);
    byte(0); // no extra bytes
  }
  const std::vector<uint8_t> &bytes() const { return bytes_; }

private:
  std::vector<uint8_t> bytes_;
};

std::vector<uint8_t> dialogTemplate(const InputBoxRequest &r) {
  TemplateWriter w;
  w.dword(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
  w.byte(4);
  w.word(0);
  w.word(0);
  w.word(kWidth);
  w.word(kHeight);
  w.text(""); // no menu
  w.text(""); // the standard dialog class
  w.text(r.title);
  w.word(8);
  w.text("MS Sans Serif");
  w.item(kPromptItem, r.prompt.substr(0, kMostPrompt));
  w.item(kOkItem, "OK");
  w.item(kCancelItem, "Cancel");
  w.item(kEditItem, r.text);
  return w.bytes();
}

struct Session {
  const InputBoxRequest *request;
  std::string answer;
};

// Places the dialog as asked, gives the edit box the focus with its text
// selected; OK keeps the edit's text, Cancel (Escape, closing) nothing.
// The boxes open, by window: a box may open while another waits.
std::map<HWND, Session *> &openBoxes() {
  static std::map<HWND, Session *> boxes;
  return boxes;
}

BOOL CALLBACK inputBoxProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto found = openBoxes().find(hwnd);
  Session *session = found == openBoxes().end() ? nullptr : found->second;
  switch (msg) {
  case WM_INITDIALOG: {
    session = reinterpret_cast<Session *>(lParam);
    openBoxes()[hwnd] = session;
    RECT r{};
    GetWindowRect(hwnd, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    POINT at{static_cast<int16_t>((GetSystemMetrics(SM_CXSCREEN) - w) / 2),
             static_cast<int16_t>((GetSystemMetrics(SM_CYSCREEN) - h) / 3)};
    if (session->request->place)
      at = *session->request->place;
    MoveWindow(hwnd, at.x, at.y, w, h, FALSE);
    HWND edit = GetDlgItem(hwnd, kEditId);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
    return FALSE;
  }
  case WM_DESTROY: openBoxes().erase(hwnd); return FALSE;
  case WM_COMMAND:
    if (wParam == IDOK && session) {
      HWND edit = GetDlgItem(hwnd, kEditId);
      std::string text(static_cast<size_t>(SendMessage(edit, WM_GETTEXTLENGTH, 0, 0)) + 1, '\0');
      text.resize(
          static_cast<size_t>(GetWindowText(edit, text.data(), static_cast<int>(text.size()))));
      session->answer = text;
      EndDialog(hwnd, IDOK);
      return TRUE;
    }
    if (wParam == IDCANCEL) {
      EndDialog(hwnd, IDCANCEL);
      return TRUE;
    }
    return FALSE;
  default: return FALSE;
  }
}

} // namespace

std::optional<std::string> inputBox(HWND owner, const InputBoxRequest &request) {
  const std::vector<uint8_t> bytes = dialogTemplate(request);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(bytes.size()));
  void *at = block ? GlobalLock(block) : nullptr;
  if (!at) {
    if (block)
      GlobalFree(block);
    return std::nullopt;
  }
  std::memcpy(at, bytes.data(), bytes.size());
  GlobalUnlock(block);
  Session session{&request, {}};
  const int chosen =
      DialogBoxIndirectParam(0, block, owner, inputBoxProc, reinterpret_cast<LPARAM>(&session));
  GlobalFree(block);
  if (chosen != IDOK)
    return std::nullopt;
  return session.answer;
}

} // namespace vbhost
