// The menu bar of a top-level window, under its caption: the items of its
// menu side by side in the system font, an access key's letter underlined,
// grayed items in the gray text colour, and the item menu mode has selected
// shown in the highlight colours.
#include <cctype>
#include <string>
#include <vector>

#include "gdi/font_engine.h"
#include "menu_mode.h"

namespace win16::user {
namespace {

constexpr int kItemPad = 8; // either side of an item's text, as measured under Wine

} // namespace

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

ShownText shownText(const std::string &text) {
  ShownText t;
  const size_t tab = text.find('\t');
  const std::string caption = text.substr(0, tab);
  if (tab != std::string::npos)
    t.shortcut = text.substr(tab + 1);
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] != '&') {
      t.shown += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
      t.shown += '&';
      ++i;
    } else if (i + 1 < caption.size() && t.underline < 0) {
      t.underline = static_cast<int>(t.shown.size());
    }
  }
  return t;
}

UINT itemState(HMENU menu, int position) {
  const UINT state = GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION);
  return (state & MF_POPUP) ? (state & 0xFF) : state;
}

ShownText itemText(HMENU menu, int position) {
  char text[256];
  GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
  return shownText(text);
}

char accessKey(const ShownText &text) {
  if (text.underline < 0)
    return 0;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(text.shown[text.underline])));
}

// Inside the frame, over the client area's width and the frame's right side alike.
RECT barRect(const Window &w) {
  const RECT in = clientInsets(w);
  const int top = in.top - menuBarHeight(w);
  return RECT{in.left, s16(top), s16((w.rect.right - w.rect.left) - in.left),
              s16(top + GetSystemMetrics(SM_CYMENU))};
}

std::vector<RECT> barItemBoxes(const Window &w) {
  std::vector<RECT> boxes;
  const RECT bar = barRect(w);
  int x = bar.left;
  const int count = GetMenuItemCount(w.menu);
  for (int i = 0; i < count; ++i) {
    const ShownText t = itemText(w.menu, i);
    const int width = menuFont().textWidth(t.shown.data(), static_cast<int>(t.shown.size()));
    boxes.push_back(RECT{s16(x), bar.top, s16(x + width + 2 * kItemPad), bar.bottom});
    x = boxes.back().right;
  }
  return boxes;
}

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
  const std::vector<RECT> boxes = barItemBoxes(w);
  const int selected = selectedBarItem(w.hwnd);
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
    const ShownText t = itemText(w.menu, i);
    const UINT state = itemState(w.menu, i);
    const RECT box = intersectRects(onSurface(boxes[i]), intersectRects(bar, clip));
    int text = (state & (MF_GRAYED | MF_DISABLED)) ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
    if (i == selected) {
      fillOnSurface(s, box, clip, GetSysColor(COLOR_HIGHLIGHT));
      text = COLOR_HIGHLIGHTTEXT;
    }
    const int baseline = bar.top + ((bar.bottom - bar.top) - font.height()) / 2 + font.ascent();
    drawShownText(s, t, onSurface(boxes[i]).left + kItemPad, baseline, box, GetSysColor(text));
  }
}

void drawShownText(Pixmap &s, const ShownText &t, int x, int baseline, RECT clip, COLORREF colour) {
  const gdi::FontInstance &font = menuFont();
  drawGlyphs(s, font, t.shown.data(), static_cast<int>(t.shown.size()), x, baseline, clip, colour);
  if (t.underline >= 0) {
    const int from = x + font.textWidth(t.shown.data(), t.underline);
    const int to = from + font.textWidth(t.shown.data() + t.underline, 1);
    fillOnSurface(s, RECT{s16(from), s16(baseline + 1), s16(to), s16(baseline + 2)}, clip, colour);
  }
}

} // namespace win16::user
