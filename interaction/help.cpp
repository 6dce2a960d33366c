/* Context help: F1 on one of the control's own properties (those of the
   sheet, and those of run time named in the code window), its check events or
   the control itself opens a topic of its help file. */
#include "quindle.h"

#define SZHELPFILE "QUINDLE.HLP"
#define HELPINDEX_ANY 0xFFFF

/* One row of the help table: a request kind and index, and what to ask. */
typedef struct tagHelpTopicStruct {
  BYTE cKind;      /* VBHELP_PROP, VBHELP_EVT or VBHELP_CTL */
  WORD wIndex;     /* property or event index, or HELPINDEX_ANY */
  UINT fuCommand;  /* HELP_CONTENTS or HELP_CONTEXT */
  DWORD dwContext; /* the context number, 0 for the contents */
} HelpTopicStruct;

static const HelpTopicStruct HELPTOPICS[] = {
    {VBHELP_PROP, IPROP_ABOUT, HELP_CONTENTS, 0},
    {VBHELP_PROP, IPROP_LEFTMARGIN, HELP_CONTEXT, 100},
    {VBHELP_PROP, IPROP_RIGHTMARGIN, HELP_CONTEXT, 100},
    {VBHELP_PROP, IPROP_PICTUREWIDTH, HELP_CONTEXT, 101},
    {VBHELP_PROP, IPROP_PICTUREHEIGHT, HELP_CONTEXT, 101},
    {VBHELP_PROP, IPROP_PICTURECHECKED, HELP_CONTEXT, 102},
    {VBHELP_PROP, IPROP_PICTUREUNCHECKED, HELP_CONTEXT, 102},
    {VBHELP_PROP, IPROP_TEXTALIGN, HELP_CONTEXT, 103},
    {VBHELP_PROP, IPROP_PICTUREALIGN, HELP_CONTEXT, 103},
    {VBHELP_PROP, IPROP_SPACING, HELP_CONTEXT, 104},
    {VBHELP_PROP, IPROP_ITEMTEXT, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMCHECKED, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMDATA, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMFORECOLOR, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMBACKCOLOR, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMFONTINDEX, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_ITEMPICTUREINDEX, HELP_CONTEXT, 105},
    {VBHELP_PROP, IPROP_LISTCOUNT, HELP_CONTEXT, 106},
    {VBHELP_PROP, IPROP_LISTINDEX, HELP_CONTEXT, 106},
    {VBHELP_PROP, IPROP_TOPINDEX, HELP_CONTEXT, 106},
    {VBHELP_PROP, IPROP_IFONTNAME, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IFONTSIZE, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IFONTBOLD, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IFONTITALIC, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IFONTSTRIKETHRU, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IFONTUNDERLINE, HELP_CONTEXT, 107},
    {VBHELP_PROP, IPROP_IPICTURE, HELP_CONTEXT, 108},
    {VBHELP_PROP, IPROP_IPICTUREWIDTH, HELP_CONTEXT, 108},
    {VBHELP_PROP, IPROP_IPICTUREHEIGHT, HELP_CONTEXT, 108},
    {VBHELP_EVT, IEVENT_ITEMCHECKED, HELP_CONTEXT, 200},
    {VBHELP_EVT, IEVENT_ITEMUNCHECKED, HELP_CONTEXT, 200},
    {VBHELP_CTL, HELPINDEX_ANY, HELP_CONTENTS, 0},
};
#define CHELPTOPICS (sizeof(HELPTOPICS) / sizeof(HELPTOPICS[0]))

/* VBM_HELP: the low byte of wParam is the kind, the high byte the index.
   Requests not in the table are the host's. WinHelp's answer is not looked
   at: a missing help file is no error of the control's. */
LONG FAR PASCAL QUINDLEHELP(HCTL hCtl, HWND hWnd, USHORT usMessage, USHORT wParam, LPARAM lParam) {
  BYTE cKind = LOBYTE(wParam);
  BYTE cIndex = HIBYTE(wParam);
  WORD iTopic;

  for (iTopic = 0; iTopic < CHELPTOPICS; iTopic++) {
    if (HELPTOPICS[iTopic].cKind == cKind &&
        (HELPTOPICS[iTopic].wIndex == HELPINDEX_ANY || HELPTOPICS[iTopic].wIndex == cIndex)) {
      WinHelp(GetActiveWindow(), SZHELPFILE, HELPTOPICS[iTopic].fuCommand,
              HELPTOPICS[iTopic].dwContext);
      return 0;
    }
  }
  return VBDefControlProc(hCtl, hWnd, usMessage, wParam, lParam);
}
