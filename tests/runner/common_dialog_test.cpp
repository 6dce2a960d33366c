// The CommonDialog control as a program and its user see it: Action opens
// the system's dialog (file open and save on the drives the command maps,
// colour, font, print), the user's answer comes back in its properties, and
// Cancel is error 32755 when CancelError asks for it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "command_harness.h"

using command_test::quindle;
using command_test::writeFile;

namespace {

class CommonDialogs : public AccountedTest {};

// Each button opens a dialog and prints what came back, or the error.
const char *const kDialogsForm = R"(VERSION 2.00
Begin Form Form1
   Caption         =   "Files"
   ClientHeight    =   1800
   ClientWidth     =   3600
   Begin CommonDialog Dlg
      Left            =   120
      Top             =   120
   End
   Begin CommandButton OpenIt
      Caption         =   "Open"
      Height          =   375
      Left            =   600
      Top             =   120
      Width           =   900
   End
   Begin CommandButton SaveIt
      Caption         =   "Save"
      Height          =   375
      Left            =   1560
      Top             =   120
      Width           =   900
   End
   Begin CommandButton Colour
      Caption         =   "Colour"
      Height          =   375
      Left            =   600
      Top             =   600
      Width           =   900
   End
   Begin CommandButton FontIt
      Caption         =   "Font"
      Height          =   375
      Left            =   1560
      Top             =   600
      Width           =   900
   End
   Begin CommandButton PrintIt
      Caption         =   "Print"
      Height          =   375
      Left            =   600
      Top             =   1080
      Width           =   900
   End
End
Sub OpenIt_Click ()
   On Error GoTo Failed
   Dlg.CancelError = True
   Dlg.Filter = "Text (*.txt)|*.txt|All files (*.*)|*.*"
   Dlg.FilterIndex = 1
   Dlg.InitDir = "C:\DATA"
   Dlg.Flags = Val(Tag)
   Dlg.Action = 1
   Print Dlg.FileName; " "; Dlg.FileTitle; Dlg.FilterIndex
   Exit Sub
Failed:
   Print "error"; Err
   Exit Sub
End Sub
Sub SaveIt_Click ()
   On Error GoTo Failed
   Dlg.CancelError = True
   Dlg.DefaultExt = "TXT"
   Dlg.InitDir = "C:\DATA"
   Dlg.Flags = &H2&
   Dlg.DialogTitle = "Save the list"
   Dlg.Action = 2
   Print Dlg.FileName; " "; Dlg.FileTitle
   Exit Sub
Failed:
   Print "error"; Err
   Exit Sub
End Sub
Sub Colour_Click ()
   Dlg.Color = RGB(0, 128, 0)
   Dlg.Flags = 1
   Dlg.CancelError = False
   Dlg.Action = 3
   Print Hex$(Dlg.Color)
End Sub
Sub FontIt_Click ()
   On Error GoTo Failed
   Dlg.FontName = "MS Sans Serif"
   Dlg.FontSize = 8
   Dlg.Flags = Val(Tag)
   Dlg.Action = 4
   Print Dlg.FontName; Dlg.FontSize; Dlg.FontBold; Dlg.FontItalic
   Exit Sub
Failed:
   Print "error"; Err; Error$
   Exit Sub
End Sub
Sub PrintIt_Click ()
   Dlg.Copies = 1
   Dlg.Action = 5
   Print Dlg.Copies
End Sub
Sub Form_Load ()
   Tag = Command$
End Sub
)";

std::string programWithData() {
  const std::string form = writeFile("dialogs.frm", kDialogsForm);
  const std::filesystem::path folder = std::filesystem::path(form).parent_path();
  std::filesystem::create_directories(folder / "DATA" / "OLD");
  writeFile("DATA/LIST.TXT", "eggs\r\n");
  writeFile("DATA/NOTES.DOC", "x");
  return form;
}

