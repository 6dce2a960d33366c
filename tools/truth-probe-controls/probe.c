/* Probe of the system's radio buttons, plain list box, combo box, scroll bar
   and multi-line edit: one source, built for Wine with mingw-w64 (C) and
   against the project's windows.h (C++). Prints "name: value" lines. A
   class's rows are built only where the header has its messages. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#ifdef __cplusplus
#define MENU_ID(n) ((HMENU)(n))
#else
#define MENU_ID(n) ((HMENU)(INT_PTR)(n))
#endif

static HWND hParent;
static int nClicked, nSelChange, nDblClk, nDropDown, nCloseUp, nEditChange;
static char scrollLog[512];

static void logScroll(const char *bar, WPARAM w, LPARAM l) {
    char b[32];
#ifdef _WIN32
    (void)l;
    snprintf(b, sizeof b, "(%s %d %d)", bar, (int)LOWORD(w), (int)(short)HIWORD(w));
#else
    snprintf(b, sizeof b, "(%s %d %d)", bar, (int)w, (int)(short)LOWORD(l));
#endif
    if (strlen(scrollLog) + strlen(b) < sizeof scrollLog - 1) strcat(scrollLog, b);
}

static LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_COMMAND) {
#ifdef _WIN32
        int code = HIWORD(w);
#else
        int code = HIWORD(l);
#endif
        if (code == 0) nClicked++; /* BN_CLICKED */
#ifdef LBN_SELCHANGE
        if (code == LBN_SELCHANGE) nSelChange++;
        if (code == LBN_DBLCLK) nDblClk++;
#endif
#ifdef CBN_DROPDOWN
        if (code == CBN_DROPDOWN) nDropDown++;
        if (code == CBN_CLOSEUP) nCloseUp++;
        if (code == CBN_EDITCHANGE) nEditChange++;
#endif
        return 0;
    }
    if (m == WM_HSCROLL) { logScroll("h", w, l); return 0; }
    if (m == WM_VSCROLL) { logScroll("v", w, l); return 0; }
    return DefWindowProc(h, m, w, l);
}

static void pump(void) {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) { TranslateMessage(&msg); DispatchMessage(&msg); }
}

static void click(HWND h, int x, int y, WPARAM keys) {
    SendMessage(h, WM_LBUTTONDOWN, (WPARAM)(MK_LBUTTON | keys), MAKELPARAM(x, y));
    SendMessage(h, WM_LBUTTONUP, keys, MAKELPARAM(x, y));
}

static void key(HWND h, WPARAM vk) {
    SendMessage(h, WM_KEYDOWN, vk, 1);
    SendMessage(h, WM_KEYUP, vk, (LPARAM)0xC0000001L);
}

/* The bold 8-point face the host gives its controls. */
static HFONT hostFont(void) {
    LOGFONT lf;
    memset(&lf, 0, sizeof lf);
    lf.lfHeight = -11;
    lf.lfWeight = FW_BOLD;
    strcpy(lf.lfFaceName, "MS Sans Serif");
    return CreateFontIndirect(&lf);
}

static HWND child(const char *cls, DWORD style, int x, int y, int w, int h, int id) {
    HWND c = CreateWindow(cls, "", WS_CHILD | WS_VISIBLE | style, x, y, w, h, hParent, MENU_ID(id),
                          GetModuleHandle(NULL), NULL);
    return c;
}

