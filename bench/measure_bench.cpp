// Measuring: one item's height, and the relayout that re-measures every item.
#include <benchmark/benchmark.h>

#include "scene.h"

namespace {

// The list box's measure request for item 0, as the host forwards it.
void measureFirstItem(benchmark::State &state, const SceneOptions &options) {
  Scene scene(options);
  MEASUREITEMSTRUCT mis{};
  mis.CtlType = ODT_LISTBOX;
  for (auto _ : state) {
    mis.itemID = 0;
    SendMessage(scene.hwnd(), VBN_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mis));
    benchmark::DoNotOptimize(mis.itemHeight);
  }
}

void BM_CalcItemHeight_DefaultFont(benchmark::State &state) {
  measureFirstItem(state, {.items = 1});
}
BENCHMARK(BM_CalcItemHeight_DefaultFont);

void BM_CalcItemHeight_PicturesAndTableFont(benchmark::State &state) {
  measureFirstItem(state,
                   {.items = 1, .checkPictures = true, .itemPicture = true, .tableFont = true});
}
BENCHMARK(BM_CalcItemHeight_PicturesAndTableFont);

// A relayout of the whole list: WM_SETFONT with the font it already has.
void BM_ForceRepaint_1000Items(benchmark::State &state) {
  Scene scene({.items = 1000});
  const auto font = static_cast<WPARAM>(SendMessage(scene.hwnd(), WM_GETFONT, 0, 0));
  for (auto _ : state) {
    SendMessage(scene.hwnd(), WM_SETFONT, font, 0);
    ValidateRect(scene.hwnd(), nullptr);
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ForceRepaint_1000Items)->Unit(benchmark::kMicrosecond);

// A table look-up at the end of a 100-entry picture table.
void BM_GetLink_100Entries(benchmark::State &state) {
  Scene scene({.pictureEntries = 100});
  vbhost::Value width;
  for (auto _ : state) {
    scene.control().get("iPictureWidth", width, 199);
    benchmark::DoNotOptimize(width);
  }
}
BENCHMARK(BM_GetLink_100Entries);

} // namespace
