/*
 * Writes a dialog as template bytes in one pass, the header first and then the controls in list
 * order. Fields are simply appended, so the order of the calls is the format.
 */
#include "dialog_resource.h"

#include <stdexcept>

namespace rc16 {
namespace {

constexpr uint32_t kSetFont = 0x0040;

void putSigned(std::vector<uint8_t> &out, int16_t v) {
  putWord(out, static_cast<uint16_t>(v));
}

} // namespace

std::vector<uint8_t> dialogResource(const Dialog &dialog) {
  // The count is stored in one byte, where 256 would become 0.
  if (dialog.items.size() > 255)
    throw std::runtime_error("a dialog holds at most 255 controls");
  std::vector<uint8_t> out;
  putDword(out, dialog.style);
  putByte(out, static_cast<uint8_t>(dialog.items.size()));
  putSigned(out, dialog.x);
  putSigned(out, dialog.y);
  putSigned(out, dialog.cx);
  putSigned(out, dialog.cy);
  putText(out, dialog.menu);
  putText(out, dialog.className);
  putText(out, dialog.caption);
  // The style bit tells a reader whether these two fields exist, so they are written only when it
  // is set.
  if (dialog.style & kSetFont) {
    putWord(out, dialog.pointSize);
    putText(out, dialog.faceName);
  }
  for (const DialogItem &item : dialog.items) {
    putSigned(out, item.x);
    putSigned(out, item.y);
    putSigned(out, item.cx);
    putSigned(out, item.cy);
    putSigned(out, item.id);
    putDword(out, item.style);
    if (item.predefinedClass)
      putByte(out, item.predefinedClass);
    else
      putText(out, item.className);
    // The 0xFF byte marks a resource number in place of text.
    if (item.text.isNumber()) {
      putByte(out, 0xFF);
      putWord(out, item.text.number);
    } else {
      putText(out, item.text.text);
    }
    putByte(out, 0);
  }
  return out;
}

} // namespace rc16
