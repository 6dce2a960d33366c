/* Probe of the system controls, fonts and metrics the host's programs rely on,
   run under Wine. Prints "name: value" lines; probe_standin.cpp prints the
   same lines from our platform. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static HWND hParent;
static int nSelChange;
static char notes[64];

static LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND && HIWORD(w) == LBN_SELCHANGE) { nSelChange++; return 0; }
    if (m == WM_COMMAND && strlen(notes) + 4 < sizeof notes) {
        sprintf(notes + strlen(notes), "%s%u", notes[0] ? "," : "", HIWORD(w));
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

static void key(HWND h, UINT vk) { SendMessage(h, WM_KEYDOWN, vk, 1); SendMessage(h, WM_KEYUP, vk, 0xC0000001); }

static HWND child(const char *cls, DWORD style, int w, int h) {
    return CreateWindowA(cls, "", WS_CHILD | WS_VISIBLE | style, 10, 10, w, h, hParent, (HMENU)7, GetModuleHandle(NULL), NULL);
}

/* ---- EDIT: a cursor key over a selection */
static void editRows(void) {
    static const struct { const char *name; int anchor, caret; UINT vk; } cases[] = {
        {"edit_left_2_5", 2, 5, VK_LEFT}, {"edit_left_5_2", 5, 2, VK_LEFT},
        {"edit_right_2_5", 2, 5, VK_RIGHT}, {"edit_right_5_2", 5, 2, VK_RIGHT},
        {"edit_home_2_5", 2, 5, VK_HOME}, {"edit_end_2_5", 2, 5, VK_END},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        HWND e = child("EDIT", WS_BORDER | ES_AUTOHSCROLL, 150, 24);
        SetWindowTextA(e, "abcdefgh");
        SetFocus(e);
        SendMessage(e, EM_SETSEL, cases[i].anchor, cases[i].caret);
        key(e, cases[i].vk);
        DWORD sel = (DWORD)SendMessage(e, EM_GETSEL, 0, 0);
        printf("%s: sel=%u,%u\n", cases[i].name, LOWORD(sel), HIWORD(sel));
        DestroyWindow(e);
    }
}

/* ---- EDIT: a double click, at the character given, in one line and in many */
/* The middle of a character in the system font, its line counted from the
   line breaks before it, a few pixels in from the edit's corner. */
static LPARAM middleOf(HWND e, const char *text, int at) {
    int lineStart = 0, line = 0, i;
    SIZE before, one;
    HDC dc = GetDC(e);
    for (i = 0; i < at; i++)
        if (text[i] == '\n') { lineStart = i + 1; line++; }
    GetTextExtentPoint32A(dc, text + lineStart, at - lineStart, &before);
    GetTextExtentPoint32A(dc, text + at, 1, &one);
    ReleaseDC(e, dc);
    return MAKELPARAM(2 + before.cx + one.cx / 2, 3 + line * one.cy + one.cy / 2);
}

