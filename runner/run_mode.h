// `quindle run`: binds the event procedures, runs Form_Load, shows the form,
// replays the input, shows the form in the live window until it is closed
// (with --window), then lists and takes the screenshot.
#pragma once

#include <ostream>

#include "cli.h"
#include "environment.h"
#include "form_reader.h"
#include "window/live_window.h"

namespace quindle {

int runProgram(const CommandLine &command, const LoadedForm &loaded,
               vbhost::Environment &environment, vbhost::Form &form, const std::string &folder,
               std::ostream &out, std::ostream &err, LiveWindow *window = nullptr);

} // namespace quindle
