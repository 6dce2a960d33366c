// The display's measures and the Windows 3.1 default colour scheme.
#include "surface.h"
#include "window_manager.h"

extern "C" {

int WINAPI GetSystemMetrics(int nIndex) {
  const auto &display = win16::displayConfig();
  switch (nIndex) {
  case SM_CXSCREEN: return display.screenWidth;
  case SM_CYSCREEN: return display.screenHeight;
  case SM_CXVSCROLL: return 17;
  case SM_CYHSCROLL: return 17;
  case SM_CYCAPTION: return 20;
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
  case SM_CYVSCROLL: return 17;
  case SM_CXDOUBLECLK: return 4;
  case SM_CYDOUBLECLK: return 4;
  default: return 0;
  }
}

COLORREF WINAPI GetSysColor(int nIndex) {
  switch (nIndex) {
  case COLOR_SCROLLBAR: return RGB(192, 192, 192);
  case COLOR_BACKGROUND: return RGB(192, 192, 192);
  case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
  case COLOR_INACTIVECAPTION: return RGB(255, 255, 255);
  case COLOR_MENU: return RGB(255, 255, 255);
  case COLOR_WINDOW: return RGB(255, 255, 255);
  case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
  case COLOR_MENUTEXT: return RGB(0, 0, 0);
  case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
  case COLOR_CAPTIONTEXT: return RGB(255, 255, 255);
  case COLOR_ACTIVEBORDER: return RGB(192, 192, 192);
  case COLOR_INACTIVEBORDER: return RGB(192, 192, 192);
  case COLOR_APPWORKSPACE: return RGB(255, 255, 255);
  case COLOR_HIGHLIGHT: return RGB(0, 0, 128);
  case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
  case COLOR_BTNFACE: return RGB(192, 192, 192);
  case COLOR_BTNSHADOW: return RGB(128, 128, 128);
  case COLOR_GRAYTEXT: return RGB(128, 128, 128);
  case COLOR_BTNTEXT: return RGB(0, 0, 0);
  case COLOR_INACTIVECAPTIONTEXT: return RGB(0, 0, 0);
  case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
  default: return 0;
  }
}

} // extern "C"
