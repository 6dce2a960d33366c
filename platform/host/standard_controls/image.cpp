// Image: a picture the form (or the picture box holding it) draws on
// itself, with no window the user sees. Without Stretch it takes the
// picture's size; with it the picture is stretched to its size. BorderStyle
// 1 draws a 1-pixel black frame round it. It hears the mouse where it lies.
#include <cstddef>

#include "standard_controls.h"

namespace vbhost {
namespace {

struct ImageRecord {
  HPIC hpic;
  int16_t fStretch;
  BYTE bBorderStyle;
  BYTE fAfterDouble;
  BYTE fFitting; // fitting the size to the picture: no fitting again
};

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;

const char BorderStyles[] = "0 - None\0"
                            "1 - Fixed Single\0";

const PROPINFO PictureProperty = {
    "Picture", DT_PICTURE | Stored, offsetof(ImageRecord, hpic), 0, 0, nullptr, 0};
const PROPINFO Stretch = {
    "Stretch", DT_BOOL | Stored, offsetof(ImageRecord, fStretch), 0, 0, nullptr, 0};
const PROPINFO BorderStyle = {
    "BorderStyle", DT_ENUM | Stored, offsetof(ImageRecord, bBorderStyle), 0, 0, BorderStyles, 1};

enum : USHORT {
  IPROP_NAME,
  IPROP_INDEX,
  IPROP_PICTURE,
  IPROP_STRETCH,
  IPROP_BORDERSTYLE,
  IPROP_LEFT,
  IPROP_TOP,
  IPROP_WIDTH,
  IPROP_HEIGHT,
};

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)&PictureProperty,
                                           (uintptr_t)&Stretch,
                                           (uintptr_t)&BorderStyle,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_WIDTH,
                                           (uintptr_t)PPROPINFO_STD_HEIGHT,
                                           (uintptr_t)PPROPINFO_STD_ENABLED,
                                           (uintptr_t)PPROPINFO_STD_VISIBLE,
                                           (uintptr_t)PPROPINFO_STD_MOUSEPOINTER,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_DRAGMODE,
                                           (uintptr_t)PPROPINFO_STD_DRAGICON,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

enum : USHORT { IEVENT_CLICK, IEVENT_DBLCLICK };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)PEVENTINFO_STD_CLICK, (uintptr_t)PEVENTINFO_STD_DBLCLICK}, false);

ImageRecord *record(HCTL hctl) {
  return static_cast<ImageRecord *>(VBDerefControl(hctl));
}

// Without Stretch the image is as big as its picture and its border.
void fitToPicture(HCTL hctl) {
  ImageRecord *r = record(hctl);
  const standard::PictureSize size = standard::pictureSize(r->hpic);
  if (r->fStretch || !size.cx || r->fFitting)
    return;
  const int border = r->bBorderStyle ? 2 : 0;
  const int twips = 1440 / standard::pixelsOf(1440);
  r->fFitting = 1;
  VBSetControlProperty(hctl, IPROP_WIDTH, (size.cx + border) * twips);
  VBSetControlProperty(hctl, IPROP_HEIGHT, (size.cy + border) * twips);
  record(hctl)->fFitting = 0;
}

void paint(HCTL hctl, HWND hwnd, HDC dc) {
  const ImageRecord r = *record(hctl);
  RECT b = standard::boundsOnContainer(hwnd);
  if (r.bBorderStyle) {
    FrameRect(dc, &b, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    b = RECT{static_cast<int16_t>(b.left + 1), static_cast<int16_t>(b.top + 1),
             static_cast<int16_t>(b.right - 1), static_cast<int16_t>(b.bottom - 1)};
  }
  if (r.fStretch)
    standard::stretchPicture(dc, r.hpic, b);
  else
    standard::drawPicture(dc, r.hpic, b.left, b.top);
}

LONG FAR PASCAL imageProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  switch (msg) {
  case VBM_SETPROPERTY: {
    const LONG stored = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (wp == IPROP_PICTURE || wp == IPROP_STRETCH || wp == IPROP_BORDERSTYLE)
      fitToPicture(hctl);
    standard::repaintGraphical(hwnd);
    return stored;
  }
  case VBM_PAINTGRAPHICAL: paint(hctl, hwnd, static_cast<HDC>(lp)); return 0;
  case WM_LBUTTONDOWN:
  case WM_LBUTTONUP:
  case WM_LBUTTONDBLCLK:
    return standard::clicks(hctl, hwnd, msg, wp, lp, IEVENT_CLICK, IEVENT_DBLCLICK,
                            record(hctl)->fAfterDouble);
  case WM_NCDESTROY: standard::freePicture(record(hctl)->hpic); break;
  default: break;
  }
  return standard::byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace

extern const MODEL ImageModel = standard::model(
    {"Image", "Image", "STATIC", imageProc, MODEL_fGraphical, 0, sizeof(ImageRecord), Properties,
     Events, IPROP_PICTURE, IEVENT_CLICK, IPROP_PICTURE});

} // namespace vbhost
