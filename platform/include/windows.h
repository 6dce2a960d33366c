// The Windows door: the part of 16-bit Windows (KERNEL, USER, GDI) that
// programs on this platform call. Handles are 16-bit values, WPARAM is 16
// bits, LONG and LRESULT are 32 bits; far pointers are native pointers, so
// LPARAM is pointer-sized while its numeric contents keep their 32-bit
// meaning.
#ifndef WINDOWS_DOOR_H
#define WINDOWS_DOOR_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define FAR
#define NEAR
#define PASCAL
#define WINAPI
#define CALLBACK
#define EXPORT
#define _export

#ifndef NULL
// stddef.h above normally supplies NULL already, and the guard keeps that definition instead of
// redefining it.
#define NULL 0
#endif
#define FALSE 0
#define TRUE 1

// ---------------------------------------------------------------- basic types
typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
// UINT is 16 bits here whatever the compiler's own unsigned int is, so a larger value is cut:
// 0x10001 stored in a UINT becomes 1.
typedef uint16_t UINT;
// BOOL keeps 16 bits, so convert a wide flag test with != 0 first: 0x10000 narrowed straight to
// BOOL becomes 0, which reads as FALSE.
typedef int16_t BOOL;
// Built on int32_t because the native long is 64 bits wide on some hosts.
typedef int32_t LONG;
typedef uint16_t USHORT;
typedef int16_t SHORT;
typedef uint16_t WPARAM;
typedef intptr_t LPARAM;
// A 32-bit result cannot carry a native pointer on a 64-bit host; pointers have to travel through
// LPARAM or memory.
typedef int32_t LRESULT;
typedef char FAR *LPSTR;
typedef const char FAR *LPCSTR;
typedef void FAR *LPVOID;
typedef BYTE FAR *LPBYTE;
typedef WORD FAR *LPWORD;
typedef DWORD FAR *LPDWORD;
typedef LONG FAR *LPLONG;

// The handle types below are plain aliases of this one, so the compiler does not notice an HWND
// passed where an HDC is expected. Zero stands for no handle.
typedef uint16_t HANDLE;
typedef HANDLE HGLOBAL;
typedef HANDLE HINSTANCE;
typedef HANDLE HMODULE;
typedef HANDLE HWND;
typedef HANDLE HDC;
typedef HANDLE HGDIOBJ;
typedef HANDLE HBITMAP;
typedef HANDLE HBRUSH;
typedef HANDLE HFONT;
typedef HANDLE HPEN;
typedef HANDLE HICON;
typedef HANDLE HCURSOR;
typedef HANDLE HMENU;
typedef HANDLE HRSRC;
typedef DWORD COLORREF;

typedef LRESULT(CALLBACK *WNDPROC)(HWND, UINT, WPARAM, LPARAM);
// The result is a 16-bit BOOL, not an LRESULT, so a dialog procedure has a different type from
// WNDPROC and must not be cast to it and called as one.
typedef BOOL(CALLBACK *DLGPROC)(HWND, UINT, WPARAM, LPARAM);
// A placeholder signature: cast the pointer back to the function's real type before calling it.
typedef void(FAR *FARPROC)(void);

// The WORD cast drops everything above bit 15 first, so for 0x12345 LOBYTE gives 0x45 and HIBYTE
// gives 0x23.
#define LOBYTE(w) ((BYTE)((WORD)(w)&0xFF))
#define HIBYTE(w) ((BYTE)(((WORD)(w) >> 8) & 0xFF))
// The DWORD cast lets these take a pointer-sized LPARAM by discarding bits above 31. The result is
// unsigned: a mouse x of -5 comes out as 65531, so cast it to int16_t before using it as a
// coordinate.
#define LOWORD(l) ((WORD)((DWORD)(l)&0xFFFF))
#define HIWORD(l) ((WORD)(((DWORD)(l) >> 16) & 0xFFFF))
// Both halves go through WORD so that a negative lo cannot spill its sign bits into the high half:
// MAKELONG(-1, 2) is 0x0002FFFF. The high half is shifted as a DWORD, which keeps the shift
// defined when its top bit is set.
#define MAKELONG(lo, hi) ((LONG)(((WORD)(lo)) | (((DWORD)((WORD)(hi))) << 16)))
// Going through DWORD makes the widening to a 64-bit LPARAM fill with zeros: MAKELPARAM(0, 0x8000)
// stays 0x80000000 instead of being sign-extended from a negative LONG.
#define MAKELPARAM(lo, hi) ((LPARAM)(DWORD)MAKELONG(lo, hi))
// Red sits in the lowest byte and blue in the third, so RGB(255, 128, 0) is 0x000080FF. Each part
// is cut to a byte, so 256 becomes 0 instead of saturating.
#define RGB(r, g, b)                                                                               \
  ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(rgb) ((BYTE)(rgb))
#define GetGValue(rgb) ((BYTE)(((WORD)(rgb)) >> 8))
#define GetBValue(rgb) ((BYTE)((rgb) >> 16))
// Packs a 16-bit number into a string pointer argument. Such a pointer addresses no text and must
// not be read as a string; values up to 0xFFFF mark it as a number.
#define MAKEINTRESOURCE(i) ((LPCSTR)(uintptr_t)((WORD)(i)))

// Coordinates are 16-bit signed, so an int above 32767 does not survive being stored here.
typedef struct tagPOINT {
  int16_t x;
  int16_t y;
} POINT;
typedef POINT FAR *LPPOINT;

// By the Windows convention right and bottom lie just outside the area: left 10 and right 30 cover
// pixels 10 to 29, and the width is right - left, 20.
typedef struct tagRECT {
  int16_t left;
  int16_t top;
  int16_t right;
  int16_t bottom;
} RECT;
typedef RECT FAR *LPRECT;

// --------------------------------------------------------------------- KERNEL
#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

// The result is a handle, not an address; the memory is reached through GlobalLock. A result of 0
// means the allocation failed.
HGLOBAL WINAPI GlobalAlloc(UINT fuAlloc, DWORD cbAlloc);
// Pair each lock with a GlobalUnlock, and do not keep the pointer past the last unlock, since a
// moveable block may then move.
LPVOID WINAPI GlobalLock(HGLOBAL hglb);
BOOL WINAPI GlobalUnlock(HGLOBAL hglb);  // TRUE while still locked
HGLOBAL WINAPI GlobalFree(HGLOBAL hglb); // 0 on success, else the handle
DWORD WINAPI GlobalSize(HGLOBAL hglb);   // 0 for a bad handle

