// quindle-bin: the program behind the `quindle` command.
#include <iostream>

#include "session.h"

// Under the leak checker: the message bus library the window system starts
// keeps one buffer after its shutdown; nothing of ours.
extern "C" const char *__lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const int status = quindle::quindleMain(args, std::cout, std::cerr);
  // Print output and --list lines are an output file too; a status that
  // already reports a failure stays.
  if (!std::cout.flush()) {
    std::cerr << "quindle: cannot write standard output\n";
    return status == quindle::kDone ? quindle::kOutputFailed : status;
  }
  return status;
}