static void editDoubleClickRows(void) {
    static const struct { const char *name; DWORD style; const char *text; int at; } cases[] = {
        {"edit_dblclk_word", 0, "abc def  ghi", 5}, {"edit_dblclk_first", 0, "abc def  ghi", 1},
        {"edit_dblclk_space", 0, "abc def  ghi", 8}, {"edit_dblclk_last", 0, "abc def  ghi", 11},
        {"edit_dblclk_punct", 0, "one,two;three", 5}, {"edit_dblclk_end", 0, "abc def", 7},
        {"edit_dblclk_multi", ES_MULTILINE, "abc def\r\nghi jkl", 10},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        HWND e = child("EDIT", WS_BORDER | ES_AUTOHSCROLL | cases[i].style, 200, 60);
        SetWindowTextA(e, cases[i].text);
        SetFocus(e);
        LPARAM at = middleOf(e, cases[i].text, cases[i].at);
        SendMessage(e, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessage(e, WM_LBUTTONUP, 0, at);
        SendMessage(e, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        SendMessage(e, WM_LBUTTONUP, 0, at);
        DWORD sel = (DWORD)SendMessage(e, EM_GETSEL, 0, 0);
        printf("%s: sel=%u,%u\n", cases[i].name, LOWORD(sel), HIWORD(sel));
        DestroyWindow(e);
    }
}

/* ---- BUTTON: BM_SETCHECK on every kind */
static void buttonRows(void) {
    static const struct { const char *name; DWORD style; } kinds[] = {
        {"push", BS_PUSHBUTTON}, {"defpush", BS_DEFPUSHBUTTON}, {"groupbox", BS_GROUPBOX},
        {"checkbox", BS_CHECKBOX}, {"autocheckbox", BS_AUTOCHECKBOX}, {"3state", BS_3STATE},
    };
    for (unsigned i = 0; i < sizeof kinds / sizeof kinds[0]; i++) {
        HWND b = child("BUTTON", kinds[i].style, 100, 24);
        SendMessage(b, BM_SETCHECK, 1, 0);
        long one = (long)SendMessage(b, BM_GETCHECK, 0, 0);
        SendMessage(b, BM_SETCHECK, 2, 0);
        long two = (long)SendMessage(b, BM_GETCHECK, 0, 0);
        printf("setcheck_%s: after1=%ld after2=%ld\n", kinds[i].name, one, two);
        DestroyWindow(b);
    }
}

/* ---- BUTTON: the notifications of a click then a double click on every kind */
static void doubleClickRows(void) {
    static const struct { const char *name; DWORD style; } kinds[] = {
        {"push", BS_PUSHBUTTON}, {"checkbox", BS_CHECKBOX}, {"autocheckbox", BS_AUTOCHECKBOX},
        {"radio", BS_RADIOBUTTON}, {"autoradio", BS_AUTORADIOBUTTON},
    };
    for (unsigned i = 0; i < sizeof kinds / sizeof kinds[0]; i++) {
        HWND b = child("BUTTON", kinds[i].style, 100, 24);
        notes[0] = 0;
        SendMessage(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessage(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        SendMessage(b, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessage(b, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        printf("dblclick_%s: notes=%s check=%ld\n", kinds[i].name, notes[0] ? notes : "none",
               (long)SendMessage(b, BM_GETCHECK, 0, 0));
        DestroyWindow(b);
    }
}

/* ---- a window's own scroll bars: the client they leave, their default ranges */
static void barRows(void) {
    HWND h = CreateWindowA("FidelityParent", "", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL,
                           0, 0, 100, 200, NULL, NULL, GetModuleHandle(NULL), NULL);
    RECT c; GetClientRect(h, &c);
    int vlo, vhi, hlo, hhi;
    GetScrollRange(h, SB_VERT, &vlo, &vhi); GetScrollRange(h, SB_HORZ, &hlo, &hhi);
    printf("bars_both: client=%ldx%ld vert=%d..%d horz=%d..%d\n", c.right, c.bottom, vlo, vhi, hlo, hhi);
    SetScrollRange(h, SB_HORZ, 0, 0, TRUE);
    GetClientRect(h, &c);
    printf("bars_horz_hidden: client=%ldx%ld\n", c.right, c.bottom);
    SetScrollRange(h, SB_HORZ, 0, 10, TRUE);
    SetScrollPos(h, SB_HORZ, 30, TRUE);
    GetClientRect(h, &c);
    printf("bars_horz_shown_again: client=%ldx%ld pos=%d\n", c.right, c.bottom, GetScrollPos(h, SB_HORZ));
    ShowScrollBar(h, SB_BOTH, FALSE);
    GetClientRect(h, &c);
    printf("bars_both_hidden: client=%ldx%ld\n", c.right, c.bottom);
    DestroyWindow(h);
}

/* ---- the system classes' styles that decide what they hear: double clicks, redraws */
static void classRows(void) {
    static const char *const names[] = {"BUTTON", "EDIT", "LISTBOX", "STATIC", "SCROLLBAR"};
    for (unsigned i = 0; i < sizeof names / sizeof names[0]; i++) {
        WNDCLASSA wc;
        GetClassInfoA(NULL, names[i], &wc);
        printf("class_%s: dblclks=%d hredraw=%d vredraw=%d\n", names[i], (wc.style & CS_DBLCLKS) != 0,
               (wc.style & CS_HREDRAW) != 0, (wc.style & CS_VREDRAW) != 0);
    }
}

static HFONT makeFont(const char *face, int height, int weight, int italic) {
    LOGFONTA lf; memset(&lf, 0, sizeof lf);
    lf.lfHeight = height; lf.lfWeight = weight; lf.lfItalic = (BYTE)italic;
    strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return CreateFontIndirectA(&lf);
}

static void clientSize(HWND h, const char *name) {
    RECT c; GetClientRect(h, &c);
    RECT w; GetWindowRect(h, &w);
    printf("%s: client=%ldx%ld window=%ldx%ld\n", name, (long)c.right, (long)c.bottom,
           (long)(w.right - w.left), (long)(w.bottom - w.top));
}

/* ---- LISTBOX: integral height */
static void integralRows(void) {
    HFONT f = makeFont("MS Sans Serif", -11, FW_NORMAL, 0);
    static const struct { const char *name; DWORD style; } kinds[] = {
        {"integral_plain", 0}, {"integral_nointegral", LBS_NOINTEGRALHEIGHT},
        {"integral_ownerdrawfixed", LBS_OWNERDRAWFIXED | LBS_HASSTRINGS},
        {"integral_ownerdrawvariable", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS},
    };
    for (unsigned i = 0; i < sizeof kinds / sizeof kinds[0]; i++) {
        char name[64];
        HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | kinds[i].style, 150, 100);
        snprintf(name, sizeof name, "%s_created", kinds[i].name); clientSize(l, name);
        SendMessage(l, WM_SETFONT, (WPARAM)f, 0);
        snprintf(name, sizeof name, "%s_setfont", kinds[i].name); clientSize(l, name);
        MoveWindow(l, 10, 10, 150, 100, FALSE);
        snprintf(name, sizeof name, "%s_moved", kinds[i].name); clientSize(l, name);
        MoveWindow(l, 10, 10, 150, 10, FALSE);
        snprintf(name, sizeof name, "%s_small", kinds[i].name); clientSize(l, name);
        DestroyWindow(l);
    }
    DeleteObject(f);
}

static HWND filledList(DWORD style) {
    HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | style, 150, 100);
    for (int i = 0; i < 30; i++) { char t[16]; snprintf(t, sizeof t, "item %02d", i); SendMessage(l, LB_ADDSTRING, 0, (LPARAM)t); }
    return l;
}

/* ---- LISTBOX: LB_SETCARETINDEX */
static void caretRows(void) {
    static const struct { const char *name; int select, index; } cases[] = {
        {"setcaret_nosel_12", -1, 12}, {"setcaret_sel3_15", 3, 15},
        {"setcaret_nosel_minus1", -1, -1}, {"setcaret_nosel_count", -1, 30},
        {"setcaret_nosel_32767", -1, 32767}, {"setcaret_sel3_minus1", 3, -1},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        HWND l = filledList(0);
        if (cases[i].select >= 0) SendMessage(l, LB_SETCURSEL, cases[i].select, 0);
        long r = (long)SendMessage(l, LB_SETCARETINDEX, (WPARAM)cases[i].index, 0);
        printf("%s: answer=%ld caret=%ld top=%ld cursel=%ld\n", cases[i].name, r,
               (long)SendMessage(l, LB_GETCARETINDEX, 0, 0), (long)SendMessage(l, LB_GETTOPINDEX, 0, 0),
               (long)SendMessage(l, LB_GETCURSEL, 0, 0));
        DestroyWindow(l);
    }
}

/* ---- LISTBOX: cursor keys and typed characters, and what the parent hears */
static void keyRows(void) {
    static const struct { const char *name; int select; UINT vk; char ch; } cases[] = {
        {"key_up_first", 0, VK_UP, 0}, {"key_home_first", 0, VK_HOME, 0},
        {"key_down_last", 29, VK_DOWN, 0}, {"key_end_last", 29, VK_END, 0},
        {"key_down_moves", 0, VK_DOWN, 0}, {"key_pgup_first", 0, VK_PRIOR, 0},
        {"key_down_nosel", -1, VK_DOWN, 0}, {"key_left_first", 0, VK_LEFT, 0},
        {"char_same_item", 0, 0, 'i'}, {"char_no_match", 0, 0, 'z'},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        HWND l = child("LISTBOX", WS_BORDER | WS_VSCROLL | LBS_NOTIFY, 150, 100);
        SendMessage(l, LB_ADDSTRING, 0, (LPARAM)"item");
        for (int k = 1; k < 30; k++) SendMessage(l, LB_ADDSTRING, 0, (LPARAM)"other");
        if (cases[i].select >= 0) SendMessage(l, LB_SETCURSEL, cases[i].select, 0);
        nSelChange = 0;
        if (cases[i].vk) key(l, cases[i].vk);
        else SendMessage(l, WM_CHAR, (WPARAM)cases[i].ch, 1);
        printf("%s: selchange=%d cursel=%ld\n", cases[i].name, nSelChange, (long)SendMessage(l, LB_GETCURSEL, 0, 0));
        DestroyWindow(l);
    }
}

/* ---- LISTBOX: LB_FINDSTRING and LB_SELECTSTRING */
static void findRows(void) {
    HWND l = filledList(0);
    char longText[301]; memset(longText, 'i', 300); longText[300] = 0;
    static const struct { const char *name; int start; const char *text; } cases[] = {
        {"find_empty", -1, ""}, {"find_empty_from5", 5, ""}, {"find_item_minus2", -2, "item"},
        {"find_item_count", 30, "item"}, {"find_item_32767", 32767, "item"}, {"find_item_29", 29, "item 0"},
        {"find_item_5", 5, "ITEM 0"}, {"find_long", -1, NULL},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const char *t = cases[i].text ? cases[i].text : longText;
        /* Wine starts reading one entry before its list there and faults */
        if (cases[i].start == -2) { printf("%s: not sent\n", cases[i].name); continue; }
        printf("%s: %ld\n", cases[i].name, (long)SendMessage(l, LB_FINDSTRING, (WPARAM)cases[i].start, (LPARAM)t));
    }
    printf("select_empty: %ld cursel=%ld\n", (long)SendMessage(l, LB_SELECTSTRING, (WPARAM)-1, (LPARAM)""),
           (long)SendMessage(l, LB_GETCURSEL, 0, 0));
    DestroyWindow(l);
}

/* ---- fonts: raster faces at sizes up to the extremes, Liberation's styles */
static void fontRow(HDC dc, const char *label, HFONT f) {
    HGDIOBJ old = SelectObject(dc, f);
    TEXTMETRICA tm; GetTextMetricsA(dc, &tm);
    SIZE z; GetTextExtentPoint32A(dc, "Quindle1", 8, &z);
    printf("font %s: h=%ld asc=%ld intlead=%ld ave=%ld max=%ld overhang=%ld Quindle1=%ld\n", label,
           (long)tm.tmHeight, (long)tm.tmAscent, (long)tm.tmInternalLeading, (long)tm.tmAveCharWidth,
           (long)tm.tmMaxCharWidth, (long)tm.tmOverhang, (long)z.cx);
    char face[64] = ""; GetTextFaceA(dc, sizeof face, face);
    fprintf(stderr, "face %s: [%s]\n", label, face);
    SelectObject(dc, old);
}

static void fontRows(void) {
    HDC dc = GetDC(hParent);
    int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    static const char *raster[] = {"MS Sans Serif", "Helv", "System", "Courier", "Small Fonts"};
    static const int points[] = {8, 10, 12, 14, 18, 24, 36, 48, 72, 100, 200};
    for (unsigned i = 0; i < sizeof raster / sizeof raster[0]; i++) {
        for (int bold = 0; bold < 2; bold++)
            for (unsigned p = 0; p < sizeof points / sizeof points[0]; p++) {
                char label[64];
                snprintf(label, sizeof label, "%s%s_%dpt", raster[i], bold ? "_bold" : "", points[p]);
                HFONT f = makeFont(raster[i], -MulDiv(points[p], dpi, 72), bold ? FW_BOLD : FW_NORMAL, 0);
                fontRow(dc, label, f); DeleteObject(f);
            }
        static const int extremes[] = {-32768, 32767};
        for (unsigned x = 0; x < 2; x++) {
            char label[64];
            snprintf(label, sizeof label, "%s_height%d", raster[i], extremes[x]);
            HFONT f = makeFont(raster[i], extremes[x], FW_NORMAL, 0);
            fontRow(dc, label, f); DeleteObject(f);
        }
    }
    /* the pixel heights at which a strike's doubling and each further multiple begin */
    for (unsigned i = 0; i < sizeof raster / sizeof raster[0]; i++) {
        printf("scan %s:", raster[i]);
        int last = -1;
        for (int h = 1; h <= 400; h++) {
            HFONT f = makeFont(raster[i], -h, FW_NORMAL, 0);
            HGDIOBJ old = SelectObject(dc, f);
            TEXTMETRICA tm; GetTextMetricsA(dc, &tm);
            SelectObject(dc, old); DeleteObject(f);
            if (tm.tmHeight != last) { printf(" %d>%ld", h, (long)tm.tmHeight); last = tm.tmHeight; }
        }
        printf("\n");
    }
    static const char *outline[] = {"Arial", "Times New Roman", "Courier New"};
    for (unsigned i = 0; i < 3; i++)
        for (int style = 0; style < 4; style++)
            for (int pt = 8; pt <= 12; pt += 2) {
                char label[64];
                snprintf(label, sizeof label, "%s%s%s_%dpt", outline[i], style & 1 ? "_bold" : "", style & 2 ? "_italic" : "", pt);
                HFONT f = makeFont(outline[i], -MulDiv(pt, dpi, 72), style & 1 ? FW_BOLD : FW_NORMAL, style & 2);
                fontRow(dc, label, f); DeleteObject(f);
            }
    ReleaseDC(hParent, dc);
}

/* ---- system metrics: every index the door names */
static void metricRows(void) {
    static const struct { const char *name; int index; } m[] = {
        {"SM_CXSCREEN", 0}, {"SM_CYSCREEN", 1}, {"SM_CXVSCROLL", 2}, {"SM_CYHSCROLL", 3},
        {"SM_CYCAPTION", 4}, {"SM_CXBORDER", 5}, {"SM_CYBORDER", 6}, {"SM_CXDLGFRAME", 7},
        {"SM_CYDLGFRAME", 8}, {"SM_CYVTHUMB", 9}, {"SM_CXHTHUMB", 10}, {"SM_CXICON", 11},
        {"SM_CYICON", 12}, {"SM_CXCURSOR", 13}, {"SM_CYCURSOR", 14}, {"SM_CYMENU", 15},
        {"SM_CXFULLSCREEN", 16}, {"SM_CYFULLSCREEN", 17}, {"SM_MOUSEPRESENT", 19},
        {"SM_CYVSCROLL", 20}, {"SM_CXHSCROLL", 21}, {"SM_SWAPBUTTON", 23}, {"SM_CXMIN", 28},
        {"SM_CYMIN", 29}, {"SM_CXSIZE", 30}, {"SM_CYSIZE", 31}, {"SM_CXFRAME", 32},
        {"SM_CYFRAME", 33}, {"SM_CXMINTRACK", 34}, {"SM_CYMINTRACK", 35},
        {"SM_CXDOUBLECLK", 36}, {"SM_CYDOUBLECLK", 37},
    };
    HDC dc = GetDC(NULL);
    printf("metrics_dpi: %d\n", GetDeviceCaps(dc, LOGPIXELSY));
    ReleaseDC(NULL, dc);
    for (unsigned i = 0; i < sizeof m / sizeof m[0]; i++)
        printf("metric %s: %d\n", m[i].name, GetSystemMetrics(m[i].index));
}

/* ---- STATIC: where the text's black pixels fall at 1-pixel steps of width */
static void staticRows(void) {
    HFONT bold = makeFont("MS Sans Serif", -11, FW_BOLD, 0);
    HFONT normal = makeFont("MS Sans Serif", -11, FW_NORMAL, 0);
    static const struct { const char *name; DWORD style; const char *text; int bold; } kinds[] = {
        {"static_right", SS_RIGHT, "Label1", 1},
        {"static_prefix", SS_LEFT, "&File && x", 1},
        {"static_right_prefix", SS_RIGHT, "E&xit", 1},
        {"static_prefix_normal", SS_LEFT, "&File && x", 0},
    };
    for (unsigned k = 0; k < sizeof kinds / sizeof kinds[0]; k++)
        for (int w = 60; w < 68; w++) {
            HWND s = child("STATIC", kinds[k].style, w, 20);
            SendMessage(s, WM_SETFONT, (WPARAM)(kinds[k].bold ? bold : normal), 0);
            SetWindowTextA(s, kinds[k].text);
            UpdateWindow(s);
            HDC dc = GetDC(s);
            int left = -1, right = -1, bottom = -1, uleft = -1, uright = -1;
            for (int y = 0; y < 20; y++)
                for (int x = 0; x < w; x++)
                    if (GetPixel(dc, x, y) == RGB(0, 0, 0)) {
                        if (left < 0 || x < left) left = x;
                        if (x > right) right = x;
                        bottom = y;
                    }
            for (int x = 0; bottom >= 0 && x < w; x++)
                if (GetPixel(dc, x, bottom) == RGB(0, 0, 0)) {
                    if (uleft < 0) uleft = x;
                    uright = x;
                }
            ReleaseDC(s, dc);
            printf("%s_w%d: ink=%d-%d bottom=%d bottom_ink=%d-%d\n", kinds[k].name, w, left, right,
                   bottom, uleft, uright);
            DestroyWindow(s);
        }
    DeleteObject(bold);
    DeleteObject(normal);
}

int main(void) {
    setvbuf(stdout, NULL, _IOLBF, 0);
    WNDCLASSA wc = {0};
    wc.lpfnWndProc = ParentProc; wc.hInstance = GetModuleHandle(NULL); wc.lpszClassName = "FidelityParent";
    RegisterClassA(&wc);
    hParent = CreateWindowA("FidelityParent", "p", WS_OVERLAPPEDWINDOW, 0, 0, 400, 400, NULL, NULL, wc.hInstance, NULL);
    ShowWindow(hParent, SW_SHOW);
    printf("version: %#lx\n", (unsigned long)(GetVersion() & 0xFFFF));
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
