// What the system control classes share: their registration, the messages
// they answer alike, drawing helpers of the era's look, telling the parent.
#pragma once

#include <functional>
#include <string>

#include "windows.h"

namespace win16::dialog {

// The window's text, however long.
std::string windowText(HWND hwnd);

// Selects the font (the system font for 0) and answers the one it replaced.
HGDIOBJ selectControlFont(HDC hdc, HFONT font);

void fillWithSysColor(HDC hdc, const RECT &r, int colorIndex);

// Asks the parent (WM_CTLCOLOR of kind, CTLCOLOR_...) for the text and
// background colours, set in hdc, and the background brush.
HBRUSH parentColours(HWND hwnd, HDC hdc, UINT kind);

// Tells the parent of a notification code, as WM_COMMAND with the control's ID.
void notifyParent(HWND hwnd, UINT code);

// Registers a system control class with its class style (by default redrawn
// whole when its size changes).
void registerControlClass(const char *className, WNDPROC proc,
                          UINT classStyle = CS_HREDRAW | CS_VREDRAW);

// Answers the messages the classes treat alike: WM_PAINT (through paint),
// WM_ERASEBKGND (painting covers everything), WM_SETFONT and WM_GETFONT (the
// font kept in font), and a repaint after WM_SETTEXT or WM_ENABLE. Sets
// result and answers true when msg was one of them.
bool commonControlMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, HFONT &font,
                          const std::function<void(HDC)> &paint, LRESULT &result);

} // namespace win16::dialog
