// Memory per item: heap bytes (the item records in global memory and the list
// box's own storage) taken by 1,000 items.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "scene.h"

namespace {

size_t heapInUse() {
  return mallinfo2().uordblks;
}

void BM_MemoryPerItem_1000Items(benchmark::State &state) {
  Scene scene({});
  double perItem = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.call("Clear", {});
    const size_t before = heapInUse();
    state.ResumeTiming();
    scene.addItems(1000);
    state.PauseTiming();
    perItem = static_cast<double>(heapInUse() - before) / 1000.0;
    state.ResumeTiming();
  }
  state.counters["bytes_per_item"] = perItem;
}
BENCHMARK(BM_MemoryPerItem_1000Items)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
