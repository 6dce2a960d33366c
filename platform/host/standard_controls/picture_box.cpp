// PictureBox: a window of its own that shows a picture (Picture, with
// AutoSize fitting the box to it), holds controls placed from its top left
// corner, takes the focus, and is drawn on by the graphics methods as a form
// is (its DrawingTarget and Graphics are the host's, kept beside the record).
// Without AutoRedraw it raises Paint whenever it is painted; Resize when its
// size changes; Change when its Picture does.
#include <cmath>
#include <cstddef>
#include <cstring>

#include "../control_instance.h"
#include "../error_messages.h"
#include "../graphics.h"
#include "../host_form.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

struct PictureBoxRecord {
  HPIC hpic;
  int16_t fAutoSize;
  int16_t fClipControls;
  BYTE fAfterDouble;
};

constexpr FLONG Stored = PF_fGetData | PF_fSetData | PF_fSetMsg | PF_fSaveData;
// Kept by the box's Graphics, asked and told by message.
constexpr FLONG Drawn = PF_fGetMsg | PF_fSetMsg | PF_fSaveData;
constexpr FLONG RunTimeOnly = PF_fGetMsg | PF_fSetMsg | PF_fNoShow;

const PROPINFO PictureProperty = {
    "Picture", DT_PICTURE | Stored, offsetof(PictureBoxRecord, hpic), 0, 0, nullptr, 0};
const PROPINFO AutoSize = {
    "AutoSize", DT_BOOL | Stored, offsetof(PictureBoxRecord, fAutoSize), 0, 0, nullptr, 0};
const PROPINFO ClipControls = {"ClipControls",
                               DT_BOOL | PF_fGetData | PF_fSetData | PF_fSaveData,
                               offsetof(PictureBoxRecord, fClipControls),
                               0,
                               -1,
                               nullptr,
                               0};
const PROPINFO HDc = {"hDC", DT_SHORT | PF_fGetMsg | PF_fNoShow | PF_fNoRuntimeW, 0, 0, 0, nullptr,
                      0};
// The drawing properties, each named as Graphics names it.
const PROPINFO Drawing[] = {
    {"AutoRedraw", DT_BOOL | Drawn, 0, 0, 0, nullptr, 0},
    {"CurrentX", DT_REAL | RunTimeOnly, 0, 0, 0, nullptr, 0},
    {"CurrentY", DT_REAL | RunTimeOnly, 0, 0, 0, nullptr, 0},
    {"DrawMode", DT_SHORT | Drawn, 0, 0, 13, nullptr, 0},
    {"DrawStyle", DT_SHORT | Drawn, 0, 0, 0, nullptr, 0},
    {"DrawWidth", DT_SHORT | Drawn, 0, 0, 1, nullptr, 0},
    {"FillColor", DT_COLOR | Drawn, 0, 0, 0, nullptr, 0},
    {"FillStyle", DT_SHORT | Drawn, 0, 0, 1, nullptr, 0},
    {"FontTransparent", DT_BOOL | Drawn, 0, 0, -1, nullptr, 0},
    {"ForeColor", DT_COLOR | Drawn, 0, 0, 0, nullptr, 0},
    {"ScaleHeight", DT_REAL | Drawn, 0, 0, 0, nullptr, 0},
    {"ScaleLeft", DT_REAL | Drawn, 0, 0, 0, nullptr, 0},
    {"ScaleMode", DT_SHORT | Drawn, 0, 0, 1, nullptr, 0},
    {"ScaleTop", DT_REAL | Drawn, 0, 0, 0, nullptr, 0},
    {"ScaleWidth", DT_REAL | Drawn, 0, 0, 0, nullptr, 0},
};

const EVENTINFO PaintEvent = {"Paint", 0, 0, nullptr, "", 0};
const EVENTINFO ResizeEvent = {"Resize", 0, 0, nullptr, "", 0};

std::vector<uintptr_t> properties() {
  std::vector<const PROPINFO *> own = {&PictureProperty, &AutoSize, &ClipControls, &HDc};
  for (const PROPINFO &p : Drawing)
    own.push_back(&p);
  std::vector<uintptr_t> list = standard::propertyList({false, 0, std::move(own), true, true});
  list.insert(list.end() - 1, (uintptr_t)PPROPINFO_STD_ALIGN);
  return list;
}
const std::vector<uintptr_t> Properties = properties();

