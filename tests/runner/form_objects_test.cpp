// Forms and controls as objects of the program: Nothing, variables of one
// control class, the Forms and Controls collections, and ZOrder, through the
// quindle command as a program of the host uses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"
#include "program_cases.h"

using command_test::firstLine;
using command_test::Image;
using command_test::ProgramCase;
using command_test::quindle;
using command_test::readPng;
using command_test::Result;
using command_test::RunTimeFault;
using command_test::testFolder;
using command_test::writeFile;

namespace {

// Form1 (2400 x 1200 twips, white) with a text box Text1, then two labels
// that overlap: Red over Blue where both are, as Red was made last.
std::string objectsForm(const std::string &code) {
  return writeFile("OBJECTS.FRM",
                   "VERSION 2.00\nBegin Form Form1\n   Caption = \"Objects\"\n"
                   "   BackColor = &H00FFFFFF&\n   ClientHeight = 1200\n   ClientWidth = 2400\n"
                   "   Begin TextBox Text1\n      Left = 0\n      Top = 0\n      Width = 900\n"
                   "      Height = 300\n   End\n"
                   "   Begin Label Blue\n      BackColor = &H00FF0000&\n      Left = 600\n"
                   "      Top = 450\n      Width = 900\n      Height = 450\n   End\n"
                   "   Begin Label Red\n      BackColor = &H000000FF&\n      Left = 1200\n"
                   "      Top = 450\n      Width = 900\n      Height = 450\n   End\nEnd\n" +
                       code);
}

std::string loaded(const std::string &body) {
  return "Sub Form_Load ()\n" + body + "\nEnd Sub\n";
}

class FormObjects : public AccountedTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(FormObjects, AnswerAsTheHostDoes) {
  Result r = quindle({"run", objectsForm(loaded(GetParam().code))});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormObjects,
    ::testing::Values(
        ProgramCase{"Nothing releases the reference and the form stays loaded",
                    " Dim f As Form\n Print f Is Nothing;\n Set f = Form1\n Print f Is Nothing;\n"
                    " Set f = Nothing\n Print f Is Nothing; Form1.Caption",
                    "-1  0 -1 Objects\n"},
        ProgramCase{"a Variant takes Nothing too",
                    " Set v = Text1\n Set v = Nothing\n Print v Is Nothing", "-1 \n"},
        ProgramCase{"a variable of one class takes a control of it",
                    " Dim t As TextBox, l As Label, c As Control\n Set t = Text1: Set l = Blue\n"
                    " Set c = Red\n t.Text = \"typed\": l.Caption = \"blue\"\n"
                    " Print Text1.Text; Blue.Caption; TypeOf c Is Label",
                    "typedblue-1 \n"},
        ProgramCase{"Controls counts and gives the form's controls in the order made",
                    " Print Controls.Count; Form1.Controls.Count; Me.Controls.Count\n"
                    " Print Controls(1).Caption; TypeOf Controls(0) Is TextBox;"
                    " TypeOf Form1.Controls(2) Is Label\n"
                    " Dim c As Control\n Set c = Controls(2)\n Print c Is Red",
                    " 3  3  3 \nBlue-1 -1 \n-1 \n"},
        ProgramCase{
            "a loop over Controls reaches every control",
            " For i = 0 To Controls.Count - 1\n  If TypeOf Controls(i) Is Label Then n = n + 1\n"
            " Next\n Print n",
            " 2 \n"},
        ProgramCase{"Forms holds the loaded forms",
                    " Print Forms.Count; Forms(0).Caption; Forms(0) Is Me", " 1 Objects-1 \n"}),
    CASE_NAMES(name));

class FormObjectFaults : public AccountedTest,
                         public ::testing::WithParamInterface<RunTimeFault> {};

TEST_P(FormObjectFaults, StopWithTheHostsError) {
  Result r = quindle({"run", objectsForm(loaded(GetParam().line))});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(firstLine(r.err), GetParam().error) << r.err;
}

const char *const kMismatch = "Run-time error '13': Type mismatch";
const char *const kNotSet = "Run-time error '91': Object variable not set";
const char *const kRange = "Run-time error '9': Subscript out of range";

INSTANTIATE_TEST_SUITE_P(
    Table, FormObjectFaults,
    ::testing::Values(
        RunTimeFault{"a label into a text box variable", "Dim t As TextBox: Set t = Blue",
                     kMismatch},
        RunTimeFault{"a control into a form variable", "Dim f As Form: Set f = Text1", kMismatch},
        RunTimeFault{"a form into a control variable", "Dim c As Control: Set c = Form1",
                     kMismatch},
        RunTimeFault{"a form into a label variable", "Dim l As Label: Set l = Me", kMismatch},
        RunTimeFault{"a property of Nothing",
                     "Dim f As Form: Set f = Form1: Set f = Nothing: Print f.Caption", kNotSet},
        RunTimeFault{"the value of Nothing", "Dim t As TextBox: Print t", kNotSet},
        RunTimeFault{"a control past the last", "Print Controls(3).Caption", kRange},
        RunTimeFault{"a control before the first", "Print Controls(-1).Caption", kRange},
        RunTimeFault{"a form past the last", "Print Forms(1).Caption", kRange},
        RunTimeFault{"Count is read only", "Controls.Count = 1",
                     "Run-time error '383': Property is read-only"},
        RunTimeFault{"a collection has no other property", "Print Forms.Caption",
                     "Run-time error '438': Object doesn't support this property or method"},
        RunTimeFault{"ZOrder takes 0 or 1", "Red.ZOrder 2",
                     "Run-time error '5': Invalid procedure call"}),
    CASE_NAMES(name));

// Where the labels overlap (x 1200 to 1500 twips, 80 to 100 pixels) the one
// in front shows; Blue lies under Red until ZOrder brings it to the front,
// and goes under again with ZOrder 1.
class ZOrder : public AccountedTest {};

uint32_t overlap(const std::string &code) {
  const std::string shot = testFolder() + "/shot.png";
  Result r = quindle({"run", objectsForm(code), "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  Image image;
  if (!readPng(shot, image))
    return 0;
  return image.at(90, 40);
}

TEST_F(ZOrder, PutsAControlInFrontOfOrBehindItsSiblings) {
  EXPECT_EQ(overlap(""), 0xFF0000u);
  EXPECT_EQ(overlap(loaded(" Blue.ZOrder")), 0x0000FFu);
  EXPECT_EQ(overlap(loaded(" Blue.ZOrder 0")), 0x0000FFu);
  EXPECT_EQ(overlap(loaded(" Blue.ZOrder 0: Blue.ZOrder 1")), 0xFF0000u);
  EXPECT_EQ(overlap(loaded(" Red.ZOrder 1")), 0x0000FFu);
}

} // namespace

namespace {

// A program of two forms: Back's Go shows Front, then sends it behind with
// ZOrder 1; Back is in front again, and each form says when it comes to the
// front or leaves it.
TEST_F(ZOrder, OneSendsAFormBehindTheOthersAndTheNextComesToTheFront) {
  const std::string events = "Sub Form_Activate ()\n Print Caption; \" activated\"\nEnd Sub\n"
                             "Sub Form_Deactivate ()\n Print Caption; \" deactivated\"\nEnd Sub\n";
  writeFile("BACK.FRM", "VERSION 2.00\nBegin Form Back\n   Caption = \"Back\"\n"
                        "   ClientHeight = 900\n   ClientWidth = 1800\n"
                        "   Begin CommandButton Go\n      Left = 0\n      Top = 0\n"
                        "      Width = 900\n      Height = 375\n   End\nEnd\n" +
                            events +
                            "Sub Go_Click ()\n Front.Show\n Front.ZOrder 1\n"
                            " Print Screen.ActiveForm.Caption; \" in front\"\nEnd Sub\n");
  writeFile("FRONT.FRM", "VERSION 2.00\nBegin Form Front\n   Caption = \"Front\"\n"
                         "   ClientHeight = 600\n   ClientWidth = 1200\nEnd\n" +
                             events);
  Result r =
      quindle({"run", writeFile("ZORDER.MAK", "BACK.FRM\nFRONT.FRM\n"), "--input", "click Go"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Back activated\nBack deactivated\nFront activated\nFront deactivated\n"
                   "Back activated\nBack in front\n");
}

} // namespace
