// A dialog box as a script describes it, and its 16-bit template form:
//   DWORD style, BYTE item count, WORD x, y, cx, cy, menu, class, caption
//   (each a zero-ended text; an empty text is none), and with DS_SETFONT a
//   WORD point size and the face name. Then per item: WORD x, y, cx, cy, id,
//   DWORD style, the class (one byte 0x80 button ... 0x85 combo box, or a
//   text), the text (a zero-ended text, or 0xFF and a WORD resource number)
//   and a BYTE count of creation data (0).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resource.h"

namespace rc16 {

struct DialogItem {
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  int16_t id = 0;
  uint32_t style = 0;
  uint8_t predefinedClass = 0; // 0x80..0x85, or 0 when className is used
  std::string className;
  ResourceId text; // a number stands for a resource (the icon of SS_ICON)
};

struct Dialog {
  uint32_t style = 0;
  int16_t x = 0, y = 0, cx = 0, cy = 0;
  std::string menu, className, caption;
  uint16_t pointSize = 0;
  std::string faceName;
  std::vector<DialogItem> items;
};

// Class bytes of the predefined control classes.
enum : uint8_t {
  kClassButton = 0x80,
  kClassEdit = 0x81,
  kClassStatic = 0x82,
  kClassListBox = 0x83,
  kClassScrollBar = 0x84,
  kClassComboBox = 0x85,
};

// Throws std::runtime_error when the dialog does not fit the format.
std::vector<uint8_t> dialogResource(const Dialog &dialog);

} // namespace rc16
