// One control on a form: the record the control reaches with VBDerefControl,
// its window (of the class the host builds on the model's parent class), the
// standard properties the host keeps, and the machinery that turns property
// requests, method calls and input into messages for the control procedure.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing_target.h"
#include "environment.h"
#include "event_handlers.h"
#include "host.h"
#include "property_values.h"

namespace vbhost {

class HostForm;

// The standard properties the host itself keeps for an instance.
struct StandardValues {
  std::string name;
  int index = -1;                  // -1: not part of a control array
  COLORREF backColor = 0x80000005; // system colours until the control sets its own
  COLORREF foreColor = 0x80000008;
  LONG left = 0, top = 0, width = 0, height = 0; // twips
  bool enabled = true, visible = true, tabStop = true;
  int mousePointer = 0, dragMode = 0, borderStyle = 0, align = 0;
  HPIC dragIcon = 0;
  std::string tag;
  LONG helpContextId = 0;
  std::string fontName = "MS Sans Serif";
  double fontSize = 8.25;
  bool fontBold = true, fontItalic = false, fontStrikethru = false, fontUnderline = false;
};

struct ControlPlacement {
  std::string name;
  LONG left = 0, top = 0, width = 0, height = 0; // twips
  UINT id = 0;                                   // child window identifier on the form
  HWND parent = 0;                               // the container's window; 0 for the form
  int index = -1;                                // in a control array; -1 for none
  bool visible = true;                           // false: made hidden (a loaded member)
};

class ControlInstance final : public Control {
public:
  // Creates the instance and its window; null with the reason in `status`.
  static std::unique_ptr<ControlInstance> create(HostForm &form, ModelEntry &model,
                                                 const ControlPlacement &placement, Status &status);
  ~ControlInstance() override; // destroys the window, then what the host holds

  // ------------------------------------------------ as Basic and the sheet see it
  const std::string &name() const override { return std_.name; }
  const std::string &className() const override { return model_.className; }
  HCTL hctl() const override { return hctl_; }
  int index() const override { return std_.index; }
  HWND hwnd() const override { return hwnd_; }
  Form &form() override;
  HostForm &hostForm() const { return form_; }
  Status set(const std::string &property, const Value &value,
             std::optional<int> index = std::nullopt) override;
  Status get(const std::string &property, Value &out,
             std::optional<int> index = std::nullopt) override;
  Status sheetSet(const std::string &property, const Value &value) override;
  std::vector<std::pair<std::string, std::string>> sheet() override;
  Status call(const std::string &method, const std::vector<Value> &args) override;
  void on(const std::string &event, EventHandler handler) override;
  std::vector<PropertyDescription> properties() const override;
  std::string valueProperty() const override;
  std::vector<EventDescription> events() const override;
  Status openPropertyPopup(const std::string &property) override;
  void help(int kind, int index) override;
  std::vector<std::pair<std::string, Value>> savedProperties() override;
  Status loadSaved(const std::vector<std::pair<std::string, Value>> &values) override;

