// The graphics methods of a form or a picture box: Cls, PSet, Line, Circle,
// Point, Scale and the text methods (Print's pieces, TextWidth, TextHeight),
// with the drawing properties they read (DrawWidth, DrawStyle, DrawMode,
// FillStyle, FillColor, ForeColor, FontTransparent, CurrentX, CurrentY, the
// scale and AutoRedraw), drawn with the system's GDI on a drawing target.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drawing_target.h"
#include "environment.h"
#include "windows.h"

namespace vbhost {

class Graphics {
public:
  // A point as a program gives it, in the current scale; with step, relative
  // to CurrentX and CurrentY.
  struct Point {
    double x = 0, y = 0;
    bool step = false;
  };

  // The Font properties the text methods draw and measure with.
  struct TextFont {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = true, italic = false, underline = false, strikethru = false;
  };

  Graphics(DrawingTarget &target, COLORREF backColor);
  ~Graphics();
  Graphics(const Graphics &) = delete;
  Graphics &operator=(const Graphics &) = delete;

  // The drawing properties by name (any case); 380 or 6 for a bad value.
  static bool has(const std::string &property);
  static const std::vector<const char *> &names();
  double get(const std::string &property) const;
  Status set(const std::string &property, double value);
  void setBackColor(COLORREF backColor) { backColor_ = backColor; }
  // The target's drawing area changed size: a scale of ScaleMode 1 to 7 follows it.
  void resized();

  void cls();
  Status pset(Point p, std::optional<COLORREF> color);
  Status line(std::optional<Point> from, Point to, std::optional<COLORREF> color, bool box,
              bool fill);
  Status circle(Point centre, double radius, std::optional<COLORREF> color,
                std::optional<double> start, std::optional<double> end,
                std::optional<double> aspect);
  // Scale with corners: a user scale; without: back to twips.
  Status scale(std::optional<Point> first, std::optional<Point> second);
  // The colour at the point, or -1 outside the drawing area.
  long point(double x, double y) const;

  // Print's pieces, from CurrentX and CurrentY in ForeColor and the font
  // last given: text (CR, LF or CR LF inside starts a line), the next zone of
  // 14 average characters, Tab(column), Spc(count), the end of a line (back
  // to ScaleLeft, down by the font's line height).
  void setTextFont(const TextFont &font) { font_ = font; }
  void printText(const std::string &text);
  void printZone();
  void printTab(int column);
  void printSpaces(int count);
  void newLine();
  // The text's width (its longest line) and height (a line's height for each
  // line) in the current scale.
  double textWidth(const std::string &text) const;
  double textHeight(const std::string &text) const;

private:
  struct Scale {
    double left = 0, top = 0, width = 1, height = 1;
  };
  int deviceX(double x) const;
  int deviceY(double y) const;
  double pixelsPerUnitX() const;
  double pixelsPerUnitY() const;
  void resetScale(int mode);
  HDC beginDraw();
  void endDraw(HDC dc);
  HPEN makePen(COLORREF color) const;
  HBRUSH makeFill() const;
  HFONT makeFont() const;
  // measure(dc) with the font selected in a device context to measure in;
  // none when no context or font can be had.
  template <class Result, class Measure> Result measured(Result none, Measure measure) const;
  double unitsAcross(double pixels) const;
  double unitsDown(double pixels) const;

  DrawingTarget &target_;
  COLORREF backColor_;
  int drawWidth_ = 1, drawStyle_ = 0, drawMode_ = R2_COPYPEN, fillStyle_ = 1;
  COLORREF fillColor_ = 0, foreColor_ = 0x80000008UL;
  double currentX_ = 0, currentY_ = 0;
  int scaleMode_ = 1;
  Scale scale_;
  bool fontTransparent_ = true;
  TextFont font_;
};

} // namespace vbhost
