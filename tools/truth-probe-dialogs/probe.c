/* Probe of the system's message box: for each case, opens MessageBox and,
   from a timer inside its modal loop, prints the box's window and client
   size, then each child window (class, id, style bits that matter, place in
   the client area, text), then presses the default button with Enter.
   Built for Wine with mingw-w64. Prints "name: value" lines. */
#include <windows.h>
#include <stdio.h>
#include <string.h>

static const char *current;
static int answered;

static void printChild(HWND box, HWND c) {
    char cls[64], text[128];
    RECT r;
    POINT p;
    GetClassName(c, cls, sizeof cls);
    GetWindowText(c, text, sizeof text);
    GetWindowRect(c, &r);
    p.x = r.left;
    p.y = r.top;
    ScreenToClient(box, &p);
    printf("%s_child: %s id=%d style=%04lx at %ld,%ld size %ldx%ld focus=%d text=\"%.40s\"\n",
           current, cls, GetDlgCtrlID(c), (unsigned long)(GetWindowLong(c, GWL_STYLE) & 0xFFFF),
           p.x, p.y, r.right - r.left, r.bottom - r.top, GetFocus() == c, text);
}

/* The box's font, once: its face and height, and the widths of the button
   labels and of a text, to read the layout rules in terms of the font. */
static void printFont(HWND box) {
    static int done;
    static const char *words[] = {"OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No",
                                  "Fox jumps. Fox jumps. Fox jumps.", "i i", "ab"};
    HWND text = GetDlgItem(box, 0xFFFF);
    HDC dc;
    HFONT font;
    LOGFONT lf;
    TEXTMETRIC tm;
    SIZE sz;
    unsigned i;
    if (done++ || !text) return;
    font = (HFONT)SendMessage(text, WM_GETFONT, 0, 0);
    GetObject(font, sizeof lf, &lf);
    dc = GetDC(box);
    SelectObject(dc, font);
    GetTextMetrics(dc, &tm);
    printf("font: \"%s\" height=%ld weight=%ld line=%ld average=%ld\n", lf.lfFaceName,
           (long)lf.lfHeight, (long)lf.lfWeight, (long)tm.tmHeight, (long)tm.tmAveCharWidth);
    for (i = 0; i < sizeof words / sizeof *words; ++i) {
        GetTextExtentPoint32(dc, words[i], (int)strlen(words[i]), &sz);
        printf("font_width: \"%s\" %ld\n", words[i], sz.cx);
    }
    ReleaseDC(box, dc);
}

static void CALLBACK measure(HWND h, UINT m, UINT_PTR id, DWORD t) {
    HWND box = GetActiveWindow(), c;
    RECT w, cl;
    (void)h; (void)m; (void)t;
    KillTimer(0, id);
    if (!box) return;
    GetWindowRect(box, &w);
    GetClientRect(box, &cl);
    printf("%s_window: at %ld,%ld size %ldx%ld client %ldx%ld style=%08lx\n", current, w.left,
           w.top, w.right - w.left, w.bottom - w.top, cl.right, cl.bottom,
           (unsigned long)GetWindowLong(box, GWL_STYLE));
    for (c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        printChild(box, c);
    printFont(box);
    keybd_event(VK_RETURN, 0, 0, 0);
    keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
}

static void box(const char *name, const char *text, const char *caption, UINT type) {
    current = name;
    SetTimer(0, 0, 200, measure);
    answered = MessageBox(0, text, caption, type);
    printf("%s_answer: %d\n", name, answered);
}

int main(void) {
    static char longText[2048], manyLines[512], wide[600];
    int i;
    printf("screen: %dx%d caption=%d border=%d dlgframe=%d\n", GetSystemMetrics(SM_CXSCREEN),
           GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CYCAPTION),
           GetSystemMetrics(SM_CXBORDER), GetSystemMetrics(SM_CXDLGFRAME));
    strcpy(longText, "");
    for (i = 0; i < 40; ++i) strcat(longText, "The quick brown fox jumps. ");
    strcpy(manyLines, "");
    for (i = 0; i < 6; ++i) strcat(manyLines, "Line\r\n");
    strcat(manyLines, "End");
    for (i = 0; i < 300; ++i) wide[i] = 'W';
    wide[300] = 0;
    box("ok_short", "Hi", "Title", MB_OK);
    box("okcancel", "Saved", "Project1", MB_OKCANCEL);
    box("ari_stop", "Disk error", "Project1", MB_ABORTRETRYIGNORE | MB_ICONSTOP | MB_DEFBUTTON2);
    box("ync_question", "Save changes to the file?", "Project1",
        MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3);
    box("yn_exclamation", "Really?", "Project1", MB_YESNO | MB_ICONEXCLAMATION);
    box("rc_information", "Printer not ready", "Project1", MB_RETRYCANCEL | MB_ICONINFORMATION);
    box("long_text", longText, "Project1", MB_OK);
    box("many_lines", manyLines, "Project1", MB_OK | MB_ICONINFORMATION);
    box("one_wide_word", wide, "Project1", MB_OK);
    box("long_caption", "Hi",
        "A caption that is very much longer than the text of the box it names", MB_OK);
    box("ampersand", "Fish & Chips", "Project1", MB_OK);
    box("tab_text", "Name:\tValue", "Project1", MB_OK);
    return 0;
}
