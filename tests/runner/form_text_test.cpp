// The text methods of a form as a program uses them: Print on the form (bare
// in its code, or Form1.Print) at CurrentX and CurrentY in ForeColor and the
// form's font, its zones, Tab and Spc, the line it moves down by, and
// FontTransparent; TextWidth and TextHeight in the form's scale. The sizes
// are the system font's measured under Wine (tools/truth-probe: MS Sans Serif
// bold 8 points is 13 pixels high, 6 on average across, "Quindle1" 50 wide;
// not bold, 42; 12 points, 20 high; 24 points, 40).
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF, kBlue = 0x0000FF, kRed = 0xFF0000;

class FormText : public AccountedTest {
protected:
  struct Run {
    std::string out;
    Image image;
  };
  // A white form of 240 x 160 pixels; the code follows; input when given.
  Run run(const std::string &code, const std::string &input = "") {
    const std::string file =
        writeFile("text.frm", "VERSION 2.00\nBegin Form Form1\n   ClientHeight    =   2400\n"
                              "   ClientWidth     =   3600\nBegin CommandButton Go\n"
                              "      Left = 3000\n      Top = 1800\n      Width = 600\n"
                              "      Height = 600\n   End\nEnd\n" +
                                  code);
    const std::string png = command_test::testFolder() + "/text.png";
    std::vector<std::string> args{"run", file, "--screenshot", png};
    if (!input.empty())
      args.insert(args.end(), {"--input", input});
    auto r = quindle(args);
    EXPECT_EQ(r.status, 0) << r.err;
    Run result;
    result.out = r.out;
    EXPECT_TRUE(readPng(png, result.image));
    return result;
  }
  // The pixels that are not the form's white above the button.
  static long drawn(const Image &image) { return 200L * 120 - image.count(kWhite, 0, 0, 200, 120); }
};

TEST_F(FormText, TextWidthAndTextHeightMeasureInTheFontAndTheScale) {
  const Run r = run(R"(
Sub Form_Load ()
   Debug.Print TextHeight("A"); TextWidth("Quindle1"); TextHeight(""); Form1.TextWidth("Quindle1")
   Debug.Print TextHeight("A" & Chr$(13) & Chr$(10) & "B" & Chr$(10) & "C"); TextWidth("ab" & Chr$(13) & "Quindle1")
   FontBold = False
   Debug.Print TextWidth("Quindle1")
   FontBold = True
   FontSize = 12
   Debug.Print FontSize; TextHeight("A")
   Form1.FontSize = 24
   Debug.Print TextHeight("A")
   FontSize = 8.25
   ScaleMode = 3
   Debug.Print TextHeight("A"); TextWidth("Quindle1")
   Scale (0, 0)-(480, 80)
   Debug.Print TextHeight("A"); TextWidth("Quindle1")
End Sub
)");
  EXPECT_EQ(r.out, " 195  750  195  750 \n" // 13 and 50 pixels of 15 twips
                   " 585  750 \n"           // three lines high; the longest line across
                   " 630 \n"
                   " 12  300 \n"
                   " 600 \n"
                   " 13  50 \n"
                   " 6.5  100 \n"); // two pixels a unit down, half a pixel across
  EXPECT_EQ(drawn(r.image), 0) << "measuring draws nothing";
}

// Print leaves CurrentX after the text when a separator ends it, and else goes
// to the left edge of the next line, one TextHeight down; ',' goes to the next
// zone of 14 average characters, Tab(n) to column n (on the next line when the
// text is past it), Spc(n) n spaces on.
TEST_F(FormText, PrintMovesTheCurrentPoint) {
  const Run r = run(R"(
Sub Form_Load ()
   Form1.Print "Quindle1";
   Debug.Print CurrentX; CurrentY
   Form1.Print
   Debug.Print CurrentX; CurrentY
   Form1.Print "a",
   Debug.Print CurrentX; CurrentY
   Form1.Print "Quindle1"; "Quindle1"; "Quindle1"; "Quindle1"; "Quindle1",
   Debug.Print CurrentX
   Form1.Print Tab(11);
   Debug.Print CurrentX; CurrentY
   Form1.Print "Quindle1"; Tab(2);
   Debug.Print CurrentX; CurrentY
   CurrentX = 0
   Form1.Print Spc(3);
   Debug.Print CurrentX = 3 * TextWidth(" ")
   Form1.Print "A" & Chr$(13) & Chr$(10) & "B"
   Debug.Print CurrentX; CurrentY
End Sub
)");
  EXPECT_EQ(r.out, " 750  0 \n"
                   " 0  195 \n"
                   " 1260  195 \n" // 84 pixels: the second zone
                   " 5040 \n"      // on from there 250 pixels, to 334: the next zone at 336
                   " 900  390 \n"  // past column 11: the next line's tenth 6 pixels
                   " 90  585 \n"   // column 2, on the next line
                   "-1 \n"
                   " 0  975 \n"); // two lines down and on to the next
}

