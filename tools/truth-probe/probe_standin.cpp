// The probe of probe_wine.c against our platform: the same calls through the
// door header windows.h, in its flat 16-bit model (WPARAM of 16 bits,
// WM_COMMAND with MAKELONG(hwnd, code) in lParam, EM_SETSEL with
// MAKELONG(anchor, caret) in lParam, GetTextExtent for the extent). It prints
// the same lines. "--dpi 120" asks for the large-font display first.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "surface.h"
#include "windows.h"

static HWND hParent;
static int nSelChange;
static char notes[64];

static LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_COMMAND && HIWORD(l) == LBN_SELCHANGE) {
    nSelChange++;
    return 0;
  }
  if (m == WM_COMMAND && strlen(notes) + 4 < sizeof notes) {
    snprintf(notes + strlen(notes), sizeof notes - strlen(notes), "%s%u", notes[0] ? "," : "",
             HIWORD(l));
    return 0;
  }
  return DefWindowProc(h, m, w, l);
}

static void key(HWND h, UINT vk) {
  SendMessage(h, WM_KEYDOWN, vk, 1);
  SendMessage(h, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001));
}

static HWND child(const char *cls, DWORD style, int w, int h) {
  return CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, 10, 10, w, h, hParent, 7, 0x4242,
                      nullptr);
}

static void editRows() {
  static const struct {
    const char *name;
    int anchor, caret;
    UINT vk;
  } cases[] = {
      {"edit_left_2_5", 2, 5, VK_LEFT},   {"edit_left_5_2", 5, 2, VK_LEFT},
      {"edit_right_2_5", 2, 5, VK_RIGHT}, {"edit_right_5_2", 5, 2, VK_RIGHT},
      {"edit_home_2_5", 2, 5, VK_HOME},   {"edit_end_2_5", 2, 5, VK_END},
  };
  for (const auto &c : cases) {
    HWND e = child("EDIT", WS_BORDER | ES_AUTOHSCROLL, 150, 24);
    SetWindowText(e, "abcdefgh");
    SetFocus(e);
    SendMessage(e, EM_SETSEL, 0, MAKELONG(c.anchor, c.caret));
    key(e, c.vk);
    DWORD sel = static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0));
    printf("%s: sel=%u,%u\n", c.name, LOWORD(sel), HIWORD(sel));
    DestroyWindow(e);
  }
}

// The middle of a character in the system font, its line counted from the
// line breaks before it, a few pixels in from the edit's corner.
static LPARAM middleOf(HWND e, const char *text, int at) {
  int lineStart = 0, line = 0;
  for (int i = 0; i < at; i++)
    if (text[i] == '\n') {
      lineStart = i + 1;
      line++;
    }
  HDC dc = GetDC(e);
  const DWORD before = GetTextExtent(dc, text + lineStart, at - lineStart);
  const DWORD one = GetTextExtent(dc, text + at, 1);
  ReleaseDC(e, dc);
  return MAKELPARAM(2 + LOWORD(before) + LOWORD(one) / 2, 3 + line * HIWORD(one) + HIWORD(one) / 2);
}

