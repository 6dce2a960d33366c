// The custom-control host door: the types, records, calls and message numbers
// through which a control module meets the Basic host (design environment and
// run time). Near and far pointers are native pointers here, so the entries of
// the property and event lists are pointer-sized; a standard entry keeps its
// 16-bit value (0xFFFF - n for standard n), which no real pointer can be.
#ifndef VBAPI_DOOR_H
#define VBAPI_DOOR_H

#include "windows.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t HCTL; // the host's reference to a control instance
typedef uint32_t HSZ;  // a host string
typedef uint16_t HPIC; // a host picture, reference-counted
typedef USHORT ERR;
typedef DWORD FLONG;

#define VB_VERSION 0x0300

// Modes VBGetMode answers.
#define MODE_DESIGN 1
#define MODE_RUN 2
#define MODE_BREAK 3

// Messages the host sends to a control procedure.
#define VBM__BASE 0x1000
#define VBM_CREATED 0x1000
#define VBM_LOADED 0x1001
#define VBM_INITIALIZE 0x1002
#define VBM_GETPROPERTY 0x1003
#define VBM_CHECKPROPERTY 0x1004
#define VBM_SETPROPERTY 0x1005
#define VBM_SAVEPROPERTY 0x1006
#define VBM_LOADPROPERTY 0x1007
#define VBM_INITPROPPOPUP 0x1009
#define VBM_METHOD 0x1011
#define VBM_HELP 0x1022
#define VBM_PAINTGRAPHICAL 0x1040 // a graphical control draws on its container's DC (lParam)

// Notifications the host reflects from the control's window: VBN_ + the
// window message the parent received.
#define VBN__BASE 0x2000
#define VBN_CTLCOLOR 0x2019
#define VBN_DRAWITEM 0x202B
#define VBN_MEASUREITEM 0x202C
#define VBN_COMMAND 0x2111
#define VBN_HSCROLL 0x2114
#define VBN_VSCROLL 0x2115

// Help request kinds (low byte of VBM_HELP's wParam).
#define VBHELP_PROP 1
#define VBHELP_EVT 2
#define VBHELP_CTL 3

// Methods.
#define METH_ADDITEM 0x0001
#define METH_REMOVEITEM 0x0002
#define METH_REFRESH 0x0003
#define METH_DRAG 0x0004
#define METH_MOVE 0x0005
#define METH_SETFOCUS 0x0006
#define METH_CLEAR 0x000A

// Property data types (low byte of PROPINFO.fl).
#define DT_HSZ 0x01
#define DT_SHORT 0x02
#define DT_LONG 0x03
#define DT_BOOL 0x04
#define DT_COLOR 0x05
#define DT_ENUM 0x06
#define DT_REAL 0x07
#define DT_XPOS 0x08
#define DT_XSIZE 0x09
#define DT_YPOS 0x0A
#define DT_YSIZE 0x0B
#define DT_PICTURE 0x0C
#define PF_datatype 0x000000FFL

// Property flags.
#define PF_fPropArray 0x00000100L
#define PF_fSetData 0x00000200L
#define PF_fSetMsg 0x00000400L
#define PF_fNoShow 0x00000800L
#define PF_fNoRuntimeW 0x00001000L
#define PF_fGetData 0x00002000L
#define PF_fGetMsg 0x00004000L
#define PF_fSetCheck 0x00008000L
#define PF_fSaveData 0x00010000L
#define PF_fNoRuntimeR 0x02000000L

// Model flags.
#define MODEL_fArrows 0x00000001L
#define MODEL_fFocusOk 0x00000002L
#define MODEL_fMnemonic 0x00000004L
#define MODEL_fChildrenOk 0x00000008L
#define MODEL_fInitMsg 0x00000010L
#define MODEL_fInvisAtRun 0x00000020L // shown in the design environment only
#define MODEL_fGraphical 0x00000040L  // drawn by its container, its window never shown

// Picture types.
#define PICTYPE_NONE 0
#define PICTYPE_BITMAP 1
#define PICTYPE_METAFILE 2
#define PICTYPE_ICON 3

// Event parameter types.
#define ET_I2 1
#define ET_I4 2
#define ET_R4 3
#define ET_HSZ 7

#pragma pack(push, 1)
typedef struct tagPROPINFO {
  const char *npszName;
  FLONG fl;
  BYTE offsetData;
  BYTE infoData;
  LONG dataDefault;
  const char *npszEnumList;
  BYTE enumMax;
} PROPINFO;
typedef const PROPINFO *PPROPINFO;

