// HScrollBar and VScrollBar as a Basic program and a user drive them: Value
// moved by the keys in SmallChange and LargeChange steps within Min and Max
// (a bar whose Min is above its Max runs backwards), Change on each move,
// the host's errors, the --list line and the thumb's pixels.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class ScrollBars : public AccountedTest {};

const char *const kForm = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   4800
   Begin HScrollBar Across
      Height          =   255
      LargeChange     =   20
      Left            =   120
      Max             =   100
      SmallChange     =   5
      TabIndex        =   0
      Top             =   120
      Value           =   50
      Width           =   3000
   End
   Begin VScrollBar Down
      Height          =   1500
      Left            =   3600
      Max             =   0
      Min             =   10
      TabIndex        =   1
      Top             =   120
      Value           =   10
      Width           =   255
   End
End
Sub Across_Change ()
   Print "Across"; Across.Value
End Sub
Sub Down_Change ()
   Print "Down"; Down.Value
End Sub
)";

TEST_F(ScrollBars, TheKeysMoveValueWithinTheRange) {
  const std::string form = writeFile("keys.frm", kForm);
  auto r = quindle({"run", form, "--input",
                    "key RIGHT; key PGDN; key PGDN; key RIGHT; key HOME; key LEFT; focus Down; "
                    "key DOWN; key PGDN; key END; key UP",
                    "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Across 55 \nAcross 75 \nAcross 95 \nAcross 100 \nAcross 0 \n"
                   "Down 9 \nDown 8 \nDown 0 \nDown 1 \n"
                   "Across value=0\nDown value=1\n");
}

TEST_F(ScrollBars, TheProgramSetsTheRangeAndTheHostRefusesWhatIsOutside) {
  const std::string form = writeFile("program.frm", std::string(kForm) + R"BAS(
Sub Form_Load ()
   On Error Resume Next
   Across.Value = 101: Print "Value 101:"; Err: Err = 0
   Across.SmallChange = 0: Print "SmallChange 0:"; Err: Err = 0
   Across.Value = 100
   Across.Value = 100
   Across.Max = 60
   Across.Min = 70
   Print Across.Min; Across.Max; Across.Value
End Sub
)BAS");
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  // Value follows a range that leaves it out; one that still holds it keeps it.
  EXPECT_EQ(r.out, "Value 101: 380 \nSmallChange 0: 380 \nAcross 100 \nAcross 60 \n"
                   " 70  60  60 \n");
}

// The thumb of a bar at its Max stands against the far arrow; a bar that
// runs backwards has its thumb at the top for Min.
TEST_F(ScrollBars, TheThumbShowsValue) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("thumb.frm", std::string(kForm) + R"BAS(
Sub Form_Load ()
   Across.Value = 100
End Sub
)BAS");
  auto r = quindle({"run", form, "--screenshot", dir + "/bars.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  Image image;
  ASSERT_TRUE(readPng(dir + "/bars.png", image));
  const int left = 120 / 15, top = 120 / 15, width = 3000 / 15;
  EXPECT_EQ(image.at(left + width - 17 - 17, top + 8), 0x000000u) << "the thumb at the end";
  EXPECT_EQ(image.at(left + width - 17 - 17 + 8, top + 1), 0xFFFFFFu) << "raised";
  const int downLeft = 3600 / 15;
  EXPECT_EQ(image.at(downLeft + 8, top + 17), 0x000000u) << "Down's thumb under its top arrow";
  EXPECT_EQ(image.at(downLeft + 1, top + 17 + 8), 0xFFFFFFu);
}

} // namespace