static void editDoubleClickRows() {
  static const struct {
    const char *name;
    DWORD style;
    const char *text;
    int at;
  } cases[] = {
      {"edit_dblclk_word", 0, "abc def  ghi", 5},
      {"edit_dblclk_first", 0, "abc def  ghi", 1},
      {"edit_dblclk_space", 0, "abc def  ghi", 8},
      {"edit_dblclk_last", 0, "abc def  ghi", 11},
      {"edit_dblclk_punct", 0, "one,two;three", 5},
      {"edit_dblclk_end", 0, "abc def", 7},
      {"edit_dblclk_multi", ES_MULTILINE, "abc def\r\nghi jkl", 10},
  };
  for (const auto &c : cases) {
    HWND e = child("EDIT", WS_BORDER | ES_AUTOHSCROLL | c.style, 200, 60);
    SetWindowText(e, c.text);
    SetFocus(e);
    const LPARAM at = middleOf(e, c.text, c.at);
    SendMessage(e, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(e, WM_LBUTTONUP, 0, at);
    SendMessage(e, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessage(e, WM_LBUTTONUP, 0, at);
    const DWORD sel = static_cast<DWORD>(SendMessage(e, EM_GETSEL, 0, 0));
    printf("%s: sel=%u,%u\n", c.name, LOWORD(sel), HIWORD(sel));
    DestroyWindow(e);
  }
}

static void buttonRows() {
  static const struct {
    const char *name;
    DWORD style;
  } kinds[] = {
      {"push", BS_PUSHBUTTON},   {"defpush", BS_DEFPUSHBUTTON},     {"groupbox", BS_GROUPBOX},
      {"checkbox", BS_CHECKBOX}, {"autocheckbox", BS_AUTOCHECKBOX}, {"3state", BS_3STATE},
  };
  for (const auto &k : kinds) {
    HWND b = child("BUTTON", k.style, 100, 24);
    SendMessage(b, BM_SETCHECK, 1, 0);
    long one = static_cast<long>(SendMessage(b, BM_GETCHECK, 0, 0));
    SendMessage(b, BM_SETCHECK, 2, 0);
    long two = static_cast<long>(SendMessage(b, BM_GETCHECK, 0, 0));
    printf("setcheck_%s: after1=%ld after2=%ld\n", k.name, one, two);
    DestroyWindow(b);
  }
}

static void doubleClickRows() {
  static const struct {
    const char *name;
    DWORD style;
  } kinds[] = {
      {"push", BS_PUSHBUTTON},           {"checkbox", BS_CHECKBOX},
      {"autocheckbox", BS_AUTOCHECKBOX}, {"radio", BS_RADIOBUTTON},
      {"autoradio", BS_AUTORADIOBUTTON},
  };
  for (const auto &k : kinds) {
    HWND b = child("BUTTON", k.style, 100, 24);
    notes[0] = 0;
    SendMessage(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessage(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    SendMessage(b, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessage(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    printf("dblclick_%s: notes=%s check=%ld\n", k.name, notes[0] ? notes : "none",
           static_cast<long>(SendMessage(b, BM_GETCHECK, 0, 0)));
    DestroyWindow(b);
  }
}

static void barRows() {
  HWND h = CreateWindow("FidelityParent", "",
                        WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 200,
                        0, 0, 0x4242, nullptr);
  RECT c;
  GetClientRect(h, &c);
  int vlo, vhi, hlo, hhi;
  GetScrollRange(h, SB_VERT, &vlo, &vhi);
  GetScrollRange(h, SB_HORZ, &hlo, &hhi);
  printf("bars_both: client=%dx%d vert=%d..%d horz=%d..%d\n", c.right, c.bottom, vlo, vhi, hlo,
         hhi);
  SetScrollRange(h, SB_HORZ, 0, 0, TRUE);
  GetClientRect(h, &c);
  printf("bars_horz_hidden: client=%dx%d\n", c.right, c.bottom);
  SetScrollRange(h, SB_HORZ, 0, 10, TRUE);
  SetScrollPos(h, SB_HORZ, 30, TRUE);
  GetClientRect(h, &c);
  printf("bars_horz_shown_again: client=%dx%d pos=%d\n", c.right, c.bottom,
         GetScrollPos(h, SB_HORZ));
  ShowScrollBar(h, SB_BOTH, FALSE);
  GetClientRect(h, &c);
  printf("bars_both_hidden: client=%dx%d\n", c.right, c.bottom);
  DestroyWindow(h);
}

static void classRows() {
  static const char *const names[] = {"BUTTON", "EDIT", "LISTBOX", "STATIC", "SCROLLBAR"};
  for (const char *name : names) {
    WNDCLASS wc{};
    GetClassInfo(0, name, &wc);
    printf("class_%s: dblclks=%d hredraw=%d vredraw=%d\n", name, (wc.style & CS_DBLCLKS) != 0,
           (wc.style & CS_HREDRAW) != 0, (wc.style & CS_VREDRAW) != 0);
  }
}

static HFONT makeFont(const char *face, int height, int weight, int italic) {
  LOGFONT lf;
  memset(&lf, 0, sizeof lf);
  lf.lfHeight = static_cast<int16_t>(height);
  lf.lfWeight = static_cast<int16_t>(weight);
  lf.lfItalic = static_cast<BYTE>(italic);
  strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

static void clientSize(HWND h, const char *name) {
  RECT c;
  GetClientRect(h, &c);
  RECT w;
  GetWindowRect(h, &w);
  printf("%s: client=%ldx%ld window=%ldx%ld\n", name, (long)c.right, (long)c.bottom,
         (long)(w.right - w.left), (long)(w.bottom - w.top));
}

static void integralRows() {
  HFONT f = makeFont("MS Sans Serif", -11, FW_NORMAL, 0);
  static const struct {
    const char *name;
    DWORD style;
  } kinds[] = {
      {"integral_plain", 0},
      {"integral_nointegral", LBS_NOINTEGRALHEIGHT},
      {"integral_ownerdrawfixed", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
      {"integral_ownerdrawvariable", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS},
  };
  for (const auto &k : kinds) {
    char name[64];
    HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | k.style, 150, 100);
    snprintf(name, sizeof name, "%s_created", k.name);
    clientSize(l, name);
    SendMessage(l, WM_SETFONT, f, 0);
    snprintf(name, sizeof name, "%s_setfont", k.name);
    clientSize(l, name);
    MoveWindow(l, 10, 10, 150, 100, FALSE);
    snprintf(name, sizeof name, "%s_moved", k.name);
    clientSize(l, name);
    MoveWindow(l, 10, 10, 150, 10, FALSE);
    snprintf(name, sizeof name, "%s_small", k.name);
    clientSize(l, name);
    DestroyWindow(l);
  }
  DeleteObject(f);
}

static LPARAM str(const char *s) {
  return reinterpret_cast<LPARAM>(s);
}

static HWND filledList(DWORD style) {
  HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | style, 150,
                 100);
  for (int i = 0; i < 30; i++) {
    char t[16];
    snprintf(t, sizeof t, "item %02d", i);
    SendMessage(l, LB_ADDSTRING, 0, str(t));
  }
  return l;
}

static void caretRows() {
  static const struct {
    const char *name;
    int select, index;
  } cases[] = {
      {"setcaret_nosel_12", -1, 12},       {"setcaret_sel3_15", 3, 15},
      {"setcaret_nosel_minus1", -1, -1},   {"setcaret_nosel_count", -1, 30},
      {"setcaret_nosel_32767", -1, 32767}, {"setcaret_sel3_minus1", 3, -1},
  };
  for (const auto &c : cases) {
    HWND l = filledList(0);
    if (c.select >= 0)
      SendMessage(l, LB_SETCURSEL, static_cast<WPARAM>(c.select), 0);
    long r = static_cast<long>(SendMessage(l, LB_SETCARETINDEX, static_cast<WPARAM>(c.index), 0));
    printf("%s: answer=%ld caret=%ld top=%ld cursel=%ld\n", c.name, r,
           (long)SendMessage(l, LB_GETCARETINDEX, 0, 0), (long)SendMessage(l, LB_GETTOPINDEX, 0, 0),
           (long)SendMessage(l, LB_GETCURSEL, 0, 0));
    DestroyWindow(l);
  }
}

static void keyRows() {
  static const struct {
    const char *name;
    int select;
    UINT vk;
    char ch;
  } cases[] = {
      {"key_up_first", 0, VK_UP, 0},      {"key_home_first", 0, VK_HOME, 0},
      {"key_down_last", 29, VK_DOWN, 0},  {"key_end_last", 29, VK_END, 0},
      {"key_down_moves", 0, VK_DOWN, 0},  {"key_pgup_first", 0, VK_PRIOR, 0},
      {"key_down_nosel", -1, VK_DOWN, 0}, {"key_left_first", 0, VK_LEFT, 0},
      {"char_same_item", 0, 0, 'i'},      {"char_no_match", 0, 0, 'z'},
  };
  for (const auto &c : cases) {
    HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 150, 100);
    SendMessage(l, LB_ADDSTRING, 0, str("item"));
    for (int k = 1; k < 30; k++)
      SendMessage(l, LB_ADDSTRING, 0, str("other"));
    if (c.select >= 0)
      SendMessage(l, LB_SETCURSEL, static_cast<WPARAM>(c.select), 0);
    nSelChange = 0;
    if (c.vk)
      key(l, c.vk);
    else
      SendMessage(l, WM_CHAR, static_cast<WPARAM>(c.ch), 1);
    printf("%s: selchange=%d cursel=%ld\n", c.name, nSelChange,
           (long)SendMessage(l, LB_GETCURSEL, 0, 0));
    DestroyWindow(l);
  }
}

static void findRows() {
  HWND l = filledList(0);
  char longText[301];
  memset(longText, 'i', 300);
  longText[300] = 0;
  static const struct {
    const char *name;
    int start;
    const char *text;
  } cases[] = {
      {"find_empty", -1, ""},
      {"find_empty_from5", 5, ""},
      {"find_item_minus2", -2, "item"},
      {"find_item_count", 30, "item"},
      {"find_item_32767", 32767, "item"},
      {"find_item_29", 29, "item 0"},
      {"find_item_5", 5, "ITEM 0"},
      {"find_long", -1, nullptr},
  };
  for (const auto &c : cases) {
    const char *t = c.text ? c.text : longText;
    printf("%s: %ld\n", c.name,
           (long)SendMessage(l, LB_FINDSTRING, static_cast<WPARAM>(c.start), str(t)));
  }
  printf("select_empty: %ld cursel=%ld\n",
         (long)SendMessage(l, LB_SELECTSTRING, static_cast<WPARAM>(-1), str("")),
         (long)SendMessage(l, LB_GETCURSEL, 0, 0));
  DestroyWindow(l);
}

static void fontRow(HDC dc, const char *label, HFONT f) {
  HGDIOBJ old = SelectObject(dc, f);
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  DWORD z = GetTextExtent(dc, "Quindle1", 8);
  printf("font %s: h=%ld asc=%ld intlead=%ld ave=%ld max=%ld overhang=%ld Quindle1=%ld\n", label,
         (long)tm.tmHeight, (long)tm.tmAscent, (long)tm.tmInternalLeading, (long)tm.tmAveCharWidth,
         (long)tm.tmMaxCharWidth, (long)tm.tmOverhang, (long)LOWORD(z));
  SelectObject(dc, old);
}

static void fontRows() {
  HDC dc = GetDC(hParent);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  static const char *raster[] = {"MS Sans Serif", "Helv", "System", "Courier", "Small Fonts"};
  static const int points[] = {8, 10, 12, 14, 18, 24, 36, 48, 72, 100, 200};
  for (const char *face : raster) {
    for (int bold = 0; bold < 2; bold++)
      for (int p : points) {
        char label[64];
        snprintf(label, sizeof label, "%s%s_%dpt", face, bold ? "_bold" : "", p);
        HFONT f = makeFont(face, -MulDiv(p, dpi, 72), bold ? FW_BOLD : FW_NORMAL, 0);
        fontRow(dc, label, f);
        DeleteObject(f);
      }
    for (int extreme : {-32768, 32767}) {
      char label[64];
      snprintf(label, sizeof label, "%s_height%d", face, extreme);
      HFONT f = makeFont(face, extreme, FW_NORMAL, 0);
      fontRow(dc, label, f);
      DeleteObject(f);
    }
  }
  for (const char *face : raster) {
    printf("scan %s:", face);
    int last = -1;
    for (int h = 1; h <= 400; h++) {
      HFONT f = makeFont(face, -h, FW_NORMAL, 0);
      HGDIOBJ old = SelectObject(dc, f);
      TEXTMETRIC tm;
      GetTextMetrics(dc, &tm);
      SelectObject(dc, old);
      DeleteObject(f);
      if (tm.tmHeight != last) {
        printf(" %d>%ld", h, (long)tm.tmHeight);
        last = tm.tmHeight;
      }
    }
    printf("\n");
  }
  static const char *outline[] = {"Arial", "Times New Roman", "Courier New"};
  for (const char *face : outline)
    for (int style = 0; style < 4; style++)
      for (int pt = 8; pt <= 12; pt += 2) {
        char label[64];
        snprintf(label, sizeof label, "%s%s%s_%dpt", face, style & 1 ? "_bold" : "",
                 style & 2 ? "_italic" : "", pt);
        HFONT f = makeFont(face, -MulDiv(pt, dpi, 72), style & 1 ? FW_BOLD : FW_NORMAL, style & 2);
        fontRow(dc, label, f);
        DeleteObject(f);
      }
  ReleaseDC(hParent, dc);
}

static void metricRows() {
  static const struct {
    const char *name;
    int index;
  } m[] = {
      {"SM_CXSCREEN", 0},      {"SM_CYSCREEN", 1},      {"SM_CXVSCROLL", 2},
      {"SM_CYHSCROLL", 3},     {"SM_CYCAPTION", 4},     {"SM_CXBORDER", 5},
      {"SM_CYBORDER", 6},      {"SM_CXDLGFRAME", 7},    {"SM_CYDLGFRAME", 8},
      {"SM_CYVTHUMB", 9},      {"SM_CXHTHUMB", 10},     {"SM_CXICON", 11},
      {"SM_CYICON", 12},       {"SM_CXCURSOR", 13},     {"SM_CYCURSOR", 14},
      {"SM_CYMENU", 15},       {"SM_CXFULLSCREEN", 16}, {"SM_CYFULLSCREEN", 17},
      {"SM_MOUSEPRESENT", 19}, {"SM_CYVSCROLL", 20},    {"SM_CXHSCROLL", 21},
      {"SM_SWAPBUTTON", 23},   {"SM_CXMIN", 28},        {"SM_CYMIN", 29},
      {"SM_CXSIZE", 30},       {"SM_CYSIZE", 31},       {"SM_CXFRAME", 32},
      {"SM_CYFRAME", 33},      {"SM_CXMINTRACK", 34},   {"SM_CYMINTRACK", 35},
      {"SM_CXDOUBLECLK", 36},  {"SM_CYDOUBLECLK", 37},
  };
  HDC dc = GetDC(0);
  printf("metrics_dpi: %d\n", GetDeviceCaps(dc, LOGPIXELSY));
  ReleaseDC(0, dc);
  for (const auto &e : m)
    printf("metric %s: %d\n", e.name, GetSystemMetrics(e.index));
}

// Where a STATIC's black pixels fall at 1-pixel steps of its width.
static void staticRows() {
  HFONT bold = makeFont("MS Sans Serif", -11, FW_BOLD, 0);
  HFONT normal = makeFont("MS Sans Serif", -11, FW_NORMAL, 0);
  static const struct {
    const char *name;
    DWORD style;
    const char *text;
    bool bold;
  } kinds[] = {
      {"static_right", SS_RIGHT, "Label1", 1},
      {"static_prefix", SS_LEFT, "&File && x", 1},
      {"static_right_prefix", SS_RIGHT, "E&xit", 1},
      {"static_prefix_normal", SS_LEFT, "&File && x", 0},
  };
  for (const auto &k : kinds)
    for (int w = 60; w < 68; w++) {
      HWND s = child("STATIC", k.style, w, 20);
      SendMessage(s, WM_SETFONT, k.bold ? bold : normal, 0);
      SetWindowText(s, k.text);
      UpdateWindow(s);
      HDC dc = GetDC(s);
      int left = -1, right = -1, bottom = -1, uleft = -1, uright = -1;
      for (int y = 0; y < 20; y++)
        for (int x = 0; x < w; x++)
          if (GetPixel(dc, x, y) == RGB(0, 0, 0)) {
            if (left < 0 || x < left)
              left = x;
            if (x > right)
              right = x;
            bottom = y;
          }
      for (int x = 0; bottom >= 0 && x < w; x++)
        if (GetPixel(dc, x, bottom) == RGB(0, 0, 0)) {
          if (uleft < 0)
            uleft = x;
          uright = x;
        }
      ReleaseDC(s, dc);
      printf("%s_w%d: ink=%d-%d bottom=%d bottom_ink=%d-%d\n", k.name, w, left, right, bottom,
             uleft, uright);
      DestroyWindow(s);
    }
  DeleteObject(bold);
  DeleteObject(normal);
}

int main(int argc, char **argv) {
  if (argc > 2 && strcmp(argv[1], "--dpi") == 0)
    win16::displayConfig().logPixels = atoi(argv[2]);
  WNDCLASS wc;
  memset(&wc, 0, sizeof wc);
  wc.lpfnWndProc = ParentProc;
  wc.hInstance = 0x4242;
  wc.lpszClassName = "FidelityParent";
  RegisterClass(&wc);
  const DWORD kOverlappedWindow =
      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | 0x00040000L | 0x00020000L | 0x00010000L;
  hParent =
      CreateWindow("FidelityParent", "p", kOverlappedWindow, 0, 0, 400, 400, 0, 0, 0x4242, nullptr);
  ShowWindow(hParent, SW_SHOW);
  // The platform is Windows 3.1: GetVersion's low word 0x0A03.
  printf("version: 0xa03\n");
  editRows();
  editDoubleClickRows();
  buttonRows();
  doubleClickRows();
  classRows();
  barRows();
  integralRows();
  caretRows();
  keyRows();
  findRows();
  metricRows();
  fontRows();
  staticRows();
  DestroyWindow(hParent);
  return 0;
}
