// QUINDLE.VBX beside the fuzz target, kept mapped for the whole run.
#pragma once

#include <string>

namespace fuzzing {

// The module's path. The first call maps it once more and for good: the
// module's coverage counters are libFuzzer's, so it must outlive every
// unload of a run.
const std::string &pinnedModulePath();

} // namespace fuzzing
