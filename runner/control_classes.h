// The control classes a form's blocks name, as the loader makes them. A class
// the host has a model for loads without an entry here; an entry gives what
// differs: its default size, whether its block may hold controls (a Frame),
// and how a control is made (inside its container, for one).
#pragma once

#include <functional>
#include <string>

#include "environment.h"

namespace quindle {

struct ControlPlacement {
  std::string className, name;
  int left = 0, top = 0, width = 0, height = 0; // twips
  vbhost::Control *container = nullptr;         // null: the form itself
};

struct ControlClass {
  std::string name;
  int defaultWidth = 1215, defaultHeight = 1425; // twips, when the block gives none
  bool holdsControls = false;
  // Null: the form makes it (Form::addControl), inside its container.
  std::function<vbhost::Control *(vbhost::Form &, const ControlPlacement &, vbhost::Status &)> make;
};

// Adds or replaces the entry of a class (names are matched without regard to case).
void registerControlClass(ControlClass entry);
// The entry of a class, or the defaults for a class that has none.
const ControlClass &controlClass(const std::string &name);
// Makes a control as the class's entry says.
vbhost::Control *makeControl(vbhost::Form &form, const ControlPlacement &placement,
                             vbhost::Status &status);

} // namespace quindle
