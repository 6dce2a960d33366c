// The Basic host as its users drive it: the design environment or the run
// time, with forms that hold controls. Tests and the runner reach a control
// only through this, the way a Basic program or the property sheet does:
// properties by name, methods by name, events by name, error numbers back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "vbapi.h"

namespace vbhost {

enum class Mode { Design = MODE_DESIGN, Run = MODE_RUN };

// A picture value: a host picture handle, 0 for the empty picture. The value
// holds no reference of its own; Picture objects below do.
struct PictureValue {
  HPIC hpic = 0;
  bool operator==(const PictureValue &) const = default;
};

class Control;

// A control as an event hands it to Basic (the Source of a drag).
struct ControlRef {
  Control *control = nullptr;
  bool operator==(const ControlRef &) const = default;
};

// A value as Basic hands it over or receives it. Numbers are converted by the
// host to the property's type (out of its range: error 6).
using Value = std::variant<std::monostate, int64_t, double, std::string, PictureValue, ControlRef>;

// An error the host reports to Basic: 0 is success.
struct Status {
  int number = 0;
  std::string message; // the host's or the control's registered message
  explicit operator bool() const { return number == 0; }
};

// A picture loaded by the host, holding one reference while it lives.
class Picture {
public:
  Picture() = default;
  ~Picture();
  Picture(const Picture &) = delete;
  Picture &operator=(const Picture &) = delete;
  Picture(Picture &&other) noexcept;
  Picture &operator=(Picture &&other) noexcept;
  HPIC handle() const { return hpic_; }
  PictureValue value() const { return {hpic_}; }
  // LoadPicture: .BMP, .ICO, .WMF by content; an empty path is the empty picture.
  static Picture load(const std::string &path, Status &status);
  // SavePicture: a picture from a file as the file was, a bitmap a program
  // made as a .BMP; 481 for the empty picture, 76 or 75 for the path.
  static Status save(HPIC hpic, const std::string &path);
  // Adopts a picture handle that already carries one reference for us.
  static Picture adopt(HPIC hpic);

private:
  HPIC hpic_ = 0;
};

// Parameters of an event as the Basic handler sees them; a handler may change
// them (ByRef) and the host copies them back.
struct EventArgs {
  std::vector<Value> params;
};
using EventHandler = std::function<void(EventArgs &)>;

struct PropertyDescription {
  int index = 0;
  std::string name;
  int dataType = 0; // DT_...
  uint32_t flags = 0;
  bool standard = false;
  std::vector<std::string> enumTexts; // enumerations: texts by value
  int enumMax = 0;
};

struct EventDescription {
  int index = 0;
  std::string name;
  bool standard = false;
  std::vector<USHORT> parameterTypes; // ET_... in declaration order
  std::string parameterProfile;       // "I As Integer"
};

class Form;
class Graphics;

class Control {
public:
  virtual ~Control() = default;
  virtual const std::string &name() const = 0;
  virtual const std::string &className() const = 0;
  virtual HCTL hctl() const = 0;
  // Its Index in a control array; -1 for a control that is not a member.
  virtual int index() const = 0;
  virtual HWND hwnd() const = 0;
  virtual Form &form() = 0;

