// Runs a piece of a test in a child process, so that each run starts from the
// same fresh platform and a crash or a sanitizer abort ends only that run.
#pragma once

#include <functional>
#include <string>

namespace reliability {

struct ChildResult {
  bool exitedCleanly = false; // returned normally (exit status 0)
  std::string status;         // "exit 1", "signal 6", ... when it did not
  std::string output;         // what the body returned
};

ChildResult runForked(const std::function<std::string()> &body);

} // namespace reliability
