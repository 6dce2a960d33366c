// The `quindle` command end to end: reads the form, starts the host in run
// or design mode, runs the Basic or the design steps, and gives the exit
// status (0 done, 1 a run-time error ended the program or the property sheet
// refused an edit, 2 the form or the
// command line cannot be used, 3 an output file cannot be written).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli.h"

namespace quindle {

enum ExitStatus {
  kDone = 0,
  kRunTimeError = 1,
  kRefusedEdit = 1, // design mode: the property sheet refused an edit
  kUnusable = 2,
  kOutputFailed = 3
};

// args: the words after the program's name.
int quindleMain(const std::vector<std::string> &args, std::ostream &out, std::ostream &err);
int runCommand(const CommandLine &command, std::ostream &out, std::ostream &err);

// The folder that holds QUINDLE.VBX: the running program's own.
std::string moduleFolder();

} // namespace quindle
