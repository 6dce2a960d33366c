// The menu bar of a top-level window, under its caption: the items of its
// menu side by side in the system font, an access key's letter underlined,
// grayed items in the gray text colour, and an item chosen with the mouse
// sent to the window as WM_COMMAND with the item's id.
#include <string>
#include <vector>

#include "gdi/font_engine.h"
#include "window_manager.h"

namespace win16::user {
namespace {

constexpr int kItemPad = 6; // the space either side of an item's text

const gdi::FontInstance &menuFont() {
  static const std::shared_ptr<const gdi::FontInstance> font = [] {
    LOGFONT lf{};
    lf.lfHeight = 16;
    lf.lfWeight = FW_BOLD;
    std::char_traits<char>::copy(lf.lfFaceName, "System", 7);
    return gdi::FontInstance::forLogFont(lf);
  }();
  return *font;
}

struct BarItem {
  RECT box{};         // window coordinates
  std::string shown;  // the caption without its '&' marks
  int underline = -1; // the letter after a single '&'
  UINT state = 0;
  UINT id = 0;
};

// The bar's strip in window coordinates, without the line under it.
RECT barRect(const Window &w) {
  const RECT in = clientInsets(w);
  const int b = GetSystemMetrics(SM_CXBORDER);
  const int top = in.top - menuBarHeight(w);
  return RECT{s16(b), s16(top), s16((w.rect.right - w.rect.left) - b),
              s16(top + GetSystemMetrics(SM_CYMENU))};
}

std::vector<BarItem> barItems(const Window &w) {
  std::vector<BarItem> items;
  const RECT bar = barRect(w);
  int x = bar.left;
  const int count = GetMenuItemCount(w.menu);
  for (int i = 0; i < count; ++i) {
    BarItem it;
    char text[256];
    GetMenuString(w.menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
    for (const char *p = text; *p; ++p) {
      if (*p == '&' && p[1] != '\0' && p[1] != '&' && it.underline < 0)
        it.underline = static_cast<int>(it.shown.size());
      else if (*p != '&' || p[1] == '&')
        it.shown += *p == '&' ? *++p : *p;
    }
    it.state = GetMenuState(w.menu, static_cast<UINT>(i), MF_BYPOSITION);
    it.id = GetMenuItemID(w.menu, i);
    const int width = menuFont().textWidth(it.shown.data(), static_cast<int>(it.shown.size()));
    it.box = RECT{s16(x), bar.top, s16(x + width + 2 * kItemPad), bar.bottom};
    x = it.box.right;
    items.push_back(std::move(it));
  }
  return items;
}

HWND tracking = 0; // the window whose bar the mouse pressed on

} // namespace

int menuBarHeight(const Window &w) {
  return w.parent == 0 && !(w.style & WS_CHILD) && IsMenu(w.menu)
             ? GetSystemMetrics(SM_CYMENU) + GetSystemMetrics(SM_CYBORDER)
             : 0;
}

void drawMenuBar(Window &w, Pixmap &s, POINT windowOrigin, RECT clip) {
  if (menuBarHeight(w) == 0)
    return;
  const auto onSurface = [&](RECT r) {
    return RECT{s16(r.left + windowOrigin.x), s16(r.top + windowOrigin.y),
                s16(r.right + windowOrigin.x), s16(r.bottom + windowOrigin.y)};
  };
  const RECT bar = onSurface(barRect(w));
  fillOnSurface(s, bar, clip, GetSysColor(COLOR_MENU));
  fillOnSurface(s, RECT{bar.left, bar.bottom, bar.right, s16(bar.bottom + 1)}, clip,
                GetSysColor(COLOR_WINDOWFRAME));
  const gdi::FontInstance &font = menuFont();
  for (const BarItem &it : barItems(w)) {
    const RECT box = intersectRects(onSurface(it.box), intersectRects(bar, clip));
    const COLORREF colour =
        GetSysColor((it.state & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
    const int x = onSurface(it.box).left + kItemPad;
    const int baseline = bar.top + ((bar.bottom - bar.top) - font.height()) / 2 + font.ascent();
    drawGlyphs(s, font, it.shown.data(), static_cast<int>(it.shown.size()), x, baseline, box,
               colour);
    if (it.underline >= 0) {
      const int from = x + font.textWidth(it.shown.data(), it.underline);
      const int to = from + font.textWidth(it.shown.data() + it.underline, 1);
      fillOnSurface(s, RECT{s16(from), s16(baseline + 1), s16(to), s16(baseline + 2)}, box, colour);
    }
  }
}

bool menuBarButton(HWND hwnd, POINT screen, bool down) {
  const HWND pressed = tracking;
  if (down)
    tracking = 0;
  Window *w = findWindow(down ? hwnd : pressed);
  if (w == nullptr || menuBarHeight(*w) == 0)
    return !down && pressed != 0;
  const POINT p{s16(screen.x - w->rect.left), s16(screen.y - w->rect.top)};
  const RECT bar = barRect(*w);
  const bool onBar = p.x >= bar.left && p.x < bar.right && p.y >= bar.top && p.y < bar.bottom;
  if (down) {
    tracking = onBar ? hwnd : 0;
    return onBar;
  }
  tracking = 0;
  for (const BarItem &it : barItems(*w))
    if (onBar && p.x >= it.box.left && p.x < it.box.right &&
        !(it.state & (MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR)))
      PostMessage(w->hwnd, WM_COMMAND, it.id, 0);
  return true;
}

} // namespace win16::user
