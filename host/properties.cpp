/* The property list: 27 standard properties, then the control's own. */
#include "quindle.h"

/* Enumeration lists: zero-terminated texts ended by an empty text. */
static const char SZABOUT[] = "Click on \"...\" for About Box\0";
// Each text carries its own zero, and the literal's closing zero adds the empty text that ends the
// list. A text's position is the stored value, so "1 - Middle" stands for 1 in cTextAlign and
// cPictureAlign.
static const char SZALIGNS[] = "0 - Top\0"
                               "1 - Middle\0"
                               "2 - Bottom\0";

// The offset is cut to one byte, so a field the host stores must start below 256. The record is 28
// bytes long, which leaves ample room.
#define OFFSETQ(field) ((BYTE)offsetof(QuindleStruct, field))

/* Flags shared by groups of properties. */
#define PF_STORED (PF_fSetData | PF_fSetMsg | PF_fGetData | PF_fSaveData)
// Neither PF_fSetData nor PF_fGetData is here, so the host keeps no value itself: a set or get
// arrives as a message with a DATASTRUCT. Without PF_fSaveData nothing is written to the form file
// either.
#define PF_ITEMARRAY (PF_fPropArray | PF_fSetMsg | PF_fNoShow | PF_fGetMsg)
// The same without PF_fPropArray: the value comes directly in lParam, as SETLISTPOSITION expects.
#define PF_RUNTIMEONLY (PF_fSetMsg | PF_fNoShow | PF_fGetMsg)

// Shown at design time only, since it can be neither read nor written at run time. It has no
// storage, and its list holds the single text 0.
static const PROPINFO PROPINFOABOUT = {
    "(About)", DT_ENUM | PF_fNoRuntimeW | PF_fNoRuntimeR, 0, 0, 0, SZABOUT, 0};
// The host keeps the value at offset 2 of the control's record. PF_fSetCheck makes it ask the
// control about a new value before the set message goes out, so a refused value is not stored.
static const PROPINFO PROPINFOLEFTMARGIN = {
    "LeftMargin", DT_SHORT | PF_STORED | PF_fSetCheck, OFFSETQ(iLeftMargin), 0, 0, NULL, 0};
static const PROPINFO PROPINFORIGHTMARGIN = {
    "RightMargin", DT_SHORT | PF_STORED | PF_fSetCheck, OFFSETQ(iRightMargin), 0, 0, NULL, 0};
static const PROPINFO PROPINFOSPACING = {
    "Spacing", DT_SHORT | PF_STORED | PF_fSetCheck, OFFSETQ(iSpacing), 0, 0, NULL, 0};
// The last number, 2, is the highest choice in SZALIGNS and must grow with that list. The field is
// a BYTE because the host stores an enumeration in one byte.
static const PROPINFO PROPINFOTEXTALIGN = {
    "TextAlign", DT_ENUM | PF_STORED, OFFSETQ(cTextAlign), 0, 0, SZALIGNS, 2};
static const PROPINFO PROPINFOPICTUREALIGN = {
    "PictureAlign", DT_ENUM | PF_STORED, OFFSETQ(cPictureAlign), 0, 0, SZALIGNS, 2};
// This field has a second writer: setting a check picture that is a bitmap or an icon replaces the
// width, so a width meant to last must be set after the picture.
static const PROPINFO PROPINFOPICTUREWIDTH = {
    "PictureWidth", DT_SHORT | PF_STORED | PF_fSetCheck, OFFSETQ(iPictureWidth), 0, 0, NULL, 0};
static const PROPINFO PROPINFOPICTUREHEIGHT = {
    "PictureHeight", DT_SHORT | PF_STORED | PF_fSetCheck, OFFSETQ(iPictureHeight), 0, 0, NULL, 0};
// The host stores the picture handle at offset 20, but the set message passes through SETPROPERTY
// first, which takes the picture's size.
static const PROPINFO PROPINFOPICTURECHECKED = {"PictureChecked",
                                                DT_PICTURE | PF_STORED | PF_fSetCheck,
                                                OFFSETQ(hPicPictureChecked),
                                                0,
                                                0,
                                                NULL,
                                                0};
