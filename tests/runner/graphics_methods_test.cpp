// The graphics methods on a form as a program draws with them: Cls, PSet,
// Line with B, BF and Step, Circle with arcs, pies and aspect, Point, Scale
// and the scale modes, the drawing properties, AutoRedraw's persistent
// image and the Paint event without it. Seen by their pixels in the
// screenshot and by what Point answers.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class GraphicsMethods : public AccountedTest {
protected:
  // A white form of 240 x 160 pixels; the code follows.
  static std::string form(const std::string &code) {
    return "VERSION 2.00\nBegin Form Form1\n   ClientHeight    =   2400\n"
           "   ClientWidth     =   3600\nEnd\n" +
           code;
  }
  // Runs the form and reads its screenshot back.
  Image run(const std::string &code, std::string *out = nullptr) {
    const std::string file = writeFile("drawn.frm", form(code));
    const std::string png = command_test::testFolder() + "/drawn.png";
    auto r = quindle({"run", file, "--screenshot", png});
    EXPECT_EQ(r.status, 0) << r.err;
    if (out)
      *out = r.out;
    Image image;
    EXPECT_TRUE(readPng(png, image));
    return image;
  }
};

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00A000, kBlack = 0,
                   kWhite = 0xFFFFFF;

// A box filled (BF) covers both corners; a box (B) is its outline; a line
// leaves its end point, and Step counts from where the last figure ended.
TEST_F(GraphicsMethods, LinesAndBoxesCoverTheirCorners) {
  const Image image = run(R"(
Sub Form_Load ()
   Form1.AutoRedraw = True
   Form1.ScaleMode = 3
   Line (10, 10)-(20, 20), RGB(255, 0, 0), BF
   Line (30, 10)-(40, 20), RGB(0, 0, 255), B
   Line (50, 10)-(60, 10), RGB(0, 0, 0)
   Line -Step(0, 10), RGB(0, 0, 0)
   Line Step(10, 0)-Step(5, 0), RGB(0, 0, 255)
End Sub
)");
  EXPECT_EQ(image.count(kRed), 11 * 11);
  EXPECT_EQ(image.count(kBlue, 30, 10, 11, 11), 40) << "the outline of an 11 x 11 box";
  EXPECT_EQ(image.count(kWhite, 31, 11, 9, 9), 81) << "a box leaves its inside";
  EXPECT_EQ(image.count(kBlack, 50, 10, 10, 1), 10);
  EXPECT_EQ(image.count(kBlack, 60, 10, 1, 11), 10)
      << "down from (60, 10), Step(0, 10), leaving (60, 20)";
  EXPECT_EQ(image.at(60, 20), kWhite);
  EXPECT_EQ(image.count(kBlue, 70, 20, 5, 1), 5) << "from 10 right of (60, 20), 5 long";
  EXPECT_EQ(image.count(kBlack) + image.count(kRed) + image.count(kBlue) + image.count(kWhite),
            240L * 160);
}

TEST_F(GraphicsMethods, CirclesArcsAndPiesWithTheFillAndAspect) {
  std::string out;
  run(R"(
Sub Form_Load ()
   Form1.AutoRedraw = True
   Form1.ScaleMode = 3
   Form1.FillStyle = 0
   Form1.FillColor = RGB(0, 160, 0)
   Circle (50, 50), 10
   Print Point(50, 50); Point(50, 40); Point(50, 39); Point(40, 50); Point(60, 50); Point(61, 50)
   Form1.FillStyle = 1
   Circle (120, 50), 20, RGB(255, 0, 0), , , 0.5
   Print Point(100, 50); Point(120, 40); Point(120, 39); Point(120, 50)
   Circle (120, 120), 10, RGB(0, 0, 255), , , 2
   Print Point(120, 110); Point(115, 120); Point(125, 120); Point(126, 120)
   Form1.FillStyle = 0
   Circle (200, 80), 20, , -0.5, -2.5
   Print Point(200, 70); Point(200, 90); Point(200, 80)
   Circle (200, 140), 15, RGB(255, 0, 0), 0, 3.14159
   x = Form1.CurrentX: y = Form1.CurrentY
   Print Point(200, 125); Point(200, 155); Point(215, 140)
   Print x; y
End Sub
)",
      &out);
  EXPECT_EQ(out, " 40960  0  16777215  0  0  16777215 \n"     // filled, outlined, nothing beyond
                 " 255  255  16777215  16777215 \n"           // 40 across, 20 down, hollow
                 " 16711680  16711680  16711680  16777215 \n" // tall: the radius is its height
                 " 40960  16777215  0 \n"                     // a pie over the top half
                 " 255  16777215  255 \n"                     // the upper half's arc only
                 " 200  140 \n")
      << "the last Circle's centre is the current point";
}

