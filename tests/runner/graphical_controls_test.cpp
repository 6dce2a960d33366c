// Shape and Line as the form draws them: each shape of its bounds, its
// border, back and fill; a line between its two points; both beneath the
// windowed controls, repainted where they were when they move, change or
// hide. Seen by their pixels in the screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class GraphicalControls : public AccountedTest {
protected:
  Image run(const std::string &code, std::string *out = nullptr) {
    const std::string file = writeFile("shapes.frm", std::string(kForm) + code);
    const std::string png = command_test::testFolder() + "/shapes.png";
    auto r = quindle({"run", file, "--list", "--screenshot", png});
    EXPECT_EQ(r.status, 0) << r.err;
    if (out)
      *out = r.out;
    Image image;
    EXPECT_TRUE(readPng(png, image));
    return image;
  }
  // A 240 x 160 pixel form: a red-filled square box with a blue border at
  // (10, 10) 100 x 100, a circle in a 100 x 50 box at (120, 10), a line
  // along row 140 from x 10 to 230, and a button over part of the box.
  static constexpr const char *kForm = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin Shape Box
      BorderColor     =   &H00FF0000&
      FillColor       =   &H000000FF&
      FillStyle       =   0  'Solid
      Height          =   1500
      Left            =   150
      Top             =   150
      Width           =   1500
   End
   Begin Shape Round
      BackColor       =   &H0000A000&
      Height          =   750
      Left            =   1800
      Shape           =   3  'Circle
      Top             =   150
      Width           =   1500
   End
   Begin Line Rule
      X1              =   150
      X2              =   3450
      Y1              =   2100
      Y2              =   2100
   End
   Begin CommandButton Over
      Caption         =   "Over"
      Height          =   300
      Left            =   1200
      Top             =   1200
      Width           =   600
   End
End
)";
};

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00A000, kBlack = 0,
                   kWhite = 0xFFFFFF;

TEST_F(GraphicalControls, ShapesAndLinesTakeTheirBoundsBeneathTheWindows) {
  std::string out;
  const Image image = run("", &out);
  // The button at (80, 80), 40 x 20, hides 20 pixels of the right border.
  EXPECT_EQ(image.count(kBlue, 10, 10, 100, 100), 4 * 99 - 20) << "the border along the bounds";
  EXPECT_EQ(image.count(kRed, 11, 11, 69, 69), 69 * 69) << "filled inside";
  EXPECT_EQ(image.count(kRed, 80, 80, 29, 29), 29 * 29 - 29 * 20) << "but not under the button";
  EXPECT_EQ(image.at(170, 35), kWhite) << "a transparent back and fill show the form";
  EXPECT_EQ(image.at(145, 35), kBlack) << "the circle's left, centred in its box";
  EXPECT_EQ(image.at(194, 35), kBlack);
  EXPECT_EQ(image.at(144, 35), kWhite);
  EXPECT_EQ(image.at(170, 10), kBlack);
  EXPECT_EQ(image.count(kBlack, 0, 140, 240, 1), 220) << "the line leaves its end";
  EXPECT_EQ(out, "Box shape=0\nRound shape=3\nRule x1=150\nRule y1=2100\nRule x2=3450\n"
                 "Rule y2=2100\nOver caption=\"Over\"\n");
}

TEST_F(GraphicalControls, ChangesRepaintWhereTheyWereAndWhereTheyAre) {
  const Image image = run(R"(
Sub Over_Click ()
End Sub
Sub Form_Load ()
   Form1.Show
   DoEvents
   Round.BackStyle = 1
   Rule.X2 = 1650
   Rule.BorderWidth = 3
   Rule.DrawMode = 6
   Box.Visible = False
   Print Round.BackStyle; Rule.X2; Rule.DrawMode; Box.Visible
End Sub
)");
  EXPECT_EQ(image.count(kRed) + image.count(kBlue), 0) << "the hidden box is gone";
  EXPECT_EQ(image.at(170, 35), kGreen) << "an opaque back in BackColor";
  EXPECT_EQ(image.at(121, 11), kWhite) << "only within the circle";
  // Inverted over white, now from x 10 to 110, three pixels wide with round
  // ends a pixel beyond it on its middle row.
  EXPECT_EQ(image.count(kBlack, 0, 140, 240, 1), 103);
  EXPECT_EQ(image.count(kBlack, 0, 139, 240, 3), 101 + 103 + 101);
}

