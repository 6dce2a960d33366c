// Any bytes as a form file, run as `quindle run` runs it: either a clear error
// naming the line, or the form built with its controls and its Basic run
// (with a step limit, so that a loop ends) through a few clicks and keys, then
// listed. Nothing else may come out: no crash, no exception, no status other
// than the command's own, and nothing the run made may still be alive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

#include "cli.h"
#include "diagnostics.h"
#include "pinned_module.h"
#include "session.h"

namespace {

// One form file per process, in a folder of its own, so that the paths a
// form names find nothing of another run.
const std::string &formPath() {
  static const std::string path = [] {
    char folder[] = "/tmp/quindle-fuzz-XXXXXX";
    if (!mkdtemp(folder))
      std::abort();
    return std::string(folder) + "/fuzz.frm";
  }();
  return path;
}

// Print output and the listing go nowhere: a loop of Print is no finding.
class Discard : public std::streambuf {
protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char *, std::streamsize n) override { return n; }
};

quindle::CommandLine command() {
  quindle::CommandLine c;
  c.form = formPath();
  c.stepLimit = 20000;
  std::string why;
  if (!quindle::parseInput("click 0; dblclick 1; key SPACE; key DOWN; key ENTER; click 2", c.input,
                           why))
    std::abort();
  c.actions.push_back({quindle::Action::Kind::List, ""});
  return c;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzzing::pinnedModulePath(); // the command loads it from the same folder
  {
    std::ofstream file(formPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    if (!file.flush())
      std::abort();
  }
  platform::resetDiagnostics();
  const std::string before = platform::liveCounts().describe();
  Discard discard;
  std::ostream out(&discard), err(&discard);
  const int status = quindle::runCommand(command(), out, err);
  if (status != quindle::kDone && status != quindle::kRunTimeError && status != quindle::kUnusable)
    std::abort();
  platform::resetDiagnostics();
  if (platform::liveCounts().describe() != before)
    std::abort(); // something the run made outlives it
  return 0;
}
