// Replays --input through the desktop's real input path: the mouse at screen
// coordinates and keys for the window with the focus, time moving between
// events so that separate clicks never join into a double click.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "cli.h"
#include "environment.h"

namespace quindle {

// Time between two separate events, longer than any double-click time.
constexpr unsigned kPauseBetweenEvents = 600;

// Runs the events in order, processing every message after each; stops early
// when stop() answers true (the program ended). A fault with an event (no
// such item or control) is reported in error and ends the replay.
bool replayInput(const std::vector<InputEvent> &events, vbhost::Environment &environment,
                 vbhost::Form &form, const std::function<bool()> &stop, std::string &error);

} // namespace quindle
