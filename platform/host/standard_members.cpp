#include "standard_members.h"

#include <array>

namespace vbhost {
namespace {

constexpr uint32_t Saved = PF_fSaveData;

const char MousePointers[] = "0 - Default\0"
                             "1 - Arrow\0"
                             "2 - Cross\0"
                             "3 - I-Beam\0"
                             "4 - Icon\0"
                             "5 - Size\0"
                             "6 - Size NE SW\0"
                             "7 - Size N S\0"
                             "8 - Size NW SE\0"
                             "9 - Size W E\0"
                             "10 - Up Arrow\0"
                             "11 - Hourglass\0"
                             "12 - No Drop\0";
const char DragModes[] = "0 - Manual\0"
                         "1 - Automatic\0";
const char BorderStyles[] = "0 - None\0"
                            "1 - Fixed Single\0";
const char Aligns[] = "0 - None\0"
                      "1 - Align Top\0"
                      "2 - Align Bottom\0";

const std::array<StandardProperty, 29> Properties = {{
    {stdprop::CtlName, "CtlName", DT_HSZ | PF_fNoRuntimeW | PF_fNoRuntimeR, nullptr, false, false},
    {stdprop::Index, "Index", DT_SHORT | PF_fNoRuntimeW | Saved, nullptr, false, true},
    {stdprop::HWnd, "hWnd", DT_SHORT | PF_fNoShow, nullptr, true, false},
    {stdprop::BackColor, "BackColor", DT_COLOR | Saved, nullptr, false, false},
    {stdprop::ForeColor, "ForeColor", DT_COLOR | Saved, nullptr, false, false},
    {stdprop::Left, "Left", DT_XPOS | Saved, nullptr, false, true},
    {stdprop::Top, "Top", DT_YPOS | Saved, nullptr, false, true},
    {stdprop::Width, "Width", DT_XSIZE | Saved, nullptr, false, true},
    {stdprop::Height, "Height", DT_YSIZE | Saved, nullptr, false, true},
    {stdprop::Enabled, "Enabled", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::Visible, "Visible", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::MousePointer, "MousePointer", DT_ENUM | Saved, MousePointers, false, false},
    {stdprop::Caption, "Caption", DT_HSZ | Saved, nullptr, false, true},
    {stdprop::FontName, "FontName", DT_HSZ | Saved, nullptr, false, false},
    {stdprop::FontBold, "FontBold", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::FontItalic, "FontItalic", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::FontStrikethru, "FontStrikethru", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::FontUnderline, "FontUnderline", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::FontSize, "FontSize", DT_REAL | Saved, nullptr, false, false},
    {stdprop::TabIndex, "TabIndex", DT_SHORT | Saved, nullptr, false, true},
    {stdprop::Parent, "Parent", DT_HSZ | PF_fNoShow, nullptr, true, false},
    {stdprop::DragMode, "DragMode", DT_ENUM | Saved, DragModes, false, false},
    {stdprop::DragIcon, "DragIcon", DT_PICTURE | Saved, nullptr, false, false},
    {stdprop::Text, "Text", DT_HSZ | Saved, nullptr, false, true},
    {stdprop::TabStop, "TabStop", DT_BOOL | Saved, nullptr, false, false},
    {stdprop::Tag, "Tag", DT_HSZ | Saved, nullptr, false, false},
    {stdprop::BorderStyle, "BorderStyle", DT_ENUM | PF_fNoRuntimeW | Saved, BorderStyles, false,
     false},
    {stdprop::HelpContextID, "HelpContextID", DT_LONG | Saved, nullptr, false, false},
    {stdprop::Align, "Align", DT_ENUM | Saved, Aligns, false, false},
}};

const std::vector<USHORT> KeyParameters = {ET_I2, ET_I2};
const std::vector<USHORT> MouseParameters = {ET_I2, ET_I2, ET_R4, ET_R4};

const std::vector<USHORT> DragDropParameters = {ParamControl, ET_R4, ET_R4};
const std::vector<USHORT> DragOverParameters = {ParamControl, ET_R4, ET_R4, ET_I2};

const std::array<StandardEvent, 12> Events = {{
    {stdevent::Click, "Click", {}, ""},
    {stdevent::DblClick, "DblClick", {}, ""},
    {stdevent::DragDrop, "DragDrop", DragDropParameters,
     "Source As Control, X As Single, Y As Single"},
    {stdevent::DragOver, "DragOver", DragOverParameters,
     "Source As Control, X As Single, Y As Single, State As Integer"},
    {stdevent::GotFocus, "GotFocus", {}, ""},
    {stdevent::KeyDown, "KeyDown", KeyParameters, "KeyCode As Integer, Shift As Integer"},
    {stdevent::KeyPress, "KeyPress", {ET_I2}, "KeyAscii As Integer"},
    {stdevent::KeyUp, "KeyUp", KeyParameters, "KeyCode As Integer, Shift As Integer"},
    {stdevent::LostFocus, "LostFocus", {}, ""},
    {stdevent::MouseDown, "MouseDown", MouseParameters,
     "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {stdevent::MouseMove, "MouseMove", MouseParameters,
     "Button As Integer, Shift As Integer, X As Single, Y As Single"},
    {stdevent::MouseUp, "MouseUp", MouseParameters,
     "Button As Integer, Shift As Integer, X As Single, Y As Single"},
}};

} // namespace

const StandardProperty *standardProperty(int number) {
  for (const auto &p : Properties)
    if (p.number == number)
      return &p;
  return nullptr;
}

const StandardEvent *standardEvent(int number) {
  for (const auto &e : Events)
    if (e.number == number)
      return &e;
  return nullptr;
}

} // namespace vbhost