TEST_F(CommonDialogs, FileDialogsAnswerWithANameOnTheMappedDrives) {
  const std::string form = programWithData();
  struct Case {
    const char *input, *command, *out;
  } const cases[] = {
      {"answer \"C:\\DATA\\LIST.TXT\"; click OpenIt", "", "C:\\DATA\\LIST.TXT LIST.TXT 1 \n"},
      // Relative to the first folder, found in any case.
      {"click OpenIt; answer \"list.txt\"", "", "C:\\DATA\\LIST.TXT LIST.TXT 1 \n"},
      {"click OpenIt; answer CANCEL", "", "error 32755 \n"},
      // Without an answer: OK with the first name (the type's pattern), which
      // lists rather than chooses, then Escape.
      {"click OpenIt", "", "error 32755 \n"},
      // A folder goes there; a pattern lists by it; then a name.
      {"click OpenIt; answer \"OLD\"; answer \"..\\*.DOC\"; answer \"notes.doc\"", "",
       "C:\\DATA\\NOTES.DOC NOTES.DOC 1 \n"},
      // File Must Exist (&H1000): a missing name is refused with the
      // system's message box, which takes its own answer; the dialog stays.
      {"click OpenIt; answer \"missing.txt\"; answer OK; answer \"LIST.TXT\"", "4096",
       "C:\\DATA\\LIST.TXT LIST.TXT 1 \n"},
      {"click OpenIt; answer \"missing.txt\"; answer OK; answer CANCEL", "4096", "error 32755 \n"},
      // Left to their defaults: OK to the message box, the name again, then Escape.
      {"click OpenIt; answer \"missing.txt\"", "4096", "error 32755 \n"},
      // Nothing outside the drives: refused as a path that is not there.
      {"click OpenIt; answer \"..\\..\\..\\..\\etc\\passwd\"; answer OK; answer CANCEL", "",
       "error 32755 \n"},
      {"click OpenIt; answer \"/etc/passwd\"; answer OK; answer CANCEL", "", "error 32755 \n"},
      {"click OpenIt; answer \"Q:\\LIST.TXT\"; answer OK; answer CANCEL", "", "error 32755 \n"},
      // Save As: the default extension; Overwrite Prompt asks first.
      {"click SaveIt; answer \"new\"", "", "C:\\DATA\\new.TXT new.TXT\n"},
      {"click SaveIt; answer \"LIST.TXT\"; answer YES", "", "C:\\DATA\\LIST.TXT LIST.TXT\n"},
      {"click SaveIt; answer \"LIST.TXT\"; answer NO; answer CANCEL", "", "error 32755 \n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--command", c.command, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.err, "") << c.input;
  }
}

TEST_F(CommonDialogs, ColourFontAndPrintDialogsAnswerInTheirProperties) {
  const std::string form = programWithData();
  struct Case {
    const char *input, *command, *out;
  } const cases[] = {
      {"click Colour; answer \"&H0000FF\"", "", "FF\n"},
      {"click Colour; answer \"&HFF8000&\"", "", "FF8000\n"},
      {"click Colour", "", "8000\n"}, // OK with the colour it was given
      {"click Colour; answer CANCEL", "", "8000\n"},
      {"click Colour; answer \"pink\"; answer OK; answer CANCEL", "", "8000\n"},
      {"click FontIt; answer \"Arial, 12, Bold Italic\"", "1", "Arial 12 -1 -1 \n"},
      {"click FontIt", "1", "MS Sans Serif 8  0  0 \n"},
      // Neither screen nor printer fonts asked for: the host's error.
      {"click FontIt", "0", "error 24574 No fonts exist.\n"},
      {"click PrintIt; answer \"3\"", "", " 3 \n"},
      {"click PrintIt; answer \"0\"; answer OK; answer CANCEL", "", " 1 \n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--command", c.command, "--input", c.input});
    EXPECT_EQ(r.status, 0) << c.input << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << c.input;
  }
}

TEST_F(CommonDialogs, AnAnswerOfAnotherKindIsRefused) {
  const std::string form = programWithData();
  auto r = quindle({"run", form, "--input", "click OpenIt; answer YES"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("quindle: answer YES: the dialog \"Open\" has no such button (its "
                       "buttons: OK, Cancel)"),
            std::string::npos)
      << r.err;
}

} // namespace