/* ---- radio buttons ---- */
#ifdef BS_AUTORADIOBUTTON
static void radioRows(void) {
    HWND r[3];
    int i;
    r[0] = child("BUTTON", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 10, 10, 100, 20, 11);
    r[1] = child("BUTTON", BS_AUTORADIOBUTTON, 10, 30, 100, 20, 12);
    r[2] = child("BUTTON", BS_AUTORADIOBUTTON, 10, 50, 100, 20, 13);
    printf("radio_dlgcode: 0x%lx\n", (long)SendMessage(r[0], WM_GETDLGCODE, 0, 0));
    nClicked = 0;
    click(r[1], 5, 5, 0);
    printf("radio_auto_click: %ld %ld %ld clicked=%d\n", (long)SendMessage(r[0], BM_GETCHECK, 0, 0),
           (long)SendMessage(r[1], BM_GETCHECK, 0, 0), (long)SendMessage(r[2], BM_GETCHECK, 0, 0), nClicked);
    click(r[2], 5, 5, 0);
    printf("radio_auto_click_other: %ld %ld %ld\n", (long)SendMessage(r[0], BM_GETCHECK, 0, 0),
           (long)SendMessage(r[1], BM_GETCHECK, 0, 0), (long)SendMessage(r[2], BM_GETCHECK, 0, 0));
    click(r[2], 5, 5, 0);
    printf("radio_auto_click_same: %ld\n", (long)SendMessage(r[2], BM_GETCHECK, 0, 0));
    SendMessage(r[0], BM_SETCHECK, 1, 0);
    printf("radio_setcheck_keeps_others: %ld %ld %ld\n", (long)SendMessage(r[0], BM_GETCHECK, 0, 0),
           (long)SendMessage(r[1], BM_GETCHECK, 0, 0), (long)SendMessage(r[2], BM_GETCHECK, 0, 0));
    SendMessage(r[1], BM_SETCHECK, 2, 0);
    printf("radio_setcheck_2: %ld\n", (long)SendMessage(r[1], BM_GETCHECK, 0, 0));
    for (i = 0; i < 3; i++) SendMessage(r[i], BM_SETCHECK, 0, 0);
    SetFocus(r[0]);
    key(r[0], VK_SPACE);
    printf("radio_auto_space: %ld\n", (long)SendMessage(r[0], BM_GETCHECK, 0, 0));
    for (i = 0; i < 3; i++) DestroyWindow(r[i]);
    r[0] = child("BUTTON", BS_RADIOBUTTON, 10, 10, 100, 20, 14);
    nClicked = 0;
    click(r[0], 5, 5, 0);
    printf("radio_plain_click: %ld clicked=%d\n", (long)SendMessage(r[0], BM_GETCHECK, 0, 0), nClicked);
    printf("radio_plain_dlgcode: 0x%lx\n", (long)SendMessage(r[0], WM_GETDLGCODE, 0, 0));
    DestroyWindow(r[0]);
    pump();
}
#endif

/* ---- plain list box ---- */
#ifdef LB_GETSELCOUNT
static void printList(const char *name, HWND lb) {
    long n = (long)SendMessage(lb, LB_GETCOUNT, 0, 0), i;
    printf("%s:", name);
    for (i = 0; i < n; i++) {
        char t[64];
        SendMessage(lb, LB_GETTEXT, (WPARAM)i, (LPARAM)t);
        printf(" [%s]", t);
    }
    printf("\n");
}

static void printSelection(const char *name, HWND lb) {
    long n = (long)SendMessage(lb, LB_GETCOUNT, 0, 0), i;
    printf("%s: count=%ld cursel=%ld caret=%ld sel=", name, (long)SendMessage(lb, LB_GETSELCOUNT, 0, 0),
           (long)SendMessage(lb, LB_GETCURSEL, 0, 0), (long)SendMessage(lb, LB_GETCARETINDEX, 0, 0));
    for (i = 0; i < n; i++) printf("%ld", (long)SendMessage(lb, LB_GETSEL, (WPARAM)i, 0));
    printf(" selchange=%d\n", nSelChange);
}

#ifdef LBS_MULTICOLUMN
/* A multi-column list of twelve items, two rows a column, two whole columns
   in view: its window, its bar, the top index, the keys and the bar's codes. */
static void columnState(const char *name, HWND lb) {
    int lo = -1, hi = -1;
    GetScrollRange(lb, SB_HORZ, &lo, &hi);
    printf("%s: top=%d cursel=%d caret=%d hbar=%d..%d@%d\n", name, (int)SendMessage(lb, LB_GETTOPINDEX, 0, 0),
           (int)SendMessage(lb, LB_GETCURSEL, 0, 0), (int)SendMessage(lb, LB_GETCARETINDEX, 0, 0), lo, hi,
           GetScrollPos(lb, SB_HORZ));
}

