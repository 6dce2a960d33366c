/* The model the host registers, and the model list other hosts read. */
#include "quindle.h"

MODEL MODELQUINDLE = {
    VB_VERSION,                                      /* usVersion */
    MODEL_fArrows | MODEL_fFocusOk | MODEL_fInitMsg, /* fl */
    QUINDLECTLPROC,                                  /* pctlproc */
    CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,            /* fsClassStyle */
    WS_CHILD | WS_BORDER | WS_VSCROLL | LBS_USETABSTOPS | LBS_HASSTRINGS | LBS_OWNERDRAWVARIABLE |
        LBS_NOTIFY,        /* flWndStyle */
    sizeof(QuindleStruct), /* cbCtlExtra */
    100,                   /* idBmpPalette */
    "Quindle",             /* npszDefCtlName */
    "Quindle",             /* npszClassName */
    "LISTBOX",             /* npszParentClassName */
    QUINDLEPROPERTIES,     /* npproplist */
    QUINDLEEVENTS,         /* npeventlist */
    IPROP_FORECOLOR,       /* nDefProp */
    IEVENT_CLICK,          /* nDefEvent */
    0xFF,                  /* nValueProp: none */
    0                      /* usCtlVersion */
};

LPMODEL MODELLISTQUINDLE[] = {&MODELQUINDLE, NULL};

MODELINFO MODELINFOQUINDLE = {VB_VERSION, MODELLISTQUINDLE};
