// Drawing as the user sees it: pictures made from little pixel drawings,
// draw requests into a canvas the test owns, and screenshots of the list.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "desktop.h"
#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kCaption = RGB(0, 0, 128);
// What a canvas holds where nothing was drawn.
constexpr COLORREF kUntouched = RGB(255, 0, 255);

// A drawing of a picture: one character per pixel, coloured by a palette.
using Palette = std::map<char, COLORREF>;
using Art = std::vector<std::string>;

// A memory device context with a 24-bit bitmap of its own.
class Canvas {
public:
  Canvas(int width, int height, COLORREF fill = kUntouched);
  ~Canvas();
  Canvas(const Canvas &) = delete;
  Canvas &operator=(const Canvas &) = delete;

  HDC dc() const { return dc_; }
  int width() const { return width_; }
  int height() const { return height_; }
  COLORREF at(int x, int y) const { return GetPixel(dc_, x, y); }
  // Every pixel, row by row.
  std::vector<COLORREF> pixels() const;
  // The pixels of a rectangle, row by row.
  std::vector<COLORREF> region(RECT rc) const;
  // Pixels of the colour within a rectangle.
  int count(COLORREF colour, RECT rc) const;
  // Leftmost and rightmost column holding a pixel of the colour, -1 when none.
  int firstColumnOf(COLORREF colour) const;
  int lastColumnOf(COLORREF colour) const;
  int firstRowOf(COLORREF colour) const;
  int lastRowOf(COLORREF colour) const;
  bool savePng(const std::string &name) const;

private:
  int width_;
  int height_;
  HDC dc_ = 0;
  HBITMAP bitmap_ = 0;
  HGDIOBJ old_ = 0;
};

// The pixels of a bitmap, row by row.
std::vector<COLORREF> bitmapPixels(HBITMAP bitmap);
// Where the tests leave screenshots for a person to look at.
std::string outputPath(const std::string &name);

class DrawTest : public QuindleTest {
protected:
  void SetUp() override;
  void TearDown() override;
  // The host the control is started in.
  virtual vbhost::Mode mode() const { return vbhost::Mode::Run; }

  // Host pictures made for the test, released at TearDown.
  vbhost::PictureValue bitmapPicture(const Art &art, const Palette &palette);
  // '#' a 0 bit (text colour when drawn), '.' a 1 bit (back colour).
  vbhost::PictureValue monoPicture(const Art &art);
  // A 32 x 32 icon: the left half transparent, the right half black.
  vbhost::PictureValue halfIcon();
  HBITMAP bitmapOf(vbhost::PictureValue picture);

  // Both check pictures, of the given size.
  void setCheckPictures(vbhost::PictureValue checked, vbhost::PictureValue unchecked, int width,
                        int height);
  // Picture table entry: picture (may be empty) and drawing size.
  void setPictureEntry(int key, vbhost::PictureValue picture, int width, int height);

  // A draw request built by the test, sent to the control's window; gives the
  // control's result and leaves the rectangle it left in *rcAfter.
  LRESULT draw(HDC dc, int item, UINT action, UINT state, RECT rc, RECT *rcAfter = nullptr);
  LRESULT draw(Canvas &canvas, int item, UINT action, UINT state, RECT rc,
               RECT *rcAfter = nullptr) {
    return draw(canvas.dc(), item, action, state, rc, rcAfter);
  }
  // A whole-item draw of an item in a band of the canvas: its full width,
  // height rows from top down, nothing selected.
  RECT drawRow(Canvas &canvas, int item, int top, int height, UINT state = 0);

  // What a canvas like the test's shows with only an item's background and
  // its text: item filled with back, the text drawn by the platform in black
  // into textRect with the format, in the control's font unless given.
  std::unique_ptr<Canvas> textReference(const std::string &text, int width, int height, RECT item,
                                        RECT textRect, UINT format = 0, COLORREF back = kWhite,
                                        HFONT font = 0);
  HFONT controlFont() { return static_cast<HFONT>(send(WM_GETFONT, 0, 0)); }
  int textHeight(const std::string &text, HFONT font = 0);

  // The list on screen: shown, painted and captured; saved when named.
  std::shared_ptr<win16::Pixmap> screenshot(const std::string &pngName = "");
  // The list as it shows now, nothing painted first; saved when named.
  std::shared_ptr<win16::Pixmap> capture(const std::string &pngName = "");

private:
  std::vector<vbhost::Picture> pictures_;
};

} // namespace quindle_test
