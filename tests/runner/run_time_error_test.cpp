// An error no handler takes: the message, the place of the statement that
// raised it, status 1, and the form still listed and pictured as it stood.
#include <gtest/gtest.h>

#include "case_names.h"

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

// The file line of the statement marked "' raised here".
int markedLine(const std::string &text) {
  size_t at = text.find("' raised here");
  return at == std::string::npos
             ? 0
             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

struct PlacedError {
  const char *name;
  const char *code;
  const char *firstLine; // the message line
  const char *procedure;
};
void PrintTo(const PlacedError &c, std::ostream *os) {
  *os << c.name;
}

class PlacedErrors : public AccountedTest, public ::testing::WithParamInterface<PlacedError> {};

TEST_P(PlacedErrors, NameTheProcedureAndTheLineThatRaisedIt) {
  const PlacedError &c = GetParam();
  std::string text = formText({}, c.code);
  std::string form = writeFile("placed.frm", text);
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.err, std::string(c.firstLine) + "\n  in Form1." + c.procedure + ", at " + form + ":" +
                       std::to_string(markedLine(text)) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlacedErrors,
    ::testing::Values(
        PlacedError{"in Form_Load",
                    "Sub Form_Load ()\n  Print 1\n  Quindle1.RemoveItem 0 ' raised here\nEnd Sub\n",
                    "Run-time error '381': Invalid property array index", "Form_Load"},
        PlacedError{"in a called Sub",
                    "Sub Form_Load ()\n  Helper 2\nEnd Sub\nSub Helper (n)\n  x = n\n"
                    "  Error 57 ' raised here\nEnd Sub\n",
                    "Run-time error '57': Device I/O error", "Helper"},
        PlacedError{"in a Function inside an expression",
                    "Function Half (n)\n  Half = n \\ 0 ' raised here\nEnd Function\n"
                    "Sub Form_Load ()\n  Print Half(4) + 1\nEnd Sub\n",
                    "Run-time error '11': Division by zero", "Half"},
        PlacedError{"inside nested blocks",
                    "Sub Form_Load ()\n  For i = 1 To 3\n    If i = 2 Then\n"
                    "      Dim n As Integer\n      n = 40000 ' raised here\n    End If\n  Next\n"
                    "End Sub\n",
                    "Run-time error '6': Overflow", "Form_Load"},
        PlacedError{"a missing picture names the file",
                    "Sub Form_Load ()\n  Quindle1.iPicture(0) = LoadPicture(\"nothere.bmp\") ' "
                    "raised here\nEnd Sub\n",
                    "Run-time error '53': File not found: nothere.bmp", "Form_Load"},
        PlacedError{"a missing folder names the file",
                    "Sub Form_Load ()\n  p = LoadPicture(\"nodir/x.bmp\") ' raised here\nEnd Sub\n",
                    "Run-time error '76': Path not found: nodir/x.bmp", "Form_Load"},
        PlacedError{"inside an error handler",
                    "Sub Form_Load ()\n  On Error GoTo Fixup\n  Error 5\n  Exit Sub\nFixup:\n"
                    "  Quindle1.RemoveItem 3 ' raised here\n  Resume Next\nEnd Sub\n",
                    "Run-time error '381': Invalid property array index", "Form_Load"},
        PlacedError{"an event raised too deep for the stack",
                    "Sub Form_Load ()\n  Quindle1.AddItem \"a\"\n  Quindle1.ItemChecked(0) = True\n"
                    "End Sub\nSub Quindle1_ItemChecked (I As Integer)\n"
                    "  Quindle1.ItemChecked(I) = True ' raised here\nEnd Sub\n",
                    "Run-time error '28': Out of stack space", "Quindle1_ItemChecked"},
        PlacedError{"a number with no message of its own",
                    "Sub Form_Load ()\n  Error 1000 ' raised here\nEnd Sub\n",
                    "Run-time error '1000': User-defined error", "Form_Load"},
        PlacedError{"at a Stop statement, which no handler takes",
                    "Sub Form_Load ()\n  On Error Resume Next\n  Stop ' raised here\n"
                    "  Print 2\nEnd Sub\n",
                    "Stop statement", "Form_Load"},
        PlacedError{"in the declarations",
                    "Dim Items(1 To 0) ' raised here\nSub Form_Load ()\nEnd Sub\n",
                    "Run-time error '9': Subscript out of range", "(declarations)"}),
    CASE_NAMES(name));

TEST_F(PlacedErrors, ACaughtMissingFileKeepsTheMessageBasicGives) {
  std::string form = writeFile("caught.frm", formText({}, R"(
Sub Form_Load ()
   On Error Resume Next
   p = LoadPicture("nothere.bmp")
   Print Err; Error$
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 53 File not found\n");
}

TEST_F(PlacedErrors, ListAndScreenshotShowTheStateTheProgramStoppedIn) {
  std::string png = command_test::testFolder() + "/stopped.png";
  const struct {
    const char *where;
    const char *code;
    const char *input;
  } cases[] = {
      {"Form_Load", R"(
Sub Form_Load ()
   Quindle1.AddItem "red"
   Quindle1.ItemBackColor(0) = RGB(255, 0, 0)
   Quindle1.ItemChecked(0) = True
   Quindle1.RemoveItem 7
   Quindle1.AddItem "never"
End Sub
)",
       ""},
      {"a handler", R"(
Sub Form_Load ()
   Quindle1.AddItem "red"
   Quindle1.AddItem "plain"
End Sub
Sub Quindle1_Click ()
   Quindle1.ItemBackColor(0) = RGB(255, 0, 0)
   Quindle1.ItemChecked(0) = True
   Error 5
End Sub
Sub Quindle1_DblClick ()
   Quindle1.AddItem "never"
End Sub
)",
       "click 1; dblclick 1"},
  };
  for (const auto &c : cases) {
    std::string form = writeFile("stopped.frm", formText({}, c.code));
    std::remove(png.c_str());
    auto r = quindle({"run", form, "--input", c.input, "--screenshot", png, "--list"});
    EXPECT_EQ(r.status, 1) << c.where;
    EXPECT_EQ(r.out.rfind("Quindle1 item 0: checked=-1 text=\"red\"\n", 0), 0u)
        << c.where << ": " << r.out;
    EXPECT_EQ(r.out.find("never"), std::string::npos) << c.where << ": nothing ran after it";
    command_test::Image image;
    ASSERT_TRUE(command_test::readPng(png, image)) << c.where;
    EXPECT_GT(image.count(0xFF0000), 100) << c.where << ": the item as it was drawn";
  }
}

TEST_F(PlacedErrors, TheBuiltProgramWritesThePlaceToStandardError) {
  std::string form =
      writeFile("built.frm", formText({}, "Sub Form_Load ()\nPrint \"out\"\nError 13\nEnd Sub\n"));
  auto r = command_test::quindleProgram({"run", form});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "out\n");
  EXPECT_EQ(r.err,
            "Run-time error '13': Type mismatch\n  in Form1.Form_Load, at " + form + ":15\n");
}

} // namespace
