// The system class "EDIT": the text scrolled so that the caret stays in view,
// a selection made with the mouse or with Shift and the arrows, Home and End,
// typed characters within the limit, Backspace and Delete, and EN_
// notifications to the parent as WM_COMMAND. ES_MULTILINE: lines that wrap
// (unless it scrolls sideways), aligned as ES_CENTER and ES_RIGHT say, Enter
// and Ctrl+Enter breaking the line, Up and Down, and the scroll bars.
#include <algorithm>
#include <cstring>

#include "dialog/controls.h"
#include "dialog/window_state.h"
#include "edit_clipboard.h"
#include "edit_lines.h"
#include "edit_text.h"
#include "system_classes.h"

namespace win16::edit {
namespace {

// Where the text starts inside the client area.
constexpr int kMarginX = 1, kMarginY = 1;

struct Edit {
  EditText text;
  HFONT font = 0;
  size_t first = 0;     // the first character in view
  size_t firstLine = 0; // multi-line: the first line in view
  int shift = 0;        // multi-line, unwrapped: pixels scrolled out at the left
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

bool multiLine(HWND hwnd) {
  return (style(hwnd) & ES_MULTILINE) != 0;
}

// A multi-line edit's lines as they stand in the client area: between the
// margins measured on the real system, each one font line high.
constexpr int kLinesLeft = 2, kLinesRight = 0, kLinesTop = 2;
struct Page {
  std::vector<Line> lines;
  CharWidths widths{};
  int left = 0, right = 0, lineHeight = 1, rows = 1;
  int shift = 0; // pixels scrolled out at the left
  LONG align = ES_LEFT;
  int width(const std::string &s, const Line &l) const {
    return widthOf(s, widths, l.start, l.end);
  }
  // Where a line's text starts: as aligned in the room, less the shift.
  int lineX(const std::string &s, const Line &l) const {
    const int w = width(s, l);
    if (align == ES_CENTER)
      return left + (right - left - w) / 2 - shift;
    return (align == ES_RIGHT ? right - w : left) - shift;
  }
  int x(const std::string &s, const Line &l, size_t at) const {
    return lineX(s, l) + widthOf(s, widths, l.start, at);
  }
};

// The scroll bars stay in place, their range 0 to 100 whatever the text:
// the vertical thumb shows how far down the first line in view is, the
// horizontal one how far the lines are shifted.
constexpr int kBarRange = 100;

Page pageOf(HWND hwnd, const Edit &e) {
  for (const int bar : {SB_VERT, SB_HORZ}) {
    if (!(style(hwnd) & (bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))
      continue;
    int low = 0, high = 0;
    GetScrollRange(hwnd, bar, &low, &high);
    if (high != kBarRange)
      SetScrollRange(hwnd, bar, 0, kBarRange, TRUE);
  }
  Page p;
  RECT r;
  GetClientRect(hwnd, &r);
  p.left = kLinesLeft;
  p.right = std::max<int>(r.right - kLinesRight, p.left);
  p.align = style(hwnd) & (ES_CENTER | ES_RIGHT);
  HDC hdc = GetDC(hwnd);
  if (hdc) {
    HGDIOBJ old = dialog::selectControlFont(hdc, e.font);
    for (int c = 1; c < 256; ++c) {
      const char ch = static_cast<char>(c);
      p.widths[static_cast<size_t>(c)] = LOWORD(GetTextExtent(hdc, &ch, 1));
    }
    p.lineHeight = std::max<int>(HIWORD(GetTextExtent(hdc, "X", 1)), 1);
    SelectObject(hdc, old);
    ReleaseDC(hwnd, hdc);
  }
  p.rows = std::max<int>((r.bottom - kLinesTop) / p.lineHeight, 1);
  const bool wrap = !(style(hwnd) & (WS_HSCROLL | ES_AUTOHSCROLL));
  p.lines = layLines(e.text.text(), p.widths, p.right - p.left, wrap);
  p.shift = wrap ? 0 : e.shift;
  return p;
}

// How far the lines can shift: until the widest one's end, and the caret
// after it, are in view.
int mostShift(const std::string &s, const Page &p) {
  int widest = 0;
  for (const Line &l : p.lines)
    widest = std::max(widest, p.width(s, l));
  return std::max(widest + 1 - (p.right - p.left), 0);
}

long lastFirstLine(const Page &p) {
  return std::max<long>(static_cast<long>(p.lines.size()) - p.rows, 0);
}
// A bar's position for a value that runs from 0 to most.
void setBarPosition(HWND hwnd, int bar, long value, long most) {
  SetScrollRange(hwnd, bar, 0, kBarRange, FALSE);
  SetScrollPos(hwnd, bar,
               most ? static_cast<int>(std::min<long>(value, most) * kBarRange / most) : 0, TRUE);
}

void updateLinesBar(HWND hwnd, const Edit &e, const Page &p) {
  if (style(hwnd) & WS_VSCROLL)
    setBarPosition(hwnd, SB_VERT, static_cast<long>(e.firstLine), lastFirstLine(p));
  if (style(hwnd) & WS_HSCROLL)
    setBarPosition(hwnd, SB_HORZ, e.shift, mostShift(e.text.text(), p));
}

void showCaretLine(HWND hwnd, Edit &e) {
  const Page p = pageOf(hwnd, e);
  const size_t line = lineOf(p.lines, e.text.caret());
  const auto rows = static_cast<size_t>(p.rows);
  if (line < e.firstLine)
    e.firstLine = line;
  else if (line >= e.firstLine + rows)
    e.firstLine = line - rows + 1;
  e.firstLine = std::min(e.firstLine, p.lines.size() - 1);
  // Unwrapped lines shift as little as brings the caret into view.
  if (style(hwnd) & (WS_HSCROLL | ES_AUTOHSCROLL)) {
    const int x = p.x(e.text.text(), p.lines[line], e.text.caret());
    if (x < p.left)
      e.shift = std::max(e.shift - (p.left - x), 0);
    else if (x >= p.right)
      e.shift += x - p.right + 1;
  }
  updateLinesBar(hwnd, e, p);
}

// A point's place in the text: the character boundary nearest to it, or the
// character it is on (a double click's word).
enum class Pick { Nearest, Under };

// The character boundary nearest to a client point (or the character under it).
size_t positionInLines(HWND hwnd, const Edit &e, int x, int y, Pick pick = Pick::Nearest) {
  const Page p = pageOf(hwnd, e);
  const std::string &s = e.text.text();
  const int row = std::max(y - kLinesTop, 0) / p.lineHeight;
  const size_t line = std::min(e.firstLine + static_cast<size_t>(row), p.lines.size() - 1);
  const Line &l = p.lines[line];
  size_t i = l.start;
  int left = p.lineX(s, l);
  while (i < l.end) {
    const int right = left + p.widths[static_cast<unsigned char>(s[i])];
    if (x < (pick == Pick::Under ? right : (left + right + 1) / 2))
      break;
    left = right;
    ++i;
  }
  return i;
}

// Up and Down keep the caret's x; Home and End go to its line's ends; Page
// Up and Page Down move a page of lines.
void moveInLines(HWND hwnd, Edit &e, WPARAM key, bool extend) {
  const Page p = pageOf(hwnd, e);
  const std::string &s = e.text.text();
  const auto line = static_cast<long>(lineOf(p.lines, e.text.caret()));
  const Line &here = p.lines[static_cast<size_t>(line)];
  size_t to = e.text.caret();
  long target = line;
  switch (key) {
  case VK_HOME: to = here.start; break;
  case VK_END: to = here.end; break;
  case VK_UP: target = line - 1; break;
  case VK_DOWN: target = line + 1; break;
  case VK_PRIOR: target = line - p.rows; break;
  default: target = line + p.rows; break; // VK_NEXT
  }
  if (target != line) {
    target = std::clamp<long>(target, 0, static_cast<long>(p.lines.size()) - 1);
    const int x = p.x(s, here, e.text.caret());
    const Line &there = p.lines[static_cast<size_t>(target)];
    to = there.start;
    int left = p.lineX(s, there);
    while (to < there.end) {
      const int right = left + p.widths[static_cast<unsigned char>(s[to])];
      if (x < (left + right + 1) / 2)
        break;
      left = right;
      ++to;
    }
  }
  e.text.select(extend ? e.text.anchor() : to, to);
}

int textRoom(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return std::max(r.right - r.left - 2 * kMarginX - 1, 0); // the caret's pixel included
}

// Scrolls as little as keeps the caret in view.
void showCaret(HWND hwnd, Edit &e) {
  if (multiLine(hwnd)) {
    showCaretLine(hwnd, e);
    return;
  }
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

// The character boundary nearest to x, a client coordinate (or the character under it).
size_t positionAt(HWND hwnd, const Edit &e, int x, Pick pick = Pick::Nearest) {
  const std::string &s = e.text.text();
  Measure m(hwnd, e.font);
  if (!m.ok())
    return e.text.caret();
  const int room = textRoom(hwnd);
  size_t i = e.first;
  int left = 0;
  while (i < s.size() && left <= room) {
    const int right = m.width(s, e.first, i + 1);
    if (x - kMarginX < (pick == Pick::Under ? right : (left + right + 1) / 2))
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

void paintLines(HWND hwnd, HDC hdc, const Edit &e) {
  const Page p = pageOf(hwnd, e);
  const std::string &s = e.text.text();
  const bool showSelection = e.focused || (style(hwnd) & ES_NOHIDESEL);
  const size_t selStart = e.text.selectionStart(), selEnd = e.text.selectionEnd();
  SetBkMode(hdc, TRANSPARENT);
  for (size_t i = e.firstLine; i < p.lines.size() && i < e.firstLine + static_cast<size_t>(p.rows);
       ++i) {
    const Line &l = p.lines[i];
    const int y = kLinesTop + static_cast<int>(i - e.firstLine) * p.lineHeight;
    TextOut(hdc, p.lineX(s, l), y, s.c_str() + l.start, static_cast<int>(l.end - l.start));
    const size_t from = std::clamp(selStart, l.start, l.end),
                 to = std::clamp(selEnd, l.start, l.end);
    if (showSelection && to > from) {
      SetBkMode(hdc, OPAQUE);
      SetBkColor(hdc, GetSysColor(COLOR_HIGHLIGHT));
      SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      TextOut(hdc, p.x(s, l, from), y, s.c_str() + from, static_cast<int>(to - from));
      SetBkMode(hdc, TRANSPARENT);
      SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    }
  }
  const size_t caretLine = lineOf(p.lines, e.text.caret());
  if (e.focused && !e.text.hasSelection() && caretLine >= e.firstLine &&
      caretLine < e.firstLine + static_cast<size_t>(p.rows)) {
    const int y = kLinesTop + static_cast<int>(caretLine - e.firstLine) * p.lineHeight;
    PatBlt(hdc, p.x(s, p.lines[caretLine], e.text.caret()), y, 1, p.lineHeight, DSTINVERT);
  }
}

void paint(HWND hwnd, HDC hdc, const Edit &e) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, dialog::parentColours(hwnd, hdc, CTLCOLOR_EDIT));
  if (!IsWindowEnabled(hwnd))
    SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ oldFont = dialog::selectControlFont(hdc, e.font);
  if (multiLine(hwnd)) {
    paintLines(hwnd, hdc, e);
    SelectObject(hdc, oldFont);
    return;
  }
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

bool breakAt(const std::string &s, size_t at) {
  return at >= 1 && at < s.size() && s[at - 1] == '\r' && s[at] == '\n';
}

// A line break is one character to the user: Backspace or Delete next to
// it takes it whole.
void takeLineBreak(HWND hwnd, Edit &e, bool forward) {
  const std::string &s = e.text.text();
  const size_t caret = e.text.caret();
  if (!multiLine(hwnd) || e.text.hasSelection())
    return;
  if (forward ? breakAt(s, caret + 1) : breakAt(s, caret - (caret > 0 ? 1 : 0)))
    e.text.select(caret, forward ? caret + 2 : caret - 2);
}

// WM_COPY, WM_CUT, WM_CLEAR and WM_PASTE: the selection to the clipboard,
// and the clipboard's text in place of the selection (a single line takes
// it up to its first line break). A read-only edit only copies.
void clipboardMessage(HWND hwnd, Edit &e, UINT msg) {
  const size_t start = e.text.selectionStart(), end = e.text.selectionEnd();
  if ((msg == WM_COPY || msg == WM_CUT) && end > start)
    putTextOnClipboard(hwnd, std::string_view(e.text.text()).substr(start, end - start));
  if (msg == WM_COPY || readOnly(hwnd))
    return;
  std::string text;
  if (msg == WM_PASTE) {
    text = clipboardText(hwnd);
    if (!multiLine(hwnd))
      text = text.substr(0, text.find_first_of("\r\n"));
    if (text.empty())
      return;
  } else if (end == start) {
    return;
  }
  if (e.text.replaceSelection(text) < text.size())
    dialog::notifyParent(hwnd, EN_MAXTEXT);
  changed(hwnd, e);
}

// Ctrl+C, Ctrl+X and Ctrl+V come as their control characters.
constexpr unsigned char kCopyChar = 3, kPasteChar = 22, kCutChar = 24;

void typeCharacter(HWND hwnd, Edit &e, unsigned char ch) {
  if (ch == kCopyChar || ch == kPasteChar || ch == kCutChar) {
    clipboardMessage(hwnd, e, ch == kCopyChar ? WM_COPY : ch == kCutChar ? WM_CUT : WM_PASTE);
    return;
  }
  if (readOnly(hwnd))
    return;
  if (ch == VK_BACK) {
    takeLineBreak(hwnd, e, false);
    if (e.text.erase(false))
      changed(hwnd, e);
    return;
  }
  if ((ch == '\r' || ch == '\n') && multiLine(hwnd)) { // Enter and Ctrl+Enter
    if (e.text.replaceSelection("\r\n") < 2)
      dialog::notifyParent(hwnd, EN_MAXTEXT);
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
  const bool lines = multiLine(hwnd);
  switch (key) {
  case VK_LEFT:
  case VK_RIGHT: {
    const Motion m = key == VK_LEFT ? Motion::Left : Motion::Right;
    e.text.move(m, shift);
    if (lines && breakAt(e.text.text(), e.text.caret()))
      e.text.move(m, shift); // over the whole line break
    break;
  }
  case VK_UP:
  case VK_DOWN:
  case VK_PRIOR:
  case VK_NEXT:
    if (!lines)
      return;
    moveInLines(hwnd, e, key, shift);
    break;
  case VK_HOME:
  case VK_END:
    if (!lines) {
      e.text.move(key == VK_HOME ? Motion::Home : Motion::End, shift);
      break;
    }
    moveInLines(hwnd, e, key, shift);
    break;
  case VK_INSERT: // Shift+Ins pastes, Ctrl+Ins copies
    if (shift || GetKeyState(VK_CONTROL) < 0)
      clipboardMessage(hwnd, e, shift ? WM_PASTE : WM_COPY);
    return;
  case VK_DELETE:
    if (shift) { // Shift+Del cuts
      clipboardMessage(hwnd, e, WM_CUT);
      return;
    }
    if (readOnly(hwnd))
      return;
    takeLineBreak(hwnd, e, true);
    if (e.text.erase(true))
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
  e.firstLine = 0;
  e.shift = 0;
  e.modified = false;
  if (multiLine(hwnd))
    showCaretLine(hwnd, e);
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

// The line messages; a single-line edit is one line.
LRESULT lineMessage(HWND hwnd, const Edit &e, UINT msg, WPARAM wParam, LPARAM lParam) {
  const std::string &s = e.text.text();
  const std::vector<Line> lines =
      multiLine(hwnd) ? pageOf(hwnd, e).lines : std::vector<Line>{{0, s.size()}};
  const size_t caretLine = lineOf(lines, e.text.caret());
  switch (msg) {
  case EM_GETLINECOUNT: return static_cast<LRESULT>(lines.size());
  case EM_LINEINDEX:
    if (wParam == 0xFFFF)
      return static_cast<LRESULT>(lines[caretLine].start);
    return wParam < lines.size() ? static_cast<LRESULT>(lines[wParam].start) : -1;
  case EM_LINEFROMCHAR:
    return static_cast<LRESULT>(wParam == 0xFFFF ? caretLine : lineOf(lines, wParam));
  case EM_LINELENGTH: {
    const Line &l = lines[wParam == 0xFFFF ? caretLine : lineOf(lines, wParam)];
    return static_cast<LRESULT>(l.end - l.start);
  }
  default: { // EM_GETLINE
    if (wParam >= lines.size())
      return 0;
    const Line &l = lines[wParam];
    return copyLine(s.substr(l.start, l.end - l.start), lParam);
  }
  }
}

// WM_VSCROLL: lines, pages and the thumb move the lines in view, not the caret.
void scrollLines(HWND hwnd, Edit &e, WPARAM code, LPARAM lParam) {
  const Page p = pageOf(hwnd, e);
  const long most = lastFirstLine(p);
  auto first = static_cast<long>(e.firstLine);
  switch (code) {
  case SB_LINEUP: --first; break;
  case SB_LINEDOWN: ++first; break;
  case SB_PAGEUP: first -= p.rows; break;
  case SB_PAGEDOWN: first += p.rows; break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK: first = static_cast<int16_t>(LOWORD(lParam)) * most / kBarRange; break;
  default: return;
  }
  e.firstLine = static_cast<size_t>(std::clamp<long>(first, 0, most));
  updateLinesBar(hwnd, e, p);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// WM_HSCROLL: a character's width, the room and the thumb shift the lines in
// view, not the caret.
void scrollColumns(HWND hwnd, Edit &e, WPARAM code, LPARAM lParam) {
  const Page p = pageOf(hwnd, e);
  const int most = mostShift(e.text.text(), p);
  const int step = std::max<int>(p.widths[static_cast<unsigned char>('x')], 1);
  int shift = e.shift;
  switch (code) {
  case SB_LINEUP: shift -= step; break;
  case SB_LINEDOWN: shift += step; break;
  case SB_PAGEUP: shift -= p.right - p.left; break;
  case SB_PAGEDOWN: shift += p.right - p.left; break;
  case SB_THUMBPOSITION:
  case SB_THUMBTRACK:
    shift = static_cast<int>(static_cast<long>(static_cast<int16_t>(LOWORD(lParam))) * most /
                             kBarRange);
    break;
  default: return;
  }
  e.shift = std::clamp(shift, 0, most);
  updateLinesBar(hwnd, e, p);
  InvalidateRect(hwnd, nullptr, FALSE);
}

// A double click takes the word under the mouse: its run of characters other
// than spaces with the spaces after it, within its line.
void selectWord(HWND hwnd, Edit &e, LPARAM lParam) {
  const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  const std::string &s = e.text.text();
  if (s.empty())
    return;
  size_t at = multiLine(hwnd) ? positionInLines(hwnd, e, x, y, Pick::Under)
                              : positionAt(hwnd, e, x, Pick::Under);
  at = std::min(at, s.size() - 1);
  auto space = [&](size_t i) { return s[i] == ' ' || s[i] == '\t'; };
  auto breaks = [&](size_t i) { return s[i] == '\r' || s[i] == '\n'; };
  if (breaks(at))
    return;
  size_t start = at;
  if (space(start))
    while (start > 0 && space(start - 1))
      --start;
  while (start > 0 && !space(start - 1) && !breaks(start - 1))
    --start;
  size_t end = start;
  while (end < s.size() && !space(end) && !breaks(end))
    ++end;
  while (end < s.size() && space(end))
    ++end;
  e.text.select(start, end);
  moved(hwnd, e);
}

void mouseDown(HWND hwnd, LPARAM lParam) {
  if (GetFocus() != hwnd)
    SetFocus(hwnd);
  Edit *still = edits().find(hwnd); // a focus handler may have destroyed the window
  if (!still)
    return;
  const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
  const size_t at =
      multiLine(hwnd) ? positionInLines(hwnd, *still, x, y) : positionAt(hwnd, *still, x);
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  still->text.select(shift ? still->text.anchor() : at, at);
  still->tracking = true;
  SetCapture(hwnd);
  moved(hwnd, *still);
}

LRESULT editMessage(HWND hwnd, Edit &e, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
  case WM_GETDLGCODE:
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS |
           (multiLine(hwnd) ? DLGC_WANTALLKEYS : 0);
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
  case WM_COPY:
  case WM_CUT:
  case WM_CLEAR:
  case WM_PASTE: clipboardMessage(hwnd, e, msg); return 0;
  case WM_LBUTTONDOWN: mouseDown(hwnd, lParam); return 0;
  case WM_LBUTTONDBLCLK: selectWord(hwnd, e, lParam); return 0;
  case WM_MOUSEMOVE:
    if (e.tracking) {
      const int x = static_cast<int16_t>(LOWORD(lParam)), y = static_cast<int16_t>(HIWORD(lParam));
      e.text.select(e.text.anchor(),
                    multiLine(hwnd) ? positionInLines(hwnd, e, x, y) : positionAt(hwnd, e, x));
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
  case EM_GETLINECOUNT:
  case EM_LINEINDEX:
  case EM_LINEFROMCHAR:
  case EM_LINELENGTH:
  case EM_GETLINE: return lineMessage(hwnd, e, msg, wParam, lParam);
  case WM_VSCROLL:
    if (multiLine(hwnd))
      scrollLines(hwnd, e, wParam, lParam);
    return 0;
  case WM_HSCROLL:
    if (multiLine(hwnd) && (style(hwnd) & (WS_HSCROLL | ES_AUTOHSCROLL)))
      scrollColumns(hwnd, e, wParam, lParam);
    return 0;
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

const SystemClass editClass([] {
  dialog::registerControlClass("EDIT", editProc, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW);
});

} // namespace
} // namespace win16::edit
