// ListBoxes as a Basic program and a user drive them: the list methods and
// properties, sorting in the system's order, one or many selected items by
// the mouse and the keys, the errors the host gives, the design sheet,
// saving, the --list lines and the pixels.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class ListBoxes : public AccountedTest {};

// A list of each MultiSelect, Sorted set on the first, then the code.
std::string listsForm(const std::string &code) {
  return R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   4000
   ClientWidth     =   4800
   Begin ListBox Fruit
      Height          =   1200
      Left            =   120
      Sorted          =   -1  'True
      TabIndex        =   0
      Top             =   120
      Width           =   1440
   End
   Begin ListBox Simple
      Height          =   1200
      Left            =   1680
      MultiSelect     =   1  'Simple
      TabIndex        =   1
      Top             =   120
      Width           =   1440
   End
   Begin ListBox Ranges
      Height          =   1200
      Left            =   3240
      MultiSelect     =   2  'Extended
      TabIndex        =   2
      Top             =   120
      Width           =   1440
   End
End
Sub Form_Load ()
   For i = 0 To 4
      Simple.AddItem "S" & i
      Ranges.AddItem "R" & i
   Next
End Sub
Sub Fruit_Click ()
   Print "Fruit_Click"; Fruit.ListIndex; " "; Fruit.Text
End Sub
Sub Fruit_DblClick ()
   Print "Fruit_DblClick "; Fruit.Text
End Sub
Sub Simple_Click ()
   Print "Simple_Click"; Simple.ListIndex
End Sub
Sub Ranges_Click ()
   Print "Ranges_Click"; Ranges.ListIndex
End Sub
)" + code;
}

// AddItem in the system's sorted order (or where it is told), NewIndex,
// List, ItemData that stays with its item, RemoveItem and Clear.
TEST_F(ListBoxes, TheListMethodsAndProperties) {
  const std::string run = writeFile("methods3.frm", R"(VERSION 2.00
Begin Form Form1
   Begin ListBox Fruit
      Sorted          =   -1  'True
   End
End
Sub Form_Load ()
   Print Fruit.ListCount; Fruit.ListIndex; Fruit.NewIndex; "["; Fruit.Text; "]"
   Fruit.AddItem "banana"
   Fruit.AddItem "Apple"
   Fruit.AddItem "cherry"
   Fruit.AddItem "a-c"
   Fruit.AddItem "ac"
   Fruit.AddItem "10"
   Fruit.AddItem "9"
   Print Fruit.NewIndex;
   Fruit.AddItem "zz first", 0
   Print Fruit.NewIndex; Fruit.ListCount
   For i = 0 To Fruit.ListCount - 1
      Print Fruit.List(i); ",";
   Next
   Print
   Fruit.ItemData(2) = 70000
   Fruit.List(2) = "Ten"
   Print Fruit.List(2); Fruit.ItemData(2); "["; Fruit.List(Fruit.ListCount); "]"
   Fruit.RemoveItem 0
   Print Fruit.List(0); Fruit.ItemData(1); Fruit.NewIndex
   Fruit.Clear
   Print Fruit.ListCount
End Sub
)");
  auto r = quindle({"run", run});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 0 -1 -1 []\n"
                   " 1  0  8 \n"
                   "zz first,10,9,ac,a-c,Apple,banana,cherry,\n"
                   "Ten 70000 []\n"
                   "10 70000 -1 \n"
                   " 0 \n");
}

