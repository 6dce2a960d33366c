// The 16-bit dialog template a module's RT_DIALOG resource holds, read into
// values. Reading is bounded by the resource's size: a template that ends
// early or holds no controls' worth of bytes is refused.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "windows.h"

namespace win16::dialog {

// A text of a template: a zero-ended text, or a resource number.
struct TemplateText {
  std::string text;
  std::optional<WORD> number;
};

struct ItemTemplate {
  RECT units; // position and size in dialog units: left, top, right, bottom
  int16_t id;
  DWORD style;
  std::string className; // "BUTTON", "STATIC", ... or the template's own class
  TemplateText text;
};

struct DialogTemplate {
  DWORD style;
  RECT units;
  TemplateText menu;
  std::string className; // empty: the standard dialog class
  std::string caption;
  WORD pointSize = 0; // with DS_SETFONT
  std::string faceName;
  std::vector<ItemTemplate> items;
};

std::optional<DialogTemplate> parseDialogTemplate(std::span<const uint8_t> bytes);

} // namespace win16::dialog