LPSTR WINAPI lstrcpy(LPSTR lpszDest, LPCSTR lpszSrc);
// cchDest counts the terminator: with 5, at most 4 characters are copied and then a zero. lstrcpy
// has no such limit, so its caller must know that the text fits.
LPSTR WINAPI lstrcpyn(LPSTR lpszDest, LPCSTR lpszSrc, int cchDest);
int WINAPI lstrlen(LPCSTR lpsz);
// Multiplies before dividing, with a wider intermediate result and rounding, so scaling loses
// little: MulDiv(12, 96, 72) is 16, a 12-point size at 96 dots per inch.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator);

// The Windows and system folders, and the profile (INI) files: a file named
// without a path is in the Windows folder; WIN.INI is the one the
// GetProfile calls read. A NULL entry lists the section's keys, a NULL
// section the file's sections, each ended by a NUL with one more at the end.
UINT WINAPI GetWindowsDirectory(LPSTR lpszSysPath, UINT cbSysPath);
UINT WINAPI GetSystemDirectory(LPSTR lpszSysPath, UINT cbSysPath);
int WINAPI GetPrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault,
                                   LPSTR lpszReturnBuffer, int cbReturnBuffer, LPCSTR lpszFilename);
UINT WINAPI GetPrivateProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int iDefault,
                                 LPCSTR lpszFilename);
// A NULL string deletes the entry, a NULL entry the whole section.
BOOL WINAPI WritePrivateProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString,
                                      LPCSTR lpszFilename);
int WINAPI GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault,
                            LPSTR lpszReturnBuffer, int cbReturnBuffer);
UINT WINAPI GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int iDefault);
BOOL WINAPI WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszString);

// Modules and resources.
// LoadLibrary answers a value below 32 when it fails; FreeLibrary calls the
// module's WEP when its last user lets it go. GetProcAddress takes a name or
// MAKEINTRESOURCE(ordinal).
HINSTANCE WINAPI LoadLibrary(LPCSTR lpszLibFileName);
void WINAPI FreeLibrary(HINSTANCE hinst);
FARPROC WINAPI GetProcAddress(HINSTANCE hinst, LPCSTR lpszProcName);
HMODULE WINAPI GetModuleHandle(LPCSTR lpszModuleName);
int WINAPI GetModuleFileName(HINSTANCE hinst, LPSTR lpszFileName, int cbFileName);
#define WEP_SYSTEM_EXIT 1
#define WEP_FREE_DLL 0
#define RT_CURSOR MAKEINTRESOURCE(1)
#define RT_BITMAP MAKEINTRESOURCE(2)
#define RT_ICON MAKEINTRESOURCE(3)
#define RT_DIALOG MAKEINTRESOURCE(5)
// A group lists the sizes and colour depths of one icon; the images themselves are separate
// RT_ICON resources that the group refers to by number.
#define RT_GROUP_ICON MAKEINTRESOURCE(14)

HRSRC WINAPI FindResource(HINSTANCE hinst, LPCSTR lpszName, LPCSTR lpszType);
HGLOBAL WINAPI LoadResource(HINSTANCE hinst, HRSRC hrsrc);
LPVOID WINAPI LockResource(HGLOBAL hglb);
BOOL WINAPI FreeResource(HGLOBAL hglb);
DWORD WINAPI SizeofResource(HINSTANCE hinst, HRSRC hrsrc);

// ----------------------------------------------------------------------- USER
// Window styles.
#define WS_OVERLAPPED 0x00000000L
#define WS_POPUP 0x80000000L
#define WS_CHILD 0x40000000L
#define WS_VISIBLE 0x10000000L
#define WS_DISABLED 0x08000000L
#define WS_CAPTION 0x00C00000L
#define WS_BORDER 0x00800000L
#define WS_DLGFRAME 0x00400000L
#define WS_VSCROLL 0x00200000L
#define WS_HSCROLL 0x00100000L
#define WS_SYSMENU 0x00080000L
#define WS_THICKFRAME 0x00040000L
#define WS_GROUP 0x00020000L
#define WS_TABSTOP 0x00010000L
#define WS_MINIMIZEBOX 0x00020000L // top-level windows: WS_GROUP's bit
#define WS_MAXIMIZEBOX 0x00010000L // top-level windows: WS_TABSTOP's bit
#define WS_MINIMIZE 0x20000000L
#define WS_MAXIMIZE 0x01000000L
#define WS_EX_DLGMODALFRAME 0x00000001L

// Class styles.
#define CS_VREDRAW 0x0001
#define CS_HREDRAW 0x0002
#define CS_DBLCLKS 0x0008

// Window messages.
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_MOVE 0x0003
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETREDRAW 0x000B
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_PAINT 0x000F
#define WM_CLOSE 0x0010
#define WM_QUIT 0x0012
#define WM_ERASEBKGND 0x0014
#define WM_SYSCOLORCHANGE 0x0015
#define WM_SHOWWINDOW 0x0018
#define WM_CTLCOLOR 0x0019
#define WM_CANCELMODE 0x001F // give up the mouse and any tracking it drives
#define WM_DRAWITEM 0x002B
#define WM_MEASUREITEM 0x002C
#define WM_DELETEITEM 0x002D
#define WM_SETFONT 0x0030
#define WM_GETFONT 0x0031
#define WM_NCCREATE 0x0081
#define WM_NCDESTROY 0x0082
#define WM_GETDLGCODE 0x0087
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#define WM_PASTE 0x0302
#define WM_CLEAR 0x0303
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_SYSCOMMAND 0x0112
#define WM_INITMENU 0x0116      // wParam: the menu bar, as its menu mode begins
#define WM_INITMENUPOPUP 0x0117 // wParam: the pop-up about to open; lParam: its place, system menu
#define WM_MENUSELECT 0x011F
#define WM_TIMER 0x0113
#define WM_HSCROLL 0x0114
#define WM_VSCROLL 0x0115
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_USER 0x0400

