// The host's own controls, beside the ones libraries register: Label,
// CommandButton, CheckBox, OptionButton, ListBox, TextBox and Frame, each a model on a system
// window class (STATIC, BUTTON, EDIT) with its own control procedure, and
// each one row of the table below.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vbapi.h"

namespace vbhost {

class ControlInstance;
class Host;
struct ModelEntry;

// A standard control: its model, the size a new one takes when a form's
// block gives none, and the properties a listing of the form shows of it.
struct StandardControl {
  const MODEL *model;
  int defaultWidth, defaultHeight; // twips
  std::vector<std::string> listed;
  bool listsItems = false; // a line per item of List (with Selected where it has it) first
  bool comboItems = false; // its items are in a combo box's list, dropped down to be chosen
  bool drawnOn = false;    // the graphics methods draw on it (the host keeps their state)
};
const std::vector<StandardControl> &standardControls();
// A CommandButton (false for null): the form's keys press one.
bool isCommandButton(const ControlInstance *control);
// An OptionButton (false for null).
bool isOptionButton(const ControlInstance *control);
// Tab moving on from `from` passes by this control: an option button of the
// group `from` is in, or one that is not where Tab enters its group (the
// chosen button, else the group's first that can take the focus).
bool tabPassesBy(const ControlInstance *candidate, const ControlInstance *from);

// A menu's Shortcut: the key that chooses its item, and the text the item
// shows beside its caption. Null for a code the host does not know.
struct MenuShortcut {
  UINT key;
  bool shift, ctrl, alt;
  std::string shown;
};
const MenuShortcut *menuShortcut(const std::string &code);
// What the form's menus show of a Menu control.
struct MenuState {
  std::string caption, shortcut; // the shortcut as the form writes it
  bool checked, enabled, visible;
};
MenuState menuState(HCTL hctl);

// Registers a class a form names that no library has: one of the
// professional edition's 3-D controls as the nearest of the host's controls,
// any other as a placeholder. Says what it stands in as ("a CommandButton",
// "a placeholder"); "" when it cannot be registered.
std::string registerStandIn(Host &host, const std::string &className);
// One of the 3-D controls that draw their own bevels (SSCommand, SSRibbon,
// SSFrame) as a copy of its nearest control's model; false when it is none
// of them or cannot be registered.
bool registerBevelled(Host &host, const std::string &className, const ModelEntry &nearest);

// What the models share.
namespace standard {

// The property list of a standard control: Name, Index, hWnd, BackColor,
// ForeColor (unless told not), Left, Top, Width, Height, Enabled, Visible,
// MousePointer, the text (Caption or Text), the control's own properties,
// the Font properties, TabIndex, TabStop (focus), Parent, DragMode,
// DragIcon, Tag, BorderStyle (border), HelpContextID (focus); 0 ends it.
struct PropertyShape {
  bool foreColor = true;
  uintptr_t text = 0; // PPROPINFO_STD_CAPTION or PPROPINFO_STD_TEXT
  std::vector<const PROPINFO *> own;
  bool takesFocus = false;
  bool border = false;
};
std::vector<uintptr_t> propertyList(const PropertyShape &shape);
// Where the text and the first own property stand in such a list.
constexpr USHORT textIndex(bool foreColor) {
  return foreColor ? 12 : 11;
}

// DataField and DataSource, kept in two host strings of the record and
// saved: there is no Data control to bind them to.
struct DataBinding {
  PROPINFO field, source;
};
constexpr DataBinding dataBinding(BYTE fieldOffset, BYTE sourceOffset) {
  constexpr auto flags = DT_HSZ | PF_fGetData | PF_fSetData | PF_fSaveData;
  return {{"DataField", flags, fieldOffset, 0, 0, nullptr, 0},
          {"DataSource", flags | PF_fNoRuntimeW, sourceOffset, 0, 0, nullptr, 0}};
}

// The event list: the control's first events, DragDrop, DragOver, GotFocus,
// KeyDown, KeyPress, KeyUp, LostFocus (focus), the mouse events; 0 ends it.
std::vector<uintptr_t> eventList(std::vector<uintptr_t> first, bool takesFocus);
// The Change event of the controls whose text changes.
extern const EVENTINFO ChangeEvent;

// One bevel `width` pixels wide inside r, which it then leaves: kind 2
// raised (light at the top and left, dark at the bottom and right), 1 inset,
// any other none.
void drawBevel(HDC hdc, RECT &r, BYTE kind, int width);

// ------------------------------------------------------------ graphical controls (graphical.cpp)
// The enumerations of BorderStyle (0 transparent, 1 solid to 6 inside solid)
// and FillStyle (0 solid, 1 transparent, 2 to 7 hatched).
extern const char PenStyles[];
extern const char FillStyles[];
// BorderWidth's check: 1 to 8192, else 380.
LONG checkBorderWidth(LPARAM width);
// A border's pen: style 0 draws nothing; a wide one is solid.
HPEN borderPen(BYTE style, SHORT width, LONG colour);
// A colour value (RGB or a system colour) as the RGB it shows.
COLORREF colour(COLORREF value);
// A control's window's place on its container, and a repaint of it there.
RECT boundsOnContainer(HWND hwnd);
void repaintGraphical(HWND hwnd);
// Twips as pixels of the display.
int pixelsOf(LONG twips);

// ------------------------------------------------------------ pictures (picture_drawing.cpp)
// A picture's size in pixels (0 x 0 for none), and the picture drawn with
// its top left corner at x, y: a bitmap copied, an icon drawn over.
struct PictureSize {
  int cx = 0, cy = 0;
};
PictureSize pictureSize(HPIC hpic);
void drawPicture(HDC dc, HPIC hpic, int x, int y);
// The picture stretched to fill the rectangle (an icon drawn at its corner).
void stretchPicture(HDC dc, HPIC hpic, const RECT &to);
// A control's own reference to its picture, let go as its window goes.
void freePicture(HPIC &hpic);

struct ModelShape {
  const char *className, *defaultName, *parentClass;
  PCTLPROC proc;
  FLONG flags;
  FLONG windowStyle;
  USHORT extraBytes;
  const std::vector<uintptr_t> &properties, &events;
  BYTE defaultProperty, defaultEvent, valueProperty;
};
// Every standard control's class redraws whole when sized.
MODEL model(const ModelShape &shape, USHORT classStyle = CS_HREDRAW | CS_VREDRAW);

// The control procedure's answer after the host's default processing.
LONG byDefault(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp);
// Fires an event that has no parameters.
void fire(HCTL hctl, USHORT event);
// Click on a button release, DblClick on a double click, with the mouse
// events in the order the host raises them: MouseDown, MouseUp, Click,
// DblClick, MouseUp. `afterDouble` is a byte of the control's record.
LONG clicks(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp, USHORT click, USHORT dblClick,
            BYTE &afterDouble);

} // namespace standard
} // namespace vbhost
