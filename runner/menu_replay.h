// The menu verb of --input: a user choosing a menu item with the mouse.
#pragma once

#include <string>

#include "cli.h"
#include "environment.h"

namespace quindle {

// Clicks the bar item of the first caption (or, while a pop-up of PopupMenu
// is open, its item), then the item of each next caption in the drop-down
// that opened; a path of one Menu's name clicks the items down to it. A path
// the menus do not show is false with the reason in error.
bool replayMenu(const InputEvent &event, vbhost::Environment &environment, vbhost::Form &form,
                std::string &error);

} // namespace quindle