static void multiColumnRows(HWND lb) {
    static const struct { const char *name; WPARAM vk; } keys[] = {
        {"lb_columns_key_right", VK_RIGHT}, {"lb_columns_key_right2", VK_RIGHT}, {"lb_columns_key_down", VK_DOWN},
        {"lb_columns_key_right3", VK_RIGHT}, {"lb_columns_key_right4", VK_RIGHT}, {"lb_columns_key_left", VK_LEFT},
        {"lb_columns_key_up", VK_UP}, {"lb_columns_key_next", VK_NEXT}, {"lb_columns_key_prior", VK_PRIOR},
        {"lb_columns_key_end", VK_END}, {"lb_columns_key_home", VK_HOME},
    };
    static const struct { const char *name; WPARAM code; int pos; } bars[] = {
        {"lb_columns_bar_linedown", SB_LINEDOWN, 0}, {"lb_columns_bar_pagedown", SB_PAGEDOWN, 0},
        {"lb_columns_bar_lineup", SB_LINEUP, 0}, {"lb_columns_bar_thumb1", SB_THUMBPOSITION, 1},
        {"lb_columns_bar_top", SB_TOP, 0}, {"lb_columns_bar_bottom", SB_BOTTOM, 0},
    };
    RECT w;
    unsigned i;
    GetWindowRect(lb, &w);
    printf("lb_columns_window: %dx%d\n", (int)(w.right - w.left), (int)(w.bottom - w.top));
    columnState("lb_columns_start", lb);
    SendMessage(lb, LB_SETTOPINDEX, 5, 0);
    columnState("lb_columns_settop_5", lb);
    SendMessage(lb, LB_SETTOPINDEX, 0, 0);
    SetFocus(lb);
    SendMessage(lb, LB_SETCURSEL, 0, 0);
    for (i = 0; i < sizeof keys / sizeof keys[0]; i++) {
        key(lb, keys[i].vk);
        columnState(keys[i].name, lb);
    }
    SendMessage(lb, LB_SETTOPINDEX, 0, 0);
    for (i = 0; i < sizeof bars / sizeof bars[0]; i++) {
#ifdef _WIN32
        SendMessage(lb, WM_HSCROLL, MAKEWPARAM(bars[i].code, bars[i].pos), 0);
#else
        SendMessage(lb, WM_HSCROLL, bars[i].code, MAKELPARAM(bars[i].pos, 0));
#endif
        columnState(bars[i].name, lb);
    }
    SendMessage(lb, LB_SETTOPINDEX, 0, 0);
    click(lb, 60, 18, 0);
    columnState("lb_columns_click_col1_row1", lb);
    SendMessage(lb, LB_SETCURSEL, 11, 0);
    columnState("lb_columns_setcursel_11", lb);
}
#endif

