// Writing canvases as the era's files: BMP (4-bit or monochrome), ICO
// (one 32 x 32 16-colour image with its transparency mask), and an enlarged
// PNG preview for looking at them.
#pragma once

#include <string>

#include "canvas.h"

namespace artwork {

bool writeBmp(const Canvas &canvas, int bitsPerPixel, const std::string &path);
// mask: non-zero pixels are transparent.
bool writeIco(const Canvas &canvas, const Canvas &mask, const std::string &path);
bool writePreview(const Canvas &canvas, int scale, const std::string &path);

} // namespace artwork
