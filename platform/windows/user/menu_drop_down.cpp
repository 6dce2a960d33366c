// A drop-down: a pop-up window of the system's menu class (#32768) that lists
// a menu's items one under another in the system font: a check mark in the
// column at the left, the text, the shortcut right-aligned in a column of its
// own, an arrow for an item that opens a drop-down of its own, a separator
// as a line across, the selected item in the highlight colours.
#include <algorithm>

#include "gdi/font_engine.h"
#include "menu_mode.h"
#include "system_classes.h"

namespace win16::user {
namespace {

constexpr const char *kClassName = "#32768";
// Measured under Wine in the System font (tools/truth-probe-menus).
constexpr int kTextLeft = 19;       // the text's pen from the item's left: the check column
constexpr int kItemExtra = 4;       // an item is the font's height and this
constexpr int kSeparatorHeight = 9; // its line 4 pixels down, from 1 in to 1 short of the right
constexpr int kShortcutGap = 5;     // between the widest text and the widest shortcut
constexpr int kShortcutRight = 20;  // a shortcut's right end from the item's right
constexpr int kPlainRight = 17;     // right of the widest text, in a menu without shortcuts

// The check mark, 3 pixels in from the item's left and centred on it; the
// arrow of an item that opens a drop-down, 3 pixels in from its right.
constexpr const char *kCheckMark[] = {
    ".......#", "#.....##", "##...###", "###.###.", ".#####..", "..###...", "...#....",
};
constexpr const char *kArrow[] = {"#....", "##...", "###..", "####.", "#####",
                                  "####.", "###..", "##...", "#...."};

bool isSeparator(UINT state) {
  return (state & MF_SEPARATOR) != 0;
}

void drawPattern(Pixmap &s, const char *const *rows, int count, int x, int y, RECT clip,
                 COLORREF colour) {
  for (int r = 0; r < count; ++r)
    for (int c = 0; rows[r][c]; ++c)
      if (rows[r][c] == '#')
        fillOnSurface(s, RECT{s16(x + c), s16(y + r), s16(x + c + 1), s16(y + r + 1)}, clip,
                      colour);
}

LRESULT CALLBACK dropDownProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
  case WM_PAINT: {
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    HMENU menu = 0;
    int selected = -1;
    if (Window *w = findWindow(hwnd); w && dropDownState(hwnd, menu, selected))
      drawDropDownItems(*w, menu, selected);
    EndPaint(hwnd, &ps);
    return 0;
  }
  case WM_ERASEBKGND: return 1; // the items fill the whole client area
  default: return DefWindowProc(hwnd, msg, wp, lp);
  }
}

const SystemClass dropDownClass([] {
  WNDCLASS wc{};
  wc.lpfnWndProc = dropDownProc;
  wc.lpszClassName = kClassName;
  RegisterClass(&wc);
});

} // namespace

DropDownLayout dropDownLayout(HMENU menu) {
  DropDownLayout layout;
  const gdi::FontInstance &font = menuFont();
  const int count = std::max(GetMenuItemCount(menu), 0);
  int textWidth = 0, shortcutWidth = 0;
  for (int i = 0; i < count; ++i) {
    const ShownText t = itemText(menu, i);
    textWidth =
        std::max(textWidth, font.textWidth(t.shown.data(), static_cast<int>(t.shown.size())));
    shortcutWidth = std::max(
        shortcutWidth, font.textWidth(t.shortcut.data(), static_cast<int>(t.shortcut.size())));
  }
  layout.width = kTextLeft + textWidth +
                 (shortcutWidth ? kShortcutGap + shortcutWidth + kShortcutRight : kPlainRight);
  int y = 0;
  for (int i = 0; i < count && y < 32767; ++i) {
    const UINT state = itemState(menu, i);
    const int height = isSeparator(state) ? kSeparatorHeight : font.height() + kItemExtra;
    layout.boxes.push_back(RECT{0, s16(y), s16(layout.width), s16(y + height)});
    y += height;
  }
  layout.height = y;
  return layout;
}

HWND openDropDown(HMENU menu, POINT at) {
  const DropDownLayout layout = dropDownLayout(menu);
  const int b = GetSystemMetrics(SM_CXBORDER);
  const int cx = layout.width + 2 * b, cy = layout.height + 2 * b;
  at = POINT{s16(at.x + b), s16(at.y + b)}; // the window's corner, then as its client's
  // Moved in to stay on the screen; one taller than the screen stays where
  // it opens and shows what fits.
  const int screenY = GetSystemMetrics(SM_CYSCREEN);
  const int x = std::clamp(at.x - b, 0, std::max(0, GetSystemMetrics(SM_CXSCREEN) - cx));
  const int y = cy > screenY ? at.y - b : std::clamp(at.y - b, 0, screenY - cy);
  const HWND hwnd = CreateWindow(kClassName, "", WS_POPUP | WS_BORDER, x, y, cx,
                                 std::min(cy, screenY - y), 0, 0, 0, nullptr);
  if (hwnd)
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
  return hwnd;
}

void drawDropDownItems(Window &w, HMENU menu, int selected) {
  Window *top = topLevelOf(&w);
  if (top == nullptr)
    return;
  ensureSurface(*top);
  POINT origin{0, 0};
  const RECT clip = visibleClientOnSurface(w, origin);
  Pixmap &s = *top->surface;
  const DropDownLayout layout = dropDownLayout(menu);
  const RECT client = clientRectOf(w);
  fillOnSurface(
      s, RECT{origin.x, origin.y, s16(origin.x + client.right), s16(origin.y + client.bottom)},
      clip, GetSysColor(COLOR_MENU));
  const gdi::FontInstance &font = menuFont();
  for (int i = 0; i < static_cast<int>(layout.boxes.size()); ++i) {
    const RECT &b = layout.boxes[i];
    const RECT box{s16(origin.x + b.left), s16(origin.y + b.top), s16(origin.x + b.right),
                   s16(origin.y + b.bottom)};
    const UINT state = itemState(menu, i);
    if (isSeparator(state)) {
      fillOnSurface(s,
                    RECT{s16(box.left + 1), s16(box.top + 4), s16(box.right - 1), s16(box.top + 5)},
                    clip, GetSysColor(COLOR_MENUTEXT));
      continue;
    }
    int text = (state & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
    if (i == selected) {
      fillOnSurface(s, box, clip, GetSysColor(COLOR_HIGHLIGHT));
      if (text == COLOR_MENUTEXT)
        text = COLOR_HIGHLIGHTTEXT;
    }
    const COLORREF colour = GetSysColor(text);
    const RECT inside = intersectRects(box, clip);
    const int middle = (box.top + box.bottom) / 2;
    if (state & MF_CHECKED)
      drawPattern(s, kCheckMark, 7, box.left + 3, middle - 3, inside, colour);
    const ShownText t = itemText(menu, i);
    const int baseline = box.top + kItemExtra / 2 + font.ascent();
    drawShownText(s, t, box.left + kTextLeft, baseline, inside, colour);
    if (!t.shortcut.empty()) {
      const int x = box.right - kShortcutRight -
                    font.textWidth(t.shortcut.data(), static_cast<int>(t.shortcut.size()));
      drawGlyphs(s, font, t.shortcut.data(), static_cast<int>(t.shortcut.size()), x, baseline,
                 inside, colour);
    }
    if (state & MF_POPUP)
      drawPattern(s, kArrow, 9, box.right - 7, middle - 5, inside, colour);
  }
}

} // namespace win16::user