static void listRows(void) {
    static const char *const words[] = {"banana", "Apple", "cherry", "apple", "_under", "10", "9", "Zed", "a b", "ab", "a-c", "ac"};
    HWND lb = child("LISTBOX", LBS_SORT | LBS_HASSTRINGS | LBS_NOTIFY | WS_BORDER | WS_VSCROLL, 120, 10, 150, 100, 20);
    HFONT font = hostFont();
    unsigned i;
    printf("lb_itemheight_system: %ld\n", (long)SendMessage(lb, LB_GETITEMHEIGHT, 0, 0));
    SendMessage(lb, WM_SETFONT, (WPARAM)font, 0);
    printf("lb_itemheight_host_font: %ld\n", (long)SendMessage(lb, LB_GETITEMHEIGHT, 0, 0));
    printf("lb_sorted_adds:");
    for (i = 0; i < sizeof words / sizeof words[0]; i++)
        printf(" %ld", (long)SendMessage(lb, LB_ADDSTRING, 0, (LPARAM)words[i]));
    printf("\n");
    printList("lb_sorted", lb);
    printf("lb_sorted_insert_at_0: %ld\n", (long)SendMessage(lb, LB_INSERTSTRING, 0, (LPARAM)"zzz"));
    printf("lb_findstring_ap: %ld\n", (long)SendMessage(lb, LB_FINDSTRING, (WPARAM)-1, (LPARAM)"ap"));
    printf("lb_findstringexact_apple: %ld\n", (long)SendMessage(lb, LB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)"APPLE"));
    printf("lb_setsel_single: %ld\n", (long)SendMessage(lb, LB_SETSEL, 1, 2));
    printf("lb_getselcount_single: %ld\n", (long)SendMessage(lb, LB_GETSELCOUNT, 0, 0));
    SendMessage(lb, LB_SETCURSEL, 2, 0);
    printf("lb_getsel_single: %ld %ld\n", (long)SendMessage(lb, LB_GETSEL, 2, 0), (long)SendMessage(lb, LB_GETSEL, 3, 0));
    printf("lb_getsel_out_of_range: %ld\n", (long)SendMessage(lb, LB_GETSEL, 99, 0));
    DestroyWindow(lb);

    lb = child("LISTBOX", LBS_MULTIPLESEL | LBS_HASSTRINGS | LBS_NOTIFY | WS_BORDER | WS_VSCROLL, 120, 10, 150, 100, 21);
    SendMessage(lb, WM_SETFONT, (WPARAM)font, 0);
    for (i = 0; i < 6; i++) SendMessage(lb, LB_ADDSTRING, 0, (LPARAM)words[i]);
    nSelChange = 0;
    printSelection("lb_multi_initial", lb);
    click(lb, 5, 13 * 1 + 5, 0);
    click(lb, 5, 13 * 3 + 5, 0);
    printSelection("lb_multi_click_1_3", lb);
    click(lb, 5, 13 * 1 + 5, 0);
    printSelection("lb_multi_click_1_again", lb);
    SetFocus(lb);
    key(lb, VK_DOWN);
    printSelection("lb_multi_down", lb);
    SendMessage(lb, WM_CHAR, ' ', 0);
    key(lb, VK_SPACE);
    printSelection("lb_multi_space", lb);
    printf("lb_multi_setsel_all: %ld\n", (long)SendMessage(lb, LB_SETSEL, 1, -1));
    printSelection("lb_multi_all", lb);
    printf("lb_multi_setcursel: %ld\n", (long)SendMessage(lb, LB_SETCURSEL, 2, 0));
    printf("lb_multi_setsel_past: %ld\n", (long)SendMessage(lb, LB_SETSEL, 0, 99));
    DestroyWindow(lb);

    lb = child("LISTBOX", LBS_EXTENDEDSEL | LBS_HASSTRINGS | LBS_NOTIFY | WS_BORDER | WS_VSCROLL, 120, 10, 150, 100, 22);
    SendMessage(lb, WM_SETFONT, (WPARAM)font, 0);
    for (i = 0; i < 6; i++) SendMessage(lb, LB_ADDSTRING, 0, (LPARAM)words[i]);
    nSelChange = 0;
    click(lb, 5, 13 * 1 + 5, 0);
    printSelection("lb_ext_click_1", lb);
    click(lb, 5, 13 * 4 + 5, MK_SHIFT);
    printSelection("lb_ext_shift_click_4", lb);
    click(lb, 5, 13 * 2 + 5, MK_CONTROL);
    printSelection("lb_ext_ctrl_click_2", lb);
    click(lb, 5, 13 * 0 + 5, 0);
    printSelection("lb_ext_click_0", lb);
    DestroyWindow(lb);

#ifdef LBS_MULTICOLUMN
    lb = child("LISTBOX", LBS_MULTICOLUMN | LBS_HASSTRINGS | LBS_NOTIFY | WS_BORDER | WS_HSCROLL, 120, 10, 150, 60, 23);
    SendMessage(lb, WM_SETFONT, (WPARAM)font, 0);
    SendMessage(lb, LB_SETCOLUMNWIDTH, 50, 0);
    for (i = 0; i < 12; i++) SendMessage(lb, LB_ADDSTRING, 0, (LPARAM)words[i]);
    {
        RECT r;
        int items[] = {0, 1, 3, 4, 11};
        printf("lb_columns_rects:");
        for (i = 0; i < 5; i++) {
            SendMessage(lb, LB_GETITEMRECT, (WPARAM)items[i], (LPARAM)&r);
            printf(" %d=(%d,%d,%d,%d)", items[i], (int)r.left, (int)r.top, (int)r.right, (int)r.bottom);
        }
        printf("\n");
        GetClientRect(lb, &r);
        printf("lb_columns_client: %dx%d\n", (int)r.right, (int)r.bottom);
    }
    multiColumnRows(lb);
    DestroyWindow(lb);
    {
        /* the width a column has before LB_SETCOLUMNWIDTH, and a list whose
           height is kept as given */
        RECT r, c;
        lb = child("LISTBOX", LBS_MULTICOLUMN | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_HSCROLL, 120, 10, 150, 60, 24);
        SendMessage(lb, WM_SETFONT, (WPARAM)font, 0);
        for (i = 0; i < 12; i++) SendMessage(lb, LB_ADDSTRING, 0, (LPARAM)words[i]);
        SendMessage(lb, LB_GETITEMRECT, 3, (LPARAM)&r);
        GetClientRect(lb, &c);
        printf("lb_columns_default: 3=(%d,%d,%d,%d) client=%dx%d\n", (int)r.left, (int)r.top, (int)r.right, (int)r.bottom, (int)c.right, (int)c.bottom);
        DestroyWindow(lb);
    }