typedef struct tagEVENTINFO {
  const char *npszName;
  USHORT cParms;
  USHORT cwParms;
  const USHORT *npParmTypes;
  const char *npszParmProf;
  FLONG fl;
} EVENTINFO;
typedef const EVENTINFO *PEVENTINFO;
#pragma pack(pop)

// A standard entry of a property or event list.
#define VB_STDENTRY(n) ((uintptr_t)(0xFFFFu - (unsigned)(n)))
#define VB_ISSTDENTRY(e) ((uintptr_t)(e) >= 0xFF00u && (uintptr_t)(e) <= 0xFFFFu)
#define VB_STDNUMBER(e) ((unsigned)(0xFFFFu - (unsigned)(uintptr_t)(e)))

// Standard properties by the host's numbers.
#define PPROPINFO_STD_CTLNAME ((PPROPINFO)VB_STDENTRY(0))
#define PPROPINFO_STD_INDEX ((PPROPINFO)VB_STDENTRY(1))
#define PPROPINFO_STD_HWND ((PPROPINFO)VB_STDENTRY(2))
#define PPROPINFO_STD_BACKCOLOR ((PPROPINFO)VB_STDENTRY(3))
#define PPROPINFO_STD_FORECOLOR ((PPROPINFO)VB_STDENTRY(4))
#define PPROPINFO_STD_LEFT ((PPROPINFO)VB_STDENTRY(5))
#define PPROPINFO_STD_TOP ((PPROPINFO)VB_STDENTRY(6))
#define PPROPINFO_STD_WIDTH ((PPROPINFO)VB_STDENTRY(7))
#define PPROPINFO_STD_HEIGHT ((PPROPINFO)VB_STDENTRY(8))
#define PPROPINFO_STD_ENABLED ((PPROPINFO)VB_STDENTRY(9))
#define PPROPINFO_STD_VISIBLE ((PPROPINFO)VB_STDENTRY(10))
#define PPROPINFO_STD_MOUSEPOINTER ((PPROPINFO)VB_STDENTRY(11))
#define PPROPINFO_STD_CAPTION ((PPROPINFO)VB_STDENTRY(12))
#define PPROPINFO_STD_FONTNAME ((PPROPINFO)VB_STDENTRY(13))
#define PPROPINFO_STD_FONTBOLD ((PPROPINFO)VB_STDENTRY(14))
#define PPROPINFO_STD_FONTITALIC ((PPROPINFO)VB_STDENTRY(15))
#define PPROPINFO_STD_FONTSTRIKE ((PPROPINFO)VB_STDENTRY(16))
#define PPROPINFO_STD_FONTUNDER ((PPROPINFO)VB_STDENTRY(17))
#define PPROPINFO_STD_FONTSIZE ((PPROPINFO)VB_STDENTRY(18))
#define PPROPINFO_STD_TABINDEX ((PPROPINFO)VB_STDENTRY(19))
#define PPROPINFO_STD_PARENT ((PPROPINFO)VB_STDENTRY(20))
#define PPROPINFO_STD_DRAGMODE ((PPROPINFO)VB_STDENTRY(21))
#define PPROPINFO_STD_DRAGICON ((PPROPINFO)VB_STDENTRY(22))
#define PPROPINFO_STD_TEXT ((PPROPINFO)VB_STDENTRY(23))
#define PPROPINFO_STD_TABSTOP ((PPROPINFO)VB_STDENTRY(24))
#define PPROPINFO_STD_TAG ((PPROPINFO)VB_STDENTRY(25))
#define PPROPINFO_STD_BORDERSTYLEON ((PPROPINFO)VB_STDENTRY(28))
#define PPROPINFO_STD_HELPCONTEXTID ((PPROPINFO)VB_STDENTRY(31))
#define PPROPINFO_STD_ALIGN ((PPROPINFO)VB_STDENTRY(38))