#define SC_CLOSE 0xF060
#define SC_KEYMENU 0xF100 // lParam: the access key that opened the menu bar, or 0

// Mouse key state in wParam of mouse messages.
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008

// WM_CTLCOLOR types (HIWORD of lParam).
#define CTLCOLOR_MSGBOX 0
#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_BTN 3
#define CTLCOLOR_DLG 4
#define CTLCOLOR_SCROLLBAR 5
#define CTLCOLOR_STATIC 6

// Virtual keys.
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_F1 0x70
#define VK_F2 0x71
#define VK_F3 0x72
#define VK_F4 0x73
#define VK_F5 0x74
#define VK_F6 0x75
#define VK_F7 0x76
#define VK_F8 0x77
#define VK_F9 0x78
#define VK_F10 0x79
#define VK_F11 0x7A
#define VK_F12 0x7B

// Scroll bar commands.
#define SB_LINEUP 0
#define SB_LINEDOWN 1
#define SB_PAGEUP 2
#define SB_PAGEDOWN 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_TOP 6
#define SB_BOTTOM 7
#define SB_ENDSCROLL 8
#define SB_HORZ 0
#define SB_VERT 1
#define SB_CTL 2
#define SB_BOTH 3
#define SBS_HORZ 0x0000L
#define SBS_VERT 0x0001L

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5

// Dialog codes and ids.
#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTCHARS 0x0080
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_BUTTON 0x2000
#define DLGC_STATIC 0x0100
#define DLGC_HASSETSEL 0x0008
#define DLGC_RADIOBUTTON 0x0040
#define DS_SYSMODAL 0x0002L
#define DS_SETFONT 0x0040L
#define DS_MODALFRAME 0x0080L

// Button and static styles.
#define BS_PUSHBUTTON 0x00000000L
#define BS_DEFPUSHBUTTON 0x00000001L
#define BS_CHECKBOX 0x00000002L
#define BS_AUTOCHECKBOX 0x00000003L
#define BS_RADIOBUTTON 0x00000004L
#define BS_3STATE 0x00000005L
#define BS_AUTO3STATE 0x00000006L
#define BS_GROUPBOX 0x00000007L
#define BS_AUTORADIOBUTTON 0x00000009L
#define SS_LEFT 0x00000000L
#define SS_NOPREFIX 0x00000080L
#define SS_CENTER 0x00000001L
#define SS_RIGHT 0x00000002L
#define SS_ICON 0x00000003L
#define BN_CLICKED 0
#define BN_DOUBLECLICKED 5
#define BM_GETCHECK (WM_USER + 0)
#define BM_SETCHECK (WM_USER + 1)
#define BM_GETSTATE (WM_USER + 2)
#define BM_SETSTATE (WM_USER + 3)
#define BM_SETSTYLE (WM_USER + 4)

// Edit styles, messages and notifications.
#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_MULTILINE 0x00000004L
#define ES_AUTOVSCROLL 0x00000040L
#define ES_AUTOHSCROLL 0x00000080L
#define ES_NOHIDESEL 0x00000100L
#define ES_READONLY 0x00000800L
#define EM_GETSEL (WM_USER + 0)
#define EM_SETSEL (WM_USER + 1)
#define EM_GETRECT (WM_USER + 2)
#define EM_GETMODIFY (WM_USER + 8)
#define EM_SETMODIFY (WM_USER + 9)
#define EM_GETLINECOUNT (WM_USER + 10)
#define EM_LINEINDEX (WM_USER + 11)
#define EM_LINELENGTH (WM_USER + 17)
#define EM_REPLACESEL (WM_USER + 18)
#define EM_GETLINE (WM_USER + 20)
#define EM_LIMITTEXT (WM_USER + 21)
#define EM_LINEFROMCHAR (WM_USER + 25)
#define EM_SETREADONLY (WM_USER + 31)
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define EN_UPDATE 0x0400
#define EN_ERRSPACE 0x0500
#define EN_MAXTEXT 0x0501
#define STM_SETICON (WM_USER + 0)

// System metrics and colours.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CXVSCROLL 2
#define SM_CYHSCROLL 3
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CYVTHUMB 9
#define SM_CXHTHUMB 10
#define SM_CXICON 11
#define SM_CYICON 12
#define SM_CXCURSOR 13
#define SM_CYCURSOR 14
#define SM_CYMENU 15
#define SM_CXFULLSCREEN 16
#define SM_CYFULLSCREEN 17
#define SM_MOUSEPRESENT 19
#define SM_CYVSCROLL 20
#define SM_CXHSCROLL 21
#define SM_SWAPBUTTON 23
#define SM_CXMIN 28
#define SM_CYMIN 29
#define SM_CXSIZE 30
#define SM_CYSIZE 31
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXDOUBLECLK 36
#define SM_CYDOUBLECLK 37

#define COLOR_SCROLLBAR 0
#define COLOR_BACKGROUND 1
#define COLOR_ACTIVECAPTION 2
#define COLOR_INACTIVECAPTION 3
#define COLOR_MENU 4
#define COLOR_WINDOW 5
#define COLOR_WINDOWFRAME 6
#define COLOR_MENUTEXT 7
#define COLOR_WINDOWTEXT 8
#define COLOR_CAPTIONTEXT 9
#define COLOR_ACTIVEBORDER 10
#define COLOR_INACTIVEBORDER 11
#define COLOR_APPWORKSPACE 12
#define COLOR_HIGHLIGHT 13
#define COLOR_HIGHLIGHTTEXT 14
#define COLOR_BTNFACE 15
#define COLOR_BTNSHADOW 16
#define COLOR_GRAYTEXT 17
#define COLOR_BTNTEXT 18
#define COLOR_INACTIVECAPTIONTEXT 19
#define COLOR_BTNHIGHLIGHT 20

// Window words.
#define GWL_WNDPROC (-4)
#define GWW_HINSTANCE (-6)
#define GWW_HWNDPARENT (-8)
#define GWW_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)

typedef struct tagWNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  int cbClsExtra;
  // Extra bytes per window, reached by byte offset: with 4 here, GetWindowWord may use offsets 0
  // and 2.
  int cbWndExtra;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;
  // Besides a brush handle this may hold a COLOR_ index plus 1, such as COLOR_WINDOW + 1 = 6. The
  // 1 keeps COLOR_SCROLLBAR, which is 0, apart from no brush.
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
} WNDCLASS;
typedef WNDCLASS FAR *LPWNDCLASS;

