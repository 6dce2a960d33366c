#include "dc.h"

#include <algorithm>
#include <array>
#include <utility>

#include "diagnostics.h"
#include "kernel/door_trace.h"
#include "kernel/handle_table.h"
#include "objects.h"
#include "raster.h"

namespace win16::gdi {
namespace {

constinit HandleTable<DeviceContext> dcTable;

HandleTable<DeviceContext> &dcs() {
  return dcTable;
}

RECT bounds(const Pixmap &p) {
  return RECT{0, 0, static_cast<int16_t>(p.width()), static_cast<int16_t>(p.height())};
}

// Calls `f` with each object the state holds a reference on.
template <class F> void forEachHeld(const DcState &s, F f) {
  if (s.held == 0)
    return; // a DC with stock objects only, as most end
  const std::pair<HGDIOBJ, Held> slots[] = {
      {s.bitmap, kHeldBitmap}, {s.brush, kHeldBrush}, {s.pen, kHeldPen}, {s.font, kHeldFont}};
  for (const auto &[h, bit] : slots)
    if (s.held & bit)
      f(h);
}

void retainState(const DcState &s) {
  forEachHeld(s, retain);
}

void releaseState(const DcState &s) {
  forEachHeld(s, release);
}

// Puts an object into one slot of the state: the new one is held unless it
// is a stock object, the old one let go if it was held.
void exchangeHeld(DcState &s, HGDIOBJ &slot, Held bit, HGDIOBJ h, Object &o) {
  if (!o.stock)
    ++o.selections;
  if (s.held & bit)
    release(slot);
  s.held = static_cast<uint8_t>(o.stock ? s.held & ~bit : s.held | bit);
  slot = h;
}

// Ended DCs are kept for the next ones: a window DC is taken and given back
// around every single measurement. A spare holds no object and no saved
// state; whoever takes one sets every field but its target.
class SpareDCs {
public:
  constexpr SpareDCs() = default;
  ~SpareDCs() {
    for (size_t i = 0; i < count_; ++i)
      delete dcs_[i];
  }
  SpareDCs(const SpareDCs &) = delete;
  SpareDCs &operator=(const SpareDCs &) = delete;

  bool empty() const { return count_ == 0; }
  bool full() const { return count_ == dcs_.size(); }
  const DeviceContext &next() const { return *dcs_[count_ - 1]; }
  DeviceContext *take() { return dcs_[--count_]; }
  void give(DeviceContext *dc) { dcs_[count_++] = dc; }

private:
  std::array<DeviceContext *, 8> dcs_{};
  size_t count_ = 0;
};
constinit SpareDCs spares;

// The state a DC starts with: stock objects only, so it holds nothing. Stock
// handles live as long as the process, so it is made once, with the first
// DC: every DC is a spare first.
constinit DcState freshState;

// Out of line: the hot paths take spares.
[[gnu::noinline]] void addSpareDC() {
  if (freshState.font == 0) {
    freshState.brush = stockObject(WHITE_BRUSH);
    freshState.pen = stockObject(BLACK_PEN);
    freshState.font = stockObject(SYSTEM_FONT);
  }
  spares.give(new DeviceContext);
}

// Files a new DC, a spare one when there is one, under a new handle once
// `setup` has given it its target. It starts with stock objects only: there
// is nothing to retain. Inline, so that the DC stays in registers on the way.
template <class Setup>
[[gnu::always_inline]] inline HDC openDC(bool memory, const POINT &origin, const RECT &surfaceClip,
                                         Setup setup) {
  if (spares.empty()) [[unlikely]]
    addSpareDC();
  DeviceContext *dc = spares.take();
  dc->memory = memory;
  dc->origin = origin;
  dc->surfaceClip = surfaceClip;
  dc->state = freshState;
  setup(*dc);
  const HDC h = dcs().add(std::unique_ptr<DeviceContext>(dc)); // deleted when refused
  if (h)
    platform::accountCreated(platform::Resource::DeviceContext);
  return h;
}

// Ends a DC that holds objects or saved states, or finds no room among the
// spares.
[[gnu::noinline]] void endHoldingDC(HDC h) {
  std::unique_ptr<DeviceContext> dc = dcs().remove(h);
  releaseState(dc->state);
  for (const DcState &s : dc->saved)
    releaseState(s);
  dc->saved.clear();
  platform::accountReleased(platform::Resource::DeviceContext);
  if (!spares.full())
    spares.give(dc.release());
}

// Most DCs end holding stock objects only, and go straight to the spares. A
// spare keeps its target: the next GetDC of the same window then takes no
// new reference on the surface.
[[gnu::always_inline]] inline void endDC(HDC h, DeviceContext &dc) {
  if (dc.state.held != 0 || !dc.saved.empty() || spares.full()) [[unlikely]]
    return endHoldingDC(h);
  dcs().remove(h).release();
  platform::accountReleased(platform::Resource::DeviceContext);
  spares.give(&dc);
}

// A memory DC follows its bitmap: target and clip come from it.
void useBitmap(DeviceContext &dc, HBITMAP h) {
  dc.state.bitmap = h;
  dc.target = findObject(h, Kind::Bitmap)->pixmap;
  dc.state.clip = bounds(*dc.target);
}

// Out of line: fonts, brushes and pens are what the hot paths select.
[[gnu::noinline]] HGDIOBJ selectBitmap(HDC hdc, DeviceContext &dc, HBITMAP h, Object &o) {
  if (!dc.memory || (!o.stock && o.ownerDC && o.ownerDC != hdc))
    return 0;
  const HBITMAP old = dc.state.bitmap;
  exchangeHeld(dc.state, dc.state.bitmap, kHeldBitmap, h, o);
  if (!o.stock)
    o.ownerDC = hdc;
  useBitmap(dc, h);
  return old;
}

} // namespace

RECT DeviceContext::clip() const {
  const RECT limit = memory ? bounds(*target) : intersectRect(surfaceClip, bounds(*target));
  return intersectRect(state.clip, limit);
}

DeviceContext *findDC(HDC h) {
  return dcs().find(h);
}

} // namespace win16::gdi