enum : USHORT { IEVENT_CHANGE, IEVENT_CLICK, IEVENT_DBLCLICK, IEVENT_PAINT, IEVENT_RESIZE };

const std::vector<uintptr_t> Events = standard::eventList(
    {(uintptr_t)&standard::ChangeEvent, (uintptr_t)PEVENTINFO_STD_CLICK,
     (uintptr_t)PEVENTINFO_STD_DBLCLICK, (uintptr_t)&PaintEvent, (uintptr_t)&ResizeEvent},
    true);

USHORT indexOf(const void *entry) {
  for (size_t i = 0; i < Properties.size(); ++i)
    if (Properties[i] == reinterpret_cast<uintptr_t>(entry))
      return static_cast<USHORT>(i);
  return 0xFFFF;
}

PictureBoxRecord *record(HCTL hctl) {
  return static_cast<PictureBoxRecord *>(VBDerefControl(hctl));
}

ControlInstance *self(HWND hwnd) {
  Host *host = currentHost();
  return host ? host->controlOfWindow(hwnd) : nullptr;
}

// The drawing property at a place in the list, or null.
const PROPINFO *drawingProperty(USHORT index) {
  if (index >= Properties.size())
    return nullptr;
  for (const PROPINFO &p : Drawing)
    if (Properties[index] == reinterpret_cast<uintptr_t>(&p))
      return &p;
  return nullptr;
}

LONG toSlot(const PROPINFO &p, double value) {
  switch (p.fl & PF_datatype) {
  case DT_REAL: {
    const float f = static_cast<float>(value);
    LONG bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
  }
  case DT_COLOR: return static_cast<LONG>(static_cast<COLORREF>(value));
  default: return static_cast<LONG>(value);
  }
}

double fromSlot(const PROPINFO &p, LONG slot) {
  switch (p.fl & PF_datatype) {
  case DT_REAL: {
    float f = 0;
    std::memcpy(&f, &slot, sizeof f);
    return f;
  }
  case DT_COLOR: return static_cast<COLORREF>(slot);
  default: return slot;
  }
}

// A saved scale comes back after ScaleMode has made it: the value it already
// has is no user scale.
bool sameSavedScale(ControlInstance &box, const PROPINFO &p, double value) {
  if (!box.restoringSaved() || std::strncmp(p.npszName, "Scale", 5) != 0 ||
      std::strcmp(p.npszName, "ScaleMode") == 0)
    return false;
  return std::abs(box.graphics()->get(p.npszName) - value) < 0.5;
}

LONG getDrawing(HWND hwnd, const PROPINFO &p, LPARAM lp) {
  ControlInstance *box = self(hwnd);
  if (!box || !box->graphics())
    return err::NoSuchMember;
  *reinterpret_cast<LONG *>(lp) = toSlot(p, box->graphics()->get(p.npszName));
  return 0;
}

LONG setDrawing(HWND hwnd, const PROPINFO &p, LPARAM lp) {
  ControlInstance *box = self(hwnd);
  if (!box || !box->graphics())
    return err::NoSuchMember;
  const double value = fromSlot(p, static_cast<LONG>(lp));
  if (sameSavedScale(*box, p, value))
    return 0;
  return box->graphics()->set(p.npszName, value).number;
}

// AutoSize: the box takes the picture's size, its border around it.
void fitToPicture(HCTL hctl, HWND hwnd) {
  const PictureBoxRecord *r = record(hctl);
  const standard::PictureSize size = standard::pictureSize(r->hpic);
  if (!r->fAutoSize || !size.cx)
    return;
  RECT window, client;
  GetWindowRect(hwnd, &window);
  GetClientRect(hwnd, &client);
  const int edgeX = (window.right - window.left) - client.right;
  const int edgeY = (window.bottom - window.top) - client.bottom;
  const int twips = 1440 / standard::pixelsOf(1440);
  VBSetControlProperty(hctl, indexOf(PPROPINFO_STD_WIDTH), (size.cx + edgeX) * twips);
  VBSetControlProperty(hctl, indexOf(PPROPINFO_STD_HEIGHT), (size.cy + edgeY) * twips);
}

