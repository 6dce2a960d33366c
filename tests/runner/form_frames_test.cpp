// The frame a form has from BorderStyle, ControlBox, MinButton, MaxButton
// and Caption, and its WindowState, through the quindle command: the sizes
// a program reads, the whole window as --framed pictures it, the maximized
// and minimized form as --screenshot pictures it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"
#include "program_cases.h"

using command_test::firstLine;
using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::Result;
using command_test::RunTimeFault;
using command_test::testFolder;
using command_test::writeFile;

namespace {

// FRAME.FRM: a white client 2400 x 1200 twips (160 x 80 pixels) with the
// given form lines, then the code.
std::string frameForm(const std::string &lines, const std::string &code = "") {
  return writeFile("FRAME.FRM", "VERSION 2.00\nBegin Form Frame\n" + lines +
                                    "   BackColor = &H00FFFFFF&\n   ClientHeight = 1200\n"
                                    "   ClientWidth = 2400\nEnd\n" +
                                    code);
}

const char *const kTitled = "   Caption = \"Frame\"\n";
constexpr uint32_t kGrey = 0xC0C0C0, kCaption = 0x000080, kWhite = 0xFFFFFF;

struct Frame {
  const char *name;
  const char *lines;
  const char *sizes;   // Width - ScaleWidth; Height - ScaleHeight, in twips
  int side, top;       // the client's place in the framed picture, in pixels
  uint32_t corner;     // the picture's pixel at (1, 1)
  uint32_t rightOfBar; // at the caption bar's right end, below its top
  uint32_t leftOfBar;  // at the caption bar's left end (the system menu box)
};
void PrintTo(const Frame &c, std::ostream *os) {
  *os << c.name;
}

class FormFrames : public AccountedTest, public ::testing::WithParamInterface<Frame> {};

// The sizes the host's own saved forms show: a sizable or fixed double
// form is 120 twips (8 pixels) wider than its client and 405 (27) higher;
// fixed single has the one-pixel border and the 20-pixel caption.
TEST_P(FormFrames, SurroundTheClientAsTheSystemDrawsTheStyle) {
  const Frame &f = GetParam();
  const std::string shot = testFolder() + "/framed.png";
  Result r = quindle({"run",
                      frameForm(f.lines, "Sub Form_Load ()\n Print Width - ScaleWidth; Height - "
                                         "ScaleHeight\nEnd Sub\n"),
                      "--framed", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, f.sizes);
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  EXPECT_EQ(image.width, 160 + 2 * f.side);
  EXPECT_EQ(image.height, 80 + f.top + f.side);
  EXPECT_EQ(image.at(f.side, f.top), kWhite); // the client's first pixel
  EXPECT_EQ(image.at(1, 1), f.corner);
  if (f.top > f.side) {
    EXPECT_EQ(image.at(image.width - f.side - 3, f.side + 3), f.rightOfBar);
    EXPECT_EQ(image.at(f.side + 3, f.side + 3), f.leftOfBar);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormFrames,
    ::testing::Values(
        Frame{"sizable with every box, the default", kTitled, " 120  405 \n", 4, 23, kGrey, kGrey,
              kGrey},
        Frame{"sizable without its boxes",
              "   Caption = \"Frame\"\n   MinButton = 0 'False\n   MaxButton = 0 'False\n",
              " 120  405 \n", 4, 23, kGrey, kCaption, kGrey},
        Frame{"sizable with a minimize box alone",
              "   Caption = \"Frame\"\n   MaxButton = 0 'False\n", " 120  405 \n", 4, 23, kGrey,
              kGrey, kGrey},
        Frame{"fixed single", "   Caption = \"Frame\"\n   BorderStyle = 1\n", " 30  315 \n", 1, 20,
              kGrey, kGrey, kGrey},
        Frame{"fixed double keeps no minimize or maximize box",
              "   Caption = \"Frame\"\n   BorderStyle = 3\n", " 120  405 \n", 4, 23, kCaption,
              kCaption, kGrey},
        Frame{"without a control box",
              "   Caption = \"Frame\"\n   BorderStyle = 1\n   ControlBox = 0 'False\n",
              " 30  315 \n", 1, 20, kCaption, kGrey, kCaption},
        Frame{"no caption bar without a caption or a box",
              "   Caption = \"\"\n   ControlBox = 0 'False\n   MinButton = 0 'False\n"
              "   MaxButton = 0 'False\n",
              " 120  120 \n", 4, 4, kGrey, 0, 0},
        Frame{"none", "   Caption = \"Frame\"\n   BorderStyle = 0\n", " 0  0 \n", 0, 0, kWhite, 0,
              0}),
    CASE_NAMES(name));

class WindowState : public AccountedTest {};

// Maximized, the client is the whole screen's width and all of its height
// below the caption; the frame's sides lie beyond the screen's edges. The
// form hears Resize each time, and is as it was when restored.
TEST_F(WindowState, MaximizedTheClientFillsTheScreenBelowTheCaption) {
  const std::string shot = testFolder() + "/maximized.png";
  Result r = quindle({"run",
                      frameForm("   Caption = \"Frame\"\n",
                                "Sub Form_Load ()\n WindowState = 2\n"
                                " Print ScaleWidth; ScaleHeight; Left; Top; WindowState\n"
                                " WindowState = 0\n Print ScaleWidth; ScaleHeight; Left; Top\n"
                                " WindowState = 2\nEnd Sub\nSub Form_Resize ()\n Print \"Resize\"; "
                                "WindowState\nEnd Sub\n"),
                      "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Resize 2 \n 15360  11235 -60 -60  2 \nResize 0 \n 2400  1200  0  0 \n"
                   "Resize 2 \nResize 2 \n");
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768 - 19);
}

// Minimized, the form is its icon, 32 x 32, and its controls are not seen;
// the file's WindowState line starts it so.
TEST_F(WindowState, MinimizedTheFormIsItsIcon) {
  const std::string shot = testFolder() + "/minimized.png";
  Result r = quindle(
      {"run",
       writeFile("ICON.FRM", "VERSION 2.00\nBegin Form Iconic\n   Caption = \"Iconic\"\n"
                             "   WindowState = 1\n   ClientHeight = 1200\n   ClientWidth = 2400\n"
                             "   Begin Label Big\n      BackColor = &H000000FF&\n"
                             "      Left = 0\n      Top = 0\n      Width = 2400\n"
                             "      Height = 1200\n   End\nEnd\n"
                             "Sub Form_Load ()\n Print WindowState\nEnd Sub\n"),
       "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 1 \n");
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  EXPECT_EQ(image.width, 32);
  EXPECT_EQ(image.height, 32);
  EXPECT_EQ(image.count(0xFF0000), 0); // the red label is not seen
}

class FrameFaults : public AccountedTest, public ::testing::WithParamInterface<RunTimeFault> {};

TEST_P(FrameFaults, StopWithTheHostsError) {
  Result r = quindle(
      {"run", frameForm("", "Sub Form_Load ()\n " + std::string(GetParam().line) + "\nEnd Sub\n")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(firstLine(r.err), GetParam().error) << r.err;
}

const char *const kInvalid = "Run-time error '380': Invalid property value";
const char *const kDesignOnly = "Run-time error '382': Property cannot be set at run time";

INSTANTIATE_TEST_SUITE_P(
    Table, FrameFaults,
    ::testing::Values(
        RunTimeFault{"a window state beyond maximized", "WindowState = 3", kInvalid},
        RunTimeFault{"a negative window state", "WindowState = -1", kInvalid},
        RunTimeFault{"the border at run time", "BorderStyle = 1", kDesignOnly},
        RunTimeFault{"the control box at run time", "ControlBox = False", kDesignOnly},
        RunTimeFault{"the maximize box at run time", "MaxButton = False", kDesignOnly}),
    CASE_NAMES(name));

} // namespace
