// ComboBoxes as a Basic program and a user drive them: the three styles'
// typing, dropping down and choosing, the list methods and properties, the
// host's errors, the --list lines, the design sheet, saving and the pixels.
#include <gtest/gtest.h>

#include <string>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class ComboBoxes : public AccountedTest {};

// A drop-down combo, a simple one and a drop-down list, each with five
// items, then the code.
std::string combosForm(const std::string &code) {
  return R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   4800
   Begin ComboBox Town
      Height          =   315
      Left            =   120
      Sorted          =   -1  'True
      TabIndex        =   0
      Top             =   120
      Width           =   1800
   End
   Begin ComboBox Street
      Height          =   1500
      Left            =   2040
      Style           =   1  'Simple Combo
      TabIndex        =   1
      Top             =   120
      Width           =   1800
   End
   Begin ComboBox Size
      Height          =   315
      Left            =   120
      Style           =   2  'Dropdown List
      TabIndex        =   2
      Top             =   2400
      Width           =   1800
   End
End
Sub Form_Load ()
   For i = 1 To 5
      Town.AddItem Choose5(i, "Paris", "Oslo", "Bern", "Rome", "Lima")
      Street.AddItem "Street" & i
      Size.AddItem Choose5(i, "Small", "Medium", "Large", "Huge", "Tiny")
   Next
End Sub
Function Choose5 (i, a, b, c, d, e)
   Select Case i
   Case 1: Choose5 = a
   Case 2: Choose5 = b
   Case 3: Choose5 = c
   Case 4: Choose5 = d
   Case Else: Choose5 = e
   End Select
End Function
Sub Town_Change ()
   Print "Town_Change "; Town.Text
End Sub
Sub Town_Click ()
   Print "Town_Click"; Town.ListIndex; Town.Text
End Sub
Sub Town_DropDown ()
   Print "Town_DropDown"
End Sub
Sub Town_GotFocus ()
   Print "Town_GotFocus"
End Sub
Sub Town_LostFocus ()
   Print "Town_LostFocus"
End Sub
Sub Town_KeyDown (KeyCode As Integer, Shift As Integer)
   Print "Town_KeyDown"; KeyCode
End Sub
Sub Street_Click ()
   Print "Street_Click"; Street.ListIndex; Street.Text
End Sub
Sub Street_DblClick ()
   Print "Street_DblClick "; Street.Text
End Sub
Sub Size_Click ()
   Print "Size_Click"; Size.ListIndex; Size.Text
End Sub
)" + code;
}

