// The 3-D controls that draw themselves with bevels: SSCommand (a
// CommandButton raised BevelWidth pixels, inset while pressed), SSRibbon (a
// CheckBox drawn as a button that stays in while its Value is set) and
// SSFrame (a Frame whose line is a groove, or a ridge with ShadowStyle 1).
// Each is its nearest control's model with the one property added at the end
// of its list and its byte after the nearest's record; the nearest's
// procedure does the rest.
#include <cstring>
#include <memory>

#include "../control_instance.h"
#include "host.h"
#include "standard_controls.h"

namespace vbhost {
namespace {

enum class Look { Button, Ribbon, Frame };

struct Bevelled {
  const char *className;
  Look look;
};
constexpr Bevelled BevelledClasses[] = {
    {"SSCommand", Look::Button}, {"SSRibbon", Look::Ribbon}, {"SSFrame", Look::Frame}};

constexpr SHORT MaxBevelWidth = 10;
const char ShadowStyles[] = "0 - Inset\0"
                            "1 - Raised\0";

// A registered copy: the nearest's model with the property added.
struct Copy {
  std::string className;
  Look look;
  PCTLPROC nearestProc;
  USHORT recordOffset; // the added byte's place in the control's record
  USHORT propertyIndex;
  PROPINFO property;
  std::vector<uintptr_t> properties;
  MODEL model;
};

std::vector<std::unique_ptr<Copy>> &copies() {
  static std::vector<std::unique_ptr<Copy>> all;
  return all;
}

const Copy *copyOf(HCTL hctl) {
  Host *host = currentHost();
  const ControlInstance *c = host ? host->control(hctl) : nullptr;
  if (!c)
    return nullptr;
  for (const auto &copy : copies())
    if (sameName(copy->className, c->className()))
      return copy.get();
  return nullptr;
}

BYTE &setting(HCTL hctl, const Copy &copy) {
  return static_cast<BYTE *>(VBDerefControl(hctl))[copy.recordOffset];
}

HBRUSH parentBrush(HWND hwnd, HDC hdc) {
  HWND parent = GetParent(hwnd);
  auto brush = parent ? static_cast<HBRUSH>(
                            SendMessage(parent, WM_CTLCOLOR, hdc, MAKELPARAM(hwnd, CTLCOLOR_BTN)))
                      : HBRUSH{0};
  return brush ? brush : static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
}

void drawCaption(HWND hwnd, HDC hdc, RECT r, UINT format) {
  char caption[256] = "";
  GetWindowText(hwnd, caption, sizeof caption);
  const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(hdc, font) : HGDIOBJ{0};
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  DrawText(hdc, caption, -1, &r, format);
  if (old)
    SelectObject(hdc, old);
}

// A button face: a black outline, then the bevel, raised or (pressed) inset,
// the caption in the middle, moved a pixel down and right when pressed.
void paintButton(HWND hwnd, HDC hdc, int width, bool in) {
  RECT r;
  GetClientRect(hwnd, &r);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(hdc, &r, face);
  DeleteObject(face);
  FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RECT inside{static_cast<int16_t>(r.left + 1), static_cast<int16_t>(r.top + 1),
              static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
  standard::drawBevel(hdc, inside, in ? 1 : 2, width);
  if (in)
    inside = {static_cast<int16_t>(inside.left + 1), static_cast<int16_t>(inside.top + 1),
              static_cast<int16_t>(inside.right + 1), static_cast<int16_t>(inside.bottom + 1)};
  drawCaption(hwnd, hdc, inside, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// The frame's line from half the caption's height down, as two lines a
// pixel apart (shadow then highlight for a groove), broken for the caption.
void paintFrame(HWND hwnd, HDC hdc, bool raised) {
  RECT r;
  GetClientRect(hwnd, &r);
  FillRect(hdc, &r, parentBrush(hwnd, hdc));
  char caption[256] = "";
  GetWindowText(hwnd, caption, sizeof caption);
  const auto font = static_cast<HFONT>(SendMessage(hwnd, WM_GETFONT, 0, 0));
  HGDIOBJ old = font ? SelectObject(hdc, font) : HGDIOBJ{0};
  const DWORD extent = GetTextExtent(hdc, caption, static_cast<int>(strlen(caption)));
  if (old)
    SelectObject(hdc, old);
  const int textHeight = HIWORD(extent);
  RECT outer{r.left, static_cast<int16_t>(r.top + textHeight / 2),
             static_cast<int16_t>(r.right - 1), static_cast<int16_t>(r.bottom - 1)};
  const RECT inner{static_cast<int16_t>(outer.left + 1), static_cast<int16_t>(outer.top + 1),
                   static_cast<int16_t>(outer.right + 1), static_cast<int16_t>(outer.bottom + 1)};
  HBRUSH shadow = CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW));
  HBRUSH light = CreateSolidBrush(GetSysColor(COLOR_BTNHIGHLIGHT));
  FrameRect(hdc, &inner, raised ? shadow : light);
  FrameRect(hdc, &outer, raised ? light : shadow);
  DeleteObject(shadow);
  DeleteObject(light);
  if (caption[0]) {
    RECT text{static_cast<int16_t>(r.left + 8), r.top,
              static_cast<int16_t>(r.left + 8 + LOWORD(extent) + 2),
              static_cast<int16_t>(r.top + textHeight)};
    FillRect(hdc, &text, parentBrush(hwnd, hdc));
    text.left = static_cast<int16_t>(text.left + 1);
    drawCaption(hwnd, hdc, text, DT_LEFT | DT_TOP | DT_SINGLELINE);
  }
}

void paint(HCTL hctl, HWND hwnd, const Copy &copy) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  if (!hdc)
    return;
  const BYTE value = setting(hctl, copy);
  switch (copy.look) {
  case Look::Button:
    paintButton(hwnd, hdc, value, (SendMessage(hwnd, BM_GETSTATE, 0, 0) & 4) != 0);
    break;
  case Look::Ribbon:
    paintButton(hwnd, hdc, value, SendMessage(hwnd, BM_GETCHECK, 0, 0) != 0);
    break;
  case Look::Frame: paintFrame(hwnd, hdc, value == 1); break;
  }
  EndPaint(hwnd, &ps);
}

LONG FAR PASCAL bevelledProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  const Copy *copy = copyOf(hctl);
  if (!copy)
    return standard::byDefault(hctl, hwnd, msg, wp, lp);
  switch (msg) {
  case WM_CREATE: setting(hctl, *copy) = copy->look == Look::Frame ? 0 : 2; break;
  case WM_PAINT: paint(hctl, hwnd, *copy); return 0;
  case VBM_SETPROPERTY:
    if (wp != copy->propertyIndex)
      break;
    if (copy->look != Look::Frame &&
        (static_cast<SHORT>(lp) < 0 || static_cast<SHORT>(lp) > MaxBevelWidth))
      return 380;
    setting(hctl, *copy) = static_cast<BYTE>(lp);
    InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
  case VBM_GETPROPERTY:
    if (wp != copy->propertyIndex)
      break;
    *reinterpret_cast<LONG *>(lp) = setting(hctl, *copy);
    return 0;
  default: break;
  }
  const LONG r = copy->nearestProc(hctl, hwnd, msg, wp, lp);
  // The pressed look and a Value's change come through the button's own
  // state, which repaints the client only when the button draws itself.
  if (msg == BM_SETSTATE || msg == BM_SETCHECK || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP ||
      msg == WM_KEYDOWN || msg == WM_KEYUP || msg == VBM_SETPROPERTY)
    InvalidateRect(hwnd, nullptr, FALSE);
  return r;
}

// Made once per class: every host's nearest models are the same, and each
// host keeps its own copy of the model, which points here for its properties.
const Copy &copyFor(const Bevelled &b, const ModelEntry &nearest) {
  for (const auto &copy : copies())
    if (sameName(copy->className, b.className))
      return *copy;
  auto copy = std::make_unique<Copy>();
  copy->className = b.className;
  copy->look = b.look;
  copy->nearestProc = nearest.model->pctlproc;
  copy->recordOffset = nearest.model->cbCtlExtra;
  copy->property = b.look == Look::Frame
                       ? PROPINFO{"ShadowStyle",
                                  DT_ENUM | PF_fGetMsg | PF_fSetMsg | PF_fSaveData,
                                  0,
                                  0,
                                  0,
                                  ShadowStyles,
                                  1}
                       : PROPINFO{"BevelWidth",
                                  DT_SHORT | PF_fGetMsg | PF_fSetMsg | PF_fSaveData,
                                  0,
                                  0,
                                  2,
                                  nullptr,
                                  0};
  for (const uintptr_t *p = nearest.model->npproplist; p && *p; ++p)
    copy->properties.push_back(*p);
  copy->propertyIndex = static_cast<USHORT>(copy->properties.size());
  copy->properties.push_back(reinterpret_cast<uintptr_t>(&copy->property));
  copy->properties.push_back(0);
  copy->model = *nearest.model;
  copy->model.pctlproc = bevelledProc;
  copy->model.cbCtlExtra = static_cast<USHORT>(nearest.model->cbCtlExtra + 1);
  copy->model.npproplist = copy->properties.data();
  copies().push_back(std::move(copy));
  return *copies().back();
}

} // namespace

bool registerBevelled(Host &host, const std::string &className, const ModelEntry &nearest) {
  for (const Bevelled &b : BevelledClasses)
    if (sameName(className, b.className))
      return host.registerCopy(className, copyFor(b, nearest).model, nearest.standard);
  return false;
}

} // namespace vbhost
