// The non-client part of a window: border, dialog frame, caption bar with its
// text and system menu box, the menu bar, and the vertical scroll bar.
#include <algorithm>

#include "gdi/font_engine.h"
#include "window_frames.h"
#include "window_manager.h"

namespace win16::user {
namespace {

// Four strips, each width pixels thick and lying inside r; they overlap at the corners, which does
// no harm with a single colour.
void frameOnSurface(Pixmap &s, RECT r, RECT clip, int width, COLORREF c) {
  fillOnSurface(s, RECT{r.left, r.top, r.right, s16(r.top + width)}, clip, c);
  fillOnSurface(s, RECT{r.left, s16(r.bottom - width), r.right, r.bottom}, clip, c);
  fillOnSurface(s, RECT{r.left, r.top, s16(r.left + width), r.bottom}, clip, c);
  fillOnSurface(s, RECT{s16(r.right - width), r.top, r.right, r.bottom}, clip, c);
}

// The font is made on the first call and kept, so the reference stays valid for later captions.
const gdi::FontInstance &captionFont() {
  static const std::shared_ptr<const gdi::FontInstance> font = [] {
    LOGFONT lf{};
    lf.lfHeight = 13;
    lf.lfWeight = FW_BOLD;
    // 14 is the 13 characters of the name and its terminating null.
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

// Fills the box and a separator line in the column just right of it, which the caller has to leave
// free. The bar in the middle is three rows high: for a box from 0 to 19, midY is 9, the bar
// covers rows 8 to 10, and the highlight fills row 9 inside it.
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
  // The band goes first over the full thickness; the one-pixel line then covers its outermost
  // pixels. In the other order the band would hide the line.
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
  // The bar stops before row bottom, which is left for the line drawFrame draws under the caption.
  // The left and right edges leave out the window-coloured side lines.
  return RECT{s16(opening.left + 1), opening.top, s16(opening.right - 1), s16(bottom)};
}

// The sizing frame: the window frame line outside and inside, the border
// colour between, and across the band a line where each corner's part (as
// deep as the caption) ends.
void drawSizingFrame(Pixmap &s, RECT outer, RECT clip) {
  const int f = GetSystemMetrics(SM_CXFRAME);
  const COLORREF line = GetSysColor(COLOR_WINDOWFRAME);
  frameOnSurface(s, outer, clip, f, GetSysColor(COLOR_ACTIVEBORDER));
  frameOnSurface(s, outer, clip, 1, line);
  frameOnSurface(s,
                 RECT{s16(outer.left + f - 1), s16(outer.top + f - 1), s16(outer.right - f + 1),
                      s16(outer.bottom - f + 1)},
                 clip, 1, line);
  const int corner = f + GetSystemMetrics(SM_CYCAPTION) - GetSystemMetrics(SM_CYBORDER);
  for (int y : {outer.top + corner - 1, outer.bottom - corner}) {
    fillOnSurface(s, RECT{outer.left, s16(y), s16(outer.left + f), s16(y + 1)}, clip, line);
    fillOnSurface(s, RECT{s16(outer.right - f), s16(y), outer.right, s16(y + 1)}, clip, line);
  }
  for (int x : {outer.left + corner - 1, outer.right - corner}) {
    fillOnSurface(s, RECT{s16(x), outer.top, s16(x + 1), s16(outer.top + f)}, clip, line);
    fillOnSurface(s, RECT{s16(x), s16(outer.bottom - f), s16(x + 1), outer.bottom}, clip, line);
  }
}

// An arrow head of four rows, seven pixels wide at its base, its point at
// (x, tip) pointing up or down.
void drawArrowHead(Pixmap &s, int x, int tip, bool up, RECT clip, COLORREF colour) {
  for (int row = 0; row < 4; ++row) {
    const int y = up ? tip + row : tip - row;
    fillOnSurface(s, RECT{s16(x - row), s16(y), s16(x + row + 1), s16(y + 1)}, clip, colour);
  }
}

// A minimize, maximize or restore box at the right of the caption: a raised
// button face with its arrows, set off by a frame line on its left.
enum class CaptionBox { Minimize, Maximize, Restore };
void drawCaptionBox(Pixmap &s, RECT box, RECT clip, CaptionBox kind) {
  fillOnSurface(s, RECT{s16(box.left - 1), box.top, box.left, box.bottom}, clip,
                GetSysColor(COLOR_WINDOWFRAME));
  fillOnSurface(s, box, clip, GetSysColor(COLOR_BTNFACE));
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  fillOnSurface(s, RECT{box.left, box.top, s16(box.right - 1), s16(box.top + 1)}, clip, light);
  fillOnSurface(s, RECT{box.left, box.top, s16(box.left + 1), s16(box.bottom - 1)}, clip, light);
  fillOnSurface(s, RECT{box.left, s16(box.bottom - 2), box.right, box.bottom}, clip, shadow);
  fillOnSurface(s, RECT{s16(box.right - 2), box.top, box.right, box.bottom}, clip, shadow);
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  const int x = (box.left + box.right - 2) / 2, mid = (box.top + box.bottom - 2) / 2;
  switch (kind) {
  case CaptionBox::Minimize: drawArrowHead(s, x, mid + 2, false, clip, ink); break;
  case CaptionBox::Maximize: drawArrowHead(s, x, mid - 2, true, clip, ink); break;
  case CaptionBox::Restore:
    drawArrowHead(s, x, mid - 4, true, clip, ink);
    drawArrowHead(s, x, mid + 4, false, clip, ink);
    break;
  }
}

// The caption's boxes from its right end, maximize (or restore) outermost;
// answers the bar left for the text.
RECT drawCaptionBoxes(Pixmap &s, const Window &w, RECT bar, RECT clip) {
  const int side = bar.bottom - bar.top;
  const auto next = [&](CaptionBox kind) {
    const RECT box{s16(bar.right - side), bar.top, bar.right, bar.bottom};
    drawCaptionBox(s, box, clip, kind);
    bar.right = s16(box.left - 1);
  };
  if (w.style & WS_MAXIMIZEBOX)
    next(w.style & WS_MAXIMIZE ? CaptionBox::Restore : CaptionBox::Maximize);
  if (w.style & WS_MINIMIZEBOX)
    next(CaptionBox::Minimize);
  return bar;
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
  const bool caption = hasCaptionBar(w);
  const int b = in.left; // the frame's width
  RECT bar{s16(outer.left + b), s16(outer.top + b), s16(outer.right - b),
           s16(outer.top + b + GetSystemMetrics(SM_CYCAPTION) - 2)};
  if (w.modalFrame)
    bar = drawModalFrame(s, outer, clip, caption);
  else if (w.style & WS_THICKFRAME)
    drawSizingFrame(s, outer, clip);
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
    bar = drawCaptionBoxes(s, w, bar, clip);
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
    // Only marks the frame as out of date; nothing is drawn here.
    w->needsFrame = true;
    user::geometryChanged(); // the thicker frame moves the client area
  }
}

} // namespace win16
