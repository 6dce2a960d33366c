// The non-client part of a window: border, dialog frame, caption bar with its
// text and system menu box, the menu bar, and the vertical scroll bar.
#include <algorithm>

#include "gdi/font_engine.h"
#include "window_frames.h"
#include "window_manager.h"

namespace win16::user {
namespace {

void frameOnSurface(Pixmap &s, RECT r, RECT clip, int width, COLORREF c) {
  fillOnSurface(s, RECT{r.left, r.top, r.right, s16(r.top + width)}, clip, c);
  fillOnSurface(s, RECT{r.left, s16(r.bottom - width), r.right, r.bottom}, clip, c);
  fillOnSurface(s, RECT{r.left, r.top, s16(r.left + width), r.bottom}, clip, c);
  fillOnSurface(s, RECT{s16(r.right - width), r.top, r.right, r.bottom}, clip, c);
}

const gdi::FontInstance &captionFont() {
  static const std::shared_ptr<const gdi::FontInstance> font = [] {
    LOGFONT lf{};
    lf.lfHeight = 13;
    lf.lfWeight = FW_BOLD;
    std::char_traits<char>::copy(lf.lfFaceName, "MS Sans Serif", 14);
    return gdi::FontInstance::forLogFont(lf);
  }();
  return *font;
}

void drawCaptionText(Pixmap &s, const std::string &text, RECT bar, COLORREF colour) {
  const gdi::FontInstance &font = captionFont();
  const int count = static_cast<int>(std::min<size_t>(text.size(), 255));
  const int width = font.textWidth(text.data(), count);
  const int penX = bar.left + std::max(2, ((bar.right - bar.left) - width) / 2);
  const int baseline = bar.top + ((bar.bottom - bar.top) - font.height()) / 2 + font.ascent();
  drawGlyphs(s, font, text.data(), count, penX, baseline, bar, colour);
}

void drawSystemMenuBox(Pixmap &s, RECT box, RECT clip) {
  fillOnSurface(s, box, clip, GetSysColor(COLOR_BTNFACE));
  fillOnSurface(s, RECT{box.right, box.top, s16(box.right + 1), box.bottom}, clip,
                GetSysColor(COLOR_WINDOWFRAME));
  const int midY = (box.top + box.bottom) / 2;
  RECT bar{s16(box.left + 3), s16(midY - 1), s16(box.right - 3), s16(midY + 2)};
  fillOnSurface(s, bar, clip, GetSysColor(COLOR_WINDOWFRAME));
  fillOnSurface(s,
                RECT{s16(bar.left + 1), s16(bar.top + 1), s16(bar.right - 1), s16(bar.bottom - 1)},
                clip, GetSysColor(COLOR_BTNHIGHLIGHT));
}

// The thick dialog frame: the window frame line and inside it a band of the
// caption colour.
void drawDialogFrame(Pixmap &s, RECT outer, RECT clip) {
  frameOnSurface(s, outer, clip, GetSystemMetrics(SM_CXDLGFRAME), GetSysColor(COLOR_ACTIVECAPTION));
  frameOnSurface(s, outer, clip, 1, GetSysColor(COLOR_WINDOWFRAME));
}

// A dialog's modal frame: the dialog frame, with a caption in the band's
// opening set off from it by a line of the window colour above and on both
// sides. Answers the caption bar.
RECT drawModalFrame(Pixmap &s, RECT outer, RECT clip, bool caption) {
  drawDialogFrame(s, outer, clip);
  const int d = GetSystemMetrics(SM_CXDLGFRAME);
  const RECT opening{s16(outer.left + d), s16(outer.top + d), s16(outer.right - d),
                     s16(outer.bottom - d)};
  if (!caption)
    return RECT{0, 0, 0, 0};
  // The row of the line under the caption, the last of the frame.
  const int bottom =
      opening.top + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER) - 1;
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  fillOnSurface(s, RECT{opening.left, s16(opening.top - 1), opening.right, opening.top}, clip,
                window);
  fillOnSurface(s, RECT{opening.left, opening.top, s16(opening.left + 1), s16(bottom + 1)}, clip,
                window);
  fillOnSurface(s, RECT{s16(opening.right - 1), opening.top, opening.right, s16(bottom + 1)}, clip,
                window);
  return RECT{s16(opening.left + 1), opening.top, s16(opening.right - 1), s16(bottom)};
}

} // namespace

void drawGlyphs(Pixmap &s, const gdi::FontInstance &font, const char *text, int count, int penX,
                int baseline, RECT clip, COLORREF colour) {
  for (int i = 0; i < count && penX < clip.right; ++i) {
    const auto &g = font.glyph(static_cast<unsigned char>(text[i]));
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) {
        const int px = penX + g.left + x, py = baseline - g.top + y;
        if (g.ink[static_cast<size_t>(y * g.width + x)] && px >= clip.left && px < clip.right &&
            py >= clip.top && py < clip.bottom)
          s.setPixel(px, py, colour);
      }
    penX += g.advance;
  }
}

void drawFrame(Window &w) {
  if (!isShown(w))
    return;
  w.needsFrame = false;
  Window *top = topLevelOf(&w);
  if (top == nullptr)
    return;
  ensureSurface(*top);
  Pixmap &s = *top->surface;
  const RECT in = clientInsets(w);
  const POINT client = clientOriginOnSurface(w);
  const RECT outer{s16(client.x - in.left), s16(client.y - in.top),
                   s16(client.x - in.left + (w.rect.right - w.rect.left)),
                   s16(client.y - in.top + (w.rect.bottom - w.rect.top))};
  RECT clip = outer;
  if (Window *p = findWindow(w.parent))
    clip = intersectRects(outer, visibleClientOnSurface(*p));

  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const bool caption = w.parent == 0 && (w.style & WS_CAPTION) == WS_CAPTION;
  const int b = GetSystemMetrics(SM_CXBORDER);
  RECT bar{s16(outer.left + b), s16(outer.top + b), s16(outer.right - b),
           s16(outer.top + GetSystemMetrics(SM_CYCAPTION) - 1)};
  if (w.modalFrame)
    bar = drawModalFrame(s, outer, clip, caption);
  else if (w.style & WS_BORDER)
    frameOnSurface(s, outer, clip, b, frame);
  else if (w.style & WS_DLGFRAME)
    drawDialogFrame(s, outer, clip);
  if (caption) {
    fillOnSurface(s, bar, clip, GetSysColor(COLOR_ACTIVECAPTION));
    fillOnSurface(s, RECT{bar.left, bar.bottom, bar.right, s16(bar.bottom + 1)}, clip, frame);
    if (w.style & WS_SYSMENU) {
      const RECT box{bar.left, bar.top, s16(bar.left + (bar.bottom - bar.top)), bar.bottom};
      drawSystemMenuBox(s, box, clip);
      bar.left = s16(box.right + 1);
    }
    drawCaptionText(s, w.text, intersectRects(bar, clip), GetSysColor(COLOR_CAPTIONTEXT));
  }
  drawMenuBar(w, s, POINT{outer.left, outer.top}, clip);
  drawScrollBars(w);
}

} // namespace win16::user

namespace win16 {

void giveModalFrame(HWND hwnd) {
  if (user::Window *w = user::findWindow(hwnd)) {
    w->modalFrame = true;
    w->needsFrame = true;
    user::geometryChanged(); // the thicker frame moves the client area
  }
}

} // namespace win16
