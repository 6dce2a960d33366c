// Drawing: one item with two transparent bitmaps, and a page of such items.
#include <benchmark/benchmark.h>

#include "scene.h"

namespace {

void BM_DrawItem_TwoBitmaps(benchmark::State &state) {
  Scene scene({.items = 1, .checkPictures = true, .itemPicture = true});
  HDC screen = GetDC(scene.hwnd());
  HDC hdc = CreateCompatibleDC(screen);
  HBITMAP target = CreateCompatibleBitmap(screen, 240, 20);
  HGDIOBJ old = SelectObject(hdc, target);
  DRAWITEMSTRUCT dis{};
  dis.CtlType = ODT_LISTBOX;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.hwndItem = scene.hwnd();
  dis.hDC = hdc;
  for (auto _ : state) {
    dis.rcItem = RECT{0, 0, 240, 18};
    SendMessage(scene.hwnd(), VBN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&dis));
  }
  SelectObject(hdc, old);
  DeleteObject(target);
  DeleteDC(hdc);
  ReleaseDC(scene.hwnd(), screen);
}
BENCHMARK(BM_DrawItem_TwoBitmaps)->Unit(benchmark::kMicrosecond);

// The list box repainting a visible page of 20 such items.
void BM_PaintPage_20Items(benchmark::State &state) {
  // 20 items of 18 pixels fit in 360 pixels: 5400 twips.
  Scene scene({.items = 40, .checkPictures = true, .itemPicture = true, .heightTwips = 5430});
  for (auto _ : state) {
    InvalidateRect(scene.hwnd(), nullptr, TRUE);
    UpdateWindow(scene.hwnd());
  }
}
BENCHMARK(BM_PaintPage_20Items)->Unit(benchmark::kMicrosecond);

} // namespace
