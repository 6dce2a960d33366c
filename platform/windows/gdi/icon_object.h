// Icons: an AND mask and a colour image of the same size, drawn as
// screen = (screen AND mask) XOR image. Counted as Icon objects, except the
// system's own icons.
#pragma once

#include <memory>

#include "surface.h"
#include "windows.h"

namespace win16::gdi {

struct Icon {
  Pixmap mask;  // 1 keeps the screen, 0 clears it
  Pixmap image; // colour, XORed onto the result
  bool system = false;
  Icon(int w, int h) : mask(w, h, Pixmap::Format::Mono1), image(w, h, Pixmap::Format::Rgb24) {}
};

HICON addIcon(std::unique_ptr<Icon> icon);
Icon *findIcon(HICON h);

} // namespace win16::gdi
