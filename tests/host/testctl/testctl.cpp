/* TESTCTL: the control procedure, its record and its model. */
#include "testctl.h"

#pragma pack(push, 1)
typedef struct tagTestStruct {
  SHORT iStored;      /* 0: stored and read by the host */
  SHORT iChecked;     /* 2: stored by the host after the control's check */
  BYTE cMode;         /* 4: enumeration stored by the host */
  BYTE cUnused;       /* 5 */
  LONG lWide;         /* 6 */
  COLORREF rgbColour; /* 10 */
  SHORT fFlag;        /* 14 */
  HPIC hPicImage;     /* 16: one host reference, released at WM_DESTROY */
  SHORT iDesignOnly;  /* 18 */
  SHORT iSecret;      /* 20 */
  HSZ hszNote;        /* 22: the host's string */
  float fRatio;       /* 26 */
  SHORT aItems[8];    /* 30: the Items array, kept by the control */
  char szCaption[64]; /* 46: Caption, kept by the control */
  SHORT iLastInit;    /* 110: 1 once VBM_INITIALIZE arrived */
} TestStruct;
#pragma pack(pop)

static HANDLE HMOD = 0;
static SHORT FRUNTIME = -1; /* what the last VBINITCC was told */

static const char SZMODES[] = "0 - Off\0"
                              "1 - On\0"
                              "2 - Auto\0";

#define STORED (PF_fSetData | PF_fGetData)
static PROPINFO PROPINFOSTORED = {"Stored", DT_SHORT | STORED | PF_fSaveData, 0, 0, 0, NULL, 0};
static PROPINFO PROPINFOCHECKED = {
    "Checked", DT_SHORT | STORED | PF_fSetMsg | PF_fSetCheck | PF_fSaveData, 2, 0, 0, NULL, 0};
static PROPINFO PROPINFOMODE = {"Mode", DT_ENUM | STORED | PF_fSaveData, 4, 0, 0, SZMODES, 2};
static PROPINFO PROPINFOWIDE = {"Wide", DT_LONG | STORED | PF_fSaveData, 6, 0, 0, NULL, 0};
static PROPINFO PROPINFOCOLOUR = {"Colour", DT_COLOR | STORED, 10, 0, 0, NULL, 0};
static PROPINFO PROPINFOFLAG = {"Flag", DT_BOOL | STORED | PF_fSaveData, 14, 0, 0, NULL, 0};
static PROPINFO PROPINFOIMAGE = {
    "Image", DT_PICTURE | STORED | PF_fSetMsg | PF_fSaveData, 16, 0, 0, NULL, 0};
static PROPINFO PROPINFODESIGNONLY = {
    "DesignOnly", DT_SHORT | STORED | PF_fNoRuntimeW, 18, 0, 0, NULL, 0};
static PROPINFO PROPINFOSECRET = {"Secret", DT_SHORT | STORED | PF_fNoRuntimeR, 20, 0, 0, NULL, 0};
static PROPINFO PROPINFONOTE = {"Note", DT_HSZ | STORED, 22, 0, 0, NULL, 0};
static PROPINFO PROPINFORATIO = {"Ratio", DT_REAL | STORED, 26, 0, 0, NULL, 0};
static PROPINFO PROPINFOITEMS = {
    "Items", DT_SHORT | PF_fPropArray | PF_fSetMsg | PF_fGetMsg | PF_fNoShow, 0, 0, 0, NULL, 0};
static PROPINFO PROPINFOCAPTION = {
    "Caption", DT_HSZ | PF_fSetMsg | PF_fGetMsg | PF_fSaveData, 0, 0, 0, NULL, 0};
static PROPINFO PROPINFOINITRUNTIME = {
    "InitRuntime", DT_SHORT | PF_fGetMsg | PF_fNoRuntimeW | PF_fNoShow, 0, 0, 0, NULL, 0};
static PROPINFO PROPINFOLASTINIT = {
    "LastInit", DT_SHORT | PF_fGetMsg | PF_fNoRuntimeW, 0, 0, 0, NULL, 0};

