// Draws the control's toolbox bitmaps (100, 101, 103, 106) and its icon
// (300) and writes them as the BMP and ICO files the resource script names.
//   draw_artwork <resources folder> [<preview folder for enlarged PNGs>]
#include <iostream>
#include <string>

#include "canvas.h"
#include "image_files.h"

using namespace artwork;

namespace {

// Where the small list box sits on a tool button, and how it is drawn.
struct ListPicture {
  int left, top, right, bottom; // the frame, right and bottom exclusive
  bool colour;                  // green row and yellow check mark
};

void drawCheckMark(Canvas &c, int x, int y, Colour colour) {
  // A two-pixel-thick tick: down to the right, then up to the right.
  const int tick[][2] = {{0, 2}, {1, 3}, {2, 4}, {3, 3}, {4, 2}, {5, 1}, {6, 0}};
  for (auto &p : tick) {
    c.set(x + p[0], y + p[1], colour);
    c.set(x + p[0], y + p[1] + 1, colour);
  }
}

void drawListBox(Canvas &c, const ListPicture &p) {
  Colour ink = Black;
  c.fill(p.left, p.top, p.right, p.bottom, White);
  c.frame(p.left, p.top, p.right, p.bottom, ink);
  // The scroll bar: a column of five pixels with an arrow box at each end.
  int barLeft = p.right - 7;
  c.vline(barLeft, p.top, p.bottom, ink);
  if (p.colour)
    c.fill(barLeft + 1, p.top + 1, p.right - 1, p.bottom - 1, LightGrey);
  else
    c.dither(barLeft + 1, p.top + 1, p.right - 1, p.bottom - 1, ink);
  int upBottom = p.top + 5, downTop = p.bottom - 6;
  c.fill(barLeft + 1, p.top + 1, p.right - 1, upBottom, p.colour ? LightGrey : White);
  c.fill(barLeft + 1, downTop + 1, p.right - 1, p.bottom - 1, p.colour ? LightGrey : White);
  c.hline(barLeft, p.right, upBottom, ink);
  c.hline(barLeft, p.right, downTop, ink);
  int ax = barLeft + 1;
  c.set(ax + 2, p.top + 2, ink); // up arrow
  c.hline(ax + 1, ax + 4, p.top + 3, ink);
  c.hline(ax + 1, ax + 4, p.bottom - 4, ink); // down arrow
  c.set(ax + 2, p.bottom - 3, ink);
  // Two text rows: the first selected (a green pattern), the second plain text.
  int rowLeft = p.left + 2, rowRight = barLeft - 1;
  int row1 = p.top + 2;
  if (p.colour) {
    c.fill(rowLeft, row1, rowRight, row1 + 4, DarkGreen);
    c.dither(rowLeft, row1, rowRight, row1 + 4, Green);
    drawCheckMark(c, rowLeft - 1, row1 - 1, Yellow);
    c.hline(rowLeft + 7, rowRight - 1, row1 + 2, White);
  } else {
    c.dither(rowLeft, row1, rowRight, row1 + 4, ink);
  }
  int row2 = row1 + 7;
  c.hline(rowLeft + 1, rowLeft + 4, row2, ink);
  c.hline(rowLeft + 5, rowRight - 1, row2, ink);
  int row3 = row2 + 3;
  if (row3 < p.bottom - 2)
    c.hline(rowLeft + 1, rowRight - 3, row3, p.colour ? DarkGrey : ink);
}

// A tool button of the era: a black outline, lit from the top left when up,
// pressed in with a dithered face when down.
Canvas colourButton(bool pressed) {
  Canvas c(28, 28, LightGrey);
  c.frame(0, 0, 28, 28, Black);
  if (pressed) {
    c.hline(1, 27, 1, DarkGrey);
    c.vline(1, 1, 27, DarkGrey);
    c.dither(3, 3, 27, 27, White);
  } else {
    c.hline(1, 26, 1, White);
    c.vline(1, 1, 26, White);
    c.hline(1, 27, 26, DarkGrey);
    c.hline(2, 27, 25, DarkGrey);
    c.vline(26, 1, 27, DarkGrey);
    c.vline(25, 2, 27, DarkGrey);
  }
  int shift = pressed ? 1 : 0;
  drawListBox(c, {5 + shift, 5 + shift, 23 + shift, 23 + shift, true});
  return c;
}

Canvas monoButton(int height) {
  Canvas c(28, height, White);
  c.frame(0, 0, 28, height, Black);
  c.hline(1, 27, height - 2, Black); // the shadow of a raised button
  c.vline(26, 1, height - 1, Black);
  int inset = height >= 28 ? 5 : 3;
  drawListBox(c, {5, inset, 23, height - inset, false});
  return c;
}

// Icon 300: a check list on a page: three rows, each with its check box, the
// first selected in green with a yellow check, the last checked in black.
void drawIcon(Canvas &c, Canvas &mask) {
  mask.fill(2, 2, 31, 31, Black); // opaque where the page and its shadow are
  mask.set(30, 2, White);
  mask.set(2, 30, White);
  c.fill(3, 3, 31, 31, DarkGrey); // shadow
  c.fill(2, 2, 30, 30, White);
  c.frame(2, 2, 30, 30, Black);
  // Scroll bar at the right.
  c.vline(24, 2, 30, Black);
  c.fill(25, 3, 29, 29, LightGrey);
  c.hline(24, 30, 8, Black);
  c.hline(24, 30, 23, Black);
  c.hline(26, 28, 5, Black);
  c.hline(25, 29, 6, Black);
  c.hline(25, 29, 25, Black);
  c.hline(26, 28, 26, Black);
  c.fill(25, 12, 29, 16, DarkGrey); // the thumb
  struct Row {
    int top;
    bool selected, checked;
  } rows[] = {{4, true, true}, {13, false, false}, {21, false, true}};
  for (const Row &r : rows) {
    if (r.selected)
      c.fill(3, r.top - 1, 24, r.top + 8, DarkGreen);
    c.frame(5, r.top + 1, 11, r.top + 7, r.selected ? White : Black);
    if (r.checked)
      drawCheckMark(c, 6, r.top, r.selected ? Yellow : Black);
    Colour text = r.selected ? White : DarkBlue;
    c.hline(14, 17, r.top + 4, text);
    c.hline(18, 23, r.top + 4, text);
  }
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::cerr << "usage: draw_artwork <resources folder> [<preview folder>]\n";
    return 2;
  }
  std::string out = argv[1];
  std::string preview = argc > 2 ? argv[2] : "";
  struct Picture {
    const char *name;
    Canvas canvas;
    int bits;
  } pictures[] = {
      {"tbup", colourButton(false), 4},
      {"tbdown", colourButton(true), 4},
      {"tbmono", monoButton(28), 1},
      {"tbega", monoButton(22), 1},
  };
  bool ok = true;
  for (const Picture &p : pictures) {
    ok &= writeBmp(p.canvas, p.bits, out + "/" + p.name + ".bmp");
    if (!preview.empty())
      ok &= writePreview(p.canvas, 8, preview + "/" + p.name + ".png");
  }
  Canvas icon(32, 32, Black), mask(32, 32, White);
  drawIcon(icon, mask);
  ok &= writeIco(icon, mask, out + "/quindle.ico");
  if (!preview.empty())
    ok &= writePreview(icon, 8, preview + "/quindle.png");
  if (!ok)
    std::cerr << "draw_artwork: could not write every file\n";
  return ok ? 0 : 1;
}