// Height comes before width and y before x, the reverse of CreateWindow's arguments, so fill the
// fields by name. lpCreateParams carries CreateWindow's lpvParam.
typedef struct tagCREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int16_t cy;
  int16_t cx;
  int16_t y;
  int16_t x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
} CREATESTRUCT;
typedef CREATESTRUCT FAR *LPCREATESTRUCT;

typedef struct tagMSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
} MSG;
typedef MSG FAR *LPMSG;

typedef struct tagPAINTSTRUCT {
  HDC hdc;
  BOOL fErase;
  RECT rcPaint;
  BOOL fRestore;
  BOOL fIncUpdate;
  BYTE rgbReserved[16];
} PAINTSTRUCT;
typedef PAINTSTRUCT FAR *LPPAINTSTRUCT;

// List boxes.
#define LBS_NOTIFY 0x0001L
#define LBS_SORT 0x0002L
#define LBS_NOREDRAW 0x0004L
#define LBS_MULTIPLESEL 0x0008L
#define LBS_OWNERDRAWFIXED 0x0010L
#define LBS_OWNERDRAWVARIABLE 0x0020L
#define LBS_HASSTRINGS 0x0040L
#define LBS_USETABSTOPS 0x0080L
#define LBS_NOINTEGRALHEIGHT 0x0100L
#define LBS_MULTICOLUMN 0x0200L
#define LBS_WANTKEYBOARDINPUT 0x0400L
#define LBS_EXTENDEDSEL 0x0800L

#define LB_ADDSTRING 0x0401
#define LB_INSERTSTRING 0x0402
#define LB_DELETESTRING 0x0403
#define LB_RESETCONTENT 0x0405
#define LB_SETSEL 0x0406
#define LB_SETCURSEL 0x0407
#define LB_GETSEL 0x0408
#define LB_GETCURSEL 0x0409
#define LB_GETTEXT 0x040A
#define LB_GETTEXTLEN 0x040B
#define LB_GETCOUNT 0x040C
#define LB_SELECTSTRING 0x040D
#define LB_GETTOPINDEX 0x040F
#define LB_FINDSTRING 0x0410
#define LB_GETSELCOUNT 0x0411
#define LB_SETCOLUMNWIDTH 0x0415
#define LB_SETTOPINDEX 0x0418
#define LB_GETITEMRECT 0x0419
#define LB_GETITEMDATA 0x041A
#define LB_SETITEMDATA 0x041B
#define LB_SETCARETINDEX 0x041F
#define LB_GETCARETINDEX 0x0420
#define LB_SETITEMHEIGHT 0x0421
#define LB_GETITEMHEIGHT 0x0422
#define LB_FINDSTRINGEXACT 0x0423

#define LB_OKAY 0
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

#define LBN_ERRSPACE (-2)
#define LBN_SELCHANGE 1
#define LBN_DBLCLK 2
#define LBN_SELCANCEL 3
#define LBN_SETFOCUS 4
#define LBN_KILLFOCUS 5

// Combo boxes: an edit or a field, and a list below it, shown always
// (CBS_SIMPLE) or dropped down by the button (CBS_DROPDOWN, and
// CBS_DROPDOWNLIST with a field in place of the edit).
#define CBS_SIMPLE 0x0001L
#define CBS_DROPDOWN 0x0002L
#define CBS_DROPDOWNLIST 0x0003L
#define CBS_AUTOHSCROLL 0x0040L
#define CBS_SORT 0x0100L
#define CBS_HASSTRINGS 0x0200L
#define LBS_COMBOBOX 0x8000L // the list of a combo box, which hears of it

#define CB_GETEDITSEL 0x0400
#define CB_LIMITTEXT 0x0401
#define CB_SETEDITSEL 0x0402
#define CB_ADDSTRING 0x0403
#define CB_DELETESTRING 0x0404
#define CB_GETCOUNT 0x0406
#define CB_GETCURSEL 0x0407
#define CB_GETLBTEXT 0x0408
#define CB_GETLBTEXTLEN 0x0409
#define CB_INSERTSTRING 0x040A
#define CB_RESETCONTENT 0x040B
#define CB_FINDSTRING 0x040C
#define CB_SELECTSTRING 0x040D
#define CB_SETCURSEL 0x040E
#define CB_SHOWDROPDOWN 0x040F
#define CB_GETITEMDATA 0x0410
#define CB_SETITEMDATA 0x0411
#define CB_GETDROPPEDCONTROLRECT 0x0412
#define CB_GETITEMHEIGHT 0x0414
#define CB_GETDROPPEDSTATE 0x0417
#define CB_FINDSTRINGEXACT 0x0418

#define CB_OKAY 0
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)

#define CBN_ERRSPACE (-1)
#define CBN_SELCHANGE 1
#define CBN_DBLCLK 2
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_DROPDOWN 7
#define CBN_CLOSEUP 8
#define CBN_SELENDOK 9
#define CBN_SELENDCANCEL 10

// Owner draw.
#define ODT_LISTBOX 2
#define ODA_DRAWENTIRE 0x0001
#define ODA_SELECT 0x0002
#define ODA_FOCUS 0x0004
#define ODS_SELECTED 0x0001
#define ODS_GRAYED 0x0002
#define ODS_DISABLED 0x0004
#define ODS_CHECKED 0x0008
#define ODS_FOCUS 0x0010

typedef struct tagDRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  // For an empty list this is -1 stored in 16 bits, 65535; the owner then has just the focus to
  // draw and must not look the item up.
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  HDC hDC;
  RECT rcItem;
  DWORD itemData;
} DRAWITEMSTRUCT;
typedef DRAWITEMSTRUCT FAR *LPDRAWITEMSTRUCT;

// The owner answers WM_MEASUREITEM by writing itemHeight into this structure; there is no window
// handle in it, so identify the control by CtlID.
typedef struct tagMEASUREITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemWidth;
  UINT itemHeight;
  DWORD itemData;
} MEASUREITEMSTRUCT;
typedef MEASUREITEMSTRUCT FAR *LPMEASUREITEMSTRUCT;

typedef WORD ATOM;

