#include "objects.h"

#include <cstring>

#include "diagnostics.h"
#include "font_engine.h"
#include "kernel/door_trace.h"
#include "kernel/global_memory.h"
#include "kernel/handle_table.h"

namespace win16::gdi {

namespace {

// Handles below 32 are never objects: a system colour number plus one
// stands for that colour's brush wherever a brush is asked for. Not
// exported, so that every look-up reaches it directly.
constinit ObjectTable objectTable;

} // namespace

ObjectTable &objects() {
  return objectTable;
}

void realiseFace(Object &font) {
  font.face = FontInstance::forLogFont(font.logfont);
  font.faceDpi = displayConfig().logPixels;
}

namespace {

constexpr int kStockCount = SYSTEM_FIXED_FONT + 1;

HGDIOBJ addStock(std::unique_ptr<Object> object) {
  object->stock = true;
  return objects().add(std::move(object));
}

std::unique_ptr<Object> makeBrush(UINT style, COLORREF color) {
  auto o = std::make_unique<Object>(Kind::Brush);
  o->brush.lbStyle = style;
  o->brush.lbColor = color;
  return o;
}

std::unique_ptr<Object> makePen(int style, COLORREF color) {
  auto o = std::make_unique<Object>(Kind::Pen);
  o->pen = Pen{style, 1, color};
  return o;
}

std::unique_ptr<Object> makeFont(const LOGFONT &lf) {
  auto o = std::make_unique<Object>(Kind::Font);
  o->logfont = lf;
  realiseFace(*o);
  return o;
}

LOGFONT stockLogFont(int height, int weight, const char *face) {
  LOGFONT lf{};
  lf.lfHeight = static_cast<int16_t>(height);
  lf.lfWeight = static_cast<int16_t>(weight);
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

std::unique_ptr<Object> makeStock(int index) {
  constexpr UINT kSolid = 0, kHollow = 1;
  switch (index) {
  case WHITE_BRUSH: return makeBrush(kSolid, RGB(255, 255, 255));
  case LTGRAY_BRUSH: return makeBrush(kSolid, RGB(192, 192, 192));
  case GRAY_BRUSH: return makeBrush(kSolid, RGB(128, 128, 128));
  case DKGRAY_BRUSH: return makeBrush(kSolid, RGB(64, 64, 64));
  case BLACK_BRUSH: return makeBrush(kSolid, RGB(0, 0, 0));
  case NULL_BRUSH: return makeBrush(kHollow, 0);
  case WHITE_PEN: return makePen(PS_SOLID, RGB(255, 255, 255));
  case BLACK_PEN: return makePen(PS_SOLID, RGB(0, 0, 0));
  case NULL_PEN: return makePen(PS_NULL, 0);
  case ANSI_VAR_FONT: return makeFont(stockLogFont(13, FW_NORMAL, "MS Sans Serif"));
  case SYSTEM_FONT:
  case DEVICE_DEFAULT_FONT: return makeFont(stockLogFont(16, FW_BOLD, "System"));
  case OEM_FIXED_FONT:
  case ANSI_FIXED_FONT:
  case SYSTEM_FIXED_FONT: return makeFont(stockLogFont(16, FW_NORMAL, "Courier"));
  default: return nullptr;
  }
}

} // namespace

HGDIOBJ addObject(std::unique_ptr<Object> object) {
  if (platform::shouldFail(platform::FaultPoint::GdiObjectCreate))
    return 0;
  const HGDIOBJ h = objects().add(std::move(object));
  if (h)
    platform::accountCreated(platform::Resource::GdiObject);
  return h;
}

HGDIOBJ stockObject(int index) {
  static HGDIOBJ table[kStockCount] = {};
  if (index < 0 || index >= kStockCount)
    return 0;
  if (!table[index])
    if (auto o = makeStock(index))
      table[index] = addStock(std::move(o));
  return table[index];
}

HBITMAP stockBitmap() {
  static HBITMAP h = 0;
  if (!h) {
    auto o = std::make_unique<Object>(Kind::Bitmap);
    o->pixmap = std::make_shared<Pixmap>(1, 1, Pixmap::Format::Mono1);
    h = addStock(std::move(o));
  }
  return h;
}

bool bitmapSizeAllowed(int width, int height) {
  constexpr long kMaxSide = 16384;
  constexpr long kMaxPixels = 16l * 1024 * 1024;
  return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide &&
         static_cast<long>(width) * height <= kMaxPixels;
}

HBITMAP addBitmap(int width, int height, Pixmap::Format format) {
  if (width == 0 || height == 0) {
    width = height = 1;
    format = Pixmap::Format::Mono1;
  }
  auto o = std::make_unique<Object>(Kind::Bitmap);
  o->pixmap = std::make_shared<Pixmap>(width, height, format);
  return addObject(std::move(o));
}

bool isSystemColorBrush(HBRUSH h) {
  return h >= 1 && h <= COLOR_BTNHIGHLIGHT + 1;
}

bool brushColor(HBRUSH h, COLORREF &color) {
  if (isSystemColorBrush(h)) {
    color = GetSysColor(h - 1) & 0xFFFFFF;
    return true;
  }
  const Object *o = findObject(h, Kind::Brush);
  if (!o || o->brush.lbStyle != 0)
    return false;
  color = o->brush.lbColor;
  return true;
}

bool brushHatch(HBRUSH h, COLORREF &color, int &hatch) {
  const Object *o = isSystemColorBrush(h) ? nullptr : findObject(h, Kind::Brush);
  if (!o || o->brush.lbStyle != BS_HATCHED)
    return false;
  color = o->brush.lbColor;
  hatch = o->brush.lbHatch;
  return true;
}

} // namespace win16::gdi

using namespace win16::gdi;
using win16::Pixmap;
using win16::traced;

static_assert(sizeof(BITMAP) == 14);
static_assert(sizeof(LOGFONT) == 50);

extern "C" {

HGDIOBJ WINAPI GetStockObject(int fnObject) {
  return stockObject(fnObject);
}

HBRUSH WINAPI CreateHatchBrush(int fnStyle, COLORREF clrref) {
  HBRUSH made = 0;
  if (fnStyle >= HS_HORIZONTAL && fnStyle <= HS_DIAGCROSS) {
    auto brush = makeBrush(BS_HATCHED, clrref & 0xFFFFFF);
    brush->brush.lbHatch = static_cast<int16_t>(fnStyle);
    made = addObject(std::move(brush));
  }
  return traced("CreateHatchBrush", {fnStyle, static_cast<intptr_t>(clrref)}, made);
}

HBRUSH WINAPI CreateSolidBrush(COLORREF clrref) {
  return traced("CreateSolidBrush", {static_cast<intptr_t>(clrref)},
                addObject(makeBrush(0, clrref & 0xFFFFFF)));
}

HPEN WINAPI CreatePen(int fnPenStyle, int nWidth, COLORREF clrref) {
  auto o = makePen(fnPenStyle, clrref & 0xFFFFFF);
  o->pen.width = nWidth < 1 ? 1 : nWidth;
  return addObject(std::move(o));
}

static HFONT createFontIndirectUntraced(const LOGFONT FAR *lplf) {
  if (!lplf)
    return 0;
  LOGFONT lf = *lplf;
  // The face name is kept bounded whatever the caller left in the field.
  lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  return addObject(makeFont(lf));
}

HFONT WINAPI CreateFontIndirect(const LOGFONT FAR *lplf) {
  return traced("CreateFontIndirect", {win16::asArg(lplf)}, createFontIndirectUntraced(lplf));
}

BOOL WINAPI DeleteObject(HGDIOBJ hgdiobj) {
  BOOL deleted = FALSE;
  if (const Object *o = findObject(hgdiobj); o && !o->stock && o->selections == 0) {
    objects().remove(hgdiobj);
    platform::accountReleased(platform::Resource::GdiObject);
    deleted = TRUE;
  }
  return traced("DeleteObject", {hgdiobj}, deleted);
}

static int getObjectUntraced(HGDIOBJ hgdiobj, int cbBuffer, void FAR *lpvObject) {
  const Object *o = findObject(hgdiobj);
  if (!o)
    return 0;
  BITMAP bm{};
  const void *data = nullptr;
  int size = 0;
  switch (o->kind) {
  case Kind::Bitmap: {
    const Pixmap &p = *o->pixmap;
    const bool mono = p.format() == Pixmap::Format::Mono1;
    bm.bmWidth = static_cast<int16_t>(p.width());
    bm.bmHeight = static_cast<int16_t>(p.height());
    bm.bmWidthBytes =
        static_cast<int16_t>(mono ? (p.width() + 15) / 16 * 2 : (p.width() * 3 + 1) / 2 * 2);
    bm.bmPlanes = 1;
    bm.bmBitsPixel = mono ? 1 : 24;
    data = &bm;
    size = sizeof bm;
    break;
  }
  case Kind::Font:
    data = &o->logfont;
    size = sizeof o->logfont;
    break;
  case Kind::Brush:
    data = &o->brush;
    size = sizeof o->brush;
    break;
  case Kind::Pen:
  case Kind::Metafile: return 0;
  }
  if (!lpvObject)
    return size;
  if (cbBuffer < size)
    return 0;
  std::memcpy(lpvObject, data, size);
  return size;
}

int WINAPI GetObject(HGDIOBJ hgdiobj, int cbBuffer, void FAR *lpvObject) {
  return traced("GetObject", {hgdiobj, cbBuffer}, getObjectUntraced(hgdiobj, cbBuffer, lpvObject));
}

HMETAFILE WINAPI SetMetaFileBits(HGLOBAL hglbMetaFile) {
  if (GlobalSize(hglbMetaFile) == 0 || win16::kernel::isResourceView(hglbMetaFile))
    return 0;
  const HMETAFILE h = addObject(std::make_unique<Object>(Kind::Metafile));
  if (h)
    win16::kernel::takeBlock(hglbMetaFile, findObject(h)->metafile);
  return h;
}

HGLOBAL WINAPI GetMetaFileBits(HMETAFILE hmf) {
  Object *o = findObject(hmf, Kind::Metafile);
  if (!o)
    return 0;
  const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(o->metafile.size()));
  if (!h)
    return 0;
  void *bytes = GlobalLock(h);
  if (!bytes) {
    GlobalFree(h);
    return 0;
  }
  std::memcpy(bytes, o->metafile.data(), o->metafile.size());
  GlobalUnlock(h);
  DeleteMetaFile(hmf);
  return h;
}

BOOL WINAPI DeleteMetaFile(HMETAFILE hmf) {
  return findObject(hmf, Kind::Metafile) ? DeleteObject(hmf) : FALSE;
}

} // extern "C"