  // As a Basic program reads and writes (run-time limits apply in run mode:
  // 382, 393; enumerations above enumMax 380; out of type 6).
  virtual Status set(const std::string &property, const Value &value,
                     std::optional<int> index = std::nullopt) = 0;
  virtual Status get(const std::string &property, Value &out,
                     std::optional<int> index = std::nullopt) = 0;
  // As the property sheet edits (design environment): check, then store.
  virtual Status sheetSet(const std::string &property, const Value &value) = 0;
  // The property sheet: name and shown value, in list order, shown properties only.
  virtual std::vector<std::pair<std::string, std::string>> sheet() = 0;
  // Methods by name (AddItem, RemoveItem, Clear, Refresh, Move, SetFocus);
  // a missing required argument is 449.
  virtual Status call(const std::string &method, const std::vector<Value> &args) = 0;
  // Event handlers by event name ("Click", "ItemChecked", "KeyDown", ...).
  virtual void on(const std::string &event, EventHandler handler) = 0;
  virtual std::vector<PropertyDescription> properties() const = 0;
  // The property the control's name stands for in Basic used as a value
  // (`Text1 = "x"`, `Len(Text1)`): its model's value property; "" for none.
  virtual std::string valueProperty() const = 0;
  virtual std::vector<EventDescription> events() const = 0;
  // Design environment: the "..." button of a property (the About box) and
  // F1 on a property (kind 1), an event (2) or the control (3).
  virtual Status openPropertyPopup(const std::string &property) = 0;
  virtual void help(int kind, int index) = 0;
  // The values saved with the form: standard ones as the host decides and
  // the control's properties flagged as saved, in list order.
  virtual std::vector<std::pair<std::string, Value>> savedProperties() = 0;
  // Restores values read from a saved form as the host stored them (the
  // control is told of each, but not asked to check it again), picture
  // properties first so that saved sizes win over the sizes a picture brings.
  // Only saved properties are restored (others: 438 unknown, 387 not saved).
  // Returns the first error; the other values are still applied.
  virtual Status loadSaved(const std::vector<std::pair<std::string, Value>> &values) = 0;
  // The graphics methods' state of a control they draw on (a PictureBox);
  // null for the others.
  virtual Graphics *graphics() { return nullptr; }
};

// A form's frame: BorderStyle 0 none, 1 fixed single, 2 sizable, 3 fixed
// double (no minimize or maximize box); a caption bar unless the style is 0
// or the form has neither a Caption nor a box.
struct FormFrame {
  int borderStyle = 2;
  bool controlBox = true, minButton = true, maxButton = true;
};

class Form {
public:
  virtual ~Form() = default;
  virtual const std::string &name() const = 0;
  virtual HWND hwnd() const = 0;
  // Adds a control of a registered class; position and size in twips, inside
  // container (a control that holds others, such as a Frame) when given; a
  // member of a control array when index is 0 to 32767 (its name may then
  // be another member's, each index once).
  virtual Control *addControl(const std::string &className, const std::string &name, int left,
                              int top, int width, int height, Status *status = nullptr,
                              Control *container = nullptr, int index = -1) = 0;
  virtual std::vector<Control *> controls() = 0;
  // A control by the name Basic gives it: NAME, or NAME(INDEX) for a member
  // of a control array (NAME alone finds no member); null when none.
  virtual Control *control(const std::string &name) = 0;
  // The members of a control array, by index; empty when none has the name.
  virtual std::vector<Control *> members(const std::string &name) = 0;
  // Load NAME(INDEX) at run time: a new member that copies the array's
  // lowest one (its properties but Index, TabIndex and Visible: the new one
  // is invisible, last in tab order, in the same container). 341 for an
  // index outside 0 to 32767, 360 for one in use.
  virtual Control *loadMember(Control &lowest, int index, Status &status) = 0;
  // Unload NAME(INDEX): only a member Load made goes (362 for one the form
  // file made).
  virtual Status unloadMember(Control &member) = 0;
  // Shows and activates the form; in run mode the first control in tab order
  // gets the focus. Nothing is painted until the messages are pumped.
  virtual void show() = 0;
  // The two halves of show, for a caller that runs Activate between them:
  // shown and activated, the focus left where it is; then (run mode) the
  // focus to the first control in tab order that can take it, or else to
  // the form itself (its GotFocus).
  virtual void showWindow() = 0;
  virtual void focusFirstControl() = 0;
  // Unloads the form: every control is destroyed.
  virtual void unload() = 0;
  virtual void setCaption(const std::string &caption) = 0;
  virtual void setClientSize(int widthTwips, int heightTwips) = 0;
  // Handlers of the form's own events by name ("Click", "DragDrop",
  // "DragOver", "Paint", "Unload"), run in run mode only.
  virtual void on(const std::string &event, EventHandler handler) = 0;
  // Raises one of them from outside (Unload, when its program ends).
  virtual void raise(const std::string &event, EventArgs &args) = 0;
  virtual std::string caption() const = 0;
  // The colour behind the controls, as a BackColor value (&H8000000F& and
  // the like for a system colour).
  virtual COLORREF backColor() const = 0;
  virtual void setBackColor(COLORREF color) = 0;
  // Its graphics methods and their properties (Line, Circle, DrawWidth, ...).
  virtual Graphics &graphics() = 0;
  // KeyPreview: the form hears KeyDown, KeyPress and KeyUp before the
  // control that has the focus, and setting the key to 0 keeps it from it.
  virtual void setKeyPreview(bool preview) = 0;
  // The hDC property: what the graphics methods draw on (the persistent
  // image's with AutoRedraw), for the system's own drawing calls.
  virtual HDC hdc() = 0;
  // The frame BorderStyle, ControlBox, MinButton and MaxButton give it (the
  // client area keeps its size), and WindowState: 0 normal, 1 minimized (the
  // form's icon), 2 maximized (the screen, the frame beyond its edges).
  virtual void setFrame(const FormFrame &frame) = 0;
  virtual void setWindowState(int state) = 0;
  // MDI: an MDI form holds its children in an MDICLIENT window that fills
  // its client area; a child (the frame's n-th, from 0) becomes a window of
  // that client, placed one caption lower and to the right of the one before.
  virtual void becomeMdiFrame() = 0;
  virtual void becomeMdiChild(Form &frame, int n) = 0;
  // Arrange of an MDI form: 0 cascade, 1 tile horizontally, 2 tile
  // vertically, 3 arrange icons; false for another value.
  virtual bool arrange(int arrangement) = 0;
  // Its Menu controls in the order its menus show them, each with its level
  // (0 on the menu bar, 1 in a drop-down of the bar, ...).
  virtual std::vector<std::pair<Control *, int>> menuTree() = 0;
  // PopupMenu: the menu's items as a pop-up at a point of the client area;
  // 427 for a control that is not a menu, 428 for a menu with nothing to show.
  virtual Status popupMenu(Control &menu, UINT flags, POINT client) = 0;
};

// What a form's block of a registered class is made with before its
// properties are read: the size a new control takes when the block gives
// none, whether it may hold controls, and the properties a listing of the
// form shows of it (none for a library's control).
struct ControlClassInfo {
  int defaultWidth = 1215, defaultHeight = 1425; // twips
  bool holdsControls = false;
  std::vector<std::string> listed;
  std::string standsInAs;  // a class no library has: what it stands in as (registerStandIn)
  bool listsItems = false; // a line per item of its List first
  bool comboItems = false; // the items are chosen from a combo box's list
};

// The name Basic and the command line give a control: NAME, or NAME(INDEX).
std::string referenceName(const Control &control);

struct HelpRequest {
  std::string file;
  UINT command = 0;
  DWORD data = 0;
};

class Environment {
public:
  struct Options {
    Mode mode = Mode::Run;
    int dpi = 96;
    USHORT hostVersion = VB_VERSION; // what VBINITCC is told
  };
  static std::unique_ptr<Environment> start(const Options &options);
  virtual ~Environment() = default; // unloads forms and libraries

