// Dragging a control: begun by a button down on a control in automatic drag
// mode or by the Drag method, it follows the pointer with its image while the
// form's window holds the mouse, tells each control (or form) the pointer
// enters, crosses and leaves with DragOver, and ends at the button's release
// with DragDrop where it is, or by the Drag method (end or cancel).
#pragma once

#include <memory>

#include "drag_image.h"
#include "windows.h"

namespace vbhost {

class ControlInstance;
class HostForm;

// DragOver's State.
namespace dragstate {
constexpr int Enter = 0, Leave = 1, Over = 2;
}

class DragDrop {
public:
  DragDrop();
  ~DragDrop();
  DragDrop(const DragDrop &) = delete;
  DragDrop &operator=(const DragDrop &) = delete;

  bool active() const { return session_ != nullptr; }
  bool dragging(const ControlInstance &source) const;
  // Starts dragging source from where the pointer is; nothing while a drag is on.
  void begin(ControlInstance &source);
  // Drops where the pointer is (true) or cancels (false).
  void end(bool drop);

  // The mouse as the window holding it during the drag receives it (screen).
  void pointerMoved(POINT screen);
  void released(POINT screen);
  // A window the drag's mouse may have gone to (a button down that began it
  // passed on to the control): the drag takes it back.
  void holdMouse();
  // A control or form that goes away stops being a source or a target.
  void forget(const ControlInstance &control);
  void forget(const HostForm &form);

private:
  struct Target {
    ControlInstance *control = nullptr; // null: the form itself
    HostForm *form = nullptr;           // null: nothing of ours
    bool operator==(const Target &) const = default;
  };
  struct Session;

  Target targetAt(POINT screen) const;
  // Reports a pointer position to the targets; false when the drag ended meanwhile.
  bool follow(POINT screen, bool moved);
  void raise(ControlInstance &source, const Target &target, int event, POINT screen, int state);
  void finish(bool drop, POINT screen);

  std::unique_ptr<Session> session_;
  unsigned serial_ = 0; // one number per drag: a handler may end one and begin another
};

} // namespace vbhost