namespace win16 {

namespace {

constexpr auto kDcFault = platform::FaultPoint::DeviceContextGet;

// Any surface DC: the fault plan may refuse this call, or there is no spare,
// or the spare has another target.
[[gnu::noinline]] HDC openSurfaceDC(const std::shared_ptr<Pixmap> &surface, const POINT &origin,
                                    const RECT &clip, long call) {
  if (platform::mayFail(kDcFault, call) && platform::plannedFault(kDcFault, call))
    return 0;
  return gdi::openDC(false, origin, clip, [&](gdi::DeviceContext &dc) {
    if (dc.target != surface)
      dc.target = surface;
    dc.state.clip = clip;
  });
}

} // namespace

// A window's DC is taken around every measurement: when a spare of the same
// surface waits, it is filed without a call, a reference or a stack frame.
HDC createSurfaceDC(const std::shared_ptr<Pixmap> &surface, const POINT &origin, const RECT &clip) {
  if (!surface)
    return 0;
  const long call = platform::countFaultCall(kDcFault);
  if (platform::mayFail(kDcFault, call) || gdi::spares.empty() ||
      gdi::spares.next().target != surface) [[unlikely]]
    return openSurfaceDC(surface, origin, clip, call);
  return gdi::openDC(false, origin, clip, [&](gdi::DeviceContext &dc) { dc.state.clip = clip; });
}

int destroySurfaceDC(HDC hdc) {
  gdi::DeviceContext *dc = gdi::findDC(hdc);
  if (!dc || dc->memory)
    return 0;
  gdi::endDC(hdc, *dc);
  return 1;
}

} // namespace win16

using namespace win16::gdi;
using win16::traced;

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC hdc) {
  HDC h = 0;
  if ((hdc == 0 || findDC(hdc)) && !platform::shouldFail(platform::FaultPoint::DeviceContextGet)) {
    h = openDC(true, POINT{0, 0}, RECT{0, 0, 0, 0},
               [](DeviceContext &dc) { useBitmap(dc, stockBitmap()); });
  }
  return traced("CreateCompatibleDC", {hdc}, h);
}

BOOL WINAPI DeleteDC(HDC hdc) {
  DeviceContext *dc = findDC(hdc);
  const BOOL ok = dc && dc->memory;
  if (ok)
    endDC(hdc, *dc);
  return traced("DeleteDC", {hdc}, ok);
}

int WINAPI SaveDC(HDC hdc) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return 0;
  dc->saved.push_back(dc->state);
  retainState(dc->state);
  return static_cast<int>(dc->saved.size());
}

BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return FALSE;
  const int depth = static_cast<int>(dc->saved.size());
  const int level = nSavedDC < 0 ? depth + 1 + nSavedDC : nSavedDC;
  if (level < 1 || level > depth)
    return FALSE;
  while (static_cast<int>(dc->saved.size()) > level) {
    releaseState(dc->saved.back());
    dc->saved.pop_back();
  }
  releaseState(dc->state);
  dc->state = dc->saved.back();
  dc->saved.pop_back();
  if (dc->memory)
    dc->target = findObject(dc->state.bitmap, Kind::Bitmap)->pixmap;
  return TRUE;
}

