// The PictureBox as a program uses it: a window holding controls placed
// from its top left and clipped by it, its border, the graphics methods on
// it as on a form, its Picture from LoadPicture with AutoSize and Change,
// hDC for the system's BitBlt (sprites copied from one box to another),
// Paint and Resize, and the host's errors for bad values. Seen by the
// screenshot's pixels and what the program prints.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kBlack = 0,
                   kWhite = 0xFFFFFF;

const char *const kBitBlt =
    "Declare Function BitBlt% Lib \"GDI\" (ByVal hDestDC%, ByVal X%, ByVal Y%, ByVal nWidth%, "
    "ByVal nHeight%, ByVal hSrcDC%, ByVal XSrc%, ByVal YSrc%, ByVal dwRop&)\n";

class PictureBoxes : public AccountedTest {
protected:
  // A white form of 240 x 160 pixels holding the blocks; the code follows.
  Image run(const std::string &blocks, const std::string &code, std::string *out = nullptr) {
    const std::string file = writeFile("boxes.frm", "VERSION 2.00\nBegin Form Form1\n"
                                                    "   ClientHeight    =   2400\n"
                                                    "   ClientWidth     =   3600\n" +
                                                        blocks + "End\n" + code);
    const std::string png = command_test::testFolder() + "/boxes.png";
    auto r = quindle({"run", file, "--screenshot", png});
    EXPECT_EQ(r.status, 0) << r.err;
    if (out)
      *out = r.out;
    Image image;
    EXPECT_TRUE(readPng(png, image));
    return image;
  }
};

// A box of 122 x 82 pixels at (10, 10): its 1-pixel black border leaves a
// client area of 120 x 80, where its controls sit and where its scale
// (saved in pixels, as the host writes it) is measured.
const char *const kBoxWithControls = R"(   Begin PictureBox Pic
      Height          =   1230
      Left            =   150
      ScaleHeight     =   80
      ScaleMode       =   3  'Pixel
      ScaleWidth      =   120
      TabIndex        =   0
      Top             =   150
      Width           =   1830
      Begin Label Inside
         BackColor       =   &H000000FF&
         Caption         =   ""
         Height          =   150
         Left            =   0
         Top             =   0
         Width           =   300
      End
      Begin Label Beyond
         BackColor       =   &H00FF0000&
         Caption         =   ""
         Height          =   150
         Left            =   1650
         Top             =   600
         Width           =   600
      End
   End
   Begin PictureBox Flat
      BorderStyle     =   0  'None
      Height          =   300
      Left            =   2400
      TabIndex        =   1
      Top             =   1800
      Width           =   300
   End
)";

TEST_F(PictureBoxes, HoldControlsWithinTheirBorderAndTakeTheGraphicsMethods) {
  std::string out;
  const Image image = run(kBoxWithControls, R"(
Sub Form_Load ()
   Print Pic.ScaleMode; Pic.ScaleWidth; Pic.ScaleHeight; Pic.BorderStyle; Flat.BorderStyle
   Pic.AutoRedraw = True
   Pic.Line (20, 20)-(29, 29), RGB(0, 255, 0), BF
   Pic.PSet (119, 79), RGB(0, 0, 255)
   Print Pic.Point(25, 25); Pic.Point(30, 30); Pic.CurrentX; Pic.CurrentY
   Pic.Scale (0, 0)-(12, 8)
   Print Pic.ScaleMode; Pic.Point(2.5, 2.5)
End Sub
)",
                          &out);
  EXPECT_EQ(out, " 3  120  80  1  0 \n 65280  16777215  119  79 \n 0  65280 \n");
  // The border: one black pixel round the client area.
  EXPECT_EQ(image.count(kBlack, 10, 10, 122, 1), 122);
  EXPECT_EQ(image.count(kBlack, 10, 91, 122, 1), 122);
  EXPECT_EQ(image.count(kBlack, 10, 11, 1, 80), 80);
  EXPECT_EQ(image.count(kBlack, 131, 11, 1, 80), 80);
  EXPECT_EQ(image.count(kBlack, 160, 120, 20, 20), 0) << "BorderStyle 0 draws none";
  // Inside it, from its client area's corner: the label at (0, 0), the
  // drawing at (20, 20) and the dot at its last pixel.
  EXPECT_EQ(image.count(kRed, 11, 11, 20, 10), 200);
  EXPECT_EQ(image.count(kGreen, 31, 31, 10, 10), 100);
  EXPECT_EQ(image.at(130, 90), kBlue);
  // The label placed across its right edge shows only what falls inside.
  EXPECT_EQ(image.count(kBlue), 10 * 10 + 1);
  EXPECT_EQ(image.count(kBlue, 121, 51, 10, 10), 100);
  EXPECT_EQ(image.count(kRed) + image.count(kGreen) + image.count(kBlue) + image.count(kBlack) +
                image.count(kWhite),
            240L * 160);
}

