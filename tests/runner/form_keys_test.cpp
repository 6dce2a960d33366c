// The form's own focus and keys through the quindle command: a form takes
// the focus (GotFocus, LostFocus) only when none of its controls can, then
// hears the keys itself; with KeyPreview it hears them before the control
// that has the focus, and a key it sets to 0 never reaches that control.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"

using command_test::quindle;
using command_test::Result;
using command_test::writeFile;

namespace {

// Every key event of the form and of an empty text box Entry, printed.
const char *const kKeyReports =
    "Sub Form_KeyDown (KeyCode As Integer, Shift As Integer)\n Print \"form down\"; KeyCode; "
    "Shift\n"
    "End Sub\nSub Form_KeyUp (KeyCode As Integer, Shift As Integer)\n Print \"form up\"; KeyCode\n"
    "End Sub\nSub Form_KeyPress (KeyAscii As Integer)\n Print \"form press\"; KeyAscii\nEnd Sub\n"
    "Sub Entry_KeyDown (KeyCode As Integer, Shift As Integer)\n Print \"entry down\"; KeyCode\n"
    "End Sub\nSub Entry_KeyUp (KeyCode As Integer, Shift As Integer)\n Print \"entry up\"; "
    "KeyCode\n"
    "End Sub\nSub Entry_KeyPress (KeyAscii As Integer)\n Print \"entry press\"; KeyAscii\nEnd "
    "Sub\n";

// KEYS.FRM: the text box Entry (disabled when asked) and a label, the
// form's KeyPreview line when one is given, then the code.
std::string keysForm(const std::string &keyPreview, const std::string &code,
                     bool entryEnabled = true) {
  return writeFile("KEYS.FRM",
                   "VERSION 2.00\nBegin Form Keys\n   Caption = \"Keys\"\n" + keyPreview +
                       "   ClientHeight = 1200\n   ClientWidth = 2400\n"
                       "   Begin TextBox Entry\n      Text = \"\"\n" +
                       (entryEnabled ? "" : "      Enabled = 0   'False\n") +
                       "      Left = 0\n      Top = 0\n      Width = 1800\n      Height = 300\n"
                       "   End\n   Begin Label Note\n      Left = 0\n      Top = 600\n"
                       "      Width = 1800\n      Height = 300\n   End\nEnd\n" +
                       code);
}

// The reports with one event procedure given instead.
std::string reportsWith(const std::string &procedure) {
  std::string code = kKeyReports;
  const size_t start = code.find(procedure.substr(0, procedure.find('(')));
  const size_t end = code.find("End Sub\n", start) + 8;
  return code.replace(start, end - start, procedure);
}

struct Case {
  const char *name;
  const char *keyPreview; // the form file's line, or ""
  const char *code;       // beside the reports
  bool entryEnabled;
  const char *input;
  const char *output;
};
void PrintTo(const Case &c, std::ostream *os) {
  *os << c.name;
}

class FormKeys : public AccountedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(FormKeys, ReachTheFormAndTheControlAsTheHostSendsThem) {
  const Case &c = GetParam();
  const std::string code = std::string(c.code).rfind("Sub Form_Key", 0) == 0
                               ? reportsWith(c.code)
                               : std::string(kKeyReports) + c.code;
  Result r =
      quindle({"run", keysForm(c.keyPreview, code, c.entryEnabled), "--input", c.input, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, c.output) << r.err;
}

const char *const kPreview = "   KeyPreview = -1  'True\n";

INSTANTIATE_TEST_SUITE_P(
    Table, FormKeys,
    ::testing::Values(
        Case{"without KeyPreview only the control hears its keys", "", "", true, "key B",
             "entry down 66 \nentry press 98 \nentry up 66 \nEntry text=\"b\"\n"
             "Note caption=\"Note\"\n"},
        Case{"with KeyPreview the form hears each key first", kPreview, "", true, "key SHIFT+B",
             "form down 16  1 \nentry down 16 \nform down 66  1 \nentry down 66 \n"
             "form press 66 \nentry press 66 \nform up 66 \nentry up 66 \nform up 16 \n"
             "entry up 16 \nEntry text=\"B\"\nNote caption=\"Note\"\n"},
        Case{"KeyPreview set by the program", "", "Sub Form_Load ()\n KeyPreview = True\nEnd Sub\n",
             true, "type \"q\"",
             "form down 81  0 \nentry down 81 \nform press 113 \nentry press 113 \nform up 81 \n"
             "entry up 81 \nEntry text=\"q\"\nNote caption=\"Note\"\n"},
        Case{"a character the form sets to 0 never reaches the control, another it changes does",
             kPreview,
             "Sub Form_KeyPress (KeyAscii As Integer)\n Print \"form press\"; KeyAscii\n"
             " If KeyAscii = Asc(\"x\") Then KeyAscii = 0\n"
             " If KeyAscii = Asc(\"a\") Then KeyAscii = Asc(\"A\")\nEnd Sub\n",
             true, "type \"axb\"",
             "form down 65  0 \nentry down 65 \nform press 97 \nentry press 65 \nform up 65 \n"
             "entry up 65 \nform down 88  0 \nentry down 88 \nform press 120 \nform up 88 \n"
             "entry up 88 \nform down 66  0 \nentry down 66 \nform press 98 \nentry press 98 \n"
             "form up 66 \nentry up 66 \n"
             "Entry text=\"Ab\"\nNote caption=\"Note\"\n"},
        Case{"a key the form's KeyDown sets to 0 never reaches the control", kPreview,
             "Sub Form_KeyDown (KeyCode As Integer, Shift As Integer)\n KeyCode = 0\nEnd Sub\n",
             true, "key DELETE",
             "form up 46 \nentry up 46 \nEntry text=\"\"\nNote caption=\"Note\"\n"},
        Case{"a form whose only control is disabled hears the keys itself", "", "", false,
             "key F2; type \"k\"",
             "form down 113  0 \nform up 113 \nform down 75  0 \nform press 107 \nform up 75 \n"
             "Entry text=\"\"\nNote caption=\"Note\"\n"}),
    CASE_NAMES(name));

// A procedure named for a key event with the wrong parameters is refused
// as a control's is.
class FormKeyProcedures : public AccountedTest {};

TEST_F(FormKeyProcedures, WithTheWrongParametersAreRefused) {
  Result r = quindle(
      {"run",
       keysForm("", "Sub Form_KeyPress (KeyAscii As Integer, Extra As Integer)\nEnd Sub\n")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("KeyPress"), std::string::npos) << r.err;
}

struct Focus {
  const char *name;
  bool entryEnabled;
  const char *input;
  const char *output;
};
void PrintTo(const Focus &c, std::ostream *os) {
  *os << c.name;
}

class FormFocus : public AccountedTest, public ::testing::WithParamInterface<Focus> {};

// The focus events of the form, its text box and a second form, Other,
// which Keys shows on a double click and Other hides on its own.
TEST_P(FormFocus, GoesToTheFormOnlyWhenNoControlCanTakeIt) {
  const std::string events = "Sub Form_GotFocus ()\n Print Caption; \" got the focus\"\nEnd Sub\n"
                             "Sub Form_LostFocus ()\n Print Caption; \" lost the focus\"\nEnd Sub\n"
                             "Sub Form_Activate ()\n Print Caption; \" activated\"\nEnd Sub\n";
  keysForm("",
           events + "Sub Entry_GotFocus ()\n Print \"Entry got the focus\"\nEnd Sub\n"
                    "Sub Note_DblClick ()\n Other.Show\nEnd Sub\n",
           GetParam().entryEnabled);
  writeFile("OTHER.FRM", "VERSION 2.00\nBegin Form Other\n   Caption = \"Other\"\n"
                         "   ClientHeight = 600\n   ClientWidth = 1200\nEnd\n" +
                             events + "Sub Form_Click ()\n Hide\nEnd Sub\n");
  Result r =
      quindle({"run", writeFile("KEYS.MAK", "KEYS.FRM\nOTHER.FRM\n"), "--input", GetParam().input});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormFocus,
    ::testing::Values(Focus{"a form with a control that can take it never has it", true, "",
                            "Keys activated\nEntry got the focus\n"},
                      Focus{"a form with none takes it after Activate", false, "",
                            "Keys activated\nKeys got the focus\n"},
                      Focus{"and loses it to the next form, which takes it", false,
                            "dblclick Keys.Note",
                            "Keys activated\nKeys got the focus\nOther activated\n"
                            "Keys lost the focus\nOther got the focus\n"}),
    CASE_NAMES(name));

} // namespace