[[gnu::always_inline]] static inline HGDIOBJ selectObject(HDC hdc, HGDIOBJ hgdiobj) {
  DeviceContext *dc = findDC(hdc);
  Object *o = findObject(hgdiobj);
  HGDIOBJ old = 0;
  if (dc && o) {
    DcState &s = dc->state;
    const auto select = [&](HGDIOBJ &slot, Held bit) {
      old = slot;
      exchangeHeld(s, slot, bit, hgdiobj, *o);
    };
    switch (o->kind) {
    case Kind::Bitmap: old = selectBitmap(hdc, *dc, hgdiobj, *o); break;
    case Kind::Brush: select(s.brush, kHeldBrush); break;
    case Kind::Pen: select(s.pen, kHeldPen); break;
    case Kind::Font: [[likely]] select(s.font, kHeldFont); break; // every measurement, and back
    case Kind::Metafile: break;
    }
  }
  return old;
}

// Every measurement selects a font and back: the recording is out of line.
[[gnu::noinline]] static HGDIOBJ selectObjectTraced(HDC hdc, HGDIOBJ hgdiobj) {
  return traced("SelectObject", {hdc, hgdiobj}, selectObject(hdc, hgdiobj));
}

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ hgdiobj) {
  if (platform::Trace::enabled()) [[unlikely]]
    return selectObjectTraced(hdc, hgdiobj);
  return selectObject(hdc, hgdiobj);
}

// Sets the text or background colour of the DC, answering the one it replaced.
static COLORREF exchangeColor(HDC hdc, COLORREF DcState::*color, COLORREF clrref) {
  DeviceContext *dc = findDC(hdc);
  return dc ? std::exchange(dc->state.*color, clrref & 0xFFFFFF) : CLR_INVALID;
}

static COLORREF colorOf(HDC hdc, COLORREF DcState::*color) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? dc->state.*color : CLR_INVALID;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF clrref) {
  return traced("SetTextColor", {hdc, static_cast<intptr_t>(clrref)},
                exchangeColor(hdc, &DcState::textColor, clrref));
}

COLORREF WINAPI GetTextColor(HDC hdc) {
  return colorOf(hdc, &DcState::textColor);
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF clrref) {
  return traced("SetBkColor", {hdc, static_cast<intptr_t>(clrref)},
                exchangeColor(hdc, &DcState::bkColor, clrref));
}

COLORREF WINAPI GetBkColor(HDC hdc) {
  return colorOf(hdc, &DcState::bkColor);
}

static int setBkModeUntraced(HDC hdc, int fnBkMode) {
  DeviceContext *dc = findDC(hdc);
  if (!dc || (fnBkMode != OPAQUE && fnBkMode != TRANSPARENT))
    return 0;
  return std::exchange(dc->state.bkMode, fnBkMode);
}

int WINAPI SetBkMode(HDC hdc, int fnBkMode) {
  return traced("SetBkMode", {hdc, fnBkMode}, setBkModeUntraced(hdc, fnBkMode));
}

int WINAPI GetBkMode(HDC hdc) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? dc->state.bkMode : 0;
}

// Answers the kind of the clip left: 1 empty, 2 a rectangle (0 for a bad DC).
int WINAPI IntersectClipRect(HDC hdc, int nLeftRect, int nTopRect, int nRightRect,
                             int nBottomRect) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return 0;
  const auto dev = [](int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); };
  const RECT r{dev(dc->dx(nLeftRect)), dev(dc->dy(nTopRect)), dev(dc->dx(nRightRect)),
               dev(dc->dy(nBottomRect))};
  dc->state.clip = intersectRect(dc->state.clip, r);
  const RECT c = dc->clip();
  return c.right > c.left && c.bottom > c.top ? 2 : 1;
}

DWORD WINAPI SetWindowOrg(HDC hdc, int nXOrigin, int nYOrigin) {
  DeviceContext *dc = findDC(hdc);
  if (!dc)
    return 0;
  return exchangePoint(dc->state.windowOrg, nXOrigin, nYOrigin);
}

DWORD WINAPI GetWindowOrg(HDC hdc) {
  const DeviceContext *dc = findDC(hdc);
  return dc ? static_cast<DWORD>(MAKELONG(dc->state.windowOrg.x, dc->state.windowOrg.y)) : 0;
}

int WINAPI GetDeviceCaps(HDC hdc, int iCapability) {
  const DeviceContext *dc = findDC(hdc);
  const win16::DisplayConfig &display = win16::displayConfig();
  switch (iCapability) {
  case LOGPIXELSX:
  case LOGPIXELSY: return display.logPixels;
  case BITSPIXEL: return dc && dc->memory && dc->mono() ? 1 : 24;
  case PLANES: return 1;
  case HORZRES: return display.screenWidth;
  case VERTRES: return display.screenHeight;
  default: return 0;
  }
}

} // extern "C"