// The host's errors: what is set at design time only, array elements past
// the list, positions outside it, and the 32,768th item (a sorted list puts
// each equal item before the others, so the last one went first).
TEST_F(ListBoxes, BadValuesGiveTheHostsErrors) {
  const std::string form = writeFile("errors.frm", listsForm(R"BAS(
Sub Form_DblClick ()
End Sub
Sub Form_Unload (Cancel As Integer)
End Sub
Sub Try (what As String)
   Print what; ":"; Err
   Err = 0
End Sub
Sub Form_Click ()
   On Error Resume Next
   Fruit.Sorted = False: Try "Sorted"
   Simple.MultiSelect = 0: Try "MultiSelect"
   Fruit.ListCount = 3: Try "ListCount"
   Fruit.NewIndex = 3: Try "NewIndex"
   x = Simple.Selected(5): Try "Selected(5)"
   x = Simple.Selected(-1): Try "Selected(-1)"
   Simple.ItemData(9) = 1: Try "ItemData(9)"
   Simple.List(5) = "x": Try "List(5) ="
   Simple.ListIndex = 5: Try "ListIndex 5"
   Simple.TopIndex = 5: Try "TopIndex 5"
   Simple.RemoveItem 5: Try "RemoveItem 5"
   Simple.AddItem "x", 6: Try "AddItem at 6"
   Fruit.Clear
   For i = 1 To 32768
      Fruit.AddItem "x"
      If Err Then Exit For
   Next
   Try "item" & Str$(i)
   Print Fruit.ListCount; Fruit.NewIndex
End Sub
)BAS"));
  auto r = quindle({"run", form, "--input", "click Form1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Sorted: 382 \nMultiSelect: 382 \nListCount: 382 \nNewIndex: 382 \n"
                   "Selected(5): 381 \nSelected(-1): 381 \nItemData(9): 381 \n"
                   "List(5) =: 381 \nListIndex 5: 380 \nTopIndex 5: 380 \n"
                   "RemoveItem 5: 5 \nAddItem at 6: 5 \nitem 32768: 7 \n 32767  0 \n");
}

// Clicks and keys as a user gives them: one selection in a sorted list, a
// click or Space turning items over in the simple list, Shift with the
// arrows taking a range in the extended one; --list shows what is selected.
TEST_F(ListBoxes, UsersSelectOneOrMany) {
  const std::string form = writeFile("users.frm", listsForm(R"(
Sub Form_Click ()
End Sub
)"));
  auto r = quindle({"run", form, "--input",
                    "click Simple 1; click Simple 3; click Simple 1; key DOWN; key SPACE; "
                    "click Ranges 1; key SHIFT+DOWN; key SHIFT+DOWN; click Ranges 4",
                    "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Simple_Click 1 \nSimple_Click 3 \nSimple_Click 1 \nSimple_Click 2 \n"
                   "Ranges_Click 1 \nRanges_Click 2 \nRanges_Click 3 \nRanges_Click 4 \n"
                   "Fruit listindex=-1\n"
                   "Simple item 0: selected=0 text=\"S0\"\nSimple item 1: selected=0 text=\"S1\"\n"
                   "Simple item 2: selected=1 text=\"S2\"\nSimple item 3: selected=1 text=\"S3\"\n"
                   "Simple item 4: selected=0 text=\"S4\"\nSimple listindex=2\n"
                   "Ranges item 0: selected=0 text=\"R0\"\nRanges item 1: selected=0 text=\"R1\"\n"
                   "Ranges item 2: selected=0 text=\"R2\"\nRanges item 3: selected=0 text=\"R3\"\n"
                   "Ranges item 4: selected=1 text=\"R4\"\nRanges listindex=4\n");
  const std::string ranges = writeFile("ranges.frm", listsForm(R"(
Sub Form_Click ()
End Sub
)"));
  auto range = quindle(
      {"run", ranges, "--input", "click Ranges 1; key SHIFT+DOWN; key SHIFT+DOWN", "--list"});
  EXPECT_NE(range.out.find("Ranges item 0: selected=0 text=\"R0\"\n"
                           "Ranges item 1: selected=1 text=\"R1\"\n"
                           "Ranges item 2: selected=1 text=\"R2\"\n"
                           "Ranges item 3: selected=1 text=\"R3\"\n"
                           "Ranges item 4: selected=0 text=\"R4\"\n"),
            std::string::npos)
      << range.out;
}

// Selected and ListIndex from the program; a click and a double click on the
// sorted list; the selected item drawn on the highlight.
TEST_F(ListBoxes, TheProgramAndTheMouseSelectAndTheSelectionIsDrawn) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("program.frm", listsForm(R"(
Sub Form_Click ()
   Fruit.AddItem "pear"
   Fruit.AddItem "fig"
   Fruit.AddItem "kiwi"
   Fruit.ListIndex = 2
   Fruit.ListIndex = 2
   Simple.Selected(4) = True
   Print Simple.Selected(4); Simple.Selected(3); Fruit.Selected(2)
   Ranges.Selected(0) = True
   Ranges.Selected(0) = False
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click Form1; dblclick Fruit 0; click Fruit 1",
                    "--screenshot", dir + "/lists.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Fruit_Click 2  pear\nSimple_Click 0 \n-1  0 -1 \nRanges_Click 0 \n"
            "Ranges_Click 0 \nFruit_Click 0  fig\nFruit_DblClick fig\nFruit_Click 1  kiwi\n");
  Image image;
  ASSERT_TRUE(readPng(dir + "/lists.png", image));
  // Items are 13 pixels high inside a one-pixel border.
  const int x = 120 / 15 + 60, top = 120 / 15 + 1;
  EXPECT_EQ(image.at(x, top + 13 + 6), 0x000080u) << "kiwi, selected";
  EXPECT_EQ(image.at(x, top + 6), 0xFFFFFFu) << "fig, not";
  const int simpleX = 1680 / 15 + 60;
  EXPECT_EQ(image.at(simpleX, top + 13 * 4 + 6), 0x000080u) << "S4, selected by the program";
}

// Columns 3: the items snake down three rows (a 66-pixel box less its bar)
// and across columns a third of the box wide; Right goes a column across
// and the list scrolls sideways to show it; a run can go back to one column.
TEST_F(ListBoxes, ColumnsSnakeTheItemsAcrossAndScrollSideways) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("columns.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   4800
   Begin ListBox List1
      Columns         =   3
      Height          =   1000
      Left            =   300
      Top             =   300
      Width           =   3000
   End
End
Sub Form_Load ()
   For i = 1 To 20: List1.AddItem "Item " & i: Next
End Sub
Sub List1_Click ()
   Print List1.ListIndex; List1.TopIndex; List1.Text
End Sub
Sub Form_Click ()
   List1.Columns = 0
   Print List1.Columns; List1.TopIndex
End Sub
)");
  auto r = quindle(
      {"run", form, "--input", "click List1 7; key RIGHT", "--screenshot", dir + "/columns.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 7  0 Item 8\n 10  3 Item 11\n");
  Image image;
  ASSERT_TRUE(readPng(dir + "/columns.png", image));
  // The box at (20, 20), 200 wide: three rows of 13 inside the border, then
  // the bar's black top line; no vertical bar at the right.
  const int barTop = 20 + 1 + 3 * 13;
  EXPECT_EQ(image.count(0x000000u, 40, barTop, 100, 1), 100) << "the horizontal bar";
  EXPECT_EQ(image.count(0x000000u, 20 + 200 - 18, 25, 1, 30), 0) << "no vertical bar";
  // Item 11, selected, in the third column in view: x 20 + 1 + 2 * 66.
  EXPECT_EQ(image.at(20 + 1 + 2 * 66 + 50, 20 + 1 + 13 + 6), 0x000080u);
  EXPECT_EQ(image.at(20 + 1 + 1 * 66 + 50, 20 + 1 + 13 + 6), 0xFFFFFFu);
  auto back = quindle({"run", form, "--input", "click Form1", "--screenshot", dir + "/one.png"});
  EXPECT_EQ(back.out, " 0  0 \n") << back.err;
  ASSERT_TRUE(readPng(dir + "/one.png", image));
  EXPECT_GT(image.count(0x000000u, 20 + 200 - 18, 25, 1, 30), 25) << "the vertical bar again";
}

// The design sheet shows Columns, MultiSelect and Sorted and refuses what
// they cannot hold; a saved form keeps them.
TEST_F(ListBoxes, TheDesignSheetAndSaving) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("sheet.frm", listsForm(R"(
Sub Form_Click ()
   Fruit.AddItem "b"
   Fruit.AddItem "a"
   Fruit.AddItem "c"
End Sub
)"));
  auto design =
      quindle({"design", form, "--set", "Fruit.MultiSelect=3", "--set", "Fruit.Columns=-1", "--set",
               "Fruit.MultiSelect=1", "--sheet", "Fruit", "--save", dir + "/saved.frm"});
  EXPECT_EQ(design.status, 1) << design.err;
  EXPECT_NE(design.out.find("Error 380 (MultiSelect): Invalid property value\n"
                            "Error 380 (Columns): Invalid property value\n"),
            std::string::npos)
      << design.out;
  EXPECT_NE(design.out.find("\nColumns = 0\nMultiSelect = 1 - Simple\nSorted = True\n"),
            std::string::npos)
      << design.out;
  auto again = quindle({"run", dir + "/saved.frm", "--input",
                        "click Form1; click Fruit 0; click Fruit 2", "--list"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("Fruit item 0: selected=1 text=\"a\"\n"
                           "Fruit item 1: selected=0 text=\"b\"\n"
                           "Fruit item 2: selected=1 text=\"c\"\nFruit listindex=2\n"),
            std::string::npos)
      << again.out;
}

} // namespace

namespace {

// The toolbox example as a user drives it: a size among the option buttons,
// fillings from the sorted simple-selection list, a bread, toasted, a note
// of two lines, and the order summed up in the label.
TEST_F(ListBoxes, TheToolboxExampleByInput) {
  const std::string form = std::string(QUINDLE_SOURCE_DIR) + "/examples/toolbox/toolbox.frm";
  auto r = quindle({"run", form, "--input",
                    "click Small; click Fillings 1; click Fillings 4; click Breads 2; "
                    "click Toasted; focus Notes; type \"No butter\"; key CTRL+ENTER; "
                    "type \"Cut in half\"; click Order; wait 1500"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Small on Rye, toasted with cheese lettuce (No butter\r\nCut in half)\n");
}

} // namespace
