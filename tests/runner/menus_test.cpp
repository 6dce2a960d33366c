// The Menu control as a program and a user see it: the menu bar and its
// drop-downs chosen with the mouse and the keyboard, the Click events in the
// host's order, Shortcut keys, the properties a running program sets,
// control arrays of menus, PopupMenu, and forms that ask too much of menus.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readBack;
using command_test::readPng;
using command_test::testFolder;
using command_test::writeFile;

namespace {

class Menus : public AccountedTest {};

// An input and what the run prints (its status 0) or says on standard
// error (its status 2).
struct Run {
  const char *input, *text;
};

// Each input run on the form gives the status and, on the stream it names,
// the case's text (after `before`).
void expectRuns(const std::string &form, const std::vector<Run> &runs, int status,
                const std::string &before = "") {
  for (const Run &c : runs) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, status) << c.input << "\n" << r.err;
    EXPECT_EQ(status == 0 ? r.out : r.err, before + c.text) << c.input;
  }
}

// File (Open with Ctrl+O, Save disabled, a separator, Exit checked), Edit
// (Cut on Del, Paste hidden) and Help, which has no items: it is chosen on
// the bar itself. Every Click prints.
const char *const kMenusForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Menus"
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin CommandButton Default1
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   495
      Left            =   120
      Top             =   1200
      Width           =   1215
   End
   Begin Menu mnuFile
      Caption         =   "&File"
      Begin Menu mnuOpen
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin Menu mnuSave
         Caption         =   "&Save"
         Enabled         =   0   'False
         Shortcut        =   ^S
      End
      Begin Menu mnuBar
         Caption         =   "-"
      End
      Begin Menu mnuExit
         Caption         =   "E&xit"
         Checked         =   -1  'True
      End
   End
   Begin Menu mnuEdit
      Caption         =   "&Edit"
      Begin Menu mnuCut
         Caption         =   "Cu&t"
         Shortcut        =   {DEL}
      End
      Begin Menu mnuPaste
         Caption         =   "&Paste"
         Visible         =   0   'False
      End
   End
   Begin Menu mnuHelp
      Caption         =   "&Help"
   End
End
Sub mnuFile_Click ()
   Print "File"
End Sub
Sub mnuOpen_Click ()
   Print "Open"
End Sub
Sub mnuSave_Click ()
   Print "Save"
End Sub
Sub mnuExit_Click ()
   Print "Exit"
End Sub
Sub mnuEdit_Click ()
   Print "Edit"
End Sub
Sub mnuCut_Click ()
   Print "Cut"
End Sub
Sub mnuPaste_Click ()
   Print "Paste"
End Sub
Sub mnuHelp_Click ()
   Print "Help"
End Sub
Sub Default1_Click ()
   Print "OK"
End Sub
)";

// A menu that opens raises its Click before the item chosen in it raises
// its own; a disabled item, a hidden one and Escape choose nothing.
TEST_F(Menus, ChoosingWithTheMouseAndTheKeyboardRaisesTheClicksInTheHostsOrder) {
  const std::string form = writeFile("menus.frm", kMenusForm);
  expectRuns(form,
             {
                 {"menu File Open", "File\nOpen\n"},
                 {"menu file open...", "File\nOpen\n"},
                 {"menu mnuExit", "File\nExit\n"},
                 {"menu Help", "Help\n"},
                 {"menu Edit Cut; menu File Save", "Edit\nCut\nFile\n"},
                 {"key ALT+F; key ENTER", "File\nOpen\n"},
                 {"key ALT+F; key X", "File\nExit\n"},
                 {"key ALT; key DOWN; key ENTER", "File\nOpen\n"},
                 {"key F10; key RIGHT; key DOWN; key ENTER", "Edit\nCut\n"},
                 {"key ALT+E; key LEFT; key UP; key ENTER", "Edit\nFile\nExit\n"},
                 {"key F10; key LEFT; key ENTER", "Help\n"},
                 {"key ALT+F; key DOWN; key ENTER", "File\n"},
                 {"key ALT+F; key ESC; key ESC; key ENTER", "File\nOK\n"},
                 {"key ALT; key ALT; key ENTER", "OK\n"},
                 {"key ALT+F; key ALT+E; key T", "File\nEdit\nCut\n"},
                 {"key CTRL+O; key DELETE; key CTRL+S", "Open\nCut\n"},
             },
             0);
}