TEST_F(GraphicsMethods, ScaleModesAndAUserScale) {
  std::string out;
  const Image image = run(R"(
Sub Form_Load ()
   For m = 1 To 7
      Form1.ScaleMode = m
      Print m; Form1.ScaleWidth; Form1.ScaleHeight
   Next
   Form1.AutoRedraw = True
   Scale (0, 100)-(10, 0)
   Print Form1.ScaleMode; Form1.ScaleLeft; Form1.ScaleTop; Form1.ScaleWidth; Form1.ScaleHeight
   Line (0, 0)-(5, 50), RGB(255, 0, 0), BF
   Scale
   Print Form1.ScaleMode; Form1.ScaleWidth
   Form1.ScaleMode = 3
   Form1.ScaleWidth = 24
   Print Form1.ScaleMode; Form1.ScaleWidth; Form1.ScaleHeight
End Sub
)",
                          &out);
  EXPECT_EQ(out, " 1  3600  2400 \n 2  180  120 \n 3  240  160 \n 4  30  10 \n"
                 " 5  2.5  1.666667 \n 6  63.5  42.33333 \n 7  6.35  4.233333 \n"
                 " 0  0  100  10 -100 \n 1  3600 \n 0  24  160 \n");
  // The lower left quarter, y growing upward: its corner pixels on both edges.
  EXPECT_EQ(image.count(kRed), 121L * 80) << "y = 0 falls just below the form";
  EXPECT_EQ(image.at(0, 159), kRed);
  EXPECT_EQ(image.at(120, 80), kRed);
  EXPECT_EQ(image.at(121, 79), kWhite);
}

// Without AutoRedraw what Form_Load draws is lost when the form is first
// painted, and Paint draws again; with it the persistent image shows.
TEST_F(GraphicsMethods, AutoRedrawKeepsAPictureAndPaintRedrawsWithoutIt) {
  const char *box = "   Line (10, 10)-(19, 19), RGB(255, 0, 0), BF\n";
  const std::string load = std::string("Sub Form_Load ()\n   Form1.ScaleMode = 3\n") + box;
  EXPECT_EQ(run(load + "End Sub\n").count(kRed), 0) << "erased as the form is first painted";
  EXPECT_EQ(run(load + "   Form1.AutoRedraw = True\n" + box + "End Sub\n").count(kRed), 100);
  std::string out;
  const Image painted =
      run(load + "End Sub\nSub Form_Paint ()\n   Print \"paint\"\n" + box + "End Sub\n", &out);
  EXPECT_EQ(painted.count(kRed), 100);
  EXPECT_EQ(out, "paint\n");
  const Image cleared = run(load + "   Form1.AutoRedraw = True\n" + box +
                            "   Cls\n   Debug.Print Form1.CurrentX; Form1.CurrentY\nEnd Sub\n");
  EXPECT_EQ(cleared.count(kWhite), 240L * 160) << "Cls clears the persistent image";
}

// hDC is what the methods draw on: the persistent image's with AutoRedraw,
// the window's without, so the system's BitBlt copies what they drew.
TEST_F(GraphicsMethods, TheSystemsBitBltCopiesOnTheFormsHdc) {
  const std::string declare =
      "Declare Function BitBlt Lib \"GDI\" (ByVal hDestDC As Integer, ByVal X As Integer, "
      "ByVal Y As Integer, ByVal nWidth As Integer, ByVal nHeight As Integer, ByVal hSrcDC As "
      "Integer, ByVal XSrc As Integer, ByVal YSrc As Integer, ByVal dwRop As Long) As Integer\n";
  const std::string copy = "   Form1.ScaleMode = 3\n"
                           "   Line (10, 10)-(19, 19), RGB(255, 0, 0), BF\n"
                           "   r = BitBlt(Form1.hDC, 100, 50, 10, 5, Form1.hDC, 10, 10, &HCC0020)\n"
                           "   Print r; Point(100, 50); Point(109, 54); Point(109, 55)\n";
  std::string out;
  const Image kept =
      run(declare + "Sub Form_Load ()\n   Form1.AutoRedraw = True\n" + copy + "End Sub\n", &out);
  EXPECT_EQ(out, " 1  255  255  16777215 \n");
  EXPECT_EQ(kept.count(kRed, 100, 50, 10, 5), 50);
  EXPECT_EQ(kept.count(kRed), 150);
  const Image painted = run(declare + "Sub Form_Paint ()\n" + copy + "End Sub\n", &out);
  EXPECT_EQ(out, " 1  255  255  16777215 \n");
  EXPECT_EQ(painted.count(kRed, 100, 50, 10, 5), 50) << "on the window itself";
  EXPECT_EQ(painted.count(kRed), 150);
}