static const uintptr_t TESTPROPERTIES[] = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)PPROPINFO_STD_BACKCOLOR,
                                           (uintptr_t)PPROPINFO_STD_FORECOLOR,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_WIDTH,
                                           (uintptr_t)PPROPINFO_STD_HEIGHT,
                                           (uintptr_t)PPROPINFO_STD_VISIBLE,
                                           (uintptr_t)PPROPINFO_STD_HWND,
                                           (uintptr_t)PPROPINFO_STD_FONTNAME,
                                           (uintptr_t)PPROPINFO_STD_FONTSIZE,
                                           (uintptr_t)PPROPINFO_STD_FONTBOLD,
                                           (uintptr_t)PPROPINFO_STD_TABINDEX,
                                           (uintptr_t)PPROPINFO_STD_ENABLED,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           (uintptr_t)&PROPINFOSTORED,
                                           (uintptr_t)&PROPINFOCHECKED,
                                           (uintptr_t)&PROPINFOMODE,
                                           (uintptr_t)&PROPINFOWIDE,
                                           (uintptr_t)&PROPINFOCOLOUR,
                                           (uintptr_t)&PROPINFOFLAG,
                                           (uintptr_t)&PROPINFOIMAGE,
                                           (uintptr_t)&PROPINFODESIGNONLY,
                                           (uintptr_t)&PROPINFOSECRET,
                                           (uintptr_t)&PROPINFONOTE,
                                           (uintptr_t)&PROPINFORATIO,
                                           (uintptr_t)&PROPINFOITEMS,
                                           (uintptr_t)&PROPINFOCAPTION,
                                           (uintptr_t)&PROPINFOLASTINIT,
                                           (uintptr_t)PPROPINFO_STD_BORDERSTYLEON,
                                           (uintptr_t)&PROPINFOINITRUNTIME,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_ALIGN,
                                           0};

static const USHORT CHANGEDPARMTYPES[] = {ET_I2, ET_I4};
static EVENTINFO EVENTINFOCHANGED = {
    "Changed", 2, 4, CHANGEDPARMTYPES, "Index As Integer, Value As Long", 0};

static const uintptr_t TESTEVENTS[] = {(uintptr_t)PEVENTINFO_STD_CLICK,
                                       (uintptr_t)PEVENTINFO_STD_GOTFOCUS,
                                       (uintptr_t)PEVENTINFO_STD_LOSTFOCUS,
                                       (uintptr_t)PEVENTINFO_STD_KEYDOWN,
                                       (uintptr_t)PEVENTINFO_STD_KEYPRESS,
                                       (uintptr_t)PEVENTINFO_STD_KEYUP,
                                       (uintptr_t)PEVENTINFO_STD_MOUSEDOWN,
                                       (uintptr_t)PEVENTINFO_STD_MOUSEUP,
                                       (uintptr_t)PEVENTINFO_STD_MOUSEMOVE,
                                       (uintptr_t)&EVENTINFOCHANGED,
                                       0};

static MODEL MODELTEST = {VB_VERSION,
                          MODEL_fArrows | MODEL_fFocusOk | MODEL_fInitMsg,
                          TESTCTLPROC,
                          CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                          WS_CHILD | WS_BORDER | WS_VSCROLL | 0x0001L /* LBS_NOTIFY */ |
                              0x0100L /* LBS_NOINTEGRALHEIGHT: keeps the size given */,
                          sizeof(TestStruct),
                          0,
                          "Test",
                          "TestCtl",
                          "LISTBOX",
                          TESTPROPERTIES,
                          TESTEVENTS,
                          IPROP_STORED,
                          0,
                          0xFF,
                          0};

static LPMODEL MODELLISTTEST[] = {&MODELTEST, NULL};
static MODELINFO MODELINFOTEST = {VB_VERSION, MODELLISTTEST};

int FAR PASCAL LIBMAIN(HANDLE hModule, WORD wDataSeg, WORD cbHeapSize, LPSTR lpszCmdLine) {
  (void)wDataSeg;
  (void)cbHeapSize;
  (void)lpszCmdLine;
  HMOD = hModule;
  return 1;
}

int FAR PASCAL WEP(int iSystemExit) {
  (void)iSystemExit;
  return 1;
}

BOOL FAR PASCAL VBINITCC(USHORT usVersion, BOOL fRuntime) {
  FRUNTIME = fRuntime ? 1 : 0;
  if (usVersion < VB_VERSION)
    return FALSE;
  return VBRegisterModel(HMOD, &MODELTEST);
}

LPMODELINFO FAR PASCAL VBGETMODELINFO(USHORT usVersion) {
  return usVersion < VB_VERSION ? NULL : &MODELINFOTEST;
}

