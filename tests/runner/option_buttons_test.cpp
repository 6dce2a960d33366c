// OptionButtons as a Basic program and a user drive them: one group per
// container, Click on each choice, the arrow keys within a group, Tab into a
// group at its chosen button, the design sheet, saving and the pixels.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class OptionButtons : public AccountedTest {};

// Two groups: Small and Large on the form, Red and Blue in a frame, with a
// text box between them in tab order.
std::string optionsForm(const std::string &largeValue, const std::string &code) {
  return R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin OptionButton Small
      Caption         =   "Small"
      Left            =   120
      TabIndex        =   0
      Top             =   120
   End
   Begin OptionButton Large
      Caption         =   "Large"
      Left            =   120
      TabIndex        =   1
      Top             =   420
      Value           =   )" +
         largeValue + R"(
   End
   Begin TextBox Text1
      Left            =   1800
      TabIndex        =   2
      Top             =   120
   End
   Begin Frame Frame1
      Caption         =   "Colour"
      Left            =   120
      Top             =   900
      Begin OptionButton Red
         Caption         =   "Red"
         Left            =   120
         TabIndex        =   3
         Top             =   240
      End
      Begin OptionButton Blue
         Caption         =   "Blue"
         Left            =   120
         TabIndex        =   4
         Top             =   540
      End
   End
End
Sub Small_Click ()
   Print "Small"; Small.Value; Large.Value
End Sub
Sub Large_Click ()
   Print "Large"; Small.Value; Large.Value
End Sub
Sub Red_Click ()
   Print "Red"; Red.Value; Blue.Value; Small.Value
End Sub
Sub Blue_Click ()
   Print "Blue"; Red.Value; Blue.Value
End Sub
Sub Small_GotFocus ()
   Print "Small has the focus"
End Sub
Sub Large_GotFocus ()
   Print "Large has the focus"
End Sub
Sub Text1_GotFocus ()
   Print "Text1 has the focus"
End Sub
Sub Red_GotFocus ()
   Print "Red has the focus"
End Sub
Sub Blue_GotFocus ()
   Print "Blue has the focus"
End Sub
)" + code;
}

// A choice clears the others of its container only; Click follows each
// choice by the user or by the program, and not a clearing or a repeat.
TEST_F(OptionButtons, EachContainerIsOneGroup) {
  const std::string form = writeFile("groups.frm", optionsForm("0  'False", R"(
Sub Form_Load ()
   Blue.Value = True
   Blue.Value = True
   Large.Value = False
End Sub
)"));
  auto r =
      quindle({"run", form, "--input", "click Large; click Small; click Red; click Red", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Blue 0 -1 \n"
                   "Small has the focus\n"
                   "Large has the focus\n"
                   "Large 0 -1 \n"
                   "Small has the focus\n"
                   "Small-1  0 \n"
                   "Red has the focus\n"
                   "Red-1  0 -1 \n"
                   "Small value=-1\nLarge value=0\nText1 text=\"Text1\"\n"
                   "Frame1 caption=\"Colour\"\nRed value=-1\nBlue value=0\n");
}

// A double click chooses with its first click and then raises DblClick, on a
// button already chosen as on a new one.
TEST_F(OptionButtons, DoubleClickChoosesThenRaisesDblClick) {
  const std::string form = writeFile("double.frm", optionsForm("0  'False", R"(
Sub Large_DblClick ()
   Print "Large double"; Large.Value
End Sub
)"));
  auto r = quindle({"run", form, "--input", "dblclick Large; dblclick Large"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Small has the focus\n"
                   "Large has the focus\n"
                   "Large 0 -1 \n"
                   "Large double-1 \n"
                   "Large double-1 \n");
}

// The arrow keys move round the group in tab order and choose; Tab enters a
// group at its chosen button (at its first when none is chosen) and leaves
// it for the next control; Shift+Tab the same way back.
TEST_F(OptionButtons, ArrowsMoveWithinAGroupAndTabEntersAtTheChoice) {
  const std::string form = writeFile("keys.frm", optionsForm("-1  'True", ""));
  const struct {
    const char *input, *out;
  } cases[] = {
      {"focus Large; key DOWN", "Large has the focus\nSmall has the focus\nSmall-1  0 \n"},
      {"focus Large; key UP; key LEFT",
       "Large has the focus\nSmall has the focus\nSmall-1  0 \nLarge has the focus\n"
       "Large 0 -1 \n"},
      {"focus Large; key TAB; key TAB; key RIGHT",
       "Large has the focus\nText1 has the focus\nRed has the focus\nBlue has the focus\n"
       "Blue 0 -1 \n"},
      {"focus Text1; key SHIFT+TAB", "Text1 has the focus\nLarge has the focus\n"},
      {"focus Blue; key SHIFT+TAB", "Blue has the focus\nText1 has the focus\n"},
  };
  for (const auto &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << r.err;
    // The form gives the focus to Small first, as the first in tab order.
    EXPECT_EQ(r.out, std::string("Small has the focus\n") + c.out) << c.input;
  }
}

// The design sheet shows Value with the others; a saved form keeps the
// choice, and a chosen button draws its dot.
TEST_F(OptionButtons, TheChoiceIsShownSavedAndDrawn) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("saved.frm", optionsForm("-1  'True", ""));
  auto design = quindle({"design", form, "--sheet", "Large", "--save", dir + "/again.frm"});
  EXPECT_EQ(design.status, 0) << design.err;
  EXPECT_NE(design.out.find("\nCaption = Large\nValue = True\n"), std::string::npos) << design.out;
  auto small = quindle({"design", dir + "/again.frm", "--sheet", "Small"});
  EXPECT_NE(small.out.find("\nValue = False\n"), std::string::npos) << small.out;
  auto run = quindle({"run", dir + "/again.frm", "--list", "--screenshot", dir + "/options.png"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("Small value=0\nLarge value=-1\n"), std::string::npos) << run.out;
  Image image;
  ASSERT_TRUE(readPng(dir + "/options.png", image));
  // Each button is 17 pixels high: the circle's middle is 8 pixels down.
  const int x = 120 / 15 + 6, smallY = 120 / 15 + 8, largeY = 420 / 15 + 8;
  EXPECT_EQ(image.at(x, largeY), 0x000000u) << "the chosen button's dot";
  EXPECT_EQ(image.at(x, smallY), 0xFFFFFFu) << "the other's empty circle";
  EXPECT_EQ(image.at(x, smallY - 6), 0x000000u) << "the top of its circle";
}

} // namespace
