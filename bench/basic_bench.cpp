// The Basic's own speed: the programs of bench/programs run as `quindle run`
// runs them, each the whole run of a form (its load, its code, its end). The
// same programs in Python beside them are what bench/compare-cpython times.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "session.h"

namespace {

// Runs one program with Command$ giving its size; the run must succeed.
void runProgram(benchmark::State &state, const char *name) {
  const std::string path = std::string(QUINDLE_BENCH_PROGRAMS) + "/" + name + ".frm";
  const std::vector<std::string> args{"run", path, "--command", std::to_string(state.range(0))};
  for (auto _ : state) {
    std::ostringstream out, err;
    if (quindle::quindleMain(args, out, err) != quindle::kDone) {
      state.SkipWithError((err.str() + out.str()).c_str());
      return;
    }
    benchmark::DoNotOptimize(out.str());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

#define BASIC_PROGRAM(name, size)                                                                  \
  void BM_Basic_##name(benchmark::State &state) {                                                  \
    runProgram(state, #name);                                                                      \
  }                                                                                                \
  BENCHMARK(BM_Basic_##name)->Arg(size)->Unit(benchmark::kMillisecond)

BASIC_PROGRAM(empty, 1);
BASIC_PROGRAM(integer_loop, 1000000);
// Twice the appends in twice the time: building a string is linear.
BASIC_PROGRAM(string_building, 40000)->Arg(20000);
BASIC_PROGRAM(string_scanning, 50000);
BASIC_PROGRAM(array_sum, 30000);
BASIC_PROGRAM(fibonacci, 27);
BASIC_PROGRAM(double_loop, 1000000);
// A host property read against a variable read in the same loop.
BASIC_PROGRAM(property_read, 200000);
BASIC_PROGRAM(variable_read, 200000);

} // namespace