TEST_F(GraphicalControls, BadValuesAreRefused) {
  std::string out;
  run(R"(
Sub Form_Load ()
   On Error Resume Next
   Box.BorderWidth = 0: Print Err;: Err = 0
   Box.BorderWidth = 8193: Print Err;: Err = 0
   Box.Shape = 6: Print Err;: Err = 0
   Box.FillStyle = 8: Print Err;: Err = 0
   Rule.DrawMode = 0: Print Err;: Err = 0
   Rule.DrawMode = 17: Print Err;: Err = 0
   Print Box.BorderWidth; Box.Shape; Rule.DrawMode
End Sub
)",
      &out);
  EXPECT_EQ(out.substr(0, out.find('\n')), " 380  380  380  380  380  380  1  0  13 ");
}

// The hatched FillStyles fill with the system's hatches in FillColor, one
// line in every 8 pixels across, down or along each diagonal as measured, the
// gaps showing the form; the rounded shapes cut their corners. (The cells
// are aligned to the device, as the system's brushes are, so the test counts
// within a 16 x 16 square of the inside rather than naming pixels.)
TEST_F(GraphicalControls, HatchedFillsAndRoundedCorners) {
  const struct {
    int fillStyle;
    long red;   // of the 256 pixels
    int dx, dy; // a red pixel's neighbour that is red too, along its line
  } cases[] = {
      {2, 32, 1, 0},  // horizontal
      {3, 32, 0, 1},  // vertical
      {4, 32, 1, -1}, // upward diagonal, /
      {5, 32, 1, 1},  // downward diagonal, \.
      {6, 60, 0, 0},  // cross: two rows and two columns, four pixels shared
      {7, 64, 0, 0},  // diagonal cross: the two diagonals never meet on a pixel
  };
  for (const auto &c : cases) {
    const Image image =
        run("Sub Form_Load ()\n   Box.FillStyle = " + std::to_string(c.fillStyle) + "\nEnd Sub\n");
    EXPECT_EQ(image.count(kRed, 30, 30, 16, 16), c.red) << "FillStyle " << c.fillStyle;
    EXPECT_EQ(image.count(kWhite, 30, 30, 16, 16), 256 - c.red) << "the gaps show the form";
    if (c.dx == 0 && c.dy == 0)
      continue;
    for (int y = 31; y < 45; ++y) {
      for (int x = 31; x < 45; ++x) {
        if (image.at(x, y) == kRed) {
          EXPECT_EQ(image.at(x + c.dx, y + c.dy), kRed)
              << "FillStyle " << c.fillStyle << " at " << x << "," << y;
        }
      }
    }
  }
  const Image graphics = run(R"(
Sub Form_Load ()
   Box.Visible = False
   AutoRedraw = True
   ScaleMode = 3
   FillStyle = 6
   FillColor = RGB(255, 0, 0)
   Line (10, 10)-(109, 109), RGB(0, 0, 255), B
End Sub
)");
  EXPECT_EQ(graphics.count(kRed, 30, 30, 16, 16), 60) << "the graphics methods hatch as shapes do";
  EXPECT_EQ(graphics.at(60, 10), kBlue);

  const Image rounded = run("Sub Form_Load ()\n   Box.Shape = 4\nEnd Sub\n");
  EXPECT_EQ(rounded.at(60, 10), kBlue) << "the top edge";
  EXPECT_EQ(rounded.at(10, 60), kBlue) << "the left edge";
  EXPECT_EQ(rounded.at(10, 10), kWhite) << "the corner cut off";
  EXPECT_EQ(rounded.at(11, 11), kWhite) << "outside the rounded corner, not filled";
  EXPECT_EQ(rounded.at(20, 20), kRed) << "inside it, filled";
  const long edge = rounded.count(kBlue, 10, 10, 100, 1);
  EXPECT_LT(edge, 100 - 2 * 5) << "the corners' ellipse, a third of the side, rounds each end";
  EXPECT_GT(edge, 100 - 33);
  EXPECT_EQ(rounded.count(kBlue, 10, 10, 50, 1), rounded.count(kBlue, 60, 10, 50, 1))
      << "the same at both ends";
}

} // namespace
