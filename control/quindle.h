/* QUINDLE: the records and routines shared by every folder of the control. */
#ifndef QUINDLE_H
#define QUINDLE_H

#include <vbapi.h>
#include <windows.h>

#include "../interaction/popup.h"
#include "../render/render.h"

/* ------------------------------------------------------------------ numbers */

/* Property indices of QUINDLEPROPERTIES. */
#define IPROP_CTLNAME 0
#define IPROP_BACKCOLOR 2
#define IPROP_FORECOLOR 20
#define IPROP_ABOUT 27
#define IPROP_LEFTMARGIN 28
#define IPROP_RIGHTMARGIN 29
#define IPROP_SPACING 30
#define IPROP_TEXTALIGN 31
#define IPROP_PICTUREALIGN 32
#define IPROP_PICTUREWIDTH 33
#define IPROP_PICTUREHEIGHT 34
#define IPROP_PICTURECHECKED 35
#define IPROP_PICTUREUNCHECKED 36
#define IPROP_ITEMFORECOLOR 37
#define IPROP_ITEMBACKCOLOR 38
#define IPROP_ITEMFONTINDEX 39
#define IPROP_ITEMTEXT 40
#define IPROP_ITEMPICTUREINDEX 41
#define IPROP_ITEMCHECKED 42
#define IPROP_ITEMDATA 43
#define IPROP_LISTCOUNT 44
#define IPROP_LISTINDEX 45
#define IPROP_TOPINDEX 46
#define IPROP_IFONTBOLD 47
#define IPROP_IFONTITALIC 48
#define IPROP_IFONTNAME 49
#define IPROP_IFONTSIZE 50
#define IPROP_IFONTSTRIKETHRU 51
#define IPROP_IFONTUNDERLINE 52
#define IPROP_IPICTURE 53
#define IPROP_IPICTUREWIDTH 54
#define IPROP_IPICTUREHEIGHT 55
#define IPROP_COUNT 56

/* Event indices of QUINDLEEVENTS. */
#define IEVENT_CLICK 0
#define IEVENT_DBLCLICK 1
#define IEVENT_ITEMCHECKED 12
#define IEVENT_ITEMUNCHECKED 13
#define IEVENT_COUNT 14

/* Error numbers the control procedure returns. */
#define ERR_OUTOFMEMORY 7
#define ERR_INVALIDPROPVALUE 380
#define ERR_INVALIDPROPINDEX 381
#define ERR_PICTUREFORMAT 20000
#define ERR_CANNOTLOCK 20001
#define SZERR_PICTUREFORMAT "Picture format not supported."
#define SZERR_CANNOTLOCK "Unable to lock memory handle."

/* Table entry types. */
#define LINKTYPE_FONT 0
#define LINKTYPE_PICTURE 1

/* Longest texts the records hold, terminator excluded. */
#define CCHITEMTEXTMAX 255
#define CCHFACENAMEMAX (LF_FACESIZE - 1)

/* The tallest item the list box takes. */
#define CYITEMMAX 255

/* Low 16 bits of an LB_GETITEMDATA answer for a position the list box lacks. */
#define HGBLITEM_NONE 0xFFFF

/* Results of LOCKITEM. */
#define ITEM_LOCKED 0
#define ITEM_MISSING 1
#define ITEM_UNLOCKABLE 2

/* ------------------------------------------------------------------ records */

/* The per-instance record, laid out as the host addresses it. */
typedef struct tagQuindleStruct {
  HFONT hFontDefault;        /* font of WM_SETFONT, for items without their own */
  SHORT iLeftMargin;         /* LeftMargin, stored by the host */
  SHORT iRightMargin;        /* RightMargin, stored by the host */
  SHORT iSpacing;            /* Spacing, stored by the host */
  BOOL fSingleLine;          /* read by nothing */
  BOOL fSorted;              /* read by nothing */
  BOOL fWordWrap;            /* read by nothing */
  BYTE cTextAlign;           /* TextAlign: 0 top, 1 middle, 2 bottom */
  BYTE cPictureAlign;        /* PictureAlign: the same three */
  SHORT iPictureWidth;       /* width of the check pictures */
  SHORT iPictureHeight;      /* height of the check pictures */
  HPIC hPicPictureChecked;   /* drawn left of a checked item; 0 none */
  HPIC hPicPictureUnchecked; /* drawn left of an unchecked item; 0 none */
  HGLOBAL hGbliFontList;     /* head of the font table; 0 empty */
  HGLOBAL hGbliPictureList;  /* head of the picture table; 0 empty */
} QuindleStruct;
typedef QuindleStruct FAR *LPQUINDLESTRUCT;

