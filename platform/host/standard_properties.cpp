// The standard properties the host keeps for every control and what setting
// them does to the control's window.
#include <cmath>

#include "control_instance.h"
#include "error_messages.h"
#include "host_form.h"
#include "host_pictures.h"
#include "host_strings.h"
#include "standard_controls/standard_controls.h"
#include "surface.h"

namespace vbhost {
namespace {

LONG fromBool(bool b) {
  return b ? -1 : 0;
}

} // namespace

int ControlInstance::validateStandard(int number, const RawValue &raw) const {
  switch (number) {
  case stdprop::CtlName:
    if (!validControlName(raw.text) || form_.nameTaken(raw.text, this))
      return err::InvalidValue;
    return 0;
  case stdprop::Index: return raw.number < 0 || raw.number > 32767 ? err::InvalidValue : 0;
  case stdprop::Width:
  case stdprop::Height: return raw.number < 0 ? err::InvalidValue : 0;
  case stdprop::FontName:
    return raw.text.empty() || raw.text.size() >= LF_FACESIZE ? err::InvalidValue : 0;
  case stdprop::FontSize: return raw.real <= 0 || raw.real > 2048 ? err::InvalidValue : 0;
  case stdprop::TabIndex: return raw.number < 0 ? err::InvalidValue : 0;
  case stdprop::DragIcon: return isPicture(static_cast<HPIC>(raw.number)) ? 0 : err::InvalidPicture;
  case stdprop::HWnd:
  case stdprop::Parent: return err::ReadOnly;
  default: return 0;
  }
}

int ControlInstance::applyStandard(int number, const RawValue &raw) {
  if (int e = validateStandard(number, raw))
    return e;
  const bool flag = static_cast<int16_t>(raw.number) != 0;
  switch (number) {
  case stdprop::CtlName: std_.name = raw.text; break;
  case stdprop::Index: std_.index = raw.number; break;
  case stdprop::BackColor:
    std_.backColor = static_cast<COLORREF>(raw.number);
    if (brush_)
      DeleteObject(brush_);
    brush_ = 0;
    InvalidateRect(hwnd_, nullptr, TRUE);
    break;
  case stdprop::ForeColor:
    std_.foreColor = static_cast<COLORREF>(raw.number);
    InvalidateRect(hwnd_, nullptr, TRUE);
    break;
  case stdprop::Left:
    std_.left = raw.number;
    moveWindow();
    break;
  case stdprop::Top:
    std_.top = raw.number;
    moveWindow();
    break;
  case stdprop::Width:
    std_.width = raw.number;
    moveWindow();
    break;
  case stdprop::Height:
    std_.height = raw.number;
    moveWindow();
    break;
  case stdprop::Enabled:
    std_.enabled = flag;
    EnableWindow(hwnd_, flag);
    break;
  case stdprop::Visible:
    std_.visible = flag;
    if (model_.has(MODEL_fGraphical))
      repaintOnContainer();
    else if (host().mode() == Mode::Run) // the design environment shows every control
      ShowWindow(hwnd_, flag ? SW_SHOW : SW_HIDE);
    break;
  case stdprop::MousePointer: std_.mousePointer = raw.number; break;
  case stdprop::FontName: std_.fontName = raw.text; return remakeFont();
  case stdprop::FontBold: std_.fontBold = flag; return remakeFont();
  case stdprop::FontItalic: std_.fontItalic = flag; return remakeFont();
  case stdprop::FontStrikethru: std_.fontStrikethru = flag; return remakeFont();
  case stdprop::FontUnderline: std_.fontUnderline = flag; return remakeFont();
  case stdprop::FontSize: std_.fontSize = raw.real; return remakeFont();
  case stdprop::TabIndex:
    if (restoringSaved_)
      form_.placeBySavedTabIndex(this, raw.number);
    else
      form_.setTabIndex(this, raw.number);
    break;
  case stdprop::DragMode: std_.dragMode = raw.number; break;
  case stdprop::DragIcon: {
    const auto picture = static_cast<HPIC>(raw.number);
    if (picture && !referencePicture(picture))
      return err::OutOfMemory;
    releasePicture(std_.dragIcon);
    std_.dragIcon = picture;
    break;
  }
  case stdprop::TabStop:
    std_.tabStop = flag;
    setStyleBit(WS_TABSTOP, flag);
    break;
  case stdprop::Tag: std_.tag = raw.text; break;
  case stdprop::Caption:
  case stdprop::Text:
    // The window keeps the text; an edit refuses more than it can hold.
    if (!SendMessage(hwnd_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(raw.text.c_str())))
      return err::OutOfMemory;
    break;
  case stdprop::BorderStyle:
    std_.borderStyle = raw.number;
    setStyleBit(WS_BORDER, raw.number != 0);
    moveWindow();
    break;
  case stdprop::HelpContextID: std_.helpContextId = raw.number; break;
  case stdprop::Align:
    std_.align = raw.number;
    applyAlign();
    break;
  default: break;
  }
  return 0;
}

int ControlInstance::readStandard(int number, RawValue &raw) const {
  switch (number) {
  case stdprop::CtlName: raw.text = std_.name; break;
  case stdprop::Index:
    if (std_.index < 0)
      return err::NotAnArray;
    raw.number = std_.index;
    break;
  case stdprop::HWnd: raw.number = hwnd_; break;
  case stdprop::BackColor: raw.number = static_cast<LONG>(std_.backColor); break;
  case stdprop::ForeColor: raw.number = static_cast<LONG>(std_.foreColor); break;
  case stdprop::Left: raw.number = std_.left; break;
  case stdprop::Top: raw.number = std_.top; break;
  case stdprop::Width: raw.number = std_.width; break;
  case stdprop::Height: raw.number = std_.height; break;
  case stdprop::Enabled: raw.number = fromBool(std_.enabled); break;
  case stdprop::Visible: raw.number = fromBool(std_.visible); break;
  case stdprop::MousePointer: raw.number = std_.mousePointer; break;
  case stdprop::FontName: raw.text = std_.fontName; break;
  case stdprop::FontBold: raw.number = fromBool(std_.fontBold); break;
  case stdprop::FontItalic: raw.number = fromBool(std_.fontItalic); break;
  case stdprop::FontStrikethru: raw.number = fromBool(std_.fontStrikethru); break;
  case stdprop::FontUnderline: raw.number = fromBool(std_.fontUnderline); break;
  case stdprop::FontSize: raw.real = std_.fontSize; break;
  case stdprop::TabIndex: raw.number = form_.tabIndexOf(this); break;
  case stdprop::Parent: raw.text = form_.name(); break;
  case stdprop::DragMode: raw.number = std_.dragMode; break;
  case stdprop::DragIcon: raw.number = std_.dragIcon; break;
  case stdprop::TabStop: raw.number = fromBool(std_.tabStop); break;
  case stdprop::Tag: raw.text = std_.tag; break;
  case stdprop::Caption:
  case stdprop::Text: raw.text = windowText(hwnd_); break;
  case stdprop::BorderStyle: raw.number = std_.borderStyle; break;
  case stdprop::HelpContextID: raw.number = std_.helpContextId; break;
  case stdprop::Align: raw.number = std_.align; break;
  default: return err::NoSuchMember;
  }
  return 0;
}

void ControlInstance::moveWindow() {
  if (!hwnd_)
    return;
  const Host &h = host();
  repaintOnContainer(); // where a graphical control was
  MoveWindow(hwnd_, h.toPixels(std_.left), h.toPixels(std_.top), h.toPixels(std_.width),
             h.toPixels(std_.height), TRUE);
  repaintOnContainer();
}

void ControlInstance::repaintOnContainer() const {
  if (hwnd_ && model_.has(MODEL_fGraphical))
    standard::repaintGraphical(hwnd_);
}

// A new font from the Font properties, given to the control before the old
// one is deleted: the host owns every font it makes.
int ControlInstance::remakeFont() {
  LOGFONT lf{};
  const int hundredths = static_cast<int>(std::lround(std_.fontSize * 100));
  lf.lfHeight = static_cast<int16_t>(-MulDiv(hundredths, win16::displayConfig().logPixels, 7200));
  lf.lfWeight = std_.fontBold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = std_.fontItalic;
  lf.lfUnderline = std_.fontUnderline;
  lf.lfStrikeOut = std_.fontStrikethru;
  lstrcpyn(lf.lfFaceName, std_.fontName.c_str(), LF_FACESIZE);
  const HFONT font = CreateFontIndirect(&lf);
  if (!font)
    return err::OutOfMemory;
  const HFONT old = font_;
  font_ = font;
  SendMessage(hwnd_, WM_SETFONT, font, MAKELPARAM(old != 0, 0));
  if (old)
    DeleteObject(old);
  return 0;
}

void ControlInstance::setStyleBit(LONG bit, bool on) {
  if (!hwnd_)
    return;
  const LONG style = GetWindowLong(hwnd_, GWL_STYLE);
  SetWindowLong(hwnd_, GWL_STYLE, on ? (style | bit) : (style & ~bit));
  InvalidateRect(hwnd_, nullptr, TRUE);
}

} // namespace vbhost
