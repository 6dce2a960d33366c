// The display's measures and the colour scheme (the Windows 3.1 default
// until a program changes it).
#include "surface.h"
#include "window_manager.h"

namespace {

// The colour scheme, by COLOR_ index: the Windows 3.1 default until
// SetSysColors changes it.
constexpr int kSysColors = COLOR_BTNHIGHLIGHT + 1;
COLORREF scheme[kSysColors] = {
    RGB(192, 192, 192), // COLOR_SCROLLBAR
    RGB(192, 192, 192), // COLOR_BACKGROUND
    RGB(0, 0, 128),     // COLOR_ACTIVECAPTION
    RGB(255, 255, 255), // COLOR_INACTIVECAPTION
    RGB(255, 255, 255), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(192, 192, 192), // COLOR_ACTIVEBORDER
    RGB(192, 192, 192), // COLOR_INACTIVEBORDER
    RGB(255, 255, 255), // COLOR_APPWORKSPACE
    RGB(0, 0, 128),     // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(0, 0, 0),       // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
};

} // namespace

extern "C" {

// Windows 3.1's answers on a VGA-class display. They come from the display
// driver's bitmaps (scroll arrows, caption buttons, icons, cursors) and the
// System font's height (caption and menu bar), neither of which changes with
// the logical resolution, so 120 dpi answers as 96 does. A full-screen
// window's client is the screen less a caption.
int WINAPI GetSystemMetrics(int nIndex) {
  const auto &display = win16::displayConfig();
  constexpr int kCaption = 20;
  switch (nIndex) {
  case SM_CXSCREEN: return display.screenWidth;
  case SM_CYSCREEN: return display.screenHeight;
  case SM_CXVSCROLL: return 17;
  case SM_CYHSCROLL: return 17;
  case SM_CYCAPTION: return kCaption;
  case SM_CXBORDER: return 1;
  case SM_CYBORDER: return 1;
  case SM_CXDLGFRAME: return 4;
  case SM_CYDLGFRAME: return 4;
  case SM_CYVTHUMB: return 17;
  case SM_CXHTHUMB: return 17;
  case SM_CXICON: return 32;
  case SM_CYICON: return 32;
  case SM_CXCURSOR: return 32;
  case SM_CYCURSOR: return 32;
  case SM_CYMENU: return 18;
  case SM_CXFULLSCREEN: return display.screenWidth;
  case SM_CYFULLSCREEN: return display.screenHeight - kCaption;
  case SM_MOUSEPRESENT: return 1;
  case SM_CYVSCROLL: return 17;
  case SM_CXHSCROLL: return 17;
  case SM_SWAPBUTTON: return 0;
  case SM_CXMIN: return 112;
  case SM_CYMIN: return 27;
  case SM_CXSIZE: return 18;
  case SM_CYSIZE: return 18;
  case SM_CXFRAME: return 4;
  case SM_CYFRAME: return 4;
  case SM_CXMINTRACK: return 112;
  case SM_CYMINTRACK: return 27;
  case SM_CXDOUBLECLK: return 4;
  case SM_CYDOUBLECLK: return 4;
  default: return 0;
  }
}

COLORREF WINAPI GetSysColor(int nIndex) {
  return nIndex >= 0 && nIndex < kSysColors ? scheme[nIndex] : 0;
}

// The new colours, then every top-level window is told and every window
// painted again, as the system does.
void WINAPI SetSysColors(int cDspElements, const int FAR *lpnDspElements,
                         const COLORREF FAR *lpdwRgbValues) {
  for (int i = 0; i < cDspElements; ++i)
    if (lpnDspElements[i] >= 0 && lpnDspElements[i] < kSysColors)
      scheme[lpnDspElements[i]] = lpdwRgbValues[i];
  for (HWND hwnd : win16::user::topLevelWindows()) {
    SendMessage(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    if (win16::user::Window *w = win16::user::findWindow(hwnd))
      win16::user::invalidateTree(*w);
  }
}

} // extern "C"
