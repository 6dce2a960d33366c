// A multi-line TextBox and a Label's AutoSize and BackStyle as a Basic
// program and a user see them, and DataField and DataSource kept with no
// Data control to bind them.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"
#include "measured_static_text.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class TextAndLabels : public AccountedTest {};

const char *const kForm = R"(VERSION 2.00
Begin Form Form1
   BackColor       =   &H0000FFFF&
   ClientHeight    =   2400
   ClientWidth     =   4800
   Begin TextBox Notes
      DataField       =   "Notes"
      DataSource      =   "Data1"
      Height          =   900
      Left            =   120
      MultiLine       =   -1  'True
      ScrollBars      =   2  'Vertical
      TabIndex        =   0
      Text            =   ""
      Top             =   120
      Width           =   1800
   End
   Begin CommandButton OK
      Caption         =   "OK"
      Default         =   -1  'True
      Left            =   120
      TabIndex        =   1
      Top             =   1200
   End
   Begin Label Fit
      AutoSize        =   -1  'True
      Caption         =   "Short"
      DataSource      =   "Data1"
      Left            =   2400
      Top             =   120
   End
   Begin Label Clear
      BackStyle       =   0  'Transparent
      Caption         =   "Clear"
      Left            =   2400
      Top             =   600
   End
End
Sub OK_Click ()
   Print "OK"
End Sub
)";

