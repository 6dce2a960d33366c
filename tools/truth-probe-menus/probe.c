/* Probe of the system's menus under Wine: the menu bar's height and its
   items' places, a drop-down's items, separators, check mark and shortcut
   column, and where drop-downs and pop-ups open. Built with mingw-w64 and
   run under Wine (run-wine.sh); prints "name: value" lines. The menus are
   drawn in the System font here, as Windows 3.1 draws them. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#define ID_OPEN 101
#define ID_SAVE 102
#define ID_EXIT 103
#define ID_MORE 104

static HWND hMain;
static HMENU hBar, hFile, hParts;
static int measured;
static const char *phase = "";

/* The columns and rows where a drop-down's pixels are of a colour, inside a
   rectangle of its window. */
static void inkIn(HWND w, RECT r, COLORREF c, int *left, int *right, int *top, int *bottom) {
    HDC dc = GetWindowDC(w);
    int x, y;
    *left = *right = *top = *bottom = -1;
    for (y = r.top; y < r.bottom; y++)
        for (x = r.left; x < r.right; x++)
            if (GetPixel(dc, x, y) == c) {
                if (*left < 0 || x < *left) *left = x;
                if (x > *right) *right = x;
                if (*top < 0) *top = y;
                *bottom = y;
            }
    ReleaseDC(w, dc);
}

static void measureDropDown(const char *name, HMENU m) {
    HWND pop = FindWindow("#32768", NULL);
    RECT wr, item;
    int i, n = GetMenuItemCount(m);
    if (!pop) { printf("%s_window: none\n", name); return; }
    GetWindowRect(pop, &wr);
    printf("%s_window: %ld %ld %ld %ld\n", name, wr.left, wr.top, wr.right - wr.left, wr.bottom - wr.top);
    for (i = 0; i < n; i++) {
        int l, r, t, b;
        RECT in;
        GetMenuItemRect(NULL, m, i, &item);
        printf("%s_item%d: x%ld y%ld w%ld h%ld\n", name, i, item.left - wr.left, item.top - wr.top,
               item.right - item.left, item.bottom - item.top);
        in.left = item.left - wr.left; in.top = item.top - wr.top;
        in.right = item.right - wr.left; in.bottom = item.bottom - wr.top;
        inkIn(pop, in, GetSysColor(COLOR_MENUTEXT), &l, &r, &t, &b);
        printf("%s_item%d_ink: x%d-%d y%d-%d\n", name, i, l, r, t, b);
        inkIn(pop, in, GetSysColor(COLOR_GRAYTEXT), &l, &r, &t, &b);
        printf("%s_item%d_gray: x%d-%d y%d-%d\n", name, i, l, r, t, b);
        inkIn(pop, in, GetSysColor(COLOR_HIGHLIGHT), &l, &r, &t, &b);
        printf("%s_item%d_highlight: x%d-%d y%d-%d\n", name, i, l, r, t, b);
    }
}

/* A part's pixels as rows of '#' (the menu text colour) and '.'. */
static void pattern(const char *name, HWND w, int left, int top, int right, int bottom) {
    HDC dc = GetWindowDC(w);
    int x, y;
    for (y = top; y <= bottom; y++) {
        printf("%s_row%d: ", name, y - top);
        for (x = left; x <= right; x++)
            putchar(GetPixel(dc, x, y) == GetSysColor(COLOR_MENUTEXT) ? '#' : '.');
        putchar('\n');
    }
    ReleaseDC(w, dc);
}

static LRESULT CALLBACK MainProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_ENTERIDLE && !measured) {
        measured = 1;
        if (strcmp(phase, "plain") != 0)
            measureDropDown(phase, strcmp(phase, "parts") == 0 ? hParts : hFile);
        if (strcmp(phase, "parts") == 0) {
            HWND pop = FindWindow("#32768", NULL);
            pattern("check", pop, 6, 30, 13, 36);
            pattern("arrow", pop, 194, 68, 198, 76);
        }
        if (strcmp(phase, "plain") == 0) {
            HWND pop = FindWindow("#32768", NULL);
            RECT r;
            GetWindowRect(pop, &r);
            printf("plain_window: %ld %ld\n", r.right - r.left, r.bottom - r.top);
        }
        EndMenu();
        return 0;
    }
    return DefWindowProc(h, m, w, l);
}

static void pump(void) {
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) { TranslateMessage(&msg); DispatchMessage(&msg); }
}