// The picture is the background the box is cleared to: with AutoRedraw it
// goes into the persistent image, drawn over since.
void pictureChanged(HCTL hctl, HWND hwnd) {
  fitToPicture(hctl, hwnd);
  if (ControlInstance *box = self(hwnd); box && box->drawingTarget()->persistent())
    box->graphics()->cls();
  InvalidateRect(hwnd, nullptr, TRUE);
  standard::fire(hctl, IEVENT_CHANGE);
}

void paint(HCTL hctl, HWND hwnd) {
  ControlInstance *box = self(hwnd);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const bool kept = dc && box && box->drawingTarget()->paint(dc);
  if (dc && !kept) {
    RECT all;
    GetClientRect(hwnd, &all);
    LONG back = 0;
    VBGetControlProperty(hctl, indexOf(PPROPINFO_STD_BACKCOLOR), &back);
    HBRUSH brush = CreateSolidBrush(standard::colour(static_cast<COLORREF>(back)));
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    standard::drawPicture(dc, record(hctl)->hpic, 0, 0);
  }
  if (dc && box)
    box->hostForm().paintGraphicalControls(hwnd, dc);
  EndPaint(hwnd, &ps);
  if (!kept)
    standard::fire(hctl, IEVENT_PAINT);
}

LONG FAR PASCAL pictureBoxProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  if (msg >= WM_MOUSEMOVE && msg <= WM_RBUTTONDBLCLK)
    if (ControlInstance *box = self(hwnd);
        box && box->hostForm().mouseToGraphical(hwnd, msg, wp, lp))
      return 0;
  switch (msg) {
  case VBM_INITIALIZE: {
    PictureBoxRecord *r = record(hctl);
    r->fClipControls = -1;
    if (ControlInstance *box = self(hwnd))
      box->drawingTarget()->setBackground(
          [hctl](HDC dc) { standard::drawPicture(dc, record(hctl)->hpic, 0, 0); });
    return 0;
  }
  case VBM_GETPROPERTY:
    if (const PROPINFO *p = drawingProperty(wp))
      return getDrawing(hwnd, *p, lp);
    if (wp == indexOf(&HDc)) {
      ControlInstance *box = self(hwnd);
      *reinterpret_cast<LONG *>(lp) = box ? static_cast<int16_t>(box->drawingTarget()->hdc()) : 0;
      return 0;
    }
    break;
  case VBM_SETPROPERTY: {
    if (const PROPINFO *p = drawingProperty(wp))
      return setDrawing(hwnd, *p, lp);
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (r)
      return r;
    if (wp == indexOf(&PictureProperty))
      pictureChanged(hctl, hwnd);
    else if (wp == indexOf(&AutoSize))
      fitToPicture(hctl, hwnd);
    else if (wp == indexOf(PPROPINFO_STD_BACKCOLOR)) {
      LONG back = 0;
      VBGetControlProperty(hctl, wp, &back);
      // A new back colour erases what was drawn, the persistent image's too.
      if (ControlInstance *box = self(hwnd)) {
        box->graphics()->setBackColor(static_cast<COLORREF>(back));
        if (box->drawingTarget()->persistent())
          box->graphics()->cls();
      }
    }
    return 0;
  }
  case WM_PAINT: paint(hctl, hwnd); return 0;
  case WM_ERASEBKGND: return 1; // the paint covers it all
  case WM_SIZE: {
    const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
    if (ControlInstance *box = self(hwnd); box && box->graphics()) {
      box->drawingTarget()->resized();
      box->graphics()->resized();
    }
    standard::fire(hctl, IEVENT_RESIZE);
    return r;
  }
  case WM_LBUTTONDOWN:
    if (ControlInstance *box = self(hwnd); box && box->canTakeFocus() && GetFocus() != hwnd)
      SetFocus(hwnd);
    [[fallthrough]];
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

// On a STATIC window it paints whole itself; a 1-pixel border by default.
extern const MODEL PictureBoxModel = standard::model(
    {"PictureBox", "Picture", "STATIC", pictureBoxProc,
     MODEL_fFocusOk | MODEL_fChildrenOk | MODEL_fInitMsg, WS_BORDER, sizeof(PictureBoxRecord),
     Properties, Events, static_cast<BYTE>(indexOf(&PictureProperty)), IEVENT_CLICK,
     static_cast<BYTE>(indexOf(&PictureProperty))},
    CS_DBLCLKS);

} // namespace vbhost
