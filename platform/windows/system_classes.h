// The window classes the system registers at start-up ("LISTBOX", "BUTTON",
// "STATIC", the dialog class). Each class's file adds its registration with a
// SystemClass object at namespace scope; USER runs them all when the desktop
// starts and again after resetDesktop().
#pragma once

namespace win16 {

struct SystemClass {
  explicit SystemClass(void (*registerClass)());
};

// Called by USER: registers every system class added so far.
void registerSystemClasses();

} // namespace win16