static const PROPINFO PROPINFOPICTUREUNCHECKED = {"PictureUnchecked",
                                                  DT_PICTURE | PF_STORED | PF_fSetCheck,
                                                  OFFSETQ(hPicPictureUnchecked),
                                                  0,
                                                  0,
                                                  NULL,
                                                  0};
// The offset 0 in the array entries is no storage place: it would be hFontDefault, which the host
// leaves alone because the data flags are absent. Colours live in the ItemStruct of the element's
// item.
static const PROPINFO PROPINFOITEMFORECOLOR = {
    "ItemForeColor", DT_COLOR | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOITEMBACKCOLOR = {
    "ItemBackColor", DT_COLOR | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
// Holds a key into the font table, not a list position; the fonts themselves are set through the
// iFont properties.
static const PROPINFO PROPINFOITEMFONTINDEX = {
    "ItemFontIndex", DT_SHORT | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOITEMTEXT = {"ItemText", DT_HSZ | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOITEMPICTUREINDEX = {
    "ItemPictureIndex", DT_SHORT | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOITEMCHECKED = {
    "ItemChecked", DT_BOOL | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOITEMDATA = {"ItemData", DT_LONG | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
// PF_fNoRuntimeW makes this one read-only, and SETPROPERTY accordingly has no case for it.
static const PROPINFO PROPINFOLISTCOUNT = {
    "ListCount", DT_SHORT | PF_RUNTIMEONLY | PF_fNoRuntimeW, 0, 0, 0, NULL, 0};
// Accepts -1 to clear the selection, which TopIndex does not.
static const PROPINFO PROPINFOLISTINDEX = {
    "ListIndex", DT_SHORT | PF_RUNTIMEONLY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOTOPINDEX = {"TopIndex", DT_SHORT | PF_RUNTIMEONLY, 0, 0, 0, NULL, 0};
// From here on the element number is a table key, not an item's position. Items sharing a key
// share the entry, so one change here can affect several of them.
static const PROPINFO PROPINFOIFONTBOLD = {"iFontBold", DT_BOOL | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIFONTITALIC = {
    "iFontItalic", DT_BOOL | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIFONTNAME = {"iFontName", DT_HSZ | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIFONTSIZE = {"iFontSize", DT_SHORT | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIFONTSTRIKETHRU = {
    "iFontStrikeThru", DT_BOOL | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIFONTUNDERLINE = {
    "iFontUnderline", DT_BOOL | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
// The picture and the two sizes below belong to one table entry, and each item's ItemPictureIndex
// names the entry it uses.
static const PROPINFO PROPINFOIPICTURE = {"iPicture", DT_PICTURE | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIPICTUREWIDTH = {
    "iPictureWidth", DT_SHORT | PF_ITEMARRAY, 0, 0, 0, NULL, 0};
static const PROPINFO PROPINFOIPICTUREHEIGHT = {
    "iPictureHeight", DT_SHORT | PF_ITEMARRAY, 0, 0, 0, NULL, 0};

// Turns a record's address into the integer type of the list, which standard entries and own
// records share.
#define OWN(record) ((uintptr_t) & (record))

// The host names a property by its position here, and that number reaches SETPROPERTY as wParam.
// The order must therefore match the IPROP_ numbers: LeftMargin stands at 28, as IPROP_LEFTMARGIN
// says. Inserting an entry means renumbering those after it and raising IPROP_COUNT. The 57th slot
// holds the 0 that ends the list.
const uintptr_t QUINDLEPROPERTIES[IPROP_COUNT + 1] = {
    (uintptr_t)PPROPINFO_STD_CTLNAME,       /* 0 */
    (uintptr_t)PPROPINFO_STD_INDEX,         /* 1 */
    (uintptr_t)PPROPINFO_STD_BACKCOLOR,     /* 2 */
    (uintptr_t)PPROPINFO_STD_LEFT,          /* 3 */
    (uintptr_t)PPROPINFO_STD_TOP,           /* 4 */
    (uintptr_t)PPROPINFO_STD_WIDTH,         /* 5 */
    (uintptr_t)PPROPINFO_STD_HEIGHT,        /* 6 */
    (uintptr_t)PPROPINFO_STD_VISIBLE,       /* 7 */
    (uintptr_t)PPROPINFO_STD_PARENT,        /* 8 */
    (uintptr_t)PPROPINFO_STD_DRAGMODE,      /* 9 */
    (uintptr_t)PPROPINFO_STD_DRAGICON,      /* 10 */
    (uintptr_t)PPROPINFO_STD_TAG,           /* 11 */
    (uintptr_t)PPROPINFO_STD_HWND,          /* 12 */
    (uintptr_t)PPROPINFO_STD_BORDERSTYLEON, /* 13 */
    (uintptr_t)PPROPINFO_STD_FONTBOLD,      /* 14 */
    (uintptr_t)PPROPINFO_STD_FONTITALIC,    /* 15 */
    (uintptr_t)PPROPINFO_STD_FONTNAME,      /* 16 */
    (uintptr_t)PPROPINFO_STD_FONTSIZE,      /* 17 */
    (uintptr_t)PPROPINFO_STD_FONTSTRIKE,    /* 18 */
    (uintptr_t)PPROPINFO_STD_FONTUNDER,     /* 19 */
    (uintptr_t)PPROPINFO_STD_FORECOLOR,     /* 20 */
    (uintptr_t)PPROPINFO_STD_HELPCONTEXTID, /* 21 */
    (uintptr_t)PPROPINFO_STD_ALIGN,         /* 22 */
    (uintptr_t)PPROPINFO_STD_ENABLED,       /* 23 */
    (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,  /* 24 */
    (uintptr_t)PPROPINFO_STD_TABINDEX,      /* 25 */
    (uintptr_t)PPROPINFO_STD_TABSTOP,       /* 26 */
    OWN(PROPINFOABOUT),                     /* 27 */
    OWN(PROPINFOLEFTMARGIN),                /* 28 */
    OWN(PROPINFORIGHTMARGIN),               /* 29 */
    OWN(PROPINFOSPACING),                   /* 30 */
    OWN(PROPINFOTEXTALIGN),                 /* 31 */
    OWN(PROPINFOPICTUREALIGN),              /* 32 */
    OWN(PROPINFOPICTUREWIDTH),              /* 33 */
    OWN(PROPINFOPICTUREHEIGHT),             /* 34 */
    OWN(PROPINFOPICTURECHECKED),            /* 35 */
    OWN(PROPINFOPICTUREUNCHECKED),          /* 36 */
    OWN(PROPINFOITEMFORECOLOR),             /* 37 */
    OWN(PROPINFOITEMBACKCOLOR),             /* 38 */
    OWN(PROPINFOITEMFONTINDEX),             /* 39 */
    OWN(PROPINFOITEMTEXT),                  /* 40 */
    OWN(PROPINFOITEMPICTUREINDEX),          /* 41 */
    OWN(PROPINFOITEMCHECKED),               /* 42 */
    OWN(PROPINFOITEMDATA),                  /* 43 */
    OWN(PROPINFOLISTCOUNT),                 /* 44 */
    OWN(PROPINFOLISTINDEX),                 /* 45 */
    OWN(PROPINFOTOPINDEX),                  /* 46 */
    OWN(PROPINFOIFONTBOLD),                 /* 47 */
    OWN(PROPINFOIFONTITALIC),               /* 48 */
    OWN(PROPINFOIFONTNAME),                 /* 49 */
    OWN(PROPINFOIFONTSIZE),                 /* 50 */
    OWN(PROPINFOIFONTSTRIKETHRU),           /* 51 */
    OWN(PROPINFOIFONTUNDERLINE),            /* 52 */
    OWN(PROPINFOIPICTURE),                  /* 53 */
    OWN(PROPINFOIPICTUREWIDTH),             /* 54 */
    OWN(PROPINFOIPICTUREHEIGHT),            /* 55 */
    0};