ATOM WINAPI RegisterClass(const WNDCLASS FAR *lpwc); // 0 when refused
BOOL WINAPI UnregisterClass(LPCSTR lpszClassName, HINSTANCE hinst);
BOOL WINAPI GetClassInfo(HINSTANCE hinst, LPCSTR lpszClassName, LPWNDCLASS lpwc);

HWND WINAPI CreateWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                         int nWidth, int nHeight, HWND hwndParent, HMENU hmenu, HINSTANCE hinst,
                         LPVOID lpvParam);
BOOL WINAPI DestroyWindow(HWND hwnd);
BOOL WINAPI IsWindow(HWND hwnd);

// The clipboard: one for the whole system, opened by one window at a time. What
// SetClipboardData is given the clipboard owns from then on (a global block
// for CF_TEXT, a bitmap for CF_BITMAP), freed when it is emptied or replaced.
#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_METAFILEPICT 3
#define CF_DIB 8
#define CF_PALETTE 9
#define GMEM_DDESHARE 0x2000
BOOL WINAPI OpenClipboard(HWND hwnd);
BOOL WINAPI CloseClipboard(void);
BOOL WINAPI EmptyClipboard(void);
HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hData);
HANDLE WINAPI GetClipboardData(UINT uFormat);
BOOL WINAPI IsClipboardFormatAvailable(UINT uFormat);
int WINAPI CountClipboardFormats(void);
UINT WINAPI EnumClipboardFormats(UINT uFormat); // the next after uFormat, 0 after the last
BOOL WINAPI IsWindowVisible(HWND hwnd);
BOOL WINAPI IsWindowEnabled(HWND hwnd);
BOOL WINAPI EnableWindow(HWND hwnd, BOOL fEnable);
HWND WINAPI GetParent(HWND hwnd);
// A child window's siblings in creation order, and a window's first child.
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_CHILD 5
HWND WINAPI GetWindow(HWND hwnd, UINT fuRel);

// Menus: a menu bar (CreateMenu) or a pop-up (CreatePopupMenu) holds items
// named by id (MF_BYCOMMAND, searched through the pop-ups too) or by
// position (MF_BYPOSITION). A top-level window owns the menu it was created
// with or given by SetMenu and destroys it with itself.
#define MF_INSERT 0x0000
#define MF_CHANGE 0x0080
#define MF_APPEND 0x0100
#define MF_DELETE 0x0200
#define MF_REMOVE 0x1000
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
#define MF_SEPARATOR 0x0800
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_UNCHECKED 0x0000
#define MF_CHECKED 0x0008
#define MF_STRING 0x0000
#define MF_BITMAP 0x0004
#define MF_OWNERDRAW 0x0100
#define MF_POPUP 0x0010
#define MF_MENUBARBREAK 0x0020
#define MF_MENUBREAK 0x0040
#define MF_HELP 0x4000
HMENU WINAPI CreateMenu(void);
HMENU WINAPI CreatePopupMenu(void);
BOOL WINAPI DestroyMenu(HMENU hmenu);
BOOL WINAPI IsMenu(HMENU hmenu);
BOOL WINAPI AppendMenu(HMENU hmenu, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL WINAPI InsertMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL WINAPI ModifyMenu(HMENU hmenu, UINT idItem, UINT fuFlags, UINT idNewItem, LPCSTR lpszNewItem);
BOOL WINAPI DeleteMenu(HMENU hmenu, UINT idItem, UINT fuFlags); // destroys a pop-up
BOOL WINAPI RemoveMenu(HMENU hmenu, UINT idItem, UINT fuFlags); // keeps a pop-up
// Both answer the item's state before, or -1 when there is no such item.
BOOL WINAPI CheckMenuItem(HMENU hmenu, UINT idItem, UINT fuCheck);
BOOL WINAPI EnableMenuItem(HMENU hmenu, UINT idItem, UINT fuEnable);
int WINAPI GetMenuItemCount(HMENU hmenu);         // -1 for no menu
UINT WINAPI GetMenuItemID(HMENU hmenu, int nPos); // 0xFFFF for a pop-up or no item
int WINAPI GetMenuString(HMENU hmenu, UINT idItem, LPSTR lpsz, int cchMax, UINT fuFlags);
// The item's MF_ flags; for a pop-up its item count in the high byte; -1 if none.
UINT WINAPI GetMenuState(HMENU hmenu, UINT idItem, UINT fuFlags);
HMENU WINAPI GetSubMenu(HMENU hmenu, int nPos);
HMENU WINAPI GetMenu(HWND hwnd);
BOOL WINAPI SetMenu(HWND hwnd, HMENU hmenu);
void WINAPI DrawMenuBar(HWND hwnd);
// A pop-up menu at a screen point, tracked until an item is chosen (posted to
// hwnd as WM_COMMAND) or it is cancelled; FALSE while another menu is open.
// A loop left with no message to come (GetMessage giving up) returns with
// the pop-up still shown and tracked: the menu must live on until the next
// TrackPopupMenu.
#define TPM_LEFTBUTTON 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_LEFTALIGN 0x0000
#define TPM_CENTERALIGN 0x0004
#define TPM_RIGHTALIGN 0x0008
BOOL WINAPI TrackPopupMenu(HMENU hmenu, UINT fuFlags, int x, int y, int nReserved, HWND hwnd,
                           const RECT FAR *lprc);
HWND WINAPI GetDlgItem(HWND hwndDlg, int idControl);
void WINAPI SetDlgItemText(HWND hwndDlg, int idControl, LPCSTR lpsz);
LRESULT WINAPI SendDlgItemMessage(HWND hwndDlg, int idControl, UINT uMsg, WPARAM wParam,
                                  LPARAM lParam);
void WINAPI CheckDlgButton(HWND hwndDlg, int idButton, UINT uCheck);
UINT WINAPI IsDlgButtonChecked(HWND hwndDlg, int idButton);
// The next (or previous) visible, enabled control of hwndCtl's group: the
// siblings from one WS_GROUP to the next, wrapping round; hwndCtl if none.
HWND WINAPI GetNextDlgGroupItem(HWND hwndDlg, HWND hwndCtl, BOOL fPrevious);
LONG WINAPI GetWindowLong(HWND hwnd, int nOffset);
LONG WINAPI SetWindowLong(HWND hwnd, int nOffset, LONG nVal);
WORD WINAPI GetWindowWord(HWND hwnd, int nOffset);
WORD WINAPI SetWindowWord(HWND hwnd, int nOffset, WORD nVal);
// The window procedure: GetWindowLong cannot carry a native pointer here.
WNDPROC WINAPI GetWindowProc(HWND hwnd);
WNDPROC WINAPI SetWindowProc(HWND hwnd, WNDPROC lpfnNew); // returns the old one
void WINAPI SetWindowText(HWND hwnd, LPCSTR lpsz);
int WINAPI GetWindowText(HWND hwnd, LPSTR lpsz, int cchMax);
int WINAPI GetClassName(HWND hwnd, LPSTR lpszClassName, int cchClassName);

LRESULT WINAPI DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
LRESULT WINAPI CallWindowProc(WNDPROC lpPrevWndFunc, HWND hwnd, UINT msg, WPARAM wParam,
                              LPARAM lParam);
// Runs the window procedure before returning and gives back its answer. PostMessage just queues,
// so anything its lParam points to must still exist when the message is dispatched.
LRESULT WINAPI SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void WINAPI PostQuitMessage(int nExitCode);
BOOL WINAPI GetMessage(LPMSG lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax);
#define PM_NOREMOVE 0x0000
#define PM_REMOVE 0x0001
BOOL WINAPI PeekMessage(LPMSG lpmsg, HWND hwnd, UINT uMsgFilterMin, UINT uMsgFilterMax,
                        UINT fuRemove);
BOOL WINAPI TranslateMessage(const MSG FAR *lpmsg);
LRESULT WINAPI DispatchMessage(const MSG FAR *lpmsg);
// A nonzero answer means the message has been dealt with, so it must not go through
// TranslateMessage and DispatchMessage again.
BOOL WINAPI IsDialogMessage(HWND hwndDlg, LPMSG lpmsg);

BOOL WINAPI ShowWindow(HWND hwnd, int nCmdShow);
BOOL WINAPI IsIconic(HWND hwnd); // WS_MINIMIZE
// The window becomes a child of hwndNewParent (0: a top-level window).
HWND WINAPI SetParent(HWND hwndChild, HWND hwndNewParent);
// The MDI client's arrangements of its children.
#define WM_MDITILE 0x0226
#define WM_MDICASCADE 0x0227
#define WM_MDIICONARRANGE 0x0228
#define MDITILE_VERTICAL 0x0000
#define MDITILE_HORIZONTAL 0x0001
BOOL WINAPI IsZoomed(HWND hwnd); // WS_MAXIMIZE
BOOL WINAPI MoveWindow(HWND hwnd, int x, int y, int cx, int cy, BOOL fRepaint);
// SetWindowPos: where a window goes among its siblings, and what it keeps.
#define HWND_TOP ((HWND)0)
#define HWND_BOTTOM ((HWND)1)
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOACTIVATE 0x0010
BOOL WINAPI SetWindowPos(HWND hwnd, HWND hwndInsertAfter, int x, int y, int cx, int cy,
                         UINT fuFlags);
// A child to the top of its siblings (SetWindowPos with HWND_TOP): painted last, hit first.
BOOL WINAPI BringWindowToTop(HWND hwnd);
void WINAPI GetClientRect(HWND hwnd, LPRECT lprc);
void WINAPI GetWindowRect(HWND hwnd, LPRECT lprc); // screen coordinates
void WINAPI ClientToScreen(HWND hwnd, LPPOINT lppt);
void WINAPI ScreenToClient(HWND hwnd, LPPOINT lppt);
void WINAPI InvalidateRect(HWND hwnd, const RECT FAR *lprc, BOOL fErase);
void WINAPI ValidateRect(HWND hwnd, const RECT FAR *lprc);
void WINAPI UpdateWindow(HWND hwnd);
HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT lpps);
void WINAPI EndPaint(HWND hwnd, const PAINTSTRUCT FAR *lpps);
HDC WINAPI GetDC(HWND hwnd);
int WINAPI ReleaseDC(HWND hwnd, HDC hdc);

