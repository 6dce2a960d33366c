#include "palette.h"

namespace win16::gdi {

COLORREF vgaColor(int index) {
  static const COLORREF table[16] = {
      RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
      RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
      RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255)};
  return table[index & 15];
}

COLORREF indexedColor8(int index) {
  index &= 0xFF;
  if (index < 16)
    return vgaColor(index);
  if (index < 232) {
    const int i = index - 16;
    const auto level = [](int v) { return static_cast<BYTE>(v * 51); };
    return RGB(level(i / 36), level(i / 6 % 6), level(i % 6));
  }
  const BYTE grey = static_cast<BYTE>(8 + (index - 232) * 10);
  return RGB(grey, grey, grey);
}

} // namespace win16::gdi
