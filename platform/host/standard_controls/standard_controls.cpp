#include "standard_controls.h"

namespace vbhost {

extern const MODEL LabelModel;
extern const MODEL CommandButtonModel;
extern const MODEL CheckBoxModel;
extern const MODEL OptionButtonModel;
extern const MODEL ListBoxModel;
extern const MODEL ComboBoxModel;
extern const MODEL DriveListBoxModel;
extern const MODEL DirListBoxModel;
extern const MODEL FileListBoxModel;
extern const MODEL TextBoxModel;
extern const MODEL FrameModel;
extern const MODEL TimerModel;
extern const MODEL CommonDialogModel;
extern const MODEL HScrollBarModel;
extern const MODEL VScrollBarModel;
extern const MODEL ShapeModel;
extern const MODEL LineModel;
extern const MODEL PictureBoxModel;
extern const MODEL ImageModel;
extern const MODEL MenuModel;

// One row per control, each on its system class: the model, the default
// size in twips, the properties listed (and whether its items are).
const std::vector<StandardControl> &standardControls() {
  static const std::vector<StandardControl> rows = {
      {&LabelModel, 1215, 255, {"Caption"}},                                  // STATIC
      {&CommandButtonModel, 1215, 495, {"Caption"}},                          // BUTTON
      {&CheckBoxModel, 1215, 255, {"Value"}},                                 // BUTTON
      {&OptionButtonModel, 1215, 255, {"Value"}},                             // BUTTON
      {&ListBoxModel, 1215, 1425, {"ListIndex"}, true},                       // LISTBOX
      {&ComboBoxModel, 1215, 315, {"Text", "ListIndex"}, true, true},         // COMBOBOX
      {&DriveListBoxModel, 1815, 315, {"Drive"}, true, true},                 // COMBOBOX
      {&DirListBoxModel, 1815, 1215, {"Path", "ListIndex"}, true},            // LISTBOX
      {&FileListBoxModel, 1815, 1215, {"Path", "Pattern", "FileName"}, true}, // LISTBOX
      {&TextBoxModel, 1215, 285, {"Text"}},                                   // EDIT
      {&FrameModel, 1815, 1215, {"Caption"}},                                 // BUTTON
      {&TimerModel, 420, 420, {"Interval", "Enabled"}},                       // the system's timers
      {&ShapeModel, 1215, 855, {"Shape"}},                                    // drawn by the form
      {&LineModel, 0, 0, {"X1", "Y1", "X2", "Y2"}},                           // drawn by the form
      {&HScrollBarModel, 1815, 255, {"Value"}},                               // SCROLLBAR
      {&VScrollBarModel, 255, 1215, {"Value"}},                               // SCROLLBAR
      {&PictureBoxModel, 1215, 975, {"AutoRedraw"}, false, false, true},      // STATIC
      {&ImageModel, 975, 975, {"Stretch"}},         // drawn by its container
      {&CommonDialogModel, 480, 480, {"FileName"}}, // the system's common dialogs
      {&MenuModel, 0, 0, {}},                       // the form's menus, listed as a tree
  };
  return rows;
}

namespace standard {

std::vector<uintptr_t> propertyList(const PropertyShape &shape) {
  std::vector<uintptr_t> list = {(uintptr_t)PPROPINFO_STD_CTLNAME, (uintptr_t)PPROPINFO_STD_INDEX,
                                 (uintptr_t)PPROPINFO_STD_HWND, (uintptr_t)PPROPINFO_STD_BACKCOLOR};
  if (shape.foreColor)
    list.push_back((uintptr_t)PPROPINFO_STD_FORECOLOR);
  for (PPROPINFO p :
       {PPROPINFO_STD_LEFT, PPROPINFO_STD_TOP, PPROPINFO_STD_WIDTH, PPROPINFO_STD_HEIGHT,
        PPROPINFO_STD_ENABLED, PPROPINFO_STD_VISIBLE, PPROPINFO_STD_MOUSEPOINTER})
    list.push_back((uintptr_t)p);
  if (shape.text)
    list.push_back(shape.text);
  for (const PROPINFO *own : shape.own)
    list.push_back((uintptr_t)own);
  for (PPROPINFO p : {PPROPINFO_STD_FONTNAME, PPROPINFO_STD_FONTBOLD, PPROPINFO_STD_FONTITALIC,
                      PPROPINFO_STD_FONTSTRIKE, PPROPINFO_STD_FONTUNDER, PPROPINFO_STD_FONTSIZE,
                      PPROPINFO_STD_TABINDEX})
    list.push_back((uintptr_t)p);
  if (shape.takesFocus)
    list.push_back((uintptr_t)PPROPINFO_STD_TABSTOP);
  for (PPROPINFO p :
       {PPROPINFO_STD_PARENT, PPROPINFO_STD_DRAGMODE, PPROPINFO_STD_DRAGICON, PPROPINFO_STD_TAG})
    list.push_back((uintptr_t)p);
  if (shape.border)
    list.push_back((uintptr_t)PPROPINFO_STD_BORDERSTYLEON);
  if (shape.takesFocus)
    list.push_back((uintptr_t)PPROPINFO_STD_HELPCONTEXTID);
  list.push_back(0);
  return list;
}

std::vector<uintptr_t> eventList(std::vector<uintptr_t> first, bool takesFocus) {
  std::vector<uintptr_t> list = std::move(first);
  list.push_back((uintptr_t)PEVENTINFO_STD_DRAGDROP);
  list.push_back((uintptr_t)PEVENTINFO_STD_DRAGOVER);
  if (takesFocus)
    for (PEVENTINFO e : {PEVENTINFO_STD_GOTFOCUS, PEVENTINFO_STD_KEYDOWN, PEVENTINFO_STD_KEYPRESS,
                         PEVENTINFO_STD_KEYUP, PEVENTINFO_STD_LOSTFOCUS})
      list.push_back((uintptr_t)e);
  for (PEVENTINFO e : {PEVENTINFO_STD_MOUSEDOWN, PEVENTINFO_STD_MOUSEMOVE, PEVENTINFO_STD_MOUSEUP})
    list.push_back((uintptr_t)e);
  list.push_back(0);
  return list;
}

const EVENTINFO ChangeEvent = {"Change", 0, 0, nullptr, "", 0};

MODEL model(const ModelShape &m, USHORT classStyle) {
  return MODEL{VB_VERSION,
               m.flags,
               m.proc,
               classStyle,
               m.windowStyle,
               m.extraBytes,
               0, // no toolbox picture: the host's own
               m.defaultName,
               m.className,
               m.parentClass,
               m.properties.data(),
               m.events.data(),
               m.defaultProperty,
               m.defaultEvent,
               m.valueProperty,
               0};
}

LONG byDefault(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  return VBDefControlProc(hctl, hwnd, msg, wp, lp);
}

void fire(HCTL hctl, USHORT event) {
  VBFireEvent(hctl, event, nullptr);
}

LONG clicks(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp, USHORT click, USHORT dblClick,
            BYTE &afterDouble) {
  switch (msg) {
  case WM_LBUTTONDOWN: afterDouble = 0; break;
  case WM_LBUTTONUP: {
    const LONG r = byDefault(hctl, hwnd, msg, wp, lp);
    if (!afterDouble)
      fire(hctl, click);
    afterDouble = 0;
    return r;
  }
  case WM_LBUTTONDBLCLK: {
    const LONG r = byDefault(hctl, hwnd, msg, wp, lp);
    afterDouble = 1;
    fire(hctl, dblClick);
    return r;
  }
  default: break;
  }
  return byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace standard
} // namespace vbhost