HWND WINAPI SetFocus(HWND hwnd); // returns the window that had it
HWND WINAPI GetFocus(void);
HWND WINAPI GetActiveWindow(void);
HWND WINAPI SetActiveWindow(HWND hwnd);
HWND WINAPI SetCapture(HWND hwnd);
void WINAPI ReleaseCapture(void);
HWND WINAPI GetCapture(void);
void WINAPI GetCursorPos(LPPOINT lppt); // screen coordinates
HWND WINAPI WindowFromPoint(POINT pt);  // the deepest visible, enabled window there
DWORD WINAPI GetTickCount(void);
DWORD WINAPI GetMessageTime(void);

// Timers: WM_TIMER for the window (wParam the timer's id) each time its
// interval has passed on the timers' clock; with a callback, the callback
// instead. A window's timers end with it.
typedef void(CALLBACK *TIMERPROC)(HWND, UINT, UINT, DWORD);
UINT WINAPI SetTimer(HWND hwnd, UINT idTimer, UINT uTimeout, TIMERPROC tmprc);
BOOL WINAPI KillTimer(HWND hwnd, UINT idTimer);
UINT WINAPI GetDoubleClickTime(void);
int WINAPI GetKeyState(int nVirtKey);
void WINAPI MessageBeep(UINT uAlert); // the platform has no speaker: nothing is heard
// MMSYSTEM: no waveform device, so FALSE (nothing played).
BOOL WINAPI sndPlaySound(LPCSTR lpszSoundName, UINT fuOptions);

int WINAPI GetSystemMetrics(int nIndex);
COLORREF WINAPI GetSysColor(int nIndex);
void WINAPI SetSysColors(int cDspElements, const int FAR *lpnDspElements,
                         const COLORREF FAR *lpdwRgbValues);

int WINAPI SetScrollPos(HWND hwnd, int fnBar, int nPos, BOOL fRedraw);
int WINAPI GetScrollPos(HWND hwnd, int fnBar);
void WINAPI SetScrollRange(HWND hwnd, int fnBar, int nMin, int nMax, BOOL fRedraw);
void WINAPI GetScrollRange(HWND hwnd, int fnBar, int FAR *lpnMin, int FAR *lpnMax);
void WINAPI ShowScrollBar(HWND hwnd, int fnBar, BOOL fShow);

