// The MDI client: the window inside an MDI frame's client area that holds
// its child windows (clipped to it), draws the application workspace
// colour behind them, and arranges them: cascaded, tiled, their icons in a
// row along its bottom.
#include <algorithm>
#include <vector>

#include "system_classes.h"
#include "window_manager.h"

namespace win16::user {
namespace {

// The children to arrange, in the order they were made: open ones, or
// minimized ones (icons).
std::vector<HWND> childrenOf(HWND client, bool icons) {
  std::vector<HWND> list;
  if (const Window *w = findWindow(client))
    for (HWND h : w->children)
      if (IsWindowVisible(h) && (IsIconic(h) != 0) == icons)
        list.push_back(h);
  return list;
}

// Each child a caption's depth (and its frame's) lower and to the right of
// the one before, all of one size: the client less the steps they take.
void cascade(HWND client, RECT area) {
  const std::vector<HWND> list = childrenOf(client, false);
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME) - 1;
  const int n = static_cast<int>(list.size());
  const int cx = std::max<int>(GetSystemMetrics(SM_CXMIN), area.right - (n - 1) * step);
  const int cy = std::max<int>(GetSystemMetrics(SM_CYMIN), area.bottom - (n - 1) * step);
  for (int i = 0; i < n; ++i)
    MoveWindow(list[static_cast<size_t>(i)], i * step, i * step, cx, cy, TRUE);
}

// Rows of equal height across the whole width (horizontal), or columns of
// equal width down the whole height (vertical); the icons' row stays clear.
void tile(HWND client, RECT area, bool vertical) {
  const std::vector<HWND> list = childrenOf(client, false);
  if (list.empty())
    return;
  if (!childrenOf(client, true).empty())
    area.bottom = static_cast<int16_t>(
        std::max(0, area.bottom - GetSystemMetrics(SM_CYICON) - GetSystemMetrics(SM_CYCAPTION)));
  const int n = static_cast<int>(list.size());
  for (int i = 0; i < n; ++i) {
    const HWND h = list[static_cast<size_t>(i)];
    if (vertical) {
      const int left = area.right * i / n, right = area.right * (i + 1) / n;
      MoveWindow(h, left, 0, right - left, area.bottom, TRUE);
    } else {
      const int top = area.bottom * i / n, bottom = area.bottom * (i + 1) / n;
      MoveWindow(h, 0, top, area.right, bottom - top, TRUE);
    }
  }
}

// The icons left to right along the bottom, two icons' width apart.
void arrangeIcons(HWND client, RECT area) {
  const std::vector<HWND> list = childrenOf(client, true);
  const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
  for (size_t i = 0; i < list.size(); ++i)
    MoveWindow(list[i], static_cast<int>(i) * 2 * cx + cx / 2, area.bottom - cy, cx, cy, TRUE);
}

LRESULT CALLBACK mdiClientProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  RECT area{};
  GetClientRect(hwnd, &area);
  switch (msg) {
  case WM_ERASEBKGND: {
    HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_APPWORKSPACE));
    FillRect(static_cast<HDC>(wParam), &area, brush);
    DeleteObject(brush);
    return 1;
  }
  case WM_MDICASCADE: cascade(hwnd, area); return 1;
  case WM_MDITILE: tile(hwnd, area, wParam == MDITILE_VERTICAL); return 1;
  case WM_MDIICONARRANGE: arrangeIcons(hwnd, area); return 0;
  default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

const SystemClass mdiClientClass([] {
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = mdiClientProc;
  wc.lpszClassName = "MDICLIENT";
  RegisterClass(&wc);
});

} // namespace
} // namespace win16::user
