// The host's standard properties and events, by the numbers a model's lists
// name them with: their Basic names, types and what a running program may do.
#pragma once

#include <cstdint>
#include <vector>

#include "vbapi.h"

namespace vbhost {

// Standard property numbers the host acts on.
namespace stdprop {
constexpr int CtlName = 0, Index = 1, HWnd = 2, BackColor = 3, ForeColor = 4, Left = 5, Top = 6,
              Width = 7, Height = 8, Enabled = 9, Visible = 10, MousePointer = 11, Caption = 12,
              FontName = 13, FontBold = 14, FontItalic = 15, FontStrikethru = 16,
              FontUnderline = 17, FontSize = 18, TabIndex = 19, Parent = 20, DragMode = 21,
              DragIcon = 22, Text = 23, TabStop = 24, Tag = 25, BorderStyle = 28,
              HelpContextID = 31, Align = 38;
}

struct StandardProperty {
  int number;
  const char *name;
  uint32_t flags;       // DT_ type and PF_ bits as a control's own record would carry
  const char *enumList; // zero-separated texts ended by an empty one, or null
  bool readOnly;        // never written by Basic or the property sheet
  bool alwaysSaved;     // saved with the form even at its default value
};
// Null for a number the host does not know.
const StandardProperty *standardProperty(int number);

// Standard event numbers.
namespace stdevent {
constexpr int Click = 0, DblClick = 1, DragDrop = 2, DragOver = 3, GotFocus = 4, KeyDown = 5,
              KeyPress = 6, KeyUp = 7, LostFocus = 8, MouseDown = 9, MouseMove = 10, MouseUp = 11;
}

// The parameter type of a control handed to an event (a drag's Source):
// only the host raises such events, so no control-side code exists for it.
constexpr USHORT ParamControl = 0xFFFF;

struct StandardEvent {
  int number;
  const char *name;
  std::vector<USHORT> parameterTypes; // ET_ codes in declaration order
  const char *profile;                // as the Basic handler declares them
};
const StandardEvent *standardEvent(int number);

} // namespace vbhost