#endif
    DeleteObject(font);
    pump();
}
#endif

/* ---- scroll bar ---- */
#ifdef SBS_HORZ
static void thumbRow(const char *name, HWND sb, int horizontal, int length) {
    HDC dc = GetDC(sb);
    int i;
    printf("%s: ", name);
    for (i = 0; i < length; i++) {
        COLORREF c = horizontal ? GetPixel(dc, i, 8) : GetPixel(dc, 8, i);
        putchar(c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? 'w' : c == RGB(192, 192, 192) ? 'g' : c == RGB(128, 128, 128) ? 'd' : '?');
    }
    printf("\n");
    ReleaseDC(sb, dc);
}

static void pressOn(HWND sb, int x, int y) {
    scrollLog[0] = 0;
    PostMessage(sb, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    SendMessage(sb, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    pump();
}

static void scrollRows(void) {
    HWND sb = child("SCROLLBAR", SBS_HORZ, 10, 200, 200, 17, 30), vb;
    int lo = 0, hi = 0;
    printf("sb_metrics: cxvscroll=%d cyhscroll=%d cxhthumb=%d cyvthumb=%d\n", GetSystemMetrics(SM_CXVSCROLL),
           GetSystemMetrics(SM_CYHSCROLL), GetSystemMetrics(SM_CXHTHUMB), GetSystemMetrics(SM_CYVTHUMB));
    GetScrollRange(sb, SB_CTL, &lo, &hi);
    printf("sb_initial: range=%d..%d pos=%d\n", lo, hi, GetScrollPos(sb, SB_CTL));
    SetScrollRange(sb, SB_CTL, 0, 100, TRUE);
    printf("sb_setpos_50: old=%d\n", SetScrollPos(sb, SB_CTL, 50, TRUE));
    printf("sb_setpos_150: old=%d pos=%d\n", SetScrollPos(sb, SB_CTL, 150, TRUE), GetScrollPos(sb, SB_CTL));
    SetScrollPos(sb, SB_CTL, 50, TRUE);
    UpdateWindow(sb);
    thumbRow("sb_pixels_50", sb, 1, 200);
    pressOn(sb, 5, 8);
    printf("sb_left_arrow: %s pos=%d\n", scrollLog, GetScrollPos(sb, SB_CTL));
    pressOn(sb, 195, 8);
    printf("sb_right_arrow: %s\n", scrollLog);
    pressOn(sb, 30, 8);
    printf("sb_page_left: %s\n", scrollLog);
    pressOn(sb, 170, 8);
    printf("sb_page_right: %s\n", scrollLog);
    scrollLog[0] = 0;
    PostMessage(sb, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(140, 8));
    PostMessage(sb, WM_LBUTTONUP, 0, MAKELPARAM(140, 8));
    SendMessage(sb, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 8));
    pump();
    printf("sb_thumb_drag: %s\n", scrollLog);
    {
        static const WPARAM keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END};
        unsigned i;
        scrollLog[0] = 0;
        for (i = 0; i < sizeof keys / sizeof keys[0]; i++) key(sb, keys[i]);
        printf("sb_keys: %s\n", scrollLog);
    }
    SetScrollRange(sb, SB_CTL, 100, 0, TRUE);
    GetScrollRange(sb, SB_CTL, &lo, &hi);
    printf("sb_range_backwards: range=%d..%d pos=%d\n", lo, hi, GetScrollPos(sb, SB_CTL));
    SetScrollRange(sb, SB_CTL, 0, 0, TRUE);
    UpdateWindow(sb);
    thumbRow("sb_pixels_empty_range", sb, 1, 200);
    vb = child("SCROLLBAR", SBS_VERT, 250, 10, 17, 120, 31);
    SetScrollRange(vb, SB_CTL, 0, 10, TRUE);
    SetScrollPos(vb, SB_CTL, 10, TRUE);
    UpdateWindow(vb);
    thumbRow("sb_vert_pixels_10_of_10", vb, 0, 120);
    pressOn(vb, 8, 5);
    printf("sb_vert_up_arrow: %s\n", scrollLog);
    DestroyWindow(sb);
    DestroyWindow(vb);
    pump();
}
#endif