/* Items(i): 381 for an element the array does not have. */
static LONG ITEMS(HCTL hCtl, USHORT usMessage, LPDATASTRUCT lpds) {
  TestStruct FAR *lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
  SHORT iIndex = (SHORT)LOWORD(lpds->index[0].data);
  struct {
    SHORT FAR *lpIndex;
    LONG FAR *lpValue;
    LPVOID lpReserved;
  } params;
  SHORT iParam;
  LONG lValue;
  if (iIndex < 0 || iIndex >= 8)
    return 381;
  if (usMessage == VBM_GETPROPERTY) {
    lpds->data = lpInfo->aItems[iIndex];
    return 0;
  }
  iParam = iIndex;
  lValue = (SHORT)LOWORD(lpds->data);
  params.lpIndex = &iParam;
  params.lpValue = &lValue;
  params.lpReserved = NULL;
  VBFireEvent(hCtl, IEVENT_CHANGED, &params);
  /* The handler may change the value it is given. */
  lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
  lpInfo->aItems[iIndex] = (SHORT)lValue;
  return 0;
}

static LONG METHOD(HCTL hCtl, HWND hWnd, USHORT wParam, LPARAM lParam) {
  TestStruct FAR *lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
  const LONG FAR *lpArgs = (const LONG FAR *)lParam;
  SHORT i;
  switch (wParam) {
  case METH_ADDITEM:
    lstrcpyn(lpInfo->szCaption, VBDerefHsz((HSZ)lpArgs[1]), sizeof lpInfo->szCaption);
    lpInfo->aItems[7] = (SHORT)lpArgs[0];
    if (lpArgs[0] > 2)
      lpInfo->aItems[6] = (SHORT)lpArgs[2];
    return 0;
  case METH_REMOVEITEM:
    if (lpArgs[1] < 0 || lpArgs[1] >= 8)
      return 381;
    lpInfo->aItems[lpArgs[1]] = 0;
    return 0;
  case METH_CLEAR:
    for (i = 0; i < 8; i++)
      lpInfo->aItems[i] = 0;
    return 0;
  default: return VBDefControlProc(hCtl, hWnd, VBM_METHOD, wParam, lParam);
  }
}

LONG FAR PASCAL TESTCTLPROC(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  TestStruct FAR *lpInfo;
  switch (usMessage) {
  case VBM_INITIALIZE:
    lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
    lpInfo->iLastInit = 1;
    break;
  case VBM_CHECKPROPERTY:
    if (wParam == IPROP_CHECKED && (SHORT)LOWORD(lParam) < 0)
      return 380;
    if (wParam == IPROP_CHECKED && (SHORT)LOWORD(lParam) > 100)
      return VBSetErrorMessage(ERR_TOOBIG, "Too big.");
    break;
  case VBM_GETPROPERTY:
    lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
    if (wParam == IPROP_ITEMS)
      return ITEMS(hCtl, usMessage, (LPDATASTRUCT)lParam);
    if (wParam == IPROP_CAPTION) {
      *(HSZ FAR *)lParam = VBCreateHsz(0, lpInfo->szCaption);
      return 0;
    }
    if (wParam == IPROP_INITRUNTIME) {
      *(LONG FAR *)lParam = FRUNTIME;
      return 0;
    }
    if (wParam == IPROP_LASTINIT) {
      *(LONG FAR *)lParam = lpInfo->iLastInit;
      return 0;
    }
    break;
  case VBM_SETPROPERTY:
    lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
    if (wParam == IPROP_ITEMS)
      return ITEMS(hCtl, usMessage, (LPDATASTRUCT)lParam);
    if (wParam == IPROP_CAPTION) {
      lstrcpyn(lpInfo->szCaption, (LPCSTR)lParam, sizeof lpInfo->szCaption);
      return 0;
    }
    break;
  case VBM_METHOD: return METHOD(hCtl, hWnd, wParam, lParam);
  case VBM_HELP:
    if (LOBYTE(wParam) == VBHELP_PROP && HIBYTE(wParam) == IPROP_STORED)
      return 0; /* the control's own help */
    break;
  case WM_DESTROY:
    lpInfo = (TestStruct FAR *)VBDerefControl(hCtl);
    VBFreePic(lpInfo->hPicImage);
    lpInfo->hPicImage = 0;
    break;
  default: break;
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