// Drawing helpers that USER provides.
int WINAPI FillRect(HDC hdc, const RECT FAR *lprc, HBRUSH hbr);
int WINAPI FrameRect(HDC hdc, const RECT FAR *lprc, HBRUSH hbr);
// Drawn by inverting, so a second call with the same rectangle removes it. An unpaired call leaves
// a stray frame.
void WINAPI DrawFocusRect(HDC hdc, const RECT FAR *lprc);
void WINAPI InvertRect(HDC hdc, const RECT FAR *lprc);
BOOL WINAPI DrawIcon(HDC hdc, int x, int y, HICON hicon);
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
// Measures without drawing: lprc is changed to the size the text needs.
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
int WINAPI DrawText(HDC hdc, LPCSTR lpsz, int cb, LPRECT lprc, UINT fuFormat);

// Icons: 32 x 32 images with an AND mask and an XOR image.
HICON WINAPI CreateIcon(HINSTANCE hinst, int nWidth, int nHeight, BYTE bPlanes, BYTE bBitsPixel,
                        const void FAR *lpvANDbits, const void FAR *lpvXORbits);
HICON WINAPI LoadIcon(HINSTANCE hinst, LPCSTR lpszIcon);
// The system's icons, for LoadIcon(0, ...).
#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
BOOL WINAPI DestroyIcon(HICON hicon);
HBITMAP WINAPI LoadBitmap(HINSTANCE hinst, LPCSTR lpszBitmap);

// Dialog boxes.
int WINAPI DialogBoxParam(HINSTANCE hinst, LPCSTR lpszTemplate, HWND hwndOwner, DLGPROC dlgprc,
                          LPARAM lParamInit);
// The same from a template the program built in a global memory block.
int WINAPI DialogBoxIndirectParam(HINSTANCE hinst, HGLOBAL hglbDlgTemplate, HWND hwndOwner,
                                  DLGPROC dlgprc, LPARAM lParamInit);
void WINAPI EndDialog(HWND hwndDlg, int nResult);
LONG WINAPI GetDialogBaseUnits(void);
void WINAPI MapDialogRect(HWND hwndDlg, LPRECT lprc);

// Message boxes: a set of buttons, an icon, the default button, the modality.
#define MB_OK 0x0000
#define MB_OKCANCEL 0x0001
#define MB_ABORTRETRYIGNORE 0x0002
#define MB_YESNOCANCEL 0x0003
#define MB_YESNO 0x0004
#define MB_RETRYCANCEL 0x0005
#define MB_TYPEMASK 0x000F
#define MB_ICONHAND 0x0010
#define MB_ICONSTOP MB_ICONHAND
#define MB_ICONQUESTION 0x0020
#define MB_ICONEXCLAMATION 0x0030
#define MB_ICONASTERISK 0x0040
#define MB_ICONINFORMATION MB_ICONASTERISK
#define MB_ICONMASK 0x00F0
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_DEFMASK 0x0F00
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_TASKMODAL 0x2000
int WINAPI MessageBox(HWND hwndParent, LPCSTR lpszText, LPCSTR lpszTitle, UINT fuStyle);

// The help engine.
#define HELP_CONTEXT 0x0001
#define HELP_QUIT 0x0002
#define HELP_CONTENTS 0x0003
#define HELP_KEY 0x0101
BOOL WINAPI WinHelp(HWND hwnd, LPCSTR lpszHelpFile, UINT fuCommand, DWORD dwData);

// ------------------------------------------------------------------------ GDI
typedef struct tagBITMAP {
  int16_t bmType;
  int16_t bmWidth;
  int16_t bmHeight;
  // Rows are padded to whole 16-bit words: a one-bit row 17 pixels wide takes 4 bytes, not 3.
  int16_t bmWidthBytes;
  BYTE bmPlanes;
  BYTE bmBitsPixel;
  uint16_t bmBitsSegment; // the far bits pointer of the original, never used
  uint16_t bmBitsOffset;
} BITMAP;
typedef BITMAP FAR *LPBITMAP;

#define LF_FACESIZE 32
typedef struct tagLOGFONT {
  // A negative height asks for the character height, a positive one for the cell height, which
  // includes the internal leading.
  int16_t lfHeight;
  int16_t lfWidth;
  int16_t lfEscapement;
  int16_t lfOrientation;
  int16_t lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  // Room for 31 characters and the terminator.
  char lfFaceName[LF_FACESIZE];
} LOGFONT;
typedef LOGFONT FAR *LPLOGFONT;

typedef struct tagTEXTMETRIC {
  // The sum of tmAscent and tmDescent. Line spacing also adds tmExternalLeading, which lies
  // outside the cell.
  int16_t tmHeight;
  int16_t tmAscent;
  int16_t tmDescent;
  int16_t tmInternalLeading;
  int16_t tmExternalLeading;
  int16_t tmAveCharWidth;
  int16_t tmMaxCharWidth;
  int16_t tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  int16_t tmOverhang;
  int16_t tmDigitizedAspectX;
  int16_t tmDigitizedAspectY;
} TEXTMETRIC;
typedef TEXTMETRIC FAR *LPTEXTMETRIC;

typedef struct tagLOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  int16_t lbHatch;
} LOGBRUSH;

#define FW_DONTCARE 0
#define FW_NORMAL 400
#define FW_BOLD 700
#define DEFAULT_QUALITY 0
#define DRAFT_QUALITY 1
#define PROOF_QUALITY 2
#define ANSI_CHARSET 0
#define DEFAULT_CHARSET 1

#define TRANSPARENT 1
#define OPAQUE 2
#define FLOODFILLBORDER 0
#define FLOODFILLSURFACE 1
#define CLR_INVALID 0xFFFFFFFFUL

#define SRCCOPY 0x00CC0020UL
#define SRCPAINT 0x00EE0086UL
#define SRCAND 0x008800C6UL
#define SRCINVERT 0x00660046UL
#define DSTINVERT 0x00550009UL
#define PATCOPY 0x00F00021UL
#define BLACKNESS 0x00000042UL
#define WHITENESS 0x00FF0062UL

#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define BITSPIXEL 12
#define PLANES 14
#define HORZRES 8
#define VERTRES 10

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6

