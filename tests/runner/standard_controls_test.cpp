// The host's standard controls beside Quindle, run as a Basic program and a
// user drive them: their events and properties, the keys the form takes,
// the --input that reaches them, their --list lines and their pixels.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::writeFile;

namespace {

class StandardControls : public AccountedTest {};

// A form of the controls a to-do program holds, then the code.
std::string controlsForm(const std::string &code) {
  return R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Controls"
   ClientHeight    =   3000
   ClientWidth     =   4800
   Begin TextBox Text1
      Height          =   285
      Left            =   120
      TabIndex        =   0
      Text            =   ""
      Top             =   120
      Width           =   2400
   End
   Begin CommandButton OK
      Caption         =   "OK"
      Default         =   -1  'True
      Height          =   375
      Left            =   2640
      TabIndex        =   1
      Top             =   120
      Width           =   1200
   End
   Begin CommandButton Quit
      Cancel          =   -1  'True
      Caption         =   "Quit"
      Height          =   375
      Left            =   2640
      TabIndex        =   2
      Top             =   600
      Width           =   1200
   End
   Begin CheckBox Check1
      Caption         =   "Urgent"
      Height          =   255
      Left            =   120
      TabIndex        =   3
      Top             =   600
      Width           =   1500
   End
   Begin Quindle Quindle1
      Height          =   1200
      Left            =   120
      TabIndex        =   4
      Top             =   960
      Width           =   2400
   End
   Begin Label Label1
      Caption         =   "Nothing yet"
      Height          =   255
      Left            =   120
      TabIndex        =   5
      Top             =   2400
      Width           =   2400
   End
End
)" + code;
}

const char *const kEvents = R"(
Sub Text1_Change ()
   Print "Text1_Change "; Text1.Text
End Sub
Sub Text1_GotFocus ()
   Print "Text1_GotFocus"
End Sub
Sub Text1_LostFocus ()
   Print "Text1_LostFocus"
End Sub
Sub Text1_KeyPress (KeyAscii As Integer)
   Print "Text1_KeyPress"; KeyAscii
End Sub
Sub OK_Click ()
   Print "OK_Click"
End Sub
Sub OK_GotFocus ()
   Print "OK_GotFocus"
End Sub
Sub Quit_Click ()
   Print "Quit_Click"
End Sub
Sub Check1_Click ()
   Print "Check1_Click"; Check1.Value
End Sub
Sub Check1_GotFocus ()
   Print "Check1_GotFocus"
End Sub
Sub Quindle1_GotFocus ()
   Print "Quindle1_GotFocus"
End Sub
Sub Label1_Change ()
   Print "Label1_Change "; Label1.Caption
End Sub
Sub Label1_Click ()
   Print "Label1_Click"
End Sub
)";