#ifdef __cplusplus
static_assert(sizeof(QuindleStruct) == 28, "QuindleStruct is 28 bytes");
static_assert(offsetof(QuindleStruct, hFontDefault) == 0, "hFontDefault");
static_assert(offsetof(QuindleStruct, iLeftMargin) == 2, "iLeftMargin");
static_assert(offsetof(QuindleStruct, iRightMargin) == 4, "iRightMargin");
static_assert(offsetof(QuindleStruct, iSpacing) == 6, "iSpacing");
static_assert(offsetof(QuindleStruct, fSingleLine) == 8, "fSingleLine");
static_assert(offsetof(QuindleStruct, fSorted) == 10, "fSorted");
static_assert(offsetof(QuindleStruct, fWordWrap) == 12, "fWordWrap");
static_assert(offsetof(QuindleStruct, cTextAlign) == 14, "cTextAlign");
static_assert(offsetof(QuindleStruct, cPictureAlign) == 15, "cPictureAlign");
static_assert(offsetof(QuindleStruct, iPictureWidth) == 16, "iPictureWidth");
static_assert(offsetof(QuindleStruct, iPictureHeight) == 18, "iPictureHeight");
static_assert(offsetof(QuindleStruct, hPicPictureChecked) == 20, "hPicPictureChecked");
static_assert(offsetof(QuindleStruct, hPicPictureUnchecked) == 22, "hPicPictureUnchecked");
static_assert(offsetof(QuindleStruct, hGbliFontList) == 24, "hGbliFontList");
static_assert(offsetof(QuindleStruct, hGbliPictureList) == 26, "hGbliPictureList");
#endif

#pragma pack(push, 1)

/* One item's record; its handle is the entry's item data. */
typedef struct tagItemStruct {
  BOOL fForeColorSet;              /* rgbForeColor is in force */
  COLORREF rgbForeColor;           /* the item's text colour */
  BOOL fBackColorSet;              /* rgbBackColor is in force */
  COLORREF rgbBackColor;           /* the item's background colour */
  BOOL fFontIndexSet;              /* iFontIndex is in force */
  SHORT iFontIndex;                /* key of the item's font table entry */
  char szText[CCHITEMTEXTMAX + 1]; /* the text measured and drawn */
  BOOL fPictureIndexSet;           /* iPictureIndex is in force */
  SHORT iPictureIndex;             /* key of the item's picture table entry */
  BOOL fDataSet;                   /* lData has been set */
  LONG lData;                      /* ItemData */
  SHORT fChecked;                  /* 0 unchecked, anything else checked */
  SHORT ActualItemHeight;          /* read and written by nothing */
} ItemStruct;
typedef ItemStruct FAR *LPITEMSTRUCT;

/* One node of a font or picture table. */
typedef struct tagLinkStruct {
  SHORT iLinkIndex;     /* the entry's key */
  SHORT iLinkType;      /* LINKTYPE_FONT or LINKTYPE_PICTURE */
  HGLOBAL hGblLinkInfo; /* the info block, owned by the node */
  HGLOBAL hGblPrevLink; /* 0 at the head */
  HGLOBAL hGblNextLink; /* 0 at the tail */
} LinkStruct;
typedef LinkStruct FAR *LPLINKSTRUCT;

/* Info block of a font entry. */
typedef struct tagiFontStruct {
  HFONT hFont;             /* owned by the entry; 0 while it has none */
  SHORT iActualFontHeight; /* -1 from creation on */
} iFontStruct;
typedef iFontStruct FAR *LPIFONTSTRUCT;

/* Info block of a picture entry. */
typedef struct tagiPictureStruct {
  HPIC hPic;            /* one reference held; 0 while it has none */
  SHORT iPictureWidth;  /* drawing width; -1 until set */
  SHORT iPictureHeight; /* drawing and measuring height; -1 until set */
} iPictureStruct;
typedef iPictureStruct FAR *LPIPICTURESTRUCT;

