/* The event list: 12 standard events, then ItemChecked and ItemUnchecked. */
#include "quindle.h"

/* Both events pass one 16-bit integer, the item's index. */
static const USHORT EVENTPARAMTYPES[] = {ET_I2};

static const EVENTINFO EVENTINFOITEMCHECKED = {"ItemChecked",  1, 2, EVENTPARAMTYPES,
                                               "I as Integer", 0};
// Same signature as ItemChecked, so one parameter block layout serves both events; which of the
// two fires tells the new state.
static const EVENTINFO EVENTINFOITEMUNCHECKED = {"ItemUnchecked", 1, 2, EVENTPARAMTYPES,
                                                 "I as Integer",  0};

// An entry's position is its event index, so the order must match the IEVENT_ numbers: ItemChecked
// stands at 12, ItemUnchecked at 13. An event inserted earlier would shift both. The array has 15
// slots for 14 events, and the last one, 0, ends the list.
const uintptr_t QUINDLEEVENTS[IEVENT_COUNT + 1] = {(uintptr_t)PEVENTINFO_STD_CLICK,     /* 0 */
                                                   (uintptr_t)PEVENTINFO_STD_DBLCLICK,  /* 1 */
                                                   (uintptr_t)PEVENTINFO_STD_DRAGDROP,  /* 2 */
                                                   (uintptr_t)PEVENTINFO_STD_DRAGOVER,  /* 3 */
                                                   (uintptr_t)PEVENTINFO_STD_GOTFOCUS,  /* 4 */
                                                   (uintptr_t)PEVENTINFO_STD_KEYDOWN,   /* 5 */
                                                   (uintptr_t)PEVENTINFO_STD_KEYPRESS,  /* 6 */
                                                   (uintptr_t)PEVENTINFO_STD_KEYUP,     /* 7 */
                                                   (uintptr_t)PEVENTINFO_STD_LOSTFOCUS, /* 8 */
                                                   (uintptr_t)PEVENTINFO_STD_MOUSEDOWN, /* 9 */
                                                   (uintptr_t)PEVENTINFO_STD_MOUSEMOVE, /* 10 */
                                                   (uintptr_t)PEVENTINFO_STD_MOUSEUP,   /* 11 */
                                                   (uintptr_t)&EVENTINFOITEMCHECKED,    /* 12 */
                                                   (uintptr_t)&EVENTINFOITEMUNCHECKED,  /* 13 */
                                                   0};
