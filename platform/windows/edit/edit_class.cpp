// The system class "EDIT", single line: the text scrolled so that the caret
// stays in view, a selection made with the mouse or with Shift and the
// arrows, Home and End, typed characters within the limit, Backspace and
// Delete, and EN_ notifications to the parent as WM_COMMAND.
#include <algorithm>
#include <cstring>

#include "dialog/controls.h"
#include "dialog/window_state.h"
#include "edit_text.h"
#include "system_classes.h"

namespace win16::edit {
namespace {

// Where the text starts inside the client area.
constexpr int kMarginX = 1, kMarginY = 1;

struct Edit {
  EditText text;
  HFONT font = 0;
  size_t first = 0; // the first character in view
  bool focused = false;
  bool tracking = false; // the mouse is making a selection
  bool modified = false;
};

dialog::WindowStates<Edit> &edits() {
  static dialog::WindowStates<Edit> states;
  return states;
}

LONG style(HWND hwnd) {
  return GetWindowLong(hwnd, GWL_STYLE);
}

// Measuring happens with the control's font in a DC of the window.
class Measure {
public:
  Measure(HWND hwnd, HFONT font) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {
    if (hdc_)
      old_ = dialog::selectControlFont(hdc_, font);
  }
  ~Measure() {
    if (!hdc_)
      return;
    SelectObject(hdc_, old_);
    ReleaseDC(hwnd_, hdc_);
  }
  Measure(const Measure &) = delete;
  Measure &operator=(const Measure &) = delete;
  bool ok() const { return hdc_ != 0; }
  int width(const std::string &s, size_t from, size_t to) const {
    if (to <= from)
      return 0;
    return LOWORD(GetTextExtent(hdc_, s.c_str() + from, static_cast<int>(to - from)));
  }

private:
  HWND hwnd_;
  HDC hdc_;
  HGDIOBJ old_ = 0;
};

int textRoom(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return std::max(r.right - r.left - 2 * kMarginX - 1, 0); // the caret's pixel included
}

// Scrolls as little as keeps the caret in view.
void showCaret(HWND hwnd, Edit &e) {
  const std::string &s = e.text.text();
  const size_t caret = e.text.caret();
  e.first = std::min(e.first, s.size());
  if (caret < e.first) {
    e.first = caret;
    return;
  }
  const int room = textRoom(hwnd);
  // A character is at least a pixel wide: farther than the room is out of view.
  const bool far = caret - e.first > static_cast<size_t>(room);
  Measure m(hwnd, e.font);
  if (!m.ok() || (!far && m.width(s, e.first, caret) <= room))
    return;
  size_t start = caret;
  while (start > 0 && m.width(s, start - 1, caret) <= room)
    --start;
  e.first = start;
}

// The character boundary nearest to x, a client coordinate.
size_t positionAt(HWND hwnd, const Edit &e, int x) {
  const std::string &s = e.text.text();
  Measure m(hwnd, e.font);
  if (!m.ok())
    return e.text.caret();
  const int room = textRoom(hwnd);
  size_t i = e.first;
  int left = 0;
  while (i < s.size() && left <= room) {
    const int right = m.width(s, e.first, i + 1);
    if (x - kMarginX < (left + right + 1) / 2)
      break;
    left = right;
    ++i;
  }
  return i;
}

void changed(HWND hwnd, Edit &e) {
  e.modified = true;
  showCaret(hwnd, e);
  InvalidateRect(hwnd, nullptr, FALSE);
  dialog::notifyParent(hwnd, EN_UPDATE);
  dialog::notifyParent(hwnd, EN_CHANGE);
}

void moved(HWND hwnd, Edit &e) {
  showCaret(hwnd, e);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void paint(HWND hwnd, HDC hdc, const Edit &e) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, dialog::parentColours(hwnd, hdc, CTLCOLOR_EDIT));
  if (!IsWindowEnabled(hwnd))
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ oldFont = dialog::selectControlFont(hdc, e.font);
  const std::string &s = e.text.text();
  const size_t first = std::min(e.first, s.size());
  // No more characters than the width has pixels can show.
  const size_t last = std::min(s.size(), first + static_cast<size_t>(r.right - r.left) + 1);
  const bool showSelection = e.focused || (style(hwnd) & ES_NOHIDESEL);
  const size_t selStart = std::clamp(e.text.selectionStart(), first, last);
  const size_t selEnd = std::clamp(e.text.selectionEnd(), first, last);
  auto x = [&](size_t at) {
    return kMarginX + LOWORD(GetTextExtent(hdc, s.c_str() + first, static_cast<int>(at - first)));
  };
  SetBkMode(hdc, TRANSPARENT);
  TextOut(hdc, kMarginX, kMarginY, s.c_str() + first, static_cast<int>(last - first));
  if (showSelection && selEnd > selStart) {
    SetBkMode(hdc, OPAQUE);
    SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    TextOut(hdc, x(selStart), kMarginY, s.c_str() + selStart, static_cast<int>(selEnd - selStart));
  }
  if (e.focused && !e.text.hasSelection() && e.text.caret() >= first) {
    const int height = HIWORD(GetTextExtent(hdc, "X", 1));
    PatBlt(hdc, x(e.text.caret()), kMarginY, 1, height, DSTINVERT);
  }
  SelectObject(hdc, oldFont);
}

bool readOnly(HWND hwnd) {
  return (style(hwnd) & ES_READONLY) != 0;
}

void typeCharacter(HWND hwnd, Edit &e, unsigned char ch) {
  if (readOnly(hwnd))
    return;
  if (ch == VK_BACK) {
    if (e.text.erase(false))
      changed(hwnd, e);
    return;
  }
  if (ch < 0x20)
    return; // control characters are not text
  const char c = static_cast<char>(ch);
  if (e.text.replaceSelection(std::string_view(&c, 1)) == 0) {
    dialog::notifyParent(hwnd, EN_MAXTEXT);
    return;
  }
  changed(hwnd, e);
}

void keyDown(HWND hwnd, Edit &e, WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  switch (key) {
  case VK_LEFT: e.text.move(Motion::Left, shift); break;
  case VK_RIGHT: e.text.move(Motion::Right, shift); break;
  case VK_HOME: e.text.move(Motion::Home, shift); break;
  case VK_END: e.text.move(Motion::End, shift); break;
  case VK_DELETE:
    if (!readOnly(hwnd) && e.text.erase(true))
      changed(hwnd, e);
    return;
  default: return;
  }
  moved(hwnd, e);
}

LRESULT setText(HWND hwnd, Edit &e, LPARAM lParam) {
  const char *text = lParam ? reinterpret_cast<const char *>(lParam) : "";
  const std::string_view s(text, std::strlen(text));
  if (!e.text.assign(s)) {
    dialog::notifyParent(hwnd, EN_ERRSPACE);
    return FALSE;
  }
  e.first = 0;
  e.modified = false;
  InvalidateRect(hwnd, nullptr, FALSE);
  dialog::notifyParent(hwnd, EN_UPDATE);
  dialog::notifyParent(hwnd, EN_CHANGE);
  return TRUE;
}

LRESULT copyText(const std::string &s, LPARAM buffer, size_t room) {
  if (!buffer || room == 0)
    return 0;
  const size_t n = std::min(s.size(), room - 1);
  auto *out = reinterpret_cast<char *>(buffer);
  std::memcpy(out, s.data(), n);
  out[n] = '\0';
  return static_cast<LRESULT>(n);
}

// EM_GETLINE: the buffer's first word gives its size; no NUL is added.
LRESULT copyLine(const std::string &s, LPARAM buffer) {
  if (!buffer)
    return 0;
  WORD room = 0;
  std::memcpy(&room, reinterpret_cast<const void *>(buffer), sizeof room);
  const size_t n = std::min<size_t>(s.size(), room);
  std::memcpy(reinterpret_cast<char *>(buffer), s.data(), n);
  return static_cast<LRESULT>(n);
}

void mouseDown(HWND hwnd, LPARAM lParam) {
  if (GetFocus() != hwnd)
    SetFocus(hwnd);
  Edit *still = edits().find(hwnd); // a focus handler may have destroyed the window
  if (!still)
    return;
  const size_t at = positionAt(hwnd, *still, static_cast<int16_t>(LOWORD(lParam)));
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  still->text.select(shift ? still->text.anchor() : at, at);
  still->tracking = true;
  SetCapture(hwnd);
  moved(hwnd, *still);
}

LRESULT editMessage(HWND hwnd, Edit &e, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  case WM_SETTEXT: return setText(hwnd, e, lParam);
  case WM_GETTEXT: return copyText(e.text.text(), lParam, wParam);
  case WM_GETTEXTLENGTH: return static_cast<LRESULT>(e.text.text().size());
  case WM_SETFOCUS:
  case WM_KILLFOCUS:
    e.focused = msg == WM_SETFOCUS;
    InvalidateRect(hwnd, nullptr, FALSE);
    dialog::notifyParent(hwnd, e.focused ? EN_SETFOCUS : EN_KILLFOCUS);
    return 0;
  case WM_CHAR: typeCharacter(hwnd, e, static_cast<unsigned char>(wParam)); return 0;
  case WM_KEYDOWN: keyDown(hwnd, e, wParam); return 0;
  case WM_LBUTTONDOWN: mouseDown(hwnd, lParam); return 0;
  case WM_MOUSEMOVE:
    if (e.tracking) {
      e.text.select(e.text.anchor(), positionAt(hwnd, e, static_cast<int16_t>(LOWORD(lParam))));
      moved(hwnd, e);
    }
    return 0;
  case WM_LBUTTONUP:
  case WM_CANCELMODE: // the mouse is taken away: the selection stays as it is
    if (e.tracking) {
      e.tracking = false;
      ReleaseCapture();
    }
    return 0;
  case EM_GETSEL:
    return MAKELONG(static_cast<WORD>(e.text.selectionStart()),
                    static_cast<WORD>(e.text.selectionEnd()));
  case EM_SETSEL: {
    const WORD start = LOWORD(lParam), end = HIWORD(lParam);
    if (start == 0xFFFF)
      e.text.select(e.text.caret(), e.text.caret());
    else
      e.text.select(start, end == 0xFFFF ? e.text.text().size() : end);
    moved(hwnd, e);
    return 0;
  }
  case EM_REPLACESEL: {
    const char *s = lParam ? reinterpret_cast<const char *>(lParam) : "";
    const size_t length = std::strlen(s);
    if (e.text.replaceSelection(std::string_view(s, length)) < length)
      dialog::notifyParent(hwnd, EN_MAXTEXT);
    changed(hwnd, e);
    return 0;
  }
  case EM_LIMITTEXT: e.text.setLimit(wParam); return 0;
  case EM_GETMODIFY: return e.modified ? TRUE : FALSE;
  case EM_SETMODIFY: e.modified = wParam != 0; return 0;
  case EM_GETLINECOUNT: return 1;
  case EM_LINEINDEX:
  case EM_LINEFROMCHAR: return 0;
  case EM_LINELENGTH: return static_cast<LRESULT>(e.text.text().size());
  case EM_GETLINE: return copyLine(e.text.text(), lParam);
  case EM_SETREADONLY: {
    const LONG s = style(hwnd);
    SetWindowLong(hwnd, GWL_STYLE, wParam ? (s | ES_READONLY) : (s & ~ES_READONLY));
    return TRUE;
  }
  default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

LRESULT CALLBACK editProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    Edit &e = edits().make(hwnd);
    const auto *cs = reinterpret_cast<const CREATESTRUCT *>(lParam);
    if (cs && cs->lpszName && reinterpret_cast<uintptr_t>(cs->lpszName) > 0xFFFF)
      e.text.assign(cs->lpszName);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  Edit *e = edits().find(hwnd);
  if (!e)
    return DefWindowProc(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    edits().drop(hwnd);
    return DefWindowProc(hwnd, msg, wParam, lParam);
  }
  LRESULT result = 0;
  if (msg != WM_SETTEXT &&
      dialog::commonControlMessage(
          hwnd, msg, wParam, lParam, e->font, [&](HDC hdc) { paint(hwnd, hdc, *e); }, result))
    return result;
  return editMessage(hwnd, *e, msg, wParam, lParam);
}

const SystemClass editClass([] { dialog::registerControlClass("EDIT", editProc); });

} // namespace
} // namespace win16::edit
