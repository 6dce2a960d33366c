// A form's menu bar and drop-downs, built with the system's menus from the
// Menu controls the form holds, and the Click each choice raises.
#pragma once

#include <map>
#include <vector>

#include "environment.h"
#include "windows.h"

namespace vbhost {

class HostForm;
class ControlInstance;

bool isMenu(const ControlInstance *control); // false for null

class FormMenus {
public:
  explicit FormMenus(HostForm &form) : form_(form) {}
  ~FormMenus();
  FormMenus(const FormMenus &) = delete;
  FormMenus &operator=(const FormMenus &) = delete;

  // A Menu was made, changed or went: the bar is built again from the form's
  // message queue, or sooner when ensureCurrent is called.
  void changed();
  void ensureCurrent();
  // The form's own message that builds the waiting bar.
  static constexpr UINT RebuildMessage = WM_USER + 0x100;
  void rebuildMessage();

  // The Menu controls under a menu (the bar's for null), in the order the
  // menus show them: a control array's members together, by index.
  std::vector<ControlInstance *> itemsOf(const ControlInstance *menu) const;
  // A menu's place: 0 on the bar, 1 in a drop-down of the bar, and so on.
  int levelOf(const ControlInstance &menu) const;

  // WM_COMMAND from a menu: the Click of the item; false when none has the id.
  bool chosen(UINT id);
  // WM_INITMENUPOPUP: the Click of the menu whose drop-down opens.
  void opening(HMENU popup);
  // A key the Shortcut of an enabled item names chooses it; true when one did.
  bool shortcut(const MSG &msg);
  // PopupMenu: the menu's items as a pop-up at a point of the screen, chosen
  // from before this returns; ignored while one is open. 428 for a menu with
  // no item to show.
  Status popup(ControlInstance &menu, UINT flags, POINT screen);

private:
  void rebuild();
  HMENU build(const ControlInstance *parent, HMENU into);
  bool chooses(const ControlInstance &item, UINT key, bool shift, bool ctrl, bool alt) const;

  HostForm &form_;
  bool stale_ = false;
  bool posted_ = false;
  std::map<HMENU, UINT> popups_; // each drop-down of the bar and the id of its Menu
  bool poppedUp_ = false;        // PopupMenu's pop-up is open: another is ignored
  HMENU shownPopup_ = 0;         // the last one, which may still be on the screen
};

} // namespace vbhost
