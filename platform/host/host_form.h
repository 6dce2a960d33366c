// A form: a top-level window that is the parent of its controls, reflects
// their owner-draw, command and colour requests to them, and keeps their tab
// order.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control_instance.h"
#include "environment.h"
#include "event_handlers.h"
#include "form_menus.h"
#include "graphics.h"
#include "key_events.h"

namespace vbhost {

class HostForm final : public Form {
public:
  // Null when the window cannot be made.
  static std::unique_ptr<HostForm> create(Host &host, const std::string &name, int clientWidthTwips,
                                          int clientHeightTwips);
  ~HostForm() override; // unloads, then destroys the window

  const std::string &name() const override { return name_; }
  HWND hwnd() const override { return hwnd_; }
  Control *addControl(const std::string &className, const std::string &name, int left, int top,
                      int width, int height, Status *status = nullptr, Control *container = nullptr,
                      int index = -1) override;
  std::vector<Control *> controls() override;
  Control *control(const std::string &name) override;
  std::vector<Control *> members(const std::string &name) override;
  Control *loadMember(Control &lowest, int index, Status &status) override;
  Status unloadMember(Control &member) override;
  void show() override;
  void showWindow() override;
  void focusFirstControl() override;
  void unload() override;
  void setCaption(const std::string &caption) override;
  void setClientSize(int widthTwips, int heightTwips) override;
  void on(const std::string &event, EventHandler handler) override;
  // Runs the handler of one of the form's events, in run mode.
  void raise(const std::string &event, EventArgs &args) override;
  std::string caption() const override;
  COLORREF backColor() const override { return backColor_; }
  void setBackColor(COLORREF color) override;
  Graphics &graphics() override { return *graphics_; }
  void setKeyPreview(bool preview) override { keyPreview_ = preview; }
  void setFrame(const FormFrame &frame) override;
  void setWindowState(int state) override;
  void becomeMdiFrame() override;
  void becomeMdiChild(Form &frame, int n) override;
  bool arrange(int arrangement) override;
  // A key for one of its controls, raised first on the form when it previews
  // keys; false when the form's handler took it (set it to 0).
  bool previewKey(KeyEvent &event);
  HDC hdc() override { return target_->hdc(); }
  std::vector<std::pair<Control *, int>> menuTree() override;
  Status popupMenu(Control &menu, UINT flags, POINT client) override;
  // The live form whose window this is, or null.
  static HostForm *ofWindow(HWND hwnd);

  Host &host() const { return host_; }
  FormMenus &menus() { return menus_; }
  // The controls in creation order (a container before what it holds).
  std::vector<ControlInstance *> instances() const;
  // Paints the graphical controls (Shape, Line, Image) a container holds on
  // its device context: the form's or a picture box's.
  void paintGraphicalControls(HWND container, HDC dc) const;
  // A mouse message at a point of the container where a graphical control
  // that hears the mouse (an Image) lies goes to it, in its own
  // coordinates; false when none lies there.
  bool mouseToGraphical(HWND container, UINT msg, WPARAM wp, LPARAM lp) const;
  // Tab order: positions 0 .. count-1.
  int tabIndexOf(const ControlInstance *control) const;
  void setTabIndex(ControlInstance *control, int position);
  // A TabIndex the form was saved with: the saved values order the controls,
  // in whatever order the controls themselves were saved.
  void placeBySavedTabIndex(ControlInstance *control, int saved);
  // Moves the focus to the next (or previous) control that can take it.
  void moveFocus(const ControlInstance *from, bool backwards);
  // Taken by the form or another control; a member of a control array
  // (index 0 or more) shares its name with the other members.
  bool nameTaken(const std::string &name, const ControlInstance *except, int index = -1) const;
  // A child's owner-draw, command or colour request as the child's
  // notification; false when msg is none of them or no child of ours sent it.
  bool reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT &result);
  LONG clientWidthTwips() const { return clientWidth_; }
  LONG clientHeightTwips() const { return clientHeight_; }
  // Keys a running form takes before its controls see them: Tab and
  // Shift+Tab move the focus, Enter presses the focused or the Default
  // button, Escape the Cancel button. True when the key was taken.
  static bool takeFormKey(const MSG &msg);
  // Unregisters the form window class (when the environment ends).
  static void unregisterWindowClass();

private:
  HostForm(Host &host, std::string name);
  LRESULT windowMessage(UINT msg, WPARAM wp, LPARAM lp);
  DWORD frameStyle() const;
  void applyFrame();
  void placeForState();
  void paintIcon(HDC dc) const;
  void raiseMouse(UINT msg, WPARAM wp, LPARAM lp); // MouseDown, MouseUp, MouseMove
  ControlInstance *childOf(HWND child) const;
  ControlInstance *childWithId(UINT id) const;
  ControlInstance *buttonWith(const char *role) const; // the Default or Cancel button
  ControlInstance *add(ModelEntry &model, ControlPlacement placement, Status &result);
  Status menuPlacement(const ModelEntry &model, const ControlInstance *holder) const;
  std::string defaultName(const ModelEntry &model) const;
  static LRESULT CALLBACK formWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

  Host &host_;
  std::string name_;
  HWND hwnd_ = 0;
  LONG clientWidth_ = 0, clientHeight_ = 0;
  UINT nextId_ = 1;
  FormMenus menus_{*this}; // outlives the controls: a Menu going tells it
  std::vector<std::unique_ptr<ControlInstance>> controls_; // in creation order
  std::vector<ControlInstance *> tabOrder_;
  std::map<const ControlInstance *, int> savedTabIndex_; // as loaded, until unload
  std::vector<const ControlInstance *> loaded_; // members Load made, which Unload may remove
  EventHandlers handlers_;
  COLORREF backColor_ = 0x80000005; // the window colour
  bool doubleClicked_ = false;      // the button's next release ends a double click
  bool keyPreview_ = false;
  std::unique_ptr<WindowTarget> target_; // before graphics_, which draws on it
  FormFrame frame_;
  int windowState_ = 0;
  RECT normal_{};      // the window's place while it is not minimized or maximized
  HWND mdiClient_ = 0; // an MDI form's MDICLIENT window
  std::unique_ptr<Graphics> graphics_;
};

bool validControlName(const std::string &name); // a Basic name of up to 40 characters

} // namespace vbhost
