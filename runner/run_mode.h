// `quindle run`: starts the program as the host does (its start-up form
// loaded and shown, or Sub Main), replays the input (a modal form takes the
// events that come while it waits), shows the active form in the live
// window until it is closed (with --window), ends the program (every form
// unloads), then lists and takes the screenshots.
#pragma once

#include <ostream>

#include "cli.h"
#include "form_session.h"
#include "project_loader.h"
#include "window/live_window.h"

namespace quindle {

int runProgram(const CommandLine &command, LoadedProject &project, FormSession &session,
               std::ostream &out, std::ostream &err, LiveWindow *window = nullptr);

} // namespace quindle