// Mix modes of SetROP2: the pen's and the brush's pixels against the screen's.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

#define ALTERNATE 1
#define WINDING 2

HDC WINAPI CreateCompatibleDC(HDC hdc);
BOOL WINAPI DeleteDC(HDC hdc);
int WINAPI SaveDC(HDC hdc);
BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC);
HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int nWidth, int nHeight);
HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT cbPlanes, UINT cbBits,
                            const void FAR *lpvBits);
LONG WINAPI SetBitmapBits(HBITMAP hbm, DWORD cbBuffer, const void FAR *lpvBits);
LONG WINAPI GetBitmapBits(HBITMAP hbm, LONG cbBuffer, void FAR *lpvBits);
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ hgdiobj);
BOOL WINAPI DeleteObject(HGDIOBJ hgdiobj);
int WINAPI GetObject(HGDIOBJ hgdiobj, int cbBuffer, void FAR *lpvObject);
HGDIOBJ WINAPI GetStockObject(int fnObject);
HBRUSH WINAPI CreateSolidBrush(COLORREF clrref);
// An 8 x 8 hatch in the colour, aligned to the device's origin; its gaps take
// the background colour when the mode is OPAQUE and are left when TRANSPARENT.
#define BS_SOLID 0
#define BS_HOLLOW 1
#define BS_HATCHED 2
#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5
HBRUSH WINAPI CreateHatchBrush(int fnStyle, COLORREF clrref);
HPEN WINAPI CreatePen(int fnPenStyle, int nWidth, COLORREF clrref);
HFONT WINAPI CreateFontIndirect(const LOGFONT FAR *lplf);
COLORREF WINAPI SetTextColor(HDC hdc, COLORREF clrref); // returns the old colour
COLORREF WINAPI GetTextColor(HDC hdc);
COLORREF WINAPI SetBkColor(HDC hdc, COLORREF clrref);
COLORREF WINAPI GetBkColor(HDC hdc);
int WINAPI SetBkMode(HDC hdc, int fnBkMode);
int WINAPI GetBkMode(HDC hdc);
COLORREF WINAPI GetPixel(HDC hdc, int nXPos, int nYPos);
COLORREF WINAPI SetPixel(HDC hdc, int nXPos, int nYPos, COLORREF clrref);
BOOL WINAPI ExtFloodFill(HDC hdc, int nXStart, int nYStart, COLORREF clrref, UINT fuFillType);
BOOL WINAPI BitBlt(HDC hdcDest, int nXDest, int nYDest, int nWidth, int nHeight, HDC hdcSrc,
                   int nXSrc, int nYSrc, DWORD dwRop);
BOOL WINAPI PatBlt(HDC hdc, int nLeftRect, int nTopRect, int nWidth, int nHeight, DWORD fdwRop);
// In the COLORONCOLOR manner, the system's default: pixels dropped or repeated, none blended.
BOOL WINAPI StretchBlt(HDC hdcDest, int nXDest, int nYDest, int nWidthDest, int nHeightDest,
                       HDC hdcSrc, int nXSrc, int nYSrc, int nWidthSrc, int nHeightSrc,
                       DWORD dwRop);
BOOL WINAPI Rectangle(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect);
DWORD WINAPI MoveTo(HDC hdc, int nXPos, int nYPos);
DWORD WINAPI GetCurrentPosition(HDC hdc); // x low, y high
BOOL WINAPI LineTo(HDC hdc, int nXEnd, int nYEnd);
int WINAPI SetROP2(HDC hdc, int fnDrawMode); // the old mode, 0 for a bad one
int WINAPI GetROP2(HDC hdc);
int WINAPI SetPolyFillMode(HDC hdc, int fnPolyFillMode);
int WINAPI GetPolyFillMode(HDC hdc);
BOOL WINAPI Ellipse(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect);
BOOL WINAPI Arc(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                int nXStartArc, int nYStartArc, int nXEndArc, int nYEndArc);
BOOL WINAPI Pie(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                int nXRadial1, int nYRadial1, int nXRadial2, int nYRadial2);
BOOL WINAPI Chord(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                  int nXRadial1, int nYRadial1, int nXRadial2, int nYRadial2);
BOOL WINAPI RoundRect(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect,
                      int nWidth, int nHeight); // corners: quarters of a nWidth x nHeight ellipse
BOOL WINAPI Polygon(HDC hdc, const POINT FAR *lpPoints, int cPoints);
BOOL WINAPI Polyline(HDC hdc, const POINT FAR *lpPoints, int cPoints);
BOOL WINAPI TextOut(HDC hdc, int nXStart, int nYStart, LPCSTR lpszString, int cbString);
DWORD WINAPI GetTextExtent(HDC hdc, LPCSTR lpszString, int cbString); // cx low, cy high
BOOL WINAPI GetTextMetrics(HDC hdc, LPTEXTMETRIC lptm);
// The faces the device has (lpszFace null), or that face's: the callback's
// last answer, or 0 from it to stop.
#define RASTER_FONTTYPE 0x0001
#define DEVICE_FONTTYPE 0x0002
#define TRUETYPE_FONTTYPE 0x0004
typedef int(CALLBACK *FONTENUMPROC)(const LOGFONT FAR *, const TEXTMETRIC FAR *, int, LPARAM);
int WINAPI EnumFonts(HDC hdc, LPCSTR lpszFace, FONTENUMPROC lpFontFunc, LPARAM lParam);
int WINAPI GetDeviceCaps(HDC hdc, int iCapability);
int WINAPI IntersectClipRect(HDC hdc, int nLeftRect, int nTopRect, int nRightRect, int nBottomRect);
DWORD WINAPI SetWindowOrg(HDC hdc, int nXOrigin, int nYOrigin);
DWORD WINAPI GetWindowOrg(HDC hdc);

// Metafiles: the host's pictures of type 2 hold one; drawing them is not needed.
typedef HANDLE HMETAFILE;
HMETAFILE WINAPI SetMetaFileBits(HGLOBAL hglbMetaFile); // takes the block
HGLOBAL WINAPI GetMetaFileBits(HMETAFILE hmf);
BOOL WINAPI DeleteMetaFile(HMETAFILE hmf);

#ifdef __cplusplus
}
#endif

#endif