/* ---- combo box ---- */
#ifdef CB_ADDSTRING
static void comboRows(const char *name, DWORD style) {
    HWND cb = child("COMBOBOX", style | WS_VSCROLL, 10, 250, 120, 100, 40);
    HFONT font = hostFont();
    RECT r;
    char text[64];
    HWND edit;
    SendMessage(cb, WM_SETFONT, (WPARAM)font, 0);
    GetWindowRect(cb, &r);
    edit = GetWindow(cb, GW_CHILD);
    printf("cb_%s_height: %d itemheight_field=%ld itemheight_list=%ld edit=%d\n", name, (int)(r.bottom - r.top),
           (long)SendMessage(cb, CB_GETITEMHEIGHT, (WPARAM)-1, 0), (long)SendMessage(cb, CB_GETITEMHEIGHT, 0, 0),
           edit != NULL);
    SendMessage(cb, CB_ADDSTRING, 0, (LPARAM)"one");
    SendMessage(cb, CB_ADDSTRING, 0, (LPARAM)"two");
    SendMessage(cb, CB_ADDSTRING, 0, (LPARAM)"three");
    nSelChange = nDropDown = nCloseUp = nEditChange = 0;
    SendMessage(cb, CB_SETCURSEL, 1, 0);
    GetWindowText(cb, text, sizeof text);
    printf("cb_%s_setcursel_1: text=[%s] selchange=%d\n", name, text, nSelChange);
    SetFocus(cb);
    key(GetFocus(), VK_F4);
    printf("cb_%s_f4: dropped=%ld dropdown=%d\n", name, (long)SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), nDropDown);
    SendMessage(cb, CB_SHOWDROPDOWN, FALSE, 0);
    printf("cb_%s_showdropdown_false: dropped=%ld closeup=%d\n", name, (long)SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0), nCloseUp);
    SendMessage(GetFocus(), WM_SYSKEYDOWN, VK_DOWN, (LPARAM)0x20000001L);
    printf("cb_%s_alt_down: dropped=%ld\n", name, (long)SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
    SendMessage(cb, CB_SHOWDROPDOWN, FALSE, 0);
    SetFocus(cb);
    SendMessage(GetFocus(), WM_CHAR, 't', 1);
    GetWindowText(cb, text, sizeof text);
    printf("cb_%s_char_t: cursel=%ld text=[%s] selchange=%d editchange=%d\n", name, (long)SendMessage(cb, CB_GETCURSEL, 0, 0),
           text, nSelChange, nEditChange);
    SendMessage(GetFocus(), WM_CHAR, 't', 1);
    GetWindowText(cb, text, sizeof text);
    printf("cb_%s_char_t_again: cursel=%ld text=[%s]\n", name, (long)SendMessage(cb, CB_GETCURSEL, 0, 0), text);
    key(GetFocus(), VK_DOWN);
    GetWindowText(cb, text, sizeof text);
    printf("cb_%s_down: cursel=%ld text=[%s] dropped=%ld\n", name, (long)SendMessage(cb, CB_GETCURSEL, 0, 0), text,
           (long)SendMessage(cb, CB_GETDROPPEDSTATE, 0, 0));
    printf("cb_%s_findstringexact_two: %ld\n", name, (long)SendMessage(cb, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)"TWO"));
    SendMessage(cb, CB_SHOWDROPDOWN, FALSE, 0);
    DestroyWindow(cb);
    DeleteObject(font);
    pump();
}
#endif

/* ---- multi-line edit ---- */
#ifdef ES_MULTILINE
static void lines(const char *name, HWND e) {
    long n = (long)SendMessage(e, EM_GETLINECOUNT, 0, 0), i;
    printf("%s: lines=%ld starts=", name, n);
    for (i = 0; i < n; i++) printf("%ld ", (long)SendMessage(e, EM_LINEINDEX, (WPARAM)i, 0));
    printf("\n");
}