#pragma pack(pop)

/* Parameter block of ItemChecked and ItemUnchecked. */
typedef struct tageventParamStruct {
  SHORT FAR *I; /* the item's index */
  LPVOID Index; /* the host's slot; never written */
} eventParamStruct;

/* A font or picture table entry while a property request works on it. */
typedef struct tagTableEntryStruct {
  HGLOBAL hGblLink;     /* the node, locked */
  HGLOBAL hGblLinkInfo; /* its info block, locked */
  LPVOID lpInfo;        /* the info block's contents */
} TableEntryStruct;
typedef TableEntryStruct FAR *LPTABLEENTRYSTRUCT;

#ifdef __cplusplus
static_assert(sizeof(ItemStruct) == 286, "ItemStruct is packed");
static_assert(offsetof(ItemStruct, szText) == 16, "szText follows the font key");
static_assert(sizeof(LinkStruct) == 10, "LinkStruct is packed");
static_assert(sizeof(iFontStruct) == 4, "iFontStruct is packed");
static_assert(sizeof(iPictureStruct) == 6, "iPictureStruct is packed");
#endif

/* ------------------------------------------------------------------ globals */

extern HANDLE HMOD;         /* the module instance, from LIBMAIN */
extern SHORT SMCXICON;      /* icon width, read at every creation */
extern SHORT SMCYICON;      /* icon height, read at every creation */
extern COLORREF RGBCAPTION; /* active caption colour, read at every creation */

extern MODEL MODELQUINDLE;
extern LPMODEL MODELLISTQUINDLE[];
extern MODELINFO MODELINFOQUINDLE;
extern const uintptr_t QUINDLEPROPERTIES[];
extern const uintptr_t QUINDLEEVENTS[];

/* ---------------------------------------------------------- entry points */

