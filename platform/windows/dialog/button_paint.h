// How the BUTTON class draws each of its kinds, in this system's look.
#pragma once

#include "windows.h"

namespace win16::dialog {

struct ButtonLook {
  HFONT font = 0;
  bool pressed = false; // drawn pushed in
  bool focused = false;
  int check = 0; // check boxes: 0 clear, 1 checked, 2 grayed; radio buttons 0 or 1
};

void paintPushButton(HWND hwnd, HDC hdc, const ButtonLook &look, bool isDefault);
void paintCheckBox(HWND hwnd, HDC hdc, const ButtonLook &look);
void paintRadioButton(HWND hwnd, HDC hdc, const ButtonLook &look);
void paintGroupBox(HWND hwnd, HDC hdc, const ButtonLook &look);

// The side of a check box's square.
constexpr int kCheckBoxSize = 13;
// From the square's right edge to the text.
constexpr int kCheckTextGap = 4;
// From a group box's left edge to its caption.
constexpr int kGroupTextIndent = 8;

} // namespace win16::dialog