// The properties written bare in the form's code are the form's.
TEST_F(GraphicsMethods, DrawModeWidthAndStyle) {
  std::string out;
  const Image image = run(R"(
Sub Form_Load ()
   Form1.AutoRedraw = True
   Form1.ScaleMode = 3
   DrawMode = 7
   Line (10, 10)-(100, 10), RGB(255, 0, 0)
   Line (10, 10)-(100, 10), RGB(255, 0, 0)
   Line (10, 20)-(100, 20), RGB(255, 255, 0)
   Form1.DrawMode = 13
   DrawWidth = 5
   PSet (50, 50), RGB(0, 0, 255)
   Form1.DrawWidth = 1
   Form1.DrawStyle = 2
   Line (10, 100)-(40, 100)
   Print Form1.DrawMode; Form1.DrawWidth; Form1.DrawStyle; Form1.FillStyle; Form1.AutoRedraw
   Print Form1.ForeColor; Form1.FillColor
   Form1.ForeColor = &H8000000F&
   Print Form1.ForeColor
End Sub
)",
                          &out);
  EXPECT_EQ(image.count(kRed), 0) << "exclusive-or twice restores the white";
  EXPECT_EQ(image.count(0x0000FF, 10, 20, 90, 1), 90) << "yellow xor white is blue";
  EXPECT_EQ(image.count(kBlue, 40, 50, 20, 1), 5) << "a dot of the pen's width";
  EXPECT_EQ(image.count(kBlue, 50, 40, 1, 20), 5);
  EXPECT_EQ(image.count(kBlack, 10, 100, 30, 1), 15) << "dots of three, gaps of three";
  EXPECT_EQ(out, " 13  1  2  1 -1 \n-2147483640  0 \n-2147483633 \n")
      << "the system's window text colour, as the host's Long";
}

// Bad values are the host's errors; huge and far-off figures draw what falls
// on the form and nothing else.
TEST_F(GraphicsMethods, BadValuesAreErrorsAndHugeFiguresAreBounded) {
  std::string out;
  const Image image = run(R"(
Sub Form_Load ()
   On Error Resume Next
   Form1.ScaleMode = 8: Print Err;: Err = 0
   Form1.ScaleMode = 0: Print Err; Form1.ScaleMode;: Err = 0
   Form1.DrawWidth = 0: Print Err;: Err = 0
   Form1.DrawWidth = 32768: Print Err;: Err = 0
   Form1.DrawMode = 17: Print Err;: Err = 0
   Form1.ScaleWidth = 0: Print Err;: Err = 0
   Circle (10, 10), -1: Print Err;: Err = 0
   Circle (10, 10), 5, , 7: Print Err;: Err = 0
   Line (0, 0)-(5, 5), -2: Print Err;: Err = 0
   Print Form1.DrawWidth
   Form1.AutoRedraw = True
   Form1.ScaleMode = 3
   Form1.DrawWidth = 32767
   PSet (-100000, 5)
   Form1.DrawWidth = 1
   PSet (1E+30, 1E+30)
   Line (0, 0)-(1E+30, 0), RGB(0, 0, 255)
   Form1.FillStyle = 0
   Form1.FillColor = RGB(255, 0, 0)
   Circle (0, 0), 0
   Circle (120, 80), 1E+30
   Print Err; Point(1E+30, 0); Point(-1, 0); Point(239, 159)
End Sub
)",
                          &out);
  EXPECT_EQ(out, " 380  0  0  380  6  380  380  5  5  5  1 \n 0 -1 -1  255 \n");
  EXPECT_EQ(image.count(kRed) + image.count(kBlue) + image.count(kBlack), 240L * 160);
}

} // namespace