/* Exported entry points, by the ordinals of the module definition. */
int FAR PASCAL LIBMAIN(HANDLE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine);
int FAR PASCAL WEP(int iSystemExit);
BOOL FAR PASCAL VBINITCC(USHORT usVersion, BOOL fRuntime);
LPMODELINFO FAR PASCAL VBGETMODELINFO(USHORT usVersion);
LONG FAR PASCAL QUINDLECTLPROC(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam);
LRESULT FAR PASCAL POPUPWNDPROC(HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
BOOL FAR PASCAL ABOUTDLGPROC(HWND hDlg, USHORT usMessage, USHORT wParam, LPARAM lParam);

/* ------------------------------------------------------- message handlers */

/* Each takes the control procedure's arguments and gives its result. */
LONG FAR PASCAL CREATECONTROL(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL DESTROYCONTROL(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam,
                               LPARAM lParam);
LONG FAR PASCAL SETDEFAULTFONT(HCTL hCtl, HWND hWnd, HFONT hFont);
LONG FAR PASCAL GETDEFAULTFONT(HCTL hCtl);
LONG FAR PASCAL MEASUREITEM(HCTL hCtl, HWND hWnd, LPARAM lParam);
LONG FAR PASCAL KEYDOWN(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL DOUBLECLICK(HWND hWnd);
LONG FAR PASCAL LISTCOMMAND(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL CHECKPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL SETPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL GETPROPERTY(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL LISTMETHOD(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);
LONG FAR PASCAL FREEALLITEMS(HWND hWnd, WORD iItemCount);
LONG FAR PASCAL INITPROPPOPUP(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam);

/* Item property arrays (37 to 43) and the font and picture tables (47 to 55). */
LONG FAR PASCAL SETITEMPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs);
LONG FAR PASCAL GETITEMPROPERTY(HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs);
LONG FAR PASCAL SETTABLEPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs);
LONG FAR PASCAL GETTABLEPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs);

/* Font table properties (47 to 52) and picture table properties (53 to 55) on
   an entry already found or made and locked; they unlock it. */
LONG FAR PASCAL SETFONTPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs,
                                LPTABLEENTRYSTRUCT lpEntry);
LONG FAR PASCAL GETFONTPROPERTY(USHORT iProp, LPDATASTRUCT lpDs, LPTABLEENTRYSTRUCT lpEntry);
LONG FAR PASCAL SETPICTUREPROPERTY(HCTL hCtl, HWND hWnd, USHORT iProp, LPDATASTRUCT lpDs,
                                   LPTABLEENTRYSTRUCT lpEntry);
LONG FAR PASCAL GETPICTUREPROPERTY(USHORT iProp, LPDATASTRUCT lpDs, LPTABLEENTRYSTRUCT lpEntry);

/* --------------------------------------------------------------- routines */

/* The element number of a property array request: low 16 bits, signed. */
SHORT FAR PASCAL ARRAYINDEX(LPDATASTRUCT lpDs);

/* An item's record handle, from its entry's item data; HGBLITEM_NONE when the
   list box has no such entry. */
HGLOBAL FAR PASCAL GETITEMHANDLE(HWND hWnd, SHORT iIndex);
/* Reaches an item's record: looks it up and locks it. Gives ITEM_LOCKED with
   the handle and pointer (unlock with GlobalUnlock), ITEM_MISSING or
   ITEM_UNLOCKABLE. */
SHORT FAR PASCAL LOCKITEM(HWND hWnd, SHORT iIndex, HGLOBAL FAR *lphGblItemInfo,
                          LPITEMSTRUCT FAR *lplpItemInfo);

/* Fills lpPic for hPic and, for a bitmap or an icon, sets the two sizes the
   picture brings (a bitmap's own, its height at most 256; the icon size). */
ERR FAR PASCAL TAKEPICTURESIZE(HPIC hPic, LPPIC lpPic, SHORT FAR *lpiWidth, SHORT FAR *lpiHeight);

/* A picture size, of the check pictures or of a picture entry: -1 to 256. */
BOOL FAR PASCAL VALIDPICTUREDIM(SHORT iValue);

/* Registers a lock failure with the host and gives its number. */
LONG FAR PASCAL LOCKFAILED(void);

/* List methods. */
void FAR PASCAL ADDITEM(HCTL hCtl, HWND hWnd, LPCSTR szItemText, SHORT fChecked);
void FAR PASCAL ADDSAMPLEITEMS(HCTL hCtl, HWND hWnd);

/* Heights and relayout. */
SHORT FAR PASCAL CALCITEMHEIGHT(HCTL hCtl, HWND hWnd, SHORT iIndex);
void FAR PASCAL STOREITEMHEIGHT(HCTL hCtl, HWND hWnd, SHORT iIndex);
void FAR PASCAL RECALCALLITEMHEIGHTS(HCTL hCtl, HWND hWnd);
void FAR PASCAL FORCEREPAINT(HCTL hCtl, HWND hWnd);

/* Toggling and events. */
SHORT FAR PASCAL FLIPCHECKED(HCTL hCtl, HWND hWnd);
void FAR PASCAL RAISECHECKEDUNCHECKEDEVENT(HCTL hCtl, HWND hWnd, SHORT iIndex, SHORT fChecked);

/* Keyed link lists. */
HGLOBAL FAR PASCAL MAKELINK(SHORT iLinkIndex, DWORD dwLinkInfoSize, SHORT iLinkType);
BOOL FAR PASCAL APPENDLINK(HGLOBAL FAR *hGblList, HGLOBAL hGblThisLink);
HGLOBAL FAR PASCAL GETLINK(HGLOBAL hGblList, SHORT iLinkIndex);
BOOL FAR PASCAL REMOVELIST(HGLOBAL hGblList);
BOOL FAR PASCAL DESTROYLINKINFOOBJECTS(HGLOBAL hGblThisLink);
/* Finds the table entry with the key, making it when fMake is set, and locks
   it. 0 with the entry locked, ERR_INVALIDPROPINDEX when there is none (or it
   cannot be made), or the lock failure's number. */
LONG FAR PASCAL LOCKTABLEENTRY(HGLOBAL FAR *lphGblList, SHORT iKey, BOOL fMake, SHORT iLinkType,
                               LPTABLEENTRYSTRUCT lpEntry);
void FAR PASCAL UNLOCKTABLEENTRY(LPTABLEENTRYSTRUCT lpEntry);
/* Copies the info block of the entry with the key into lpInfo (cbInfo bytes):
   GETLINK, then the node and its info block locked and unlocked again. FALSE
   when there is no such entry or a lock fails. */
BOOL FAR PASCAL READLINKINFO(HGLOBAL hGblList, SHORT iLinkIndex, LPVOID lpInfo, WORD cbInfo);

#endif