// Enter presses the Default button; Ctrl+Enter breaks the line; what is set
// at design time only is refused at run time; the missing Data control is
// told of once.
TEST_F(TextAndLabels, AMultiLineTextBoxTakesLineBreaks) {
  const std::string form = writeFile("lines.frm", std::string(kForm) + R"BAS(
Sub Form_Load ()
   On Error Resume Next
   Notes.MultiLine = False: Print "MultiLine"; Err: Err = 0
   Notes.ScrollBars = 0: Print "ScrollBars"; Err: Err = 0
   Notes.Alignment = 2: Print "Alignment"; Err: Err = 0
   Notes.DataSource = "": Print "DataSource"; Err: Err = 0
   Notes.DataField = "Memo"
   Print Notes.DataField; Notes.MultiLine; Notes.ScrollBars; Fit.DataSource
End Sub
)BAS");
  auto r = quindle({"run", form, "--input",
                    "type \"one\"; key ENTER; key CTRL+ENTER; type \"two\"; key UP; type \"!\"",
                    "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "MultiLine 382 \nScrollBars 382 \nAlignment 382 \nDataSource 382 \n"
                   "Memo-1  2 Data1\nOK\n"
                   "Notes text=\"one!\\r\\ntwo\"\nOK caption=\"OK\"\nFit caption=\"Short\"\n"
                   "Clear caption=\"Clear\"\n");
  EXPECT_NE(r.err.find(":8: warning: Notes.DataSource: kept, but bound to nothing: this host "
                       "has no Data control\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(r.err.find("Fit.DataSource"), std::string::npos) << "told once:\n" << r.err;
}

// ScrollBars gives a multi-line text box the system's bars: each one's black
// inner edge runs along the box (at 8, 8 and 120 x 60 pixels, a 1-pixel
// border, 17-pixel bars).
TEST_F(TextAndLabels, ScrollBarsDrawTheBarsTheyName) {
  const std::string dir = command_test::testFolder();
  const struct {
    int bars;
    bool horizontal, vertical;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const auto &c : cases) {
    const std::string form = writeFile("bars.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   1200
   ClientWidth     =   2400
   Begin TextBox Notes
      Height          =   900
      Left            =   120
      MultiLine       =   -1  'True
      ScrollBars      =   )" + std::to_string(c.bars) + R"(
      Text            =   "A line long enough to wrap in the box"
      Top             =   120
      Width           =   1800
   End
End
)");
    auto r = quindle({"run", form, "--screenshot", dir + "/bars.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    Image image;
    ASSERT_TRUE(readPng(dir + "/bars.png", image));
    const int bottomBarEdge = 8 + 60 - 1 - 17, rightBarEdge = 8 + 120 - 1 - 17;
    EXPECT_EQ(image.count(0x000000u, 30, bottomBarEdge, 60, 1) == 60, c.horizontal)
        << "ScrollBars " << c.bars;
    EXPECT_EQ(image.count(0x000000u, rightBarEdge, 20, 1, 20) == 20, c.vertical)
        << "ScrollBars " << c.bars;
  }
}

// The sheet shows the new properties and a saved form keeps them.
TEST_F(TextAndLabels, TheSheetShowsAndTheFormKeepsThem) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("sheet.frm", kForm);
  auto design = quindle({"design", form, "--set", "Notes.Alignment=1", "--set",
                         "Notes.ScrollBars=4", "--save", dir + "/kept.frm"});
  EXPECT_NE(design.out.find("Error 380 (ScrollBars): Invalid property value"), std::string::npos)
      << design.out;
  auto sheet = quindle({"design", dir + "/kept.frm", "--sheet", "Notes"});
  for (const char *line :
       {"\nMultiLine = True\n", "\nScrollBars = 2 - Vertical\n",
        "\nAlignment = 1 - Right Justify\n", "\nDataField = Notes\n", "\nDataSource = Data1\n"})
    EXPECT_NE(sheet.out.find(line), std::string::npos) << line << sheet.out;
  auto label = quindle({"design", dir + "/kept.frm", "--sheet", "Clear"});
  for (const char *line :
       {"\nAutoSize = False\n", "\nWordWrap = False\n", "\nBackStyle = 0 - Transparent\n"})
    EXPECT_NE(label.out.find(line), std::string::npos) << line << label.out;
}

// AutoSize: the label ends where its text does, and grows with a longer
// caption; a transparent label shows the form behind its text.
TEST_F(TextAndLabels, AutoSizeFitsTheTextAndBackStyleLetsTheFormThrough) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("labels.frm", std::string(kForm) + R"BAS(
Sub Form_Load ()
   w = Fit.Width
   Fit.Caption = "Much longer now"
   Print Fit.Width > w; Fit.BackStyle; Clear.BackStyle
End Sub
)BAS");
  auto r = quindle({"run", form, "--screenshot", dir + "/labels.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "-1  1  0 \n");
  Image image;
  ASSERT_TRUE(readPng(dir + "/labels.png", image));
  const int left = 2400 / 15, fitTop = 120 / 15, clearTop = 600 / 15;
  int lastInk = -1, lastWhite = -1;
  for (int x = left; x < 320; ++x)
    for (int y = fitTop; y < fitTop + 13; ++y) {
      if (image.at(x, y) == 0x000000u)
        lastInk = x;
      if (image.at(x, y) == 0xFFFFFFu)
        lastWhite = x;
    }
  EXPECT_GT(lastInk, left + 40) << "the longer caption is all drawn";
  EXPECT_GE(lastWhite, lastInk);
  EXPECT_LE(lastWhite, lastInk + 2) << "the label ends with its text";
  EXPECT_EQ(image.count(0xFFFFFFu, left, clearTop, 60, 15), 0) << "no label colour behind Clear";
  EXPECT_GT(image.count(0x000000u, left, clearTop, 60, 15), 10) << "its text";
}

// A Label is the system's STATIC text: right-aligned (Alignment 1) and with an
// `&` access key, in the Label's font, its pixels are where the system puts them.
TEST_F(TextAndLabels, RightAlignedAndAccessKeyCaptionsDrawAsTheSystemDoes) {
  std::string form = "VERSION 2.00\nBegin Form Form1\n   ClientHeight = 7200\n"
                     "   ClientWidth = 9600\n";
  int row = 0;
  for (const measured::StaticText &c : measured::kStaticTexts)
    for (int width = measured::kFirstWidth; width <= measured::kLastWidth; ++width, ++row)
      form += "   Begin Label L" + std::to_string(row) +
              "\n      Alignment = " + (c.right ? "1" : "0") + "\n      Caption = \"" + c.text +
              "\"\n" + (c.bold ? "" : "      FontBold = 0\n") +
              "      Height = " + std::to_string(measured::kHeight * 15) +
              "\n      Left = " + std::to_string(row / 16 * 1500) +
              "\n      Top = " + std::to_string(row % 16 * 450) +
              "\n      Width = " + std::to_string(width * 15) + "\n   End\n";
  form += "End\n";
  const std::string dir = command_test::testFolder();
  auto r = quindle({"run", writeFile("aligned.frm", form), "--screenshot", dir + "/aligned.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  Image image;
  ASSERT_TRUE(readPng(dir + "/aligned.png", image));
  row = 0;
  for (const measured::StaticText &c : measured::kStaticTexts)
    for (int width = measured::kFirstWidth; width <= measured::kLastWidth; ++width, ++row) {
      const int left = row / 16 * 100, top = row % 16 * 30;
      const auto ink = measured::inkOf(
          width, [&](int x, int y) { return image.at(left + x, top + y) == 0x000000u; });
      EXPECT_EQ(ink, c.at(width)) << c.name << " at a width of " << width;
    }
}

} // namespace