/* The columns and rows of the client area where the text is drawn black. */
static const char *inkSpan(HWND e) {
    static char span[64];
    HDC dc = GetDC(e);
    RECT r;
    int x, y, left = -1, right = -1, top = -1, bottom = -1;
    GetClientRect(e, &r);
    for (y = 0; y < r.bottom; y++)
        for (x = 0; x < r.right; x++)
            if (GetPixel(dc, x, y) == RGB(0, 0, 0)) {
                if (left < 0 || x < left) left = x;
                if (x > right) right = x;
                if (top < 0) top = y;
                bottom = y;
            }
    ReleaseDC(e, dc);
    snprintf(span, sizeof span, "x%d-%d y%d-%d", left, right, top, bottom);
    return span;
}

static void editRows(void) {
    HFONT font = hostFont();
    HWND e = child("EDIT", ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 10, 300, 120, 60, 50);
    char text[128];
    static const DWORD aligns[] = {ES_LEFT, ES_CENTER, ES_RIGHT};
    static const char *const alignNames[] = {"left", "center", "right"};
    int i;
    SendMessage(e, WM_SETFONT, (WPARAM)font, 0);
    printf("edit_multi_dlgcode: 0x%lx\n", (long)SendMessage(e, WM_GETDLGCODE, 0, 0));
    SetWindowText(e, "The quick brown fox jumps over the lazy dog again and again");
    lines("edit_multi_wrap", e);
    SetWindowText(e, "one\r\ntwo\r\n\r\nfour");
    lines("edit_multi_breaks", e);
    printf("edit_multi_linelength_1: %ld\n", (long)SendMessage(e, EM_LINELENGTH, 5, 0));
    SetWindowText(e, "ab");
    SetFocus(e);
    SendMessage(e, EM_SETSEL, 0, MAKELPARAM(2, 2));
#ifdef _WIN32
    SendMessage(e, EM_SETSEL, 2, 2);
#endif
    SendMessage(e, WM_CHAR, '\r', 1);
    SendMessage(e, WM_CHAR, 'c', 1);
    SendMessage(e, WM_CHAR, '\n', 1);
    SendMessage(e, WM_CHAR, 'd', 1);
    GetWindowText(e, text, sizeof text);
    for (i = 0; text[i]; i++) if (text[i] == '\r') text[i] = 'R'; else if (text[i] == '\n') text[i] = 'N';
    printf("edit_multi_enter_ctrl_enter: [%s]\n", text);
    DestroyWindow(e);
    e = child("EDIT", ES_MULTILINE | WS_HSCROLL | ES_AUTOHSCROLL | WS_BORDER, 10, 300, 120, 60, 51);
    SendMessage(e, WM_SETFONT, (WPARAM)font, 0);
    SetWindowText(e, "The quick brown fox jumps over the lazy dog again and again");
    lines("edit_multi_hscroll_nowrap", e);
    DestroyWindow(e);
    for (i = 0; i < 3; i++) {
        e = child("EDIT", ES_MULTILINE | aligns[i] | WS_BORDER, 10, 300, 120, 60, 52);
        SendMessage(e, WM_SETFONT, (WPARAM)font, 0);
        SetWindowText(e, "abc");
        UpdateWindow(e);
        printf("edit_multi_align_%s: ink=%s\n", alignNames[i], inkSpan(e));
        DestroyWindow(e);
    }
    DeleteObject(font);
    pump();
}
#endif

int main(void) {
    WNDCLASS wc;
    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = ParentProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.lpszClassName = "ControlsProbe";
    RegisterClass(&wc);
    hParent = CreateWindow("ControlsProbe", "p", WS_OVERLAPPED, 0, 0, 400, 420, 0, 0, wc.hInstance, NULL);
    ShowWindow(hParent, SW_SHOW);
    pump();
#ifdef BS_AUTORADIOBUTTON
    radioRows();
#endif
#ifdef LB_GETSELCOUNT
    listRows();
#endif
#ifdef SBS_HORZ
    scrollRows();
#endif
#ifdef CB_ADDSTRING
    comboRows("dropdown", CBS_DROPDOWN);
    comboRows("simple", CBS_SIMPLE);
    comboRows("dropdownlist", CBS_DROPDOWNLIST);
#endif
#ifdef ES_MULTILINE
    editRows();
#endif
    DestroyWindow(hParent);
    return 0;
}