TEST_F(Menus, AMenuTheMenusDoNotShowCannotBeChosen) {
  const std::string form = writeFile("menus.frm", kMenusForm);
  expectRuns(form,
             {
                 {"menu Edit Paste", "quindle: no menu Edit Paste is open to choose\n"},
                 {"menu mnuPaste", "quindle: the menu mnuPaste is not shown\n"},
                 {"menu View", "quindle: no menu View on the menu bar\n"},
                 {"menu File Open Again", "quindle: no menu File Open Again is open to choose\n"},
             },
             2);
}

// What a running program sets shows in the menus at once, and in --list.
TEST_F(Menus, RunTimePropertiesChangeTheMenusAsTheyShow) {
  const std::string code = R"(Sub Form_Load ()
   mnuSave.Enabled = True
   mnuPaste.Visible = True
   mnuExit.Checked = False
   mnuCut.Caption = "C&ut out"
   mnuHelp.Visible = False
   On Error Resume Next
   Print mnuOpen.Shortcut
   Print Err
   Err = 0
   mnuOpen.Shortcut = "^P"
   Print Err
   Err = 0
   mnuFile.Checked = True
   Print Err
End Sub
)";
  const std::string form = writeFile("menus.frm", std::string(kMenusForm) + code);
  auto r = quindle(
      {"run", form, "--input", "menu File Save; menu Edit Paste; menu Edit \"Cut out\"", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            " 393 \n 382 \n 380 \n"
            "File\nSave\nEdit\nPaste\nEdit\nCut\n"
            "Default1 caption=\"OK\"\n"
            "mnuFile menu level=0 caption=\"&File\" checked=0 enabled=1 visible=1 shortcut=\"\"\n"
            "mnuOpen menu level=1 caption=\"&Open...\" checked=0 enabled=1 visible=1 "
            "shortcut=\"^O\"\n"
            "mnuSave menu level=1 caption=\"&Save\" checked=0 enabled=1 visible=1 "
            "shortcut=\"^S\"\n"
            "mnuBar menu level=1 caption=\"-\" checked=0 enabled=1 visible=1 shortcut=\"\"\n"
            "mnuExit menu level=1 caption=\"E&xit\" checked=0 enabled=1 visible=1 shortcut=\"\"\n"
            "mnuEdit menu level=0 caption=\"&Edit\" checked=0 enabled=1 visible=1 shortcut=\"\"\n"
            "mnuCut menu level=1 caption=\"C&ut out\" checked=0 enabled=1 visible=1 "
            "shortcut=\"{DEL}\"\n"
            "mnuPaste menu level=1 caption=\"&Paste\" checked=0 enabled=1 visible=1 shortcut=\"\"\n"
            "mnuHelp menu level=0 caption=\"&Help\" checked=0 enabled=1 visible=0 shortcut=\"\"\n");
  auto hidden = quindle({"run", form, "--input", "menu Help"});
  EXPECT_EQ(hidden.status, 2);
  EXPECT_EQ(hidden.err.substr(hidden.err.find("quindle:")),
            "quindle: no menu Help on the menu bar\n");
}

