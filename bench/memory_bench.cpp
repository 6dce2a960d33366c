// Memory per item: heap bytes (the item records in global memory and the list
// box's own storage) taken by 1,000 items, and the global blocks they hold.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include "diagnostics.h"
#include "scene.h"

namespace {

size_t heapInUse() {
  return mallinfo2().uordblks;
}

long globalBlocks() {
  return platform::liveCounts()[platform::Resource::GlobalBlock];
}

void BM_MemoryPerItem_1000Items(benchmark::State &state) {
  constexpr int kItems = 1000;
  Scene scene({});
  double perItem = 0, blocksPerItem = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.call("Clear", {});
    const size_t before = heapInUse();
    const long blocksBefore = globalBlocks();
    state.ResumeTiming();
    scene.addItems(kItems);
    state.PauseTiming();
    perItem = static_cast<double>(heapInUse() - before) / kItems;
    blocksPerItem = static_cast<double>(globalBlocks() - blocksBefore) / kItems;
    state.ResumeTiming();
  }
  state.counters["bytes_per_item"] = perItem;
  state.counters["blocks_per_item"] = blocksPerItem;
}
BENCHMARK(BM_MemoryPerItem_1000Items)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
