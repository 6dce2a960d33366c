// Reading a form's Basic: a form of many procedures, each of which calls the
// one before it, so that every call is looked up by name.
#include <benchmark/benchmark.h>

#include <string>

#include "form_reader.h"

namespace {

std::string formWithProcedures(long count) {
  std::string text = "VERSION 2.00\nBegin Form Form1\nEnd\n";
  text.reserve(static_cast<size_t>(count) * 40);
  for (long i = 0; i < count; ++i) {
    text += "Sub P" + std::to_string(i) + " ()\n";
    if (i)
      text += "   P" + std::to_string(i - 1) + "\n";
    text += "End Sub\n";
  }
  return text;
}

void BM_LoadForm_Procedures(benchmark::State &state) {
  const std::string text = formWithProcedures(state.range(0));
  for (auto _ : state) {
    quindle::LoadedForm loaded = quindle::loadForm(text, "many.frm");
    benchmark::DoNotOptimize(loaded.program.procedures.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadForm_Procedures)
    ->RangeMultiplier(4)
    ->Range(1562, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