int main(void) {
    WNDCLASS wc;
    NONCLIENTMETRICS ncm;
    RECT wr, cr, item;
    POINT origin = {0, 0};
    int i, l, r, t, b;
    HMENU more = CreatePopupMenu();
    HDC dc;
    HFONT old;
    SIZE size;

    memset(&ncm, 0, sizeof ncm);
    ncm.cbSize = sizeof ncm;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);
    memset(&ncm.lfMenuFont, 0, sizeof ncm.lfMenuFont);
    ncm.lfMenuFont.lfHeight = 16;
    ncm.lfMenuFont.lfWeight = FW_BOLD;
    strcpy(ncm.lfMenuFont.lfFaceName, "System");
    SystemParametersInfo(SPI_SETNONCLIENTMETRICS, sizeof ncm, &ncm, 0);

    memset(&wc, 0, sizeof wc);
    wc.lpfnWndProc = MainProc;
    wc.hInstance = GetModuleHandle(NULL);
    wc.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    wc.lpszClassName = "MenusProbe";
    RegisterClass(&wc);
    hMain = CreateWindow("MenusProbe", "p", WS_OVERLAPPED | WS_CAPTION, 40, 40, 400, 300, 0, 0,
                         wc.hInstance, NULL);
    GetClientRect(hMain, &cr);
    printf("metric SM_CYMENU: %d\n", GetSystemMetrics(SM_CYMENU));
    printf("checkmark: %ld\n", (long)GetMenuCheckMarkDimensions());
    printf("client_no_menu: %ld\n", cr.bottom);

    hBar = CreateMenu();
    hFile = CreatePopupMenu();
    AppendMenu(hFile, MF_STRING, ID_OPEN, "&Open...\tCtrl+O");
    AppendMenu(hFile, MF_STRING | MF_GRAYED, ID_SAVE, "&Save");
    AppendMenu(hFile, MF_SEPARATOR, 0, NULL);
    AppendMenu(hFile, MF_STRING | MF_CHECKED, ID_EXIT, "E&xit");
    AppendMenu(more, MF_STRING, 201, "Item");
    AppendMenu(hFile, MF_POPUP, (UINT_PTR)more, "&More");
    AppendMenu(hBar, MF_POPUP, (UINT_PTR)hFile, "&File");
    AppendMenu(hBar, MF_STRING, 301, "&Edit");
    AppendMenu(hBar, MF_STRING, 302, "&Help");
    SetMenu(hMain, hBar);
    ShowWindow(hMain, SW_SHOW);
    UpdateWindow(hMain);
    pump();
    GetClientRect(hMain, &cr);
    GetWindowRect(hMain, &wr);
    ClientToScreen(hMain, &origin);
    printf("client_with_menu: %ld\n", cr.bottom);
    printf("client_top_in_window: %ld\n", origin.y - wr.top);

    dc = GetDC(hMain);
    old = SelectObject(dc, CreateFontIndirect(&ncm.lfMenuFont));
    GetTextExtentPoint32(dc, "File", 4, &size);
    printf("text_File: %ld %ld\n", size.cx, size.cy);
    GetTextExtentPoint32(dc, "Open...", 7, &size);
    printf("text_Open...: %ld\n", size.cx);
    GetTextExtentPoint32(dc, "Ctrl+O", 6, &size);
    printf("text_Ctrl+O: %ld\n", size.cx);
    GetTextExtentPoint32(dc, "W", 1, &size);
    printf("text_W: %ld\n", size.cx);
    DeleteObject(SelectObject(dc, old));
    ReleaseDC(hMain, dc);

    for (i = 0; i < 3; i++) {
        RECT in;
        GetMenuItemRect(hMain, hBar, i, &item);
        printf("bar_item%d: x%ld y%ld w%ld h%ld\n", i, item.left - wr.left, item.top - wr.top,
               item.right - item.left, item.bottom - item.top);
        in.left = item.left - wr.left; in.top = item.top - wr.top;
        in.right = item.right - wr.left; in.bottom = item.bottom - wr.top;
        inkIn(hMain, in, GetSysColor(COLOR_MENUTEXT), &l, &r, &t, &b);
        printf("bar_item%d_ink: x%d-%d y%d-%d\n", i, l, r, t, b);
    }

    phase = "dropdown";
    measured = 0;
    PostMessage(hMain, WM_SYSCOMMAND, SC_KEYMENU, 'f');
    for (i = 0; i < 200 && !measured; i++) { pump(); Sleep(10); }
    pump();

    phase = "popup";
    measured = 0;
    printf("popup_at: 100 100\n");
    TrackPopupMenu(hFile, TPM_LEFTALIGN, 100, 100, 0, hMain, NULL);
    pump();

    /* One part of an item each: a text alone, a check mark alone, a shortcut
       alone, an arrow alone. */
    hParts = CreatePopupMenu();
    AppendMenu(hParts, MF_STRING, 401, "W");
    AppendMenu(hParts, MF_STRING | MF_CHECKED, 402, "");
    AppendMenu(hParts, MF_STRING, 403, "\tW");
    AppendMenu(hParts, MF_POPUP, (UINT_PTR)CreatePopupMenu(), "");
    AppendMenu(hParts, MF_STRING, 404, "WWWWWWWWWW");
    phase = "parts";
    measured = 0;
    TrackPopupMenu(hParts, TPM_LEFTALIGN, 100, 100, 0, hMain, NULL);
    pump();
    phase = "plain";
    measured = 0;
    {
        /* A text alone; with a shortcut; with an arrow. */
        static const char *const second[] = {NULL, "\tW", ""};
        int k;
        for (k = 0; k < 3; k++) {
            HMENU plain = CreatePopupMenu();
            AppendMenu(plain, MF_STRING, 501, "W");
            if (k == 1) AppendMenu(plain, MF_STRING, 502, second[k]);
            if (k == 2) AppendMenu(plain, MF_POPUP, (UINT_PTR)CreatePopupMenu(), second[k]);
            measured = 0;
            printf("plain%d ", k);
            TrackPopupMenu(plain, TPM_LEFTALIGN, 100, 100, 0, hMain, NULL);
            pump();
        }
    }
    phase = "center";
    measured = 0;
    TrackPopupMenu(hFile, TPM_CENTERALIGN, 200, 100, 0, hMain, NULL);
    pump();
    phase = "right";
    measured = 0;
    TrackPopupMenu(hFile, TPM_RIGHTALIGN, 300, 100, 0, hMain, NULL);
    pump();
    DestroyWindow(hMain);
    return 0;
}