// Typing in the edit is Change; F4 opens the list (DropDown), Down chooses
// the next item (Click, its text in the edit) and Enter closes it; a click
// on an item of a closed list opens it with the button and chooses; typed
// letters choose in the drop-down list, from the one after the chosen item;
// a double click in the simple combo's list; the focus arrives and leaves
// once for the edit and the combo box together.
TEST_F(ComboBoxes, UsersTypeDropDownAndChoose) {
  const std::string form = writeFile("users.frm", combosForm(""));
  auto r = quindle({"run", form, "--input",
                    "type \"Ro\"; key F4; key DOWN; key ENTER; click Town 0; "
                    "dblclick Street 2; focus Size; key M; key L; key DOWN",
                    "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Town_GotFocus\n"
                   "Town_KeyDown 16 \nTown_KeyDown 82 \nTown_Change R\n"
                   "Town_KeyDown 79 \nTown_Change Ro\n"
                   "Town_KeyDown 115 \nTown_DropDown\n"
                   "Town_KeyDown 40 \nTown_Click 0 Bern\nTown_KeyDown 13 \n"
                   "Town_DropDown\nTown_Click 0 Bern\n"
                   "Town_LostFocus\nStreet_Click 2 Street3\nStreet_DblClick Street3\n"
                   "Size_Click 1 Medium\nSize_Click 2 Large\nSize_Click 3 Huge\n"
                   "Town item 0: text=\"Bern\"\nTown item 1: text=\"Lima\"\n"
                   "Town item 2: text=\"Oslo\"\nTown item 3: text=\"Paris\"\n"
                   "Town item 4: text=\"Rome\"\nTown text=\"Bern\"\nTown listindex=0\n"
                   "Street item 0: text=\"Street1\"\nStreet item 1: text=\"Street2\"\n"
                   "Street item 2: text=\"Street3\"\nStreet item 3: text=\"Street4\"\n"
                   "Street item 4: text=\"Street5\"\nStreet text=\"Street3\"\n"
                   "Street listindex=2\n"
                   "Size item 0: text=\"Small\"\nSize item 1: text=\"Medium\"\n"
                   "Size item 2: text=\"Large\"\nSize item 3: text=\"Huge\"\n"
                   "Size item 4: text=\"Tiny\"\nSize text=\"Huge\"\nSize listindex=3\n");
}

// The list methods and properties from the program: NewIndex in the sorted
// order, List and ItemData, ListIndex and the Text it shows, Text set (a
// Change), SelStart and SelLength, RemoveItem and Clear (which empties the
// text too).
TEST_F(ComboBoxes, TheProgramReadsAndChangesTheList) {
  const std::string form = writeFile("program.frm", combosForm(R"(
Sub Form_Click ()
   Town.AddItem "Accra"
   Print Town.NewIndex; Town.ListCount; Town.List(0); Town.List(5); "["; Town.List(6); "]"
   Town.ItemData(1) = 70000
   Town.List(1) = "Berne"
   Print Town.List(1); Town.ItemData(1)
   Town.ListIndex = 3
   Print "["; Town.Text; "]"
   Town.Text = "Quito"
   Town.SelStart = 1: Town.SelLength = 2
   Print Town.ListIndex; Town.SelStart; Town.SelLength; Town.SelText
   Size.Text = "Large"
   Print Size.ListIndex; Size.SelLength
   Town.RemoveItem 0
   Print Town.List(0); Town.NewIndex
   Town.Clear
   Print Town.ListCount; "["; Town.Text; "]"; Town.ListIndex
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click Form1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Town_GotFocus\n 0  6 AccraRome[]\n"
                   "Berne 70000 \n"
                   "Town_Click 3 Oslo\n[Oslo]\n"
                   "Town_Change Quito\n"
                   "-1  1  2 ui\n"
                   "Size_Click 2 Large\n 2  0 \n"
                   "Berne-1 \n"
                   " 0 []-1 \n");
}

// The host's errors: Style and Sorted at run time, ListIndex outside the
// list, elements past it, a drop-down list's text that is not an item, and
// the 32,768th item.
TEST_F(ComboBoxes, BadValuesGiveTheHostsErrors) {
  const std::string form = writeFile("errors.frm", combosForm(R"BAS(
Sub Try (what As String)
   Print what; ":"; Err
   Err = 0
End Sub
Sub Form_Click ()
   On Error Resume Next
   Town.Style = 1: Try "Style"
   Town.Sorted = False: Try "Sorted"
   Town.ListIndex = 5: Try "ListIndex 5"
   Town.ListIndex = -2: Try "ListIndex -2"
   Town.ListCount = 1: Try "ListCount"
   Town.ItemData(5) = 1: Try "ItemData(5)"
   Town.List(5) = "x": Try "List(5) ="
   x = Town.List(-2): Try "List(-2)"
   Town.RemoveItem 5: Try "RemoveItem 5"
   Town.AddItem "x", 7: Try "AddItem at 7"
   Size.Text = "Enormous": Try "Size.Text"
   Street.Clear
   For i = 1 To 32768
      Street.AddItem "x"
      If Err Then Exit For
   Next
   Try "item" & Str$(i)
   Print Street.ListCount
End Sub
)BAS"));
  auto r = quindle({"run", form, "--input", "click Form1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "Town_GotFocus\nStyle: 382 \nSorted: 382 \nListIndex 5: 380 \nListIndex -2: 380 \n"
            "ListCount: 382 \nItemData(5): 381 \nList(5) =: 381 \nList(-2): 381 \n"
            "RemoveItem 5: 5 \nAddItem at 7: 5 \nSize.Text: 383 \n"
            "item 32768: 7 \n 32767 \n");
}

// The sheet shows Style with its names and refuses 3; a form saved with a
// new style loads as that style.
TEST_F(ComboBoxes, TheDesignSheetAndSaving) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("sheet.frm", combosForm(""));
  auto design = quindle({"design", form, "--set", "Town.Style=3", "--set", "Town.Style=2",
                         "--sheet", "Town", "--save", dir + "/saved.frm"});
  EXPECT_EQ(design.status, 1) << design.err;
  EXPECT_NE(design.out.find("Error 380 (Style): Invalid property value\n"), std::string::npos)
      << design.out;
  EXPECT_NE(design.out.find("\nSorted = True\nStyle = 2 - Dropdown List\n"), std::string::npos)
      << design.out;
  auto again = quindle({"run", dir + "/saved.frm", "--input", "focus Town; key B; key R"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "Town_GotFocus\nTown_KeyDown 66 \nTown_Click 0 Bern\n"
                       "Town_KeyDown 82 \nTown_Click 4 Rome\n");
}

// What the user sees: a drop-down list with the focus shows its item on the
// highlight; a dropped list lies over the form below its combo box, the
// chosen item on the highlight; the button's black arrow.
TEST_F(ComboBoxes, TheFieldTheButtonAndTheDroppedList) {
  const std::string dir = command_test::testFolder();
  const std::string form = writeFile("pixels.frm", combosForm(R"(
Sub Form_Click ()
   Size.ListIndex = 0
   Town.ListIndex = 1
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click Form1; focus Town; key F4; focus Size",
                    "--screenshot", dir + "/combos.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  Image image;
  ASSERT_TRUE(readPng(dir + "/combos.png", image));
  const int left = 120 / 15, width = 1800 / 15;
  const int sizeTop = 2400 / 15;
  EXPECT_EQ(image.at(left + 20, sizeTop + 10), 0x000080u) << "Small on the highlight";
  const int button = left + width - 17;
  EXPECT_EQ(image.at(button + 8, sizeTop + 7), 0x000000u) << "the arrow";
  EXPECT_EQ(image.at(button + 3, sizeTop + 3), 0xC0C0C0u) << "the button's face";
  // The focus left Town, so its list closed again: the form shows beneath.
  const int below = 120 / 15 + 21 + 13 + 6;
  EXPECT_EQ(image.at(left + 40, below), 0xFFFFFFu);
  auto dropped = quindle({"run", form, "--input", "click Form1; focus Town; key F4", "--screenshot",
                          dir + "/dropped.png"});
  ASSERT_TRUE(readPng(dir + "/dropped.png", image));
  EXPECT_EQ(image.at(left + 40, below), 0x000080u) << "Lima chosen in the dropped list";
  EXPECT_EQ(image.at(left + 40, below - 13), 0xFFFFFFu) << "Bern above it";
}

} // namespace
