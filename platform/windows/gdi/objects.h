// GDI objects: bitmaps, brushes, pens, fonts and metafiles share one 16-bit
// handle space, each tagged with its kind. Stock objects live for the whole
// process and are not counted; every other object is a GdiObject.
#pragma once

#include <memory>
#include <vector>

#include "kernel/handle_table.h"
#include "surface.h"
#include "windows.h"

namespace win16::gdi {

class FontInstance;

enum class Kind { Bitmap, Brush, Pen, Font, Metafile };

struct Pen {
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Object {
  Kind kind;
  bool stock = false;
  int selections = 0; // how many DC states (live or saved) hold it
  HDC ownerDC = 0;    // bitmaps: the one DC they are selected into

  std::shared_ptr<Pixmap> pixmap;           // Bitmap
  LOGBRUSH brush{};                         // Brush
  Pen pen;                                  // Pen
  LOGFONT logfont{};                        // Font, as created
  std::shared_ptr<const FontInstance> face; // Font, realised for the display
  int faceDpi = 0;                          // the resolution it was realised at
  std::vector<uint8_t> metafile;            // Metafile

  explicit Object(Kind k) : kind(k) {}
};

// Object handles start at 32: a smaller number stands for a system colour brush.
using ObjectTable = HandleTable<Object, std::unique_ptr<Object>, 32>;
ObjectTable &objects();

// Realises a font object's LOGFONT for the display's resolution as it is now.
void realiseFace(Object &font);

// Registers a new object, asking the GdiObjectCreate fault point first; 0 when
// refused.
HGDIOBJ addObject(std::unique_ptr<Object> object);
// Inline: every drawing and measuring call looks its objects up.
inline Object *findObject(HGDIOBJ h) {
  return objects().find(h);
}
inline Object *findObject(HGDIOBJ h, Kind kind) {
  Object *o = objects().find(h);
  return o && o->kind == kind ? o : nullptr;
}

// Selection bookkeeping: an object held by a DC cannot be deleted.
inline void retain(HGDIOBJ h) {
  if (Object *o = findObject(h))
    ++o->selections;
}
inline void release(HGDIOBJ h) {
  if (Object *o = findObject(h); o && o->selections > 0)
    if (--o->selections == 0)
      o->ownerDC = 0;
}

// The stock objects a DC starts with.
HGDIOBJ stockObject(int index);
HBITMAP stockBitmap(); // the 1 x 1 monochrome bitmap of a fresh memory DC

// Bitmaps: the size checks of CreateBitmap, and a new bitmap object.
bool bitmapSizeAllowed(int width, int height);
HBITMAP addBitmap(int width, int height, Pixmap::Format format);

// A system colour number plus one, which FillRect and FrameRect take for the
// brush of that colour.
bool isSystemColorBrush(HBRUSH h);
// The colour of a solid brush (or of a system colour brush); false for a
// hollow one or a bad handle.
bool brushColor(HBRUSH h, COLORREF &color);
// The colour and HS_ style of a hatched brush; false for any other.
bool brushHatch(HBRUSH h, COLORREF &color, int &hatch);

} // namespace win16::gdi