  // ------------------------------------------------------------ the host door
  LONG controlProc(USHORT msg, USHORT wp, LPARAM lp); // the model's procedure
  // VBDefControlProc. The parent class's own messages (LB_ and the like) are
  // its alone.
  LONG defaultProc(USHORT msg, USHORT wp, LPARAM lp) {
    if (msg >= WM_USER && msg < VBM__BASE)
      return passOn(msg, wp, lp);
    return hostDefault(msg, wp, lp);
  }
  LPVOID extraData() { return extra_.data(); }
  ERR fireEvent(USHORT idEvent, LPVOID params);
  ERR getForControl(USHORT index, LPVOID out);
  ERR setForControl(USHORT index, LONG value);
  LRESULT windowMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  // --------------------------------------------------------------- the form's
  UINT id() const { return id_; }
  bool canTakeFocus() const;
  bool takesTab() const { return canTakeFocus() && std_.tabStop; } // Tab stops on it
  bool holdsControls() const { return model_.has(MODEL_fChildrenOk); }
  // A graphical control (Shape, Line): its container paints it, when visible.
  bool paintedByContainer() const { return model_.has(MODEL_fGraphical) && std_.visible; }
  // Asks the container to repaint what a graphical control covers.
  void repaintOnContainer() const;
  // The model's control procedure: a class standing in for another has its.
  PCTLPROC controlProcedure() const { return model_.model->pctlproc; }
  void applyAlign(); // after the form's client area changed
  HPIC dragIcon() const { return std_.dragIcon; }
  // Raises a standard event the host raises itself; false when nothing ran.
  bool raiseStandard(int number, EventArgs &args);
  // A control the graphics methods draw on: its window's drawing target
  // and the state they keep (null for the others).
  Graphics *graphics() override { return graphics_.get(); }
  WindowTarget *drawingTarget() const { return target_.get(); }
  // Values of a saved form are being restored (not a program's new ones).
  bool restoringSaved() const { return restoringSaved_; }

private:
  ControlInstance(HostForm &form, ModelEntry &model, const ControlPlacement &placement);
  Host &host() const;
  const Schema &schema() const { return model_.schema; }

public:
  ModelEntry &modelEntry() const { return model_; }
  HWND container() const { return parent_; }

private:
  LONG callModel(USHORT msg, USHORT wp, LPARAM lp) {
    return model_.model->pctlproc(hctl_, hwnd_, msg, wp, lp);
  }

  // Properties (control_properties.cpp).
  // Check::Skip: a value restored from a saved form, not a new one.
  enum class Check { Ask, Skip };
  int assign(const PropertySlot &slot, const RawValue &raw, std::optional<int> element,
             Check check = Check::Ask);
  // A value as the property sheet or a saved form gives it.
  Status assignSheetValue(const PropertySlot &slot, const Value &value, Check check);
  int read(const PropertySlot &slot, std::optional<int> element, RawValue &raw);
  int defaultGetProperty(USHORT index, LPARAM lp);
  int defaultSetProperty(USHORT index, LPARAM lp);
  int storeData(const PropertySlot &slot, LPARAM value);
  RawValue loadData(const PropertySlot &slot) const;
  void releaseStoredTexts();
  void rememberDefaults();
  // Standard properties (standard_properties.cpp).
  int validateStandard(int number, const RawValue &raw) const;
  int applyStandard(int number, const RawValue &raw);
  int readStandard(int number, RawValue &raw) const;
  void moveWindow();
  int remakeFont();
  void setStyleBit(LONG bit, bool on);

  // Events and input (control_events.cpp).
  // In automatic drag mode a left button down starts a drag and reaches no further.
  bool startsDrag(UINT msg) const;
  // The control's window or one inside it (the edit of a combo box).
  bool isOwnWindow(HWND other) const;
  LONG hostDefault(USHORT msg, USHORT wp, LPARAM lp);
  LRESULT defaultWindowMessage(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT passOn(UINT msg, WPARAM wp, LPARAM lp) { return model_.parentProc(hwnd_, msg, wp, lp); }

  // Methods (control_methods.cpp).
  LONG defaultMethod(USHORT number, LPARAM lp);
  Status zOrder(const std::vector<Value> &args);

  HostForm &form_;
  ModelEntry &model_;
  HCTL hctl_ = 0;
  HWND hwnd_ = 0;
  HWND parent_ = 0;
  UINT id_ = 0;
  std::vector<uint8_t> extra_;
  StandardValues std_;
  HFONT font_ = 0;
  HBRUSH brush_ = 0;
  EventHandlers handlers_;
  std::vector<std::pair<int, RawValue>> defaults_; // standard values right after creation
  bool restoringSaved_ = false;                    // loadSaved is storing the form's saved values
  std::unique_ptr<WindowTarget> target_;           // for the graphics methods, before graphics_
  std::unique_ptr<Graphics> graphics_;
};

} // namespace vbhost
