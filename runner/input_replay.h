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

// Runs one event on the form given (its controls named in the event),
// processing every message after it. A fault with the event (no such item
// or control) is false with the reason in error.
bool replayEvent(const InputEvent &event, vbhost::Environment &environment, vbhost::Form &form,
                 std::string &error);

} // namespace quindle