// Standard events by the host's numbers.
#define PEVENTINFO_STD_CLICK ((PEVENTINFO)VB_STDENTRY(0))
#define PEVENTINFO_STD_DBLCLICK ((PEVENTINFO)VB_STDENTRY(1))
#define PEVENTINFO_STD_DRAGDROP ((PEVENTINFO)VB_STDENTRY(2))
#define PEVENTINFO_STD_DRAGOVER ((PEVENTINFO)VB_STDENTRY(3))
#define PEVENTINFO_STD_GOTFOCUS ((PEVENTINFO)VB_STDENTRY(4))
#define PEVENTINFO_STD_KEYDOWN ((PEVENTINFO)VB_STDENTRY(5))
#define PEVENTINFO_STD_KEYPRESS ((PEVENTINFO)VB_STDENTRY(6))
#define PEVENTINFO_STD_KEYUP ((PEVENTINFO)VB_STDENTRY(7))
#define PEVENTINFO_STD_LOSTFOCUS ((PEVENTINFO)VB_STDENTRY(8))
#define PEVENTINFO_STD_MOUSEDOWN ((PEVENTINFO)VB_STDENTRY(9))
#define PEVENTINFO_STD_MOUSEMOVE ((PEVENTINFO)VB_STDENTRY(10))
#define PEVENTINFO_STD_MOUSEUP ((PEVENTINFO)VB_STDENTRY(11))

typedef LONG(FAR PASCAL *PCTLPROC)(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp);

typedef struct tagMODEL {
  USHORT usVersion;
  FLONG fl;
  PCTLPROC pctlproc;
  USHORT fsClassStyle;
  FLONG flWndStyle;
  USHORT cbCtlExtra;
  USHORT idBmpPalette;
  const char *npszDefCtlName;
  const char *npszClassName;
  const char *npszParentClassName;
  const uintptr_t *npproplist;  // PPROPINFO or standard entries, 0 ends it
  const uintptr_t *npeventlist; // PEVENTINFO or standard entries, 0 ends it
  BYTE nDefProp;
  BYTE nDefEvent;
  BYTE nValueProp;
  USHORT usCtlVersion;
} MODEL;
typedef MODEL FAR *LPMODEL;

typedef struct tagMODELINFO {
  USHORT usVersion;
  LPMODEL FAR *lplpmodel; // null-ended list of models
} MODELINFO;
typedef MODELINFO FAR *LPMODELINFO;

// A property array's value and element index.
typedef struct tagDATASTRUCT {
  LPARAM data; // the value, or a far pointer to text
  struct {
    LPARAM data;
    USHORT type;
  } index[1];
  USHORT cIndex;
} DATASTRUCT;
typedef DATASTRUCT FAR *LPDATASTRUCT;

#pragma pack(push, 1)
typedef struct tagPIC {
  BYTE picType;
  union {
    struct {
      HBITMAP hbitmap;
    } bmp;
    struct {
      HANDLE hmeta;
      int16_t xExt, yExt;
    } wmf;
    struct {
      HICON hicon;
    } icon;
  } picData;
} PIC;
#pragma pack(pop)
typedef PIC FAR *LPPIC;

// ------------------------------------------------------------ host services
BOOL FAR PASCAL VBRegisterModel(HANDLE hmodule, LPMODEL lpmodel);
LPVOID FAR PASCAL VBDerefControl(HCTL hctl);
LONG FAR PASCAL VBDefControlProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp);
ERR FAR PASCAL VBFireEvent(HCTL hctl, USHORT idEvent, LPVOID lpparams);
ERR FAR PASCAL VBGetControlProperty(HCTL hctl, USHORT idProp, LPVOID lpdata);
ERR FAR PASCAL VBSetControlProperty(HCTL hctl, USHORT idProp, LONG data);
HWND FAR PASCAL VBGetControlHwnd(HCTL hctl);
HSZ FAR PASCAL VBCreateHsz(HANDLE seg, LPCSTR lpsz);
HSZ FAR PASCAL VBDestroyHsz(HSZ hsz);
LPSTR FAR PASCAL VBDerefHsz(HSZ hsz);
USHORT FAR PASCAL VBGetMode(void);
ERR FAR PASCAL VBGetPic(HPIC hpic, LPPIC lppic);
HPIC FAR PASCAL VBAllocPic(LPPIC lppic);
HPIC FAR PASCAL VBRefPic(HPIC hpic);
void FAR PASCAL VBFreePic(HPIC hpic);
ERR FAR PASCAL VBSetErrorMessage(ERR err, LPCSTR lpstr);
int FAR PASCAL VBDialogBoxParam(HANDLE hinst, LPCSTR lpszTemplateName, DLGPROC lpDialogFunc,
                                LONG lp);

#ifdef __cplusplus
}
#endif

#endif