  virtual Mode mode() const = 0;
  // Loads a control library (LoadLibrary, VBINITCC with the host's version and
  // fRuntime); false with the reason when refused.
  virtual bool loadLibrary(const std::string &file, std::string *why = nullptr) = 0;
  virtual void unloadLibraries() = 0;
  // A registered class by its name (in any case), or nothing.
  virtual std::optional<ControlClassInfo> controlClass(const std::string &name) const = 0;
  // Registers a class a form names that no library has: the professional
  // edition's 3-D controls (SSCommand, SSPanel, ...) as the nearest of the
  // host's controls, any other as an outlined placeholder that holds
  // controls and has only the properties the host keeps for every control.
  // Says what it stands in as ("a CommandButton", "a placeholder"); "" when
  // the class is registered already or cannot be.
  virtual std::string registerStandIn(const std::string &className) = 0;
  virtual Form *createForm(const std::string &name, int clientWidthTwips,
                           int clientHeightTwips) = 0;
  virtual void destroyForm(Form *form) = 0;
  // Processes pending messages and repaints.
  virtual void pumpMessages() = 0;
  // Output the host's own help engine gave (requests the control left to it).
  virtual std::vector<HelpRequest> hostHelpRequests() const = 0;
  // The message for an error number (the host's, or the control's registered one).
  virtual std::string errorMessage(int number) const = 0;
};

} // namespace vbhost