TEST_F(StandardControls, UserInputRaisesEachControlsEventsInOrder) {
  const std::string form = writeFile("events.frm", controlsForm(kEvents));
  struct Case {
    const char *input, *out;
  } const cases[] = {
      // Typing reaches the focused text box: KeyPress, then Change.
      {"type \"Hi\"", "Text1_GotFocus\nText1_KeyPress 72 \nText1_Change H\nText1_KeyPress 105 "
                      "\nText1_Change Hi\n"},
      {"key BACK", "Text1_GotFocus\nText1_KeyPress 8 \n"},
      // A character without a key of its own arrives alone, in the form's code page.
      {"type \"\xC3\xA9\"", "Text1_GotFocus\nText1_KeyPress 233 \nText1_Change \xC3\xA9\n"},
      {"type \"\xC5\xB8\"", "Text1_GotFocus\nText1_KeyPress 159 \nText1_Change \xC5\xB8\n"},
      // Enter and Escape are the form's: they press the Default and Cancel
      // buttons, and the text box never sees them.
      {"key ENTER; key ESC", "Text1_GotFocus\nOK_Click\nQuit_Click\n"},
      // Tab moves in tab order across every kind of control.
      {"key TAB; key TAB; key TAB; key TAB",
       "Text1_GotFocus\nText1_LostFocus\nOK_GotFocus\nCheck1_GotFocus\nQuindle1_GotFocus\n"},
      {"key SHIFT+TAB", "Text1_GotFocus\nText1_LostFocus\nQuindle1_GotFocus\n"},
      // Space on a check box clicks it; a click checks a clear box, clears a checked one.
      {"focus Check1; key SPACE; click Check1",
       "Text1_GotFocus\nText1_LostFocus\nCheck1_GotFocus\nCheck1_Click 1 \nCheck1_Click 0 \n"},
      // Enter on a check box goes to the Default button.
      {"focus Check1; key ENTER", "Text1_GotFocus\nText1_LostFocus\nCheck1_GotFocus\nOK_Click\n"},
      // Enter on a focused button presses that one.
      {"focus Quit; key ENTER", "Text1_GotFocus\nText1_LostFocus\nQuit_Click\n"},
      {"click OK", "Text1_GotFocus\nText1_LostFocus\nOK_GotFocus\nOK_Click\n"},
      {"click Label1", "Text1_GotFocus\nLabel1_Click\n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

TEST_F(StandardControls, SettingValuesFromCodeRaisesTheirEvents) {
  const std::string form = writeFile("code.frm", controlsForm(std::string(kEvents) + R"(
Sub Form_Load ()
   Text1.Text = "abc"
   Check1.Value = 2
   Check1.Value = 2
   Label1.Caption = "Counted"
   OK.Value = False
   OK.Value = True
   Print Text1.Text; Check1.Value; Label1.Caption; OK.Value
   OK.Cancel = True
   Print Quit.Cancel; OK.Cancel
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Text1_Change abc\nCheck1_Click 2 \nLabel1_Change Counted\nOK_Click\n"
                   "abc 2 Counted 0 \n 0 -1 \nText1_GotFocus\n");
  // A click on a grayed box clears it.
  r = quindle({"run", form, "--input", "click Check1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Check1_Click 0 \n"), std::string::npos) << r.out;
}

TEST_F(StandardControls, TextBoxSelectionAndMaxLength) {
  const std::string form = writeFile("sel.frm", controlsForm(R"(
Sub Form_Load ()
   Text1.Text = "Hello world"
   Text1.SelStart = 6
   Text1.SelLength = 5
   Print Text1.SelStart; Text1.SelLength; Text1.SelText
   Text1.SelText = "there"
   Print Text1.Text; Text1.SelStart; Text1.SelLength
   Text1.SelStart = 99
   Print Text1.SelStart
   Text1.SelStart = 1
   Text1.SelLength = 2147483647
   Print Text1.SelStart; Text1.SelLength
   Text1.Text = ""
   Text1.MaxLength = 3
   Print Text1.MaxLength
End Sub
)"));
  auto r =
      quindle({"run", form, "--input", "type \"abcdef\"; key HOME; key SHIFT+RIGHT", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("Text1 text")),
            " 6  5 world\nHello there 11  0 \n 11 \n 1  10 \n 3 \n");
  EXPECT_NE(r.out.find("Text1 text=\"abc\"\n"), std::string::npos) << "MaxLength stops typing";
}

// A double click in a text box takes the word under the mouse (the middle of
// the box here) with the space after it, as the system's edit does.
TEST_F(StandardControls, ADoubleClickInATextBoxTakesAWord) {
  const std::string form = writeFile("word.frm", controlsForm(R"(
Sub Form_Load ()
   Text1.Text = "x middlewordhere y"
End Sub
Sub OK_Click ()
   Print "["; Text1.SelText; "]"; Text1.SelStart
End Sub
)"));
  auto r = quindle({"run", form, "--input", "dblclick Text1; click OK"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("[middlewordhere ] 2 \n"), std::string::npos) << r.out;
}

// Values out of range are refused with their error and change nothing.
TEST_F(StandardControls, BadValuesAreRefusedAndNothingIsLost) {
  const std::string form = writeFile("bad.frm", controlsForm(R"(
Sub Try (what As String)
   Print what; Err
   Err = 0
End Sub
Sub Form_Load ()
   On Error Resume Next
   Text1.Text = "kept"
   Text1.MaxLength = -1: Try "MaxLength -1"
   Text1.MaxLength = 70000: Try "MaxLength 70000"
   Text1.MaxLength = 40000: Try "MaxLength 40000"
   Text1.MaxLength = 0: Try "MaxLength 0"
   Text1.Text = String$(65535, "x"): Try "65535 characters"
   Print Text1.Text; Text1.MaxLength
   Text1.Text = String$(65534, "y"): Try "65534 characters"
   Print Len(Text1.Text)
   Text1.SelStart = -1: Try "SelStart -1"
   Label1.Caption = String$(10000, "L"): Try "Caption 10000"
   OK.Caption = String$(10000, "C"): Try "button 10000"
   Print Len(Label1.Caption); Len(OK.Caption)
   Check1.Value = 3: Try "Value 3"
   Form1.BackColor = &H1000000: Try "BackColor"
End Sub
)"));
  auto r = quindle({"run", form, "--screenshot", command_test::testFolder() + "/bad.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "MaxLength -1 380 \nMaxLength 70000 380 \nMaxLength 40000 0 \nMaxLength 0 0 \n"
                   "65535 characters 7 \nkept 0 \n65534 characters 0 \n 65534 \nSelStart -1 380 \n"
                   "Caption 10000 0 \nbutton 10000 0 \n 10000  10000 \nValue 3 380 \n"
                   "BackColor 380 \n");
}

// One item, one line: a text cannot forge lines of its own.
TEST_F(StandardControls, ListEscapesEveryText) {
  const std::string form = writeFile("forged.frm", controlsForm(R"(
Sub Form_Load ()
   Quindle1.AddItem "a" & Chr$(10) & "Quindle1 item 5: checked=1 text=""x"""
   Quindle1.AddItem "tab" & Chr$(9) & "cr" & Chr$(13) & "bell" & Chr$(7) & "\"
   Text1.Text = "say ""hi"""
   Label1.Caption = Chr$(1) & Chr$(31)
   Check1.Value = 1
End Sub
)"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Quindle1 item 0: checked=0 text=\"a\\nQuindle1 item 5: checked=1 "
                   "text=\\\"x\\\"\"\n"
                   "Quindle1 item 1: checked=0 text=\"tab\\tcr\\rbell\\x07\\\\\"\n"
                   "Text1 text=\"say \\\"hi\\\"\"\n"
                   "OK caption=\"OK\"\n"
                   "Quit caption=\"Quit\"\n"
                   "Check1 value=1\n"
                   "Label1 caption=\"\\x01\\x1F\"\n");
}

TEST_F(StandardControls, TheFormItselfAnswersCaptionBackColorClickAndUnload) {
  const std::string form = writeFile("form.frm", controlsForm(R"(
Sub Form_Load ()
   Quindle1.Left = 3000 ' the form's middle left free to click
   Print Form1.Caption
   Form1.Caption = "Renamed"
   Form1.BackColor = RGB(0, 128, 0)
   Print Form1.Caption; Form1.BackColor
End Sub
Sub Form_Click ()
   Print "Form_Click"
End Sub
Sub Form_Unload (Cancel As Integer)
   Print "Form_Unload"; Quindle1.ListCount
End Sub
)"));
  const std::string shot = command_test::testFolder() + "/form.png";
  auto r = quindle({"run", form, "--input", "click Form1", "--list", "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("Text1 text")),
            "Controls\nRenamed 32768 \nForm_Click\nForm_Unload 0 \n");
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  EXPECT_EQ(image.at(4700 / 15, 2900 / 15), 0x008000u) << "the form's own colour";
  // End stops at once: no Unload.
  const std::string ended = writeFile("end.frm", controlsForm(R"(
Sub Form_Load ()
   End
End Sub
Sub Form_Unload (Cancel As Integer)
   Print "Form_Unload"
End Sub
)"));
  EXPECT_EQ(quindle({"run", ended}).out, "");
  const std::string wrong = writeFile("wrong.frm", controlsForm(R"(
Sub Form_Unload ()
End Sub
)"));
  auto refused = quindle({"run", wrong});
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("Cancel As Integer"), std::string::npos) << refused.err;
}

TEST_F(StandardControls, FrameHoldsItsControlsAndAFrameCannotHoldItself) {
  const std::string form = writeFile("frame.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   2400
   ClientWidth     =   3600
   Begin Frame Frame1
      Caption         =   "Options"
      Height          =   1500
      Left            =   600
      Top             =   300
      Width           =   2400
      Begin CheckBox Check1
         Caption         =   "Inside"
         Height          =   255
         Left            =   150
         Top             =   300
         Width           =   1500
      End
      Begin Frame Frame1
         Caption         =   "Again"
      End
   End
   Begin Label After
      Caption         =   "after"
      Left            =   120
      Top             =   1950
   End
End
Sub Check1_Click ()
   Print "Check1_Click"; Check1.Value; Check1.Left
End Sub
)");
  auto r = quindle({"run", form, "--input", "click Check1", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Check1_Click 1  150 \nFrame1 caption=\"Options\"\nCheck1 value=1\n"
                   "After caption=\"after\"\n");
  EXPECT_NE(r.err.find(":18: warning: Frame1"), std::string::npos) << r.err;
}

// A block that gives no size makes its control at the size a new control
// of its class takes in the host's toolbox.
TEST_F(StandardControls, ABlockWithoutASizeTakesItsClassDefault) {
  const struct {
    const char *className, *size;
  } cases[] = {{"Label", " 1215  255 "},    {"CommandButton", " 1215  495 "},
               {"CheckBox", " 1215  255 "}, {"TextBox", " 1215  285 "},
               {"Frame", " 1815  1215 "},   {"Quindle", " 1215  1425 "}};
  for (const auto &c : cases) {
    const std::string form = writeFile(std::string("default-") + c.className + ".frm",
                                       std::string("VERSION 2.00\nBegin Form Form1\n   Begin ") +
                                           c.className + " Made\n   End\nEnd\n" +
                                           "Sub Form_Load ()\n   Print Made.Width; Made.Height\n"
                                           "End Sub\n");
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 0) << c.className << r.err;
    EXPECT_EQ(r.out, std::string(c.size) + "\n") << c.className;
  }
}

// A form's controls as the host reads them, and what a program and --list see.
struct ReadForm {
  const char *name;
  std::string controls; // the lines inside Form1
  std::string print;    // what Form_Load prints
  std::string output;   // the printed lines, then --list
};
void PrintTo(const ReadForm &c, std::ostream *os) {
  *os << c.name;
}

class FormsAsRead : public AccountedTest, public ::testing::WithParamInterface<ReadForm> {};

TEST_P(FormsAsRead, GiveWhatTheHostGives) {
  const ReadForm &c = GetParam();
  const std::string form =
      writeFile("read.frm", "VERSION 2.00\nBegin Form Form1\n" + c.controls +
                                "End\nSub Form_Load ()\n   Print " + c.print + "\nEnd Sub\n");
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, c.output);
}

std::string nestedFrames(int depth) {
  std::string text;
  for (int i = 1; i <= depth; ++i)
    text += "Begin Frame F" + std::to_string(i) + "\n";
  for (int i = 1; i <= depth; ++i)
    text += "End\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormsAsRead,
    ::testing::Values(
        ReadForm{"a button with a caption and no size",
                 "   Begin CommandButton B\n      Caption = \"Go\"\n      Left = 10\n   End\n",
                 "B.Width; B.Height", " 1215  495 \nB caption=\"Go\"\n"},
        ReadForm{"class words in any case",
                 "   Begin frame F\n      Caption = \"f\"\n      Begin label L\n         Caption "
                 "= \"in\"\n      End\n   End\n",
                 "L.Caption", "in\nF caption=\"f\"\nL caption=\"in\"\n"},
        ReadForm{"16 nested frames", nestedFrames(16), "F16.Caption",
                 "F16\nF1 caption=\"F1\"\nF2 caption=\"F2\"\nF3 caption=\"F3\"\nF4 "
                 "caption=\"F4\"\nF5 caption=\"F5\"\nF6 caption=\"F6\"\nF7 caption=\"F7\"\nF8 "
                 "caption=\"F8\"\nF9 caption=\"F9\"\nF10 caption=\"F10\"\nF11 caption=\"F11\"\nF12 "
                 "caption=\"F12\"\nF13 caption=\"F13\"\nF14 caption=\"F14\"\nF15 "
                 "caption=\"F15\"\nF16 caption=\"F16\"\n"},
        ReadForm{"a name of 40 characters",
                 "   Begin Label " + std::string(40, 'N') + "\n      Caption = \"long\"\n   End\n",
                 "Len(" + std::string(40, 'N') + ".Caption)",
                 " 4 \n" + std::string(40, 'N') + " caption=\"long\"\n"},
        ReadForm{"an apostrophe inside a quoted value",
                 "   Begin Label L\n      Caption = \"Don't\"\n   End\n", "L.Caption",
                 "Don't\nL caption=\"Don't\"\n"},
        ReadForm{"a form without a caption takes its name", "", "Form1.Caption", "Form1\n"},
        ReadForm{"colours with the Long suffix",
                 "   BackColor = &HFFFF&\n   Begin Label L\n      BackColor = &HFFFF&\n      "
                 "ForeColor = &HFF&\n   End\n",
                 "Form1.BackColor; L.BackColor; L.ForeColor",
                 " 65535  65535  255 \nL caption=\"L\"\n"},
        ReadForm{"a default button",
                 "   Begin CommandButton B\n      Default = -1  'True\n   End\n   Begin "
                 "CommandButton C\n      Cancel = True\n   End\n",
                 "B.Default; B.Cancel; C.Cancel; C.Default",
                 "-1  0 -1  0 \nB caption=\"B\"\nC caption=\"C\"\n"}),
    CASE_NAMES(name));

// A value a form holds that the property refuses is a warning and the
// property keeps its default, as the same value is refused at run time and in
// the sheet; a save does not write it back.
TEST_F(StandardControls, SavedValuesThePropertyRefusesAreWarnings) {
  const struct {
    const char *line, *shown;
    bool warned;
  } cases[] = {{"MaxLength = 65537", " 0 ", true},
               {"MaxLength = -1", " 0 ", true},
               {"MaxLength = 65535", " 65535 ", false},
               {"MaxLength = 12", " 12 ", false}};
  for (const auto &c : cases) {
    const std::string form =
        writeFile("refused.frm",
                  std::string("VERSION 2.00\nBegin Form Form1\n   Begin TextBox T\n      ") +
                      c.line + "\n   End\nEnd\nSub Form_Load ()\n   Print T.MaxLength\nEnd Sub\n");
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 0) << c.line << r.err;
    EXPECT_EQ(r.out, std::string(c.shown) + "\n") << c.line;
    EXPECT_EQ(
        r.err.rfind(form + ":4: warning: T.MaxLength: error 380: Invalid property value\n", 0) == 0,
        c.warned)
        << c.line << r.err;
    const std::string saved = command_test::testFolder() + "/saved.frm";
    ASSERT_EQ(quindle({"design", form, "--save", saved}).status, 0) << c.line;
    const std::string value = std::string(c.line).substr(std::string(c.line).find("= ") + 2);
    EXPECT_EQ(command_test::readBack(saved).find("MaxLength       =   " + value + "\r\n") !=
                  std::string::npos,
              !c.warned)
        << c.line << command_test::readBack(saved);
  }
}

// Input as a user gives it, and what the program's handlers see.
struct UserInput {
  const char *name;
  const char *input;
  const char *output; // after what Form_Load prints
};
void PrintTo(const UserInput &c, std::ostream *os) {
  *os << c.name;
}

class InputSeen : public AccountedTest, public ::testing::WithParamInterface<UserInput> {};

TEST_P(InputSeen, ByTheHandlers) {
  // A list 40 pixels high (two items and part of a third), one that drags
  // by itself, a label of 80 x 40 pixels to drop on, a button and a text box.
  const std::string form = writeFile("input.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   4800
   Begin Quindle Q
      Height          =   600
      Left            =   0
      TabIndex        =   0
      Top             =   0
      Width           =   2000
   End
   Begin Quindle D
      DragMode        =   1  'Automatic
      Height          =   600
      Left            =   0
      TabIndex        =   1
      Top             =   1200
      Width           =   2000
   End
   Begin Label L
      Height          =   600
      Left            =   2400
      Top             =   0
      Width           =   1200
   End
   Begin CommandButton B
      Height          =   600
      Left            =   2400
      TabIndex        =   2
      Top             =   1200
      Width           =   1200
   End
   Begin TextBox T
      Height          =   300
      Left            =   0
      TabIndex        =   3
      Top             =   2400
      Width           =   1200
   End
End
Sub Form_Load ()
   Q.AddItem "apple": Q.AddItem "banana": Q.AddItem "cherry": Q.AddItem ")"
                                                  "\xC9"
                                                  R"(clair"
   D.AddItem "dragged"
   B.Value = False
   On Error Resume Next
   T.SelLength = -1
   Print "SelLength -1:"; Err
End Sub
Sub Q_Click ()
   Print "click"; Q.ListIndex
End Sub
Sub Q_KeyDown (KeyCode As Integer, Shift As Integer)
   Print "down"; KeyCode; Shift
End Sub
Sub Q_KeyUp (KeyCode As Integer, Shift As Integer)
   Print "up"; KeyCode; Shift
End Sub
Sub L_DragDrop (Source As Control, X As Single, Y As Single)
   Print "drop"; X; Y
End Sub
Sub B_Click ()
   Print "B click"
End Sub
)");
  auto r = quindle({"run", form, "--input", GetParam().input});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string("SelLength -1: 380 \n") + GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputSeen,
    ::testing::Values(
        // Value = False is no press: only True clicks the button.
        UserInput{"nothing", "focus Q", ""},
        UserInput{"a click on a partly visible item", "click 2", "click 2 \n"},
        // Shift is the state at the event: still down for A's key up, not
        // any more when the Shift key itself comes up.
        UserInput{"the Shift state through KeyUp", "key SHIFT+A",
                  "down 16  1 \ndown 65  1 \nclick 0 \nup 65  1 \nup 16  0 \n"},
        // A letter finds the next item that begins with it, upper or lower case,
        // accented letters too.
        UserInput{"a prefix search on an accented letter", "type \"\xC3\xA9\"", "click 3 \n"},
        UserInput{"a prefix search from the selection", "click 0; type \"b\"",
                  "click 0 \ndown 66  0 \nclick 1 \nup 66  0 \n"},
        // The drop's place is in the target's twips: the middle of 80 x 40 pixels.
        UserInput{"the coordinates of a drop", "drag D 0 to L", "drop 600  300 \n"},
        UserInput{"a button pressed by the user", "click B", "B click\n"}),
    CASE_NAMES(name));

// A hidden frame hides what it holds: the focus passes it by.
TEST_F(StandardControls, TabPassesTheControlsOfAHiddenFrame) {
  const std::string form = R"(VERSION 2.00
Begin Form Form1
   Begin TextBox First
      TabIndex        =   0
   End
   Begin Frame Frame1
      Top             =   600
      Begin TextBox Inside
         Left            =   100
         Top             =   300
         TabIndex        =   1
      End
   End
   Begin TextBox Last
      Top             =   2400
      TabIndex        =   2
   End
End
Sub Form_Load ()
   Frame1.Visible = Hide
End Sub
Sub Inside_GotFocus ()
   Print "Inside"
End Sub
Sub Last_GotFocus ()
   Print "Last"
End Sub
)";
  for (const char *hide : {"False", "True"}) {
    std::string text = form;
    const std::string path =
        writeFile(std::string("hidden-") + hide + ".frm",
                  text.replace(text.find("= Hide"), 6, std::string("= ") + hide));
    auto r = quindle({"run", path, "--input", "key TAB"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(hide) == "False" ? "Last\n" : "Inside\n") << hide;
  }
}

// Saved out of order, the controls take the focus by their TabIndex: Tab
// passes the Label, which takes no focus, and the button whose TabStop is
// False; Shift+Tab goes back the same way. Each TabIndex reads back as saved.
TEST_F(StandardControls, TabFollowsTheSavedTabIndexAndSkipsTabStopFalse) {
  const std::string form = writeFile("taborder.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   4800
   Begin CommandButton Command1
      Caption         =   "One"
      Left            =   2640
      TabIndex        =   3
      Top             =   120
   End
   Begin Label Label1
      Caption         =   "Label"
      Top             =   3000
      TabIndex        =   4
   End
   Begin Quindle Quindle1
      Height          =   1200
      Top             =   600
      TabIndex        =   1
   End
   Begin CommandButton Command2
      Caption         =   "Two"
      Left            =   2640
      TabIndex        =   5
      TabStop         =   0   'False
      Top             =   600
   End
   Begin CheckBox Check1
      Caption         =   "Check"
      Top             =   2000
      TabIndex        =   2
   End
   Begin TextBox Text1
      TabIndex        =   0
   End
End
Sub Form_Load ()
   Print Text1.TabIndex; Quindle1.TabIndex; Check1.TabIndex; Command1.TabIndex; Label1.TabIndex; Command2.TabIndex
End Sub
Sub Text1_GotFocus ()
   Print "Text1"
End Sub
Sub Quindle1_GotFocus ()
   Print "Quindle1"
End Sub
Sub Check1_GotFocus ()
   Print "Check1"
End Sub
Sub Command1_GotFocus ()
   Print "Command1"
End Sub
Sub Command2_GotFocus ()
   Print "Command2"
End Sub
)");
  struct Case {
    const char *input, *out;
  } const cases[] = {
      {"key TAB; key TAB; key TAB; key TAB",
       " 0  1  2  3  4  5 \nText1\nQuindle1\nCheck1\nCommand1\nText1\n"},
      {"key SHIFT+TAB; key SHIFT+TAB; key SHIFT+TAB; key SHIFT+TAB",
       " 0  1  2  3  4  5 \nText1\nCommand1\nCheck1\nQuindle1\nText1\n"},
      // A click still gives the focus to the button Tab passes.
      {"click Command2; key TAB", " 0  1  2  3  4  5 \nText1\nCommand2\nText1\n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

// A Frame's controls take their places in the form's one tab order by their
// own TabIndex, between the controls outside it; a disabled control, and
// the controls of a disabled frame, are passed.
TEST_F(StandardControls, AFramesControlsTakeTheirPlaceByTheirOwnTabIndex) {
  const std::string form = R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   4800
   Begin TextBox Last
      Top             =   3000
      TabIndex        =   4
   End
   Begin Frame Frame1
      Top             =   600
      Height          =   2000
      TabIndex        =   1
      Begin TextBox Second
         Top             =   1200
         TabIndex        =   3
      End
      Begin TextBox First
         Top             =   300
         TabIndex        =   2
      End
   End
   Begin TextBox Start
      TabIndex        =   0
   End
   Begin TextBox Off
      Top             =   2700
      TabIndex        =   5
      Enabled         =   0   'False
   End
End
Sub Form_Load ()
   Frame1.Enabled = Able
End Sub
Sub Start_GotFocus ()
   Print "Start"
End Sub
Sub First_GotFocus ()
   Print "First"
End Sub
Sub Second_GotFocus ()
   Print "Second"
End Sub
Sub Last_GotFocus ()
   Print "Last"
End Sub
Sub Off_GotFocus ()
   Print "Off"
End Sub
)";
  struct Case {
    const char *able, *input, *out;
  } const cases[] = {
      {"True", "key TAB; key TAB; key TAB; key TAB", "Start\nFirst\nSecond\nLast\nStart\n"},
      {"True", "key SHIFT+TAB; key SHIFT+TAB; key SHIFT+TAB", "Start\nLast\nSecond\nFirst\n"},
      {"False", "key TAB; key TAB", "Start\nLast\nStart\n"},
  };
  for (const Case &c : cases) {
    std::string text = form;
    const std::string path =
        writeFile(std::string("frame-") + c.able + ".frm",
                  text.replace(text.find("= Able"), 6, std::string("= ") + c.able));
    auto r = quindle({"run", path, "--input", c.input});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out) << c.able << " " << c.input;
  }
}

// Pixels as this system draws each control: the default button's frame is
// two pixels, another's one; a label's text in the window text colour; a
// text box's one-pixel border, its caret, its selection in the highlight.
TEST_F(StandardControls, EachControlDrawsAsTheSystemDrawsIt) {
  const std::string form = writeFile("pixels.frm", controlsForm(R"(
Sub Form_Load ()
   Text1.Text = "abc"
   Text1.SelStart = 0
   Text1.SelLength = 2
End Sub
)"));
  const std::string shot = command_test::testFolder() + "/pixels.png";
  auto r = quindle({"run", form, "--screenshot", shot});
  ASSERT_EQ(r.status, 0) << r.err;
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  // OK (the Default button) at 176,8 to 256,33; Quit at 176,40.
  const int okX = 2640 / 15, okY = 120 / 15, quitY = 600 / 15, midX = okX + 40;
  EXPECT_EQ(image.at(midX, okY), 0x000000u) << "outline";
  EXPECT_EQ(image.at(midX, okY + 1), 0x000000u) << "the default button's second line";
  EXPECT_EQ(image.at(midX, okY + 2), 0xFFFFFFu) << "then the light edge";
  EXPECT_EQ(image.at(midX, quitY), 0x000000u);
  EXPECT_EQ(image.at(midX, quitY + 1), 0xFFFFFFu) << "a plain button: one line, then light";
  EXPECT_EQ(image.at(midX, quitY + 10), 0xC0C0C0u) << "the face";
  EXPECT_EQ(image.at(okX, okY), 0xFFFFFFu) << "a cut corner";
  // The text box: a black border, the selection in the highlight colour.
  const int textX = 120 / 15, textY = 120 / 15;
  EXPECT_EQ(image.at(textX, textY + 5), 0x000000u) << "left border";
  EXPECT_EQ(image.at(textX + 60, textY), 0x000000u) << "top border";
  EXPECT_GT(image.count(0x000080u, textX + 1, textY + 1, 19, 15), 40) << "the selection";
  // The label's text is black on white.
  EXPECT_GT(image.count(0x000000u, 120 / 15, 2400 / 15, 60, 16), 20) << "the label's text";
}

// Colours come from the control's BackColor and ForeColor; the Default role
// moves from one button to the other, and the default frame goes with the focus.
TEST_F(StandardControls, ColoursAndTheDefaultFrameFollowTheProperties) {
  const std::string form = writeFile("roles.frm", controlsForm(R"(
Sub Form_Load ()
   Label1.BackColor = RGB(255, 255, 0)
   Label1.ForeColor = RGB(255, 0, 0)
   Check1.BackColor = RGB(0, 255, 255)
   Quit.Default = True
   Print OK.Default; Quit.Default; Quit.Cancel
End Sub
)"));
  const std::string shot = command_test::testFolder() + "/roles.png";
  auto r = quindle({"run", form, "--input", "key ENTER; focus OK", "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 0 -1 -1 \n");
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  const int labelX = 120 / 15, labelY = 2400 / 15;
  EXPECT_EQ(image.at(labelX + 150, labelY + 2), 0xFFFF00u) << "the label's BackColor";
  EXPECT_GT(image.count(0xFF0000u, labelX, labelY, 60, 16), 20)
      << "the label's text in its ForeColor";
  EXPECT_EQ(image.at(1500 / 15 - 5, 600 / 15 + 8), 0x00FFFFu) << "the check box's BackColor";
  // OK has the focus: it wears the two-pixel frame, Quit (the Default) one.
  const int midX = (2640 + 600) / 15;
  EXPECT_EQ(image.at(midX, 120 / 15 + 1), 0x000000u);
  EXPECT_EQ(image.at(midX, 600 / 15 + 1), 0xFFFFFFu);
}

// The to-do example as a user drives it: type a task, Enter adds it (Add is
// the Default button), a double click checks one, Remove done takes the
// checked ones away, and the label keeps count.
TEST_F(StandardControls, TheToDoExampleByInput) {
  const std::string form = std::string(QUINDLE_SOURCE_DIR) + "/examples/todo/todo.frm";
  const std::string shot = command_test::testFolder() + "/todo.png";
  auto r = quindle({"run", form, "--input",
                    "type \"Buy milk\"; key ENTER; dblclick Tasks 0; click RemoveButton; "
                    "focus NewTask; type \"Call Ann\"; key ENTER; dblclick Tasks 1",
                    "--list", "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 3 tasks left\n"
                   "Tasks item 0: checked=0 text=\"Post the letter\"\n"
                   "Tasks item 1: checked=1 text=\"Buy milk\"\n"
                   "Tasks item 2: checked=0 text=\"Call Ann\"\n"
                   "NewTask text=\"\"\n"
                   "AddButton caption=\"Add\"\n"
                   "RemoveButton caption=\"Remove done\"\n"
                   "Count caption=\"1 of 3 done\"\n");
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  EXPECT_GT(image.count(0x006000u), 5) << "the check picture of the task done";
  EXPECT_GT(image.count(0x000080u), 100) << "the selected task";
  // Enter on an empty text adds nothing: Add is disabled until there is text.
  auto empty = quindle({"run", form, "--input", "key ENTER; type \"  \"; key ENTER", "--list"});
  EXPECT_EQ(empty.status, 0) << empty.err;
  EXPECT_NE(empty.out.find("Count caption=\"0 of 2 done\""), std::string::npos) << empty.out;
}

} // namespace
