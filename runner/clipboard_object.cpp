#include "clipboard_object.h"

#include <cstring>
#include <memory>

#include "environment.h"
#include "names.h"
#include "vbapi.h"
#include "windows.h"

namespace quindle {

namespace {

using basic::Value;
using platform::sameName;

constexpr int kText = CF_TEXT, kBitmap = CF_BITMAP, kMetafile = CF_METAFILEPICT, kDib = CF_DIB,
              kPalette = CF_PALETTE, kLink = 0xBF00;

// The clipboard opened for one use, and closed after it.
class Opened {
public:
  Opened() : open_(OpenClipboard(0)) {}
  ~Opened() {
    if (open_)
      CloseClipboard();
  }
  Opened(const Opened &) = delete;
  Opened &operator=(const Opened &) = delete;
  explicit operator bool() const { return open_; }

private:
  bool open_;
};

bool textFormat(long format) {
  return format == kText || format == kLink;
}

bool pictureFormat(long format) {
  return format == kBitmap || format == kMetafile || format == kDib || format == kPalette;
}

std::string heldText(UINT format) {
  std::string text;
  if (const HGLOBAL block = GetClipboardData(format)) {
    if (const char *bytes = static_cast<const char *>(GlobalLock(block))) {
      text.assign(bytes, strnlen(bytes, GlobalSize(block)));
      GlobalUnlock(block);
    }
  }
  return text;
}

// A copy of a bitmap, of its size and colours; 0 when it cannot be made.
HBITMAP copyOf(HBITMAP source) {
  BITMAP bm{};
  if (!source || !GetObject(source, sizeof bm, &bm))
    return 0;
  HBITMAP copy = CreateBitmap(bm.bmWidth, bm.bmHeight, bm.bmPlanes, bm.bmBitsPixel, nullptr);
  HDC from = CreateCompatibleDC(0), to = CreateCompatibleDC(0);
  if (copy && from && to) {
    const HGDIOBJ oldFrom = SelectObject(from, source), oldTo = SelectObject(to, copy);
    BitBlt(to, 0, 0, bm.bmWidth, bm.bmHeight, from, 0, 0, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
  } else if (copy) {
    DeleteObject(copy);
    copy = 0;
  }
  if (from)
    DeleteDC(from);
  if (to)
    DeleteDC(to);
  return copy;
}

// A format as its 16 bits: &HBF00 is the link format, whether it is written
// as a negative Integer or as a Long.
long formatArgument(const std::vector<Value> &args, size_t at, long otherwise) {
  return args.size() > at ? (args[at].toLong() & 0xFFFF) : otherwise;
}

void setText(const std::vector<Value> &args) {
  if (args.empty())
    basic::raise(449);
  if (args.size() > 2)
    basic::raise(450);
  const long format = formatArgument(args, 1, kText);
  if (!textFormat(format))
    basic::raise(5);
  const std::string text = args[0].toString();
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
  char *bytes = block ? static_cast<char *>(GlobalLock(block)) : nullptr;
  if (!bytes) {
    if (block)
      GlobalFree(block);
    basic::raise(7);
  }
  std::memcpy(bytes, text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  Opened open;
  if (!open || !SetClipboardData(static_cast<UINT>(format), block)) {
    GlobalFree(block);
    basic::raise(521); // Can't open Clipboard
  }
}

// SetData of a bitmap picture as CF_BITMAP (the host's other kinds are not
// held here: 461).
void setData(const std::vector<Value> &args) {
  if (args.empty())
    basic::raise(449);
  if (args.size() > 2)
    basic::raise(450);
  if (args[0].type() != basic::Type::Picture)
    basic::raise(13);
  PIC pic{};
  if (VBGetPic(static_cast<HPIC>(args[0].pictureHandle()), &pic) != 0)
    basic::raise(481);
  const long format = formatArgument(args, 1, kBitmap);
  if (!pictureFormat(format))
    basic::raise(5);
  if (pic.picType != PICTYPE_BITMAP || format != kBitmap)
    basic::raise(461); // Specified format doesn't match format of data
  const HBITMAP copy = copyOf(pic.picData.bmp.hbitmap);
  if (!copy)
    basic::raise(7);
  Opened open;
  if (!open || !SetClipboardData(CF_BITMAP, copy)) {
    DeleteObject(copy);
    basic::raise(521);
  }
}

// GetData: a new picture of a copy of the clipboard's bitmap.
Value getData(std::optional<int> format) {
  if (format && !pictureFormat(*format))
    basic::raise(5);
  if (format && *format != kBitmap)
    return Value::picture(0);
  HBITMAP copy = 0;
  {
    Opened open;
    if (!open)
      basic::raise(521);
    copy = copyOf(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)));
  }
  if (!copy)
    return Value::picture(0);
  PIC pic{};
  pic.picType = PICTYPE_BITMAP;
  pic.picData.bmp.hbitmap = copy;
  const HPIC hpic = VBAllocPic(&pic);
  if (!hpic) {
    DeleteObject(copy);
    basic::raise(7);
  }
  return Value::picture(hpic, std::make_shared<vbhost::Picture>(vbhost::Picture::adopt(hpic)));
}

} // namespace

Value clipboardFunction(const std::string &name, std::optional<int> given) {
  const std::optional<int> format =
      given ? std::optional<int>(*given & 0xFFFF) : std::optional<int>();
  if (sameName(name, "GetText")) {
    const long f = format.value_or(kText);
    if (!textFormat(f))
      basic::raise(5);
    Opened open;
    if (!open)
      basic::raise(521);
    return Value::string(heldText(static_cast<UINT>(f)));
  }
  if (sameName(name, "GetFormat")) {
    if (!format)
      basic::raise(450);
    if (!textFormat(*format) && !pictureFormat(*format))
      basic::raise(5);
    return Value::boolean(IsClipboardFormatAvailable(static_cast<UINT>(*format)));
  }
  if (sameName(name, "GetData"))
    return getData(format);
  basic::raise(438);
}

void clipboardMethod(const std::string &name, const std::vector<Value> &args) {
  if (sameName(name, "Clear")) {
    if (!args.empty())
      basic::raise(450);
    clearClipboard();
  } else if (sameName(name, "SetText")) {
    setText(args);
  } else if (sameName(name, "SetData")) {
    setData(args);
  } else {
    basic::raise(438);
  }
}

bool clipboardHoldsText(std::string &text) {
  Opened open;
  if (!open || !IsClipboardFormatAvailable(CF_TEXT))
    return false;
  text = heldText(CF_TEXT);
  return true;
}

void clearClipboard() {
  Opened open;
  if (open)
    EmptyClipboard();
}

} // namespace quindle