// A menu's Click may change the items of the drop-down it opens: the
// drop-down shows them as the Click left them.
TEST_F(Menus, TheClickOfAMenuThatOpensChangesWhatItShows) {
  const std::string code = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin Menu mnuEdit
      Caption         =   "&Edit"
      Begin Menu mnuPaste
         Caption         =   "&Paste"
         Enabled         =   0   'False
      End
   End
End
Dim n As Integer
Sub mnuEdit_Click ()
   n = n + 1
   mnuPaste.Enabled = n > 1
End Sub
Sub mnuPaste_Click ()
   Print "Paste"; n
End Sub
)";
  const std::string changing = writeFile("changing.frm", code);
  auto r = quindle({"run", changing, "--input", "menu Edit Paste; key ESC; menu Edit Paste"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Paste 2 \n") << "disabled on the first opening, enabled on the second";
}

// Load makes a new member after the array's others, hidden until shown;
// Unload takes it away; the Click tells which member was chosen.
TEST_F(Menus, AMenuControlArrayGrowsWithLoad) {
  const std::string form = writeFile("recent.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin Menu mnuFile
      Caption         =   "&File"
      Begin Menu mnuRecent
         Caption         =   "-"
         Index           =   0
      End
      Begin Menu mnuExit
         Caption         =   "E&xit"
      End
   End
End
Sub Form_Load ()
   Dim i As Integer
   For i = 1 To 3
      Load mnuRecent(i)
      mnuRecent(i).Caption = "&" & i & " file" & i & ".txt"
      mnuRecent(i).Visible = True
   Next
   Unload mnuRecent(2)
   On Error Resume Next
   Unload mnuRecent(0)
   Print Err
End Sub
Sub mnuRecent_Click (Index As Integer)
   Print "recent"; Index
End Sub
)");
  auto r =
      quindle({"run", form, "--input", "menu File \"3 file3.txt\"; key ALT+F; key 1", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 362 \nrecent 3 \nrecent 1 \n"
                   "mnuFile menu level=0 caption=\"&File\" checked=0 enabled=1 visible=1 "
                   "shortcut=\"\"\n"
                   "mnuRecent(0) menu level=1 caption=\"-\" checked=0 enabled=1 visible=1 "
                   "shortcut=\"\"\n"
                   "mnuRecent(1) menu level=1 caption=\"&1 file1.txt\" checked=0 enabled=1 "
                   "visible=1 shortcut=\"\"\n"
                   "mnuRecent(3) menu level=1 caption=\"&3 file3.txt\" checked=0 enabled=1 "
                   "visible=1 shortcut=\"\"\n"
                   "mnuExit menu level=1 caption=\"E&xit\" checked=0 enabled=1 visible=1 "
                   "shortcut=\"\"\n");
}

// PopupMenu shows a menu's items where the program asks, waits for the
// choice, and raises the Clicks as the bar does; what is not a menu with
// items to show is the host's error.
TEST_F(Menus, PopupMenuShowsAMenusItemsAndWaitsForTheChoice) {
  const std::string code = R"(Sub Form_Load ()
   On Error Resume Next
   PopupMenu mnuHelp
   Print Err; Error$
   PopupMenu Default1
   Print Err; Error$
   PopupMenu mnuOpen, 0, 100, 100
   Print Err
End Sub
Sub Form_MouseUp (Button As Integer, Shift As Integer, X As Single, Y As Single)
   PopupMenu mnuEdit
   Print "after"
End Sub
)";
  const std::string form = writeFile("menus.frm", std::string(kMenusForm) + code);
  const std::string errors = " 428 Popup menu must have at least one submenu\n"
                             " 427 Invalid object type; Menu control required\n 428 \n";
  expectRuns(form,
             {
                 {"", ""},
                 {"click Form1; menu Cut", "Edit\nCut\nafter\n"},
                 {"click Form1; key DOWN; key ENTER", "Edit\nCut\nafter\n"},
                 {"click Form1; key ESC", "Edit\nafter\n"},
                 {"click Form1; click Default1", "Edit\nafter\n"},
                 {"click Form1", "Edit\nafter\n"},
             },
             0, errors);
}

// Menus nest four levels below the bar, as the host's menu design window
// allows; a deeper block, a menu in another control, a control in a menu,
// a Shortcut the host does not know and one or a check mark on the bar are
// refused at load, each with its line.
TEST_F(Menus, FormsThatAskTooMuchOfMenusAreRefusedLineByLine) {
  std::string deep;
  for (int level = 0; level < 6; ++level)
    deep += std::string(3 * level + 3, ' ') + "Begin Menu mnuLevel" + std::to_string(level) + "\n" +
            std::string(3 * level + 6, ' ') + "Caption = \"Level" + std::to_string(level) + "\"\n";
  for (int level = 5; level >= 0; --level)
    deep += std::string(3 * level + 3, ' ') + "End\n";
  const std::string form = writeFile(
      "bad.frm", "VERSION 2.00\nBegin Form Form1\n" + deep +
                     "   Begin Menu mnuOdd\n      Caption = \"Odd\"\n      Checked = -1\n"
                     "      Shortcut = ^A\n"
                     "      Begin Menu mnuKey\n         Shortcut = ^{F13}\n      End\n"
                     "      Begin Menu mnuNum\n         Shortcut = ^1\n      End\n"
                     "      Begin TextBox Text1\n      End\n   End\n"
                     "   Begin Frame Frame1\n      Begin Menu mnuInFrame\n      End\n   End\n"
                     "End\nSub mnuLevel4_Click ()\n   Print \"deepest\"\nEnd Sub\n");
  auto r = quindle({"run", form, "--input", "menu Level0 Level1 Level2 Level3 Level4", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char *warning :
       {"bad.frm:13: warning: mnuLevel5: cannot be made: error 380: menus nest at most four "
        "levels below the menu bar; the control is left out",
        "bad.frm:23: warning: mnuOdd.Checked: error 380: Invalid property value",
        "bad.frm:24: warning: mnuOdd.Shortcut: error 380: Invalid property value",
        "bad.frm:26: warning: mnuKey.Shortcut: error 380: Invalid property value",
        "bad.frm:29: warning: mnuNum.Shortcut: error 380: Invalid property value",
        "bad.frm:31: warning: Text1: cannot be made: error 380: a menu holds only menus; the "
        "control is left out",
        "bad.frm:35: warning: mnuInFrame: cannot be made: error 380: a menu belongs to the form "
        "or to another menu; the control is left out"})
    EXPECT_NE(r.err.find(warning), std::string::npos) << warning << "\n" << r.err;
  EXPECT_EQ(r.out.rfind("deepest\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("mnuLevel4 menu level=4"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("mnuLevel5"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("Text1"), std::string::npos) << r.out;
}

// A form of a thousand menu blocks is past what a form holds: refused at
// load with the reason. A program loads a thousand members of a menu array
// at run time; they list, and the drop-down shows what fits on the screen.
TEST_F(Menus, AThousandItemsAreRefusedInAFormAndLoadAtRunTime) {
  std::string items;
  for (int i = 0; i < 1000; ++i)
    items += "      Begin Menu mnuItem" + std::to_string(i) + "\n      End\n";
  const std::string blocks =
      writeFile("blocks.frm", "VERSION 2.00\nBegin Form Form1\n   Begin Menu mnuMany\n" + items +
                                  "   End\nEnd\n");
  auto refused = quindle({"run", blocks});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("blocks.frm:510: too many controls (a form holds at most 254)"),
            std::string::npos)
      << refused.err;
  const std::string form = writeFile("many.frm", R"(VERSION 2.00
Begin Form Form1
   Begin Menu mnuMany
      Caption         =   "&Many"
      Begin Menu mnuItem
         Caption         =   "Item 0"
         Index           =   0
      End
   End
End
Sub Form_Load ()
   Dim i As Integer
   For i = 1 To 999
      Load mnuItem(i)
      mnuItem(i).Caption = "Item" & Str$(i)
      mnuItem(i).Visible = True
   Next
End Sub
Sub mnuItem_Click (Index As Integer)
   Print "item"; Index
End Sub
)");
  auto r = quindle({"run", form, "--input", "menu Many \"Item 3\"", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("item 3 \n", 0), 0u) << r.out.substr(0, 200);
  EXPECT_NE(r.out.find("mnuItem(999) menu level=1 caption=\"Item 999\""), std::string::npos);
  auto past = quindle({"run", form, "--input", "menu Many \"Item 999\""});
  EXPECT_EQ(past.status, 2);
  EXPECT_NE(past.err.find("no menu Many Item 999 is open to choose"), std::string::npos)
      << past.err;
}

// Saved, a menu's lines are as the host writes them (the shortcut bare),
// and the form saved loads again the same.
TEST_F(Menus, SavingWritesTheMenusAsTheHostDoes) {
  const std::string form = writeFile("menus.frm", kMenusForm);
  const std::string saved = testFolder() + "/saved.frm";
  ASSERT_EQ(quindle({"design", form, "--save", saved}).status, 0);
  const std::string text = readBack(saved);
  for (const char *line :
       {"   Begin Menu mnuFile\r\n      Caption         =   \"&File\"\r\n",
        "         Shortcut        =   ^O\r\n", "         Shortcut        =   {DEL}\r\n",
        "         Visible         =   0   'False\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  const std::string again = testFolder() + "/again.frm";
  ASSERT_EQ(quindle({"design", saved, "--save", again}).status, 0);
  EXPECT_EQ(readBack(again), text);
  auto r = quindle({"run", saved, "--input", "key CTRL+O; menu Edit Cut"});
  EXPECT_EQ(r.out, "Open\nEdit\nCut\n") << r.err;
}

} // namespace

namespace {

class MenuPixels : public AccountedTest {};

// Where pixels of a colour lie in a rectangle: left, right, top, bottom
// (inclusive), or all -1 when there are none.
struct Extent {
  int left = -1, right = -1, top = -1, bottom = -1;
  bool operator==(const Extent &) const = default;
};
Extent extentOf(const Image &image, uint32_t rgb, int x, int y, int width, int height) {
  Extent e;
  for (int j = y; j < y + height && j < image.height; ++j)
    for (int i = x; i < x + width && i < image.width; ++i)
      if (image.at(i, j) == rgb) {
        e.left = e.left < 0 ? i : std::min(e.left, i);
        e.right = std::max(e.right, i);
        e.top = e.top < 0 ? j : e.top;
        e.bottom = j;
      }
  return e;
}

std::ostream &operator<<(std::ostream &out, const Extent &e) {
  return out << "x" << e.left << "-" << e.right << " y" << e.top << "-" << e.bottom;
}

// The menus of the probe that measured the system's (tools/truth-probe-menus):
// File with Open... (Ctrl+O), Save grayed, a separator, Exit checked and More
// opening a drop-down; Edit and Help on the bar.
const char *const kProbeMenus = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3000
   ClientWidth     =   4800
   Begin Menu mnuFile
      Caption         =   "&File"
      Begin Menu mnuOpen
         Caption         =   "&Open..."
         Shortcut        =   ^O
      End
      Begin Menu mnuSave
         Caption         =   "&Save"
         Enabled         =   0   'False
      End
      Begin Menu mnuBar
         Caption         =   "-"
      End
      Begin Menu mnuExit
         Caption         =   "E&xit"
         Checked         =   -1  'True
      End
      Begin Menu mnuMore
         Caption         =   "&More"
         Begin Menu mnuItem
            Caption         =   "Item"
         End
      End
   End
   Begin Menu mnuEdit
      Caption         =   "&Edit"
   End
   Begin Menu mnuHelp
      Caption         =   "&Help"
   End
End
)";

// The picture holds the bar above the client area and the drop-down over
// it. Positions are the system's as measured, from each item's corner: the
// bar's items 16 pixels wider than their text, their text 8 in; a drop-down
// under its bar item, its items 20 pixels high and a separator 9, the text 19
// in, the shortcut's right end 20 from the item's right, the check mark 3 in.
TEST_F(MenuPixels, TheBarAndAnOpenDropDownLieWhereTheSystemPutsThem) {
  const std::string form = writeFile("probe.frm", kProbeMenus);
  const std::string shot = testFolder() + "/open.png";
  auto r = quindle({"run", form, "--input", "menu File", "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  constexpr uint32_t kText = 0x000000, kNavy = 0x000080, kWhite = 0xFFFFFF, kGray = 0x808080;
  EXPECT_EQ(image.width, 320);
  EXPECT_EQ(image.height, 200 + 19) << "the client area and the bar with its line";
  EXPECT_EQ(image.count(kText, 0, 18, 320, 1), 320) << "the line under the bar";
  // The bar: File selected (the system's highlight), Edit at 40, Help at 81.
  EXPECT_EQ(extentOf(image, kNavy, 0, 0, 320, 18), (Extent{0, 39, 0, 17}));
  EXPECT_EQ(extentOf(image, kWhite, 0, 0, 40, 18), (Extent{8, 30, 4, 15}));
  EXPECT_EQ(extentOf(image, kText, 40, 0, 41, 18), (Extent{48, 72, 4, 15}));
  EXPECT_EQ(extentOf(image, kText, 81, 0, 60, 18), (Extent{89, 117, 4, 16}));
  // The drop-down: a 130 by 89 client area in a border, from (0, 19).
  EXPECT_EQ(image.count(kText, 0, 19, 132, 1), 132) << "its top border";
  EXPECT_EQ(image.count(kText, 0, 109, 132, 1), 132) << "its bottom border";
  EXPECT_EQ(image.count(kText, 131, 19, 1, 91), 91) << "its right border";
  EXPECT_EQ(extentOf(image, kText, 1, 20, 130, 20), (Extent{20, 109, 25, 37})) << "Open...";
  EXPECT_EQ(extentOf(image, kGray, 1, 40, 130, 20).left, 20) << "Save, grayed";
  EXPECT_EQ(extentOf(image, kText, 1, 60, 130, 9), (Extent{2, 129, 64, 64})) << "the separator";
  EXPECT_EQ(extentOf(image, kText, 1, 69, 130, 20), (Extent{4, 44, 74, 85})) << "Exit";
  EXPECT_EQ(extentOf(image, kText, 1, 69, 14, 20), (Extent{4, 11, 76, 82})) << "its check mark";
  EXPECT_EQ(extentOf(image, kText, 1, 89, 130, 20), (Extent{20, 128, 94, 105})) << "More";
  EXPECT_EQ(extentOf(image, kText, 120, 89, 11, 20), (Extent{124, 128, 94, 102}))
      << "its arrow, 7 from the right";
}

// A pop-up opens with its corner at the point PopupMenu gives, or centred
// on it, or with its right edge there, as the system places them; the
// picture shows it as the input left it, waiting.
TEST_F(MenuPixels, APopUpOpensAtThePointAsItsFlagsAlignIt) {
  struct Case {
    const char *flags;
    int left;
  } const cases[] = {{"0", 160}, {"4", 160 - 66}, {"8", 160 - 132}};
  for (const Case &c : cases) {
    const std::string form = writeFile(
        "popup.frm", std::string(kProbeMenus) + "Sub Form_Click ()\n   PopupMenu mnuFile, " +
                         c.flags + ", 2400, 600\nEnd Sub\n");
    const std::string shot = testFolder() + "/popup.png";
    auto r = quindle({"run", form, "--input", "click Form1", "--screenshot", shot});
    ASSERT_EQ(r.status, 0) << r.err;
    Image image;
    ASSERT_TRUE(readPng(shot, image));
    // Its top border at the client's y 40, under the bar of 19.
    EXPECT_EQ(extentOf(image, 0x000000, 0, 59, 320, 1), (Extent{c.left, c.left + 131, 59, 59}))
        << "flags " << c.flags;
    EXPECT_EQ(extentOf(image, 0x000000, c.left + 1, 60, 130, 20),
              (Extent{c.left + 20, c.left + 109, 65, 77}))
        << "Open..., flags " << c.flags;
  }
}

} // namespace

namespace {

class ToolboxMenus : public AccountedTest {};

// The toolbox example's menus as its README drives them: Toasted chosen from
// the Order menu checks the check box (and the item), Ctrl+P places the order.
TEST_F(ToolboxMenus, TheOrderMenuChecksToastedAndPlacesTheOrder) {
  const std::string form = std::string(QUINDLE_SOURCE_DIR) + "/examples/toolbox/toolbox.frm";
  auto r =
      quindle({"run", form, "--input",
               "click Small; click Fillings 1; click Breads 2; menu Order Toasted; key CTRL+P; "
               "key ALT+O",
               "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Small on Rye, toasted with cheese\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("Toasted value=1\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("mnuToasted menu level=1 caption=\"&Toasted\" checked=1"), std::string::npos)
      << r.out;
}

// Save order... asks the common dialog for a name on the program's drive and
// writes the order there; the speed bar sets the timer's interval.
TEST_F(ToolboxMenus, SaveOrderWritesTheOrderWhereTheDialogSays) {
  const std::string dir = testFolder();
  const std::string examples = std::string(QUINDLE_SOURCE_DIR) + "/examples/toolbox/";
  command_test::writeFile("toolbox.frm", readBack(examples + "toolbox.frm"));
  command_test::writeFile("bread.bmp", readBack(examples + "bread.bmp"));
  auto r = quindle({"run", dir + "/toolbox.frm", "--input",
                    "click Breads 1; key CTRL+P; menu Order \"Save order\"; "
                    "answer \"C:\\SANDWICH.TXT\"; focus Speed; key RIGHT",
                    "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(readBack(dir + "/SANDWICH.TXT"), "Large on Brown with\r\n");
  EXPECT_NE(r.out.find("Saver filename=\"C:\\\\SANDWICH.TXT\"\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Tick interval=200\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Speed value=5\n"), std::string::npos) << r.out;
}

} // namespace