TEST_F(FormText, PrintDrawsInForeColorAtTheCurrentPointAndFontTransparent) {
  const char *load = R"(
Sub Form_Load ()
   AutoRedraw = True
   ScaleMode = 3
   Line (10, 10)-(100, 60), RGB(255, 0, 0), BF
   ForeColor = RGB(0, 0, 255)
   CurrentX = 20
   CurrentY = 30
)";
  const Run seeThrough = run(std::string(load) + "   Print \"Quindle1\"\nEnd Sub\n");
  const Image &a = seeThrough.image;
  EXPECT_GT(a.count(kBlue), 40);
  EXPECT_EQ(a.count(kBlue, 20, 30, 50, 13), a.count(kBlue)) << "inside its 50 x 13 cell";
  EXPECT_EQ(a.count(kRed), 91L * 51 - a.count(kBlue)) << "the box shows between the strokes";
  EXPECT_EQ(seeThrough.out, "Quindle1\n") << "the line is written out too";

  const Run opaque =
      run(std::string(load) + "   FontTransparent = False\n   Print \"Quindle1\"\nEnd Sub\n");
  const Image &b = opaque.image;
  EXPECT_EQ(b.count(kBlue), a.count(kBlue)) << "the same strokes";
  EXPECT_EQ(b.count(kRed, 20, 30, 50, 13), 0) << "the cell in the form's BackColor";
  EXPECT_EQ(b.count(kWhite, 20, 30, 50, 13) + b.count(kBlue, 20, 30, 50, 13), 50 * 13);
  EXPECT_EQ(b.count(kRed), 91L * 51 - 50 * 13);
}

// Print alone in a form's code draws on it and keeps writing its line out;
// Form1.Print draws only, Debug.Print writes only; a form that its own code
// unloaded is not loaded again by a Print there.
TEST_F(FormText, WhereEachPrintGoes) {
  const char *draw = "Sub Form_Load ()\n   AutoRedraw = True\n   ";
  const Run bare = run(std::string(draw) + "Print \"Hi\"\nEnd Sub\n");
  EXPECT_EQ(bare.out, "Hi\n");
  EXPECT_GT(drawn(bare.image), 0);
  const Run onForm = run(std::string(draw) + "Form1.Print \"Hi\"\n   Me.Print \"Me\"\nEnd Sub\n");
  EXPECT_EQ(onForm.out, "");
  EXPECT_GT(drawn(onForm.image), drawn(bare.image)) << "two lines";
  const Run debug = run(std::string(draw) + "Debug.Print \"Hi\"\nEnd Sub\n");
  EXPECT_EQ(debug.out, "Hi\n");
  EXPECT_EQ(drawn(debug.image), 0);
  const std::string file =
      writeFile("gone.frm", "VERSION 2.00\nBegin Form Form1\n"
                            "Begin CommandButton Go\nEnd\nEnd\n"
                            "Sub Form_Load ()\n   Debug.Print \"load\"\nEnd Sub\n"
                            "Sub Go_Click ()\n   Unload Me\n   Print \"after\"\n"
                            "End Sub\n");
  const auto gone = quindle({"run", file, "--input", "click Go"});
  EXPECT_EQ(gone.status, 0) << gone.err;
  EXPECT_EQ(gone.out, "load\nafter\n") << "not loaded again";
}

TEST_F(FormText, LongTextsAndManyLinesStayOnTheForm) {
  const Run r = run(R"(
Sub Form_Load ()
   AutoRedraw = True
   s$ = String$(65000, "W")
   Print Len(s$); TextWidth(s$) > 0
   For i = 1 To 3000
      Form1.Print s$; i
   Next
   Debug.Print CurrentY
End Sub
)");
  EXPECT_EQ(r.out, " 65000 -1 \n 585195 \n") << "3001 lines of 195 twips";
}

} // namespace