// A sprite in a hidden box that fits itself to its picture, copied by the
// system's BitBlt onto the persistent image of another: the program's way
// of drawing a game.
TEST_F(PictureBoxes, BitBltCopiesASpriteFromOneBoxToAnother) {
  writeFile("SPRITE.BMP", command_test::bmpBytes(8, 6, kRed));
  std::string out;
  const Image image = run(R"(   Begin PictureBox Sprites
      AutoRedraw      =   -1  'True
      AutoSize        =   -1  'True
      BorderStyle     =   0  'None
      Height          =   150
      Left            =   0
      Top             =   0
      Visible         =   0   'False
      Width           =   150
   End
   Begin PictureBox Game
      AutoRedraw      =   -1  'True
      BackColor       =   &H00000000&
      BorderStyle     =   0  'None
      Height          =   900
      Left            =   1500
      ScaleMode       =   3  'Pixel
      Top             =   750
      Width           =   1500
   End
)",
                          std::string(kBitBlt) + R"(
Sub Form_Load ()
   Sprites.Picture = LoadPicture("C:\SPRITE.BMP")
   Print Sprites.Width / Screen.TwipsPerPixelX; Sprites.Height / Screen.TwipsPerPixelY
   Print BitBlt(Game.hDC, 50, 20, 8, 6, Sprites.hDC, 0, 0, &HCC0020)
   Print BitBlt(Game.hDC, 70, 20, 4, 3, Sprites.hDC, 4, 3, &HCC0020)
   Print Game.Point(50, 20); Game.Point(57, 25); Game.Point(58, 25); Game.Point(0, 0)
   Game.Refresh
End Sub
Sub Sprites_Change ()
   Print "change"
End Sub
)",
                          &out);
  EXPECT_EQ(out, "change\n 8  6 \n 1 \n 1 \n 255  255  0  0 \n");
  EXPECT_EQ(image.count(kBlack, 100, 50, 100, 60), 100L * 60 - 48 - 12)
      << "the game's black back colour, whatever came before it";
  EXPECT_EQ(image.count(kRed, 150, 70, 8, 6), 48);
  EXPECT_EQ(image.count(kRed, 170, 70, 4, 3), 12);
  EXPECT_EQ(image.count(kRed), 60) << "the hidden box shows nothing";
}

// Without AutoRedraw what a box shows is drawn by its Paint; its Resize
// comes when its size changes.
TEST_F(PictureBoxes, PaintDrawsWithoutAutoRedrawAndResizeFollowsTheSize) {
  std::string out;
  const Image image = run(R"(   Begin PictureBox Pic
      BorderStyle     =   0  'None
      Height          =   750
      Left            =   150
      ScaleMode       =   3  'Pixel
      Top             =   150
      Width           =   750
   End
)",
                          R"(
Sub Form_Load ()
   Pic.Width = 1500
End Sub
Sub Pic_Resize ()
   Print "resize"; Pic.ScaleWidth
End Sub
Sub Pic_Paint ()
   Print "paint"
   Pic.Line (0, 0)-(Pic.ScaleWidth - 1, 9), RGB(255, 0, 0), BF
End Sub
)",
                          &out);
  EXPECT_EQ(out.substr(0, out.find("paint")), "resize 100 \n");
  EXPECT_NE(out.find("paint\n"), std::string::npos);
  EXPECT_EQ(image.count(kRed), 100L * 10);
  EXPECT_EQ(image.count(kRed, 10, 10, 100, 10), 100L * 10);
}

// Bad values are the host's errors, a picture is only read from the
// program's drives, and BitBlt with a bad device context or sizes does
// nothing.
TEST_F(PictureBoxes, BadValuesAreTheHostsErrorsAndNothingOverruns) {
  std::string out;
  run(R"(   Begin PictureBox Pic
      Height          =   750
      Left            =   150
      Top             =   150
      Width           =   750
   End
)",
      std::string(kBitBlt) + R"(
Sub Form_Load ()
   On Error Resume Next
   Pic.ScaleMode = 8: Print Err;: Err = 0
   Pic.DrawWidth = 0: Print Err;: Err = 0
   Pic.DrawWidth = 32768: Print Err;: Err = 0
   Pic.Circle (10, 10), -1: Print Err;: Err = 0
   Pic.Picture = LoadPicture("C:\NOTHERE.BMP"): Print Err;: Err = 0
   Pic.Picture = LoadPicture("C:\..\OUTSIDE.BMP"): Print Err;: Err = 0
   Pic.Picture = LoadPicture("/etc/passwd"): Print Err;: Err = 0
   Print
   Pic.AutoRedraw = True
   Pic.Circle (10, 10), 1E+30
   Pic.Line (0, 0)-(1E+30, 1E+30)
   Pic.PSet (-1E+30, 5)
   Print Err; BitBlt(0, 0, 0, 5, 5, Pic.hDC, 0, 0, &HCC0020);
   Print BitBlt(Pic.hDC, 0, 0, -5, 32767, Pic.hDC, -32768, 0, &HCC0020)
   Pic.Width = 491505
   Pic.AutoRedraw = False
   Pic.AutoRedraw = True: Print Err; Pic.AutoRedraw; Pic.ScaleWidth: Err = 0
End Sub
)",
      &out);
  EXPECT_EQ(out, " 380  380  6  5  53  76  76 \n 0  0  1 \n 6 -1  720 \n")
      << "a box 32,767 pixels wide is beyond the twips a Width holds";
}

} // namespace
