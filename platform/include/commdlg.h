// COMMDLG: the system's common dialogs (opening and saving a file, choosing
// a colour, a font, printing), with their records and flags.
#pragma once

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

// ------------------------------------------------------------- open and save
typedef struct tagOPENFILENAME {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  LPCSTR lpstrFilter; // pairs of texts, each ended by a NUL, then a NUL
  LPSTR lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex; // from 1
  LPSTR lpstrFile;    // in: the first name shown; out: the full path
  DWORD nMaxFile;
  LPSTR lpstrFileTitle; // out: the name alone
  DWORD nMaxFileTitle;
  LPCSTR lpstrInitialDir;
  LPCSTR lpstrTitle;
  DWORD Flags;
  UINT nFileOffset;    // out: where the name starts in lpstrFile
  UINT nFileExtension; // out: where its extension starts (after the dot)
  LPCSTR lpstrDefExt;
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} OPENFILENAME, FAR *LPOPENFILENAME;

#define OFN_READONLY 0x00000001L
#define OFN_OVERWRITEPROMPT 0x00000002L
#define OFN_HIDEREADONLY 0x00000004L
#define OFN_NOCHANGEDIR 0x00000008L
#define OFN_SHOWHELP 0x00000010L
#define OFN_NOVALIDATE 0x00000100L
#define OFN_ALLOWMULTISELECT 0x00000200L
#define OFN_EXTENSIONDIFFERENT 0x00000400L
#define OFN_PATHMUSTEXIST 0x00000800L
#define OFN_FILEMUSTEXIST 0x00001000L
#define OFN_CREATEPROMPT 0x00002000L
#define OFN_SHAREAWARE 0x00004000L
#define OFN_NOREADONLYRETURN 0x00008000L
#define OFN_NOTESTFILECREATE 0x00010000L

BOOL WINAPI GetOpenFileName(OPENFILENAME FAR *lpofn);
BOOL WINAPI GetSaveFileName(OPENFILENAME FAR *lpofn);

// ------------------------------------------------------------------ colour
typedef struct tagCHOOSECOLOR {
  DWORD lStructSize;
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;         // in with CC_RGBINIT: the first colour; out: the chosen one
  COLORREF FAR *lpCustColors; // 16 custom colours
  DWORD Flags;
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
} CHOOSECOLOR, FAR *LPCHOOSECOLOR;

#define CC_RGBINIT 0x00000001L
#define CC_FULLOPEN 0x00000002L
#define CC_PREVENTFULLOPEN 0x00000004L
#define CC_SHOWHELP 0x00000008L

BOOL WINAPI ChooseColor(CHOOSECOLOR FAR *lpcc);

// -------------------------------------------------------------------- font
typedef struct tagCHOOSEFONT {
  DWORD lStructSize;
  HWND hwndOwner;
  HDC hDC;
  LOGFONT FAR *lpLogFont; // in with CF_INITTOLOGFONTSTRUCT; out: the font chosen
  int iPointSize;         // out: tenths of a point
  DWORD Flags;
  COLORREF rgbColors; // with CF_EFFECTS
  LPARAM lCustData;
  void *lpfnHook;
  LPCSTR lpTemplateName;
  HINSTANCE hInstance;
  LPSTR lpszStyle;
  UINT nFontType;
  int nSizeMin, nSizeMax; // with CF_LIMITSIZE
} CHOOSEFONT, FAR *LPCHOOSEFONT;

#define CF_SCREENFONTS 0x00000001L
#define CF_PRINTERFONTS 0x00000002L
#define CF_BOTH (CF_SCREENFONTS | CF_PRINTERFONTS)
#define CF_SHOWHELP 0x00000004L
#define CF_INITTOLOGFONTSTRUCT 0x00000040L
#define CF_EFFECTS 0x00000100L
#define CF_APPLY 0x00000200L
#define CF_ANSIONLY 0x00000400L
#define CF_NOVECTORFONTS 0x00000800L
#define CF_LIMITSIZE 0x00002000L
#define CF_FIXEDPITCHONLY 0x00004000L
#define CF_FORCEFONTEXIST 0x00010000L
#define CF_SCALABLEONLY 0x00020000L
#define CF_TTONLY 0x00040000L

BOOL WINAPI ChooseFont(CHOOSEFONT FAR *lpcf);

// ------------------------------------------------------------------- print
typedef struct tagPRINTDLG {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;
  HGLOBAL hDevNames;
  HDC hDC;
  DWORD Flags;
  UINT nFromPage, nToPage; // with PD_PAGENUMS
  UINT nMinPage, nMaxPage;
  UINT nCopies;
  HINSTANCE hInstance;
  LPARAM lCustData;
  void *lpfnPrintHook, *lpfnSetupHook;
  LPCSTR lpPrintTemplateName, lpSetupTemplateName;
  HGLOBAL hPrintTemplate, hSetupTemplate;
} PRINTDLG, FAR *LPPRINTDLG;

#define PD_ALLPAGES 0x00000000L
#define PD_SELECTION 0x00000001L
#define PD_PAGENUMS 0x00000002L
#define PD_NOSELECTION 0x00000004L
#define PD_NOPAGENUMS 0x00000008L
#define PD_COLLATE 0x00000010L
#define PD_PRINTTOFILE 0x00000020L
#define PD_PRINTSETUP 0x00000040L
#define PD_NOWARNING 0x00000080L
#define PD_RETURNDC 0x00000100L
#define PD_RETURNIC 0x00000200L
#define PD_RETURNDEFAULT 0x00000400L
#define PD_SHOWHELP 0x00000800L
#define PD_USEDEVMODECOPIES 0x00040000L
#define PD_DISABLEPRINTTOFILE 0x00080000L
#define PD_HIDEPRINTTOFILE 0x00100000L

BOOL WINAPI PrintDlg(PRINTDLG FAR *lppd);

// Why the last common dialog answered FALSE: 0 when the user cancelled it.
DWORD WINAPI CommDlgExtendedError(void);
#define CDERR_STRUCTSIZE 0x0001
#define CDERR_INITIALIZATION 0x0002
#define CFERR_NOFONTS 0x2001
#define FNERR_BUFFERTOOSMALL 0x3003

#ifdef __cplusplus
}
#endif
