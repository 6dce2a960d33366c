// The Image control as a program uses it: a picture drawn by its container
// with no window of its own, sized to its picture unless stretched to its
// own size, with a border on request, hearing clicks where it lies (on the
// form or in a picture box). Seen by the screenshot's pixels.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

constexpr uint32_t kRed = 0xFF0000, kBlue = 0x0000FF, kBlack = 0, kWhite = 0xFFFFFF;

class Images : public AccountedTest {};

// A 240 x 160 form: an image that fits its 4 x 3 picture, one that stretches
// a 4 x 3 picture to 18 x 10 inside its border, and one in a picture box.
const char *const kForm = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin Image Photo
      Height          =   600
      Left            =   150
      Top             =   150
      Width           =   600
   End
   Begin Image Big
      BorderStyle     =   1  'Fixed Single
      Height          =   180
      Left            =   1500
      Stretch         =   -1  'True
      Top             =   750
      Width           =   300
   End
   Begin PictureBox Box
      BorderStyle     =   0  'None
      Height          =   600
      Left            =   2400
      Top             =   1500
      Width           =   900
      Begin Image Inner
         Left            =   150
         Top             =   150
      End
   End
   Begin Image Hidden
      Left            =   150
      Top             =   1800
      Visible         =   0   'False
   End
End
Sub Form_Load ()
   Photo.Picture = LoadPicture("C:\RED.BMP")
   Big.Picture = LoadPicture("C:\BLUE.BMP")
   Inner.Picture = LoadPicture("C:\RED.BMP")
   Hidden.Picture = LoadPicture("C:\BLUE.BMP")
   Print Photo.Width / 15; Photo.Height / 15; Big.Width / 15; Big.Height / 15
End Sub
Sub Big_Click ()
   Print "big"
End Sub
Sub Inner_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
   Print "inner"; Button; X; Y
End Sub
Sub Form_Click ()
   Print "form"
End Sub
)";

TEST_F(Images, FitOrStretchTheirPictureAndHearClicksWhereTheyLie) {
  writeFile("RED.BMP", command_test::bmpBytes(4, 3, kRed));
  writeFile("BLUE.BMP", command_test::bmpBytes(4, 3, kBlue));
  const std::string file = writeFile("images.frm", kForm);
  const std::string png = command_test::testFolder() + "/images.png";
  // Each image's middle, then the form's, which no image covers.
  auto r =
      quindle({"run", file, "--screenshot", png, "--input", "click Big; click Inner; click Form1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 4  3  20  12 \nbig\ninner 1  30  15 \nform\n");
  Image image;
  ASSERT_TRUE(readPng(png, image));
  EXPECT_EQ(image.count(kRed, 10, 10, 4, 3), 12) << "fitted to its picture";
  EXPECT_EQ(image.count(kBlue, 101, 51, 18, 10), 180) << "stretched inside its border";
  EXPECT_EQ(image.count(kBlack, 100, 50, 20, 12), 2 * 20 + 2 * 10);
  EXPECT_EQ(image.count(kRed, 170, 110, 4, 3), 12) << "placed from the box's corner";
  EXPECT_EQ(image.count(kRed), 24);
  EXPECT_EQ(image.count(kBlue), 180) << "an invisible image draws nothing";
  EXPECT_EQ(image.count(kWhite) + image.count(kRed) + image.count(kBlue) + image.count(kBlack),
            240L * 160);
}

} // namespace
