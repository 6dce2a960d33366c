// Placeholder: what the host makes of a control whose class no loaded
// library has. It keeps the block's place and size and holds the controls
// nested in it; it is drawn as an outlined box with its class name, and it
// has only the properties the host keeps for every control.
#include <cstring>

#include "standard_controls.h"

namespace vbhost {
namespace {

// The prefix of the window classes the host builds for its controls.
constexpr char ClassPrefix[] = "Thunder";

const std::vector<uintptr_t> Properties = {(uintptr_t)PPROPINFO_STD_CTLNAME,
                                           (uintptr_t)PPROPINFO_STD_INDEX,
                                           (uintptr_t)PPROPINFO_STD_HWND,
                                           (uintptr_t)PPROPINFO_STD_LEFT,
                                           (uintptr_t)PPROPINFO_STD_TOP,
                                           (uintptr_t)PPROPINFO_STD_WIDTH,
                                           (uintptr_t)PPROPINFO_STD_HEIGHT,
                                           (uintptr_t)PPROPINFO_STD_ENABLED,
                                           (uintptr_t)PPROPINFO_STD_VISIBLE,
                                           (uintptr_t)PPROPINFO_STD_TABINDEX,
                                           (uintptr_t)PPROPINFO_STD_PARENT,
                                           (uintptr_t)PPROPINFO_STD_TAG,
                                           0};

const std::vector<uintptr_t> Events = {0};

// The window's text is the class name, read from the window class the
// host built for it; the system class draws it.
void showClassName(HWND hwnd) {
  char name[64] = "";
  GetClassName(hwnd, name, sizeof name);
  const size_t prefix =
      std::strncmp(name, ClassPrefix, sizeof ClassPrefix - 1) == 0 ? sizeof ClassPrefix - 1 : 0;
  SetWindowText(hwnd, name + prefix);
}

void outline(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  HDC hdc = GetDC(hwnd);
  FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, hdc);
}

LONG FAR PASCAL placeholderProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  const LONG r = standard::byDefault(hctl, hwnd, msg, wp, lp);
  if (msg == WM_CREATE)
    showClassName(hwnd);
  else if (msg == WM_PAINT)
    outline(hwnd);
  return r;
}

} // namespace

// Takes no focus; holds controls. Registered under each class it stands for.
extern const MODEL PlaceholderModel =
    standard::model({"Placeholder", "", "STATIC", placeholderProc, MODEL_fChildrenOk, SS_LEFT, 1,
                     Properties, Events, 0, 0, 0xFF});

} // namespace vbhost
