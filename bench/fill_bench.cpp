// Filling a list item by item, and toggling a check in a long one.
#include <benchmark/benchmark.h>

#include "scene.h"

namespace {

void BM_AddItem_Fill(benchmark::State &state) {
  Scene scene({});
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    scene.call("Clear", {});
    state.ResumeTiming();
    scene.addItems(count);
    ValidateRect(scene.hwnd(), nullptr);
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AddItem_Fill)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Space on the selected item: the toggle and its relayout, before the paint.
void BM_SpaceToggle_1000Items(benchmark::State &state) {
  Scene scene({.items = 1000});
  scene.set("ListIndex", int64_t{500});
  for (auto _ : state) {
    SendMessage(scene.hwnd(), WM_KEYDOWN, VK_SPACE, 1);
    ValidateRect(scene.hwnd(), nullptr);
  }
}
BENCHMARK(BM_SpaceToggle_1000Items)->Unit(benchmark::kMicrosecond);

} // namespace
