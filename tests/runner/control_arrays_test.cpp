// Control arrays as the host has them: blocks of one name, each with its
// Index, reached as NAME(INDEX) from Basic and the command line; their
// event procedures take Index As Integer first; Load adds a member that
// copies the lowest one, hidden, and Unload removes what Load added.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

#include "command_harness.h"

using command_test::quindle;
using command_test::readBack;
using command_test::testFolder;
using command_test::writeFile;

namespace {

class ControlArrays : public AccountedTest {};

// Buttons Btn(0) and Btn(2), a label Lbl(0) and a lone button Single, then the code.
std::string arrayForm(const std::string &code) {
  return R"(VERSION 2.00
Begin Form F
   ClientWidth     =   4800
   ClientHeight    =   3000
   Begin CommandButton Btn
      Caption         =   "Zero"
      Index           =   0
      Left            =   120
      Top             =   120
      Width           =   1200
      Height          =   400
   End
   Begin CommandButton Btn
      Caption         =   "Two"
      Index           =   2
      Left            =   120
      Top             =   600
      Width           =   1200
      Height          =   400
   End
   Begin Label Lbl
      Caption         =   "L0"
      FontItalic      =   -1  'True
      Index           =   0
      Left            =   2000
      Top             =   120
   End
   Begin CommandButton Single
      Caption         =   "One"
      Left            =   120
      Top             =   1200
   End
End
)" + code;
}

TEST_F(ControlArrays, MembersAreReachedByIndexAndTheirEventsGiveIt) {
  const std::string path =
      writeFile("array.frm", arrayForm("Sub Btn_Click (Index As Integer)\n"
                                       "   Print \"Click\"; Index; Btn(Index).Caption\n"
                                       "   Btn(Index).Caption = \"was \" & Index\n"
                                       "End Sub\n"
                                       "Sub Form_Load ()\n"
                                       "   Print Btn(0).Caption; Btn(2).Top; Lbl(0)\n"
                                       "   Dim c As Control\n"
                                       "   Set c = Btn(2)\n"
                                       "   Print c Is Btn(2); c Is Btn(0); c.Caption\n"
                                       "End Sub\n"));
  auto r = quindle({"run", path, "--input", "click Btn(2); click Btn(0)", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Zero 600 L0\n-1  0 Two\nClick 2 Two\nClick 0 Zero\n"
                   "Btn(0) caption=\"was 0\"\nBtn(2) caption=\"was 2\"\nLbl(0) caption=\"L0\"\n"
                   "Single caption=\"One\"\n");
  EXPECT_EQ(r.err, "");
}

// Another form's code reaches the members through the form: FORM.NAME(INDEX).
TEST_F(ControlArrays, AnotherFormReachesTheMembersThroughTheForm) {
  writeFile("OTHER.FRM", "VERSION 2.00\nBegin Form Other\nEnd\n"
                         "Sub Form_Load ()\n"
                         "   Print F.Btn(2).Caption; F.Btn(2).Top\n"
                         "   Load F.Lbl(1)\n"
                         "   F.Lbl(1) = \"one\"\n"
                         "   Print F.Lbl(1); F.Lbl(1).Visible\n"
                         "   Unload F.Lbl(1)\n"
                         "   On Error Resume Next\n"
                         "   Print F.Lbl(1).Caption\n"
                         "   Print Err\n"
                         "End Sub\n");
  writeFile("F.FRM", arrayForm(""));
  const std::string mak = writeFile("PROGRAM.MAK", "OTHER.FRM\r\nF.FRM\r\n");
  auto r = quindle({"run", mak, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Two 600 \none 0 \n 340 \nF.Btn(0) caption=\"Zero\"\nF.Btn(2) caption=\"Two\"\n"
                   "F.Lbl(0) caption=\"L0\"\nF.Single caption=\"One\"\n");
}

// What the host refuses, each with its number and message.
struct Refusal {
  const char *code;
  const char *printed;
};
void PrintTo(const Refusal &c, std::ostream *os) {
  *os << c.code;
}

class ArrayRefusals : public AccountedTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ArrayRefusals, GiveTheHostsError) {
  const std::string path = writeFile(
      "refused.frm",
      arrayForm(std::string("Sub Form_Load ()\n   On Error GoTo Failed\n   ") + GetParam().code +
                "\n   Exit Sub\nFailed:\n   Print Err; Error$\nEnd Sub\n"));
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArrayRefusals,
    ::testing::Values(
        Refusal{"Print Btn(1).Caption", " 340 Control array element '1' doesn't exist\n"},
        Refusal{"Btn(7) = True", " 340 Control array element '7' doesn't exist\n"},
        Refusal{"Print Btn(-1).Caption", " 341 Invalid control array index\n"},
        Refusal{"Print Btn.Caption", " 344 Must specify index for object array\n"},
        Refusal{"Print Single(0).Caption", " 343 Object not an array\n"},
        Refusal{"Load Btn(2)", " 360 Object already loaded\n"},
        Refusal{"Load Btn(-1)", " 341 Invalid control array index\n"},
        Refusal{"Load Btn(32768)", " 341 Invalid control array index\n"},
        Refusal{"Load Single(1)", " 361 Can't load or unload this object\n"},
        Refusal{"Unload Btn(0)", " 362 Can't unload controls created at design time\n"},
        Refusal{"Unload Btn(5)", " 340 Control array element '5' doesn't exist\n"},
        Refusal{"Load Btn(5): Unload Btn(5): Print Btn(5).Caption",
                " 340 Control array element '5' doesn't exist\n"}),
    CASE_NAMES(code));

// A loaded member copies the lowest one (its caption, place and font), is
// hidden until the program shows it, answers its events with its Index and
// goes with Unload.
TEST_F(ControlArrays, LoadCopiesTheLowestMemberHiddenAndUnloadRemovesIt) {
  const std::string path = writeFile(
      "load.frm", arrayForm("Sub Lbl_Click (Index As Integer)\n   Print \"Click\"; Index\n"
                            "End Sub\n"
                            "Sub Form_Load ()\n"
                            "   Load Lbl(3)\n"
                            "   Print Lbl(3).Visible; Lbl(3); Lbl(3).Left; Lbl(3).FontItalic\n"
                            "   Print Lbl(3).Index; Lbl(3).TabIndex > Single.TabIndex\n"
                            "   Lbl(3).Top = 1800\n"
                            "   Lbl(3).Visible = True\n"
                            "   Load Btn(9)\n"
                            "   Print Btn(9).Caption; Btn(9).Top\n"
                            "   Unload Btn(9)\n"
                            "End Sub\n"));
  auto r = quindle({"run", path, "--input", "click Lbl(3)", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 0 L0 2000 -1 \n 3 -1 \nZero 120 \nClick 3 \n"
                   "Btn(0) caption=\"Zero\"\nBtn(2) caption=\"Two\"\nLbl(0) caption=\"L0\"\n"
                   "Single caption=\"One\"\nLbl(3) caption=\"L0\"\n");
}

// Every class can have members, each its events with Index first.
struct MemberClass {
  const char *className;
  const char *event;     // the event the input raises
  const char *input;     // on X(1)
  const char *listed;    // X(1)'s --list line
  const char *load = ""; // Form_Load's code
};
void PrintTo(const MemberClass &c, std::ostream *os) {
  *os << c.className;
}

class MemberClasses : public AccountedTest, public ::testing::WithParamInterface<MemberClass> {};

TEST_P(MemberClasses, AreMembersWithTheirEvents) {
  const MemberClass &c = GetParam();
  std::string blocks;
  for (int i = 0; i < 2; ++i)
    blocks += std::string("   Begin ") + c.className + " X\n      Index = " + std::to_string(i) +
              "\n      Left = 120\n      Top = " + std::to_string(120 + 1500 * i) +
              "\n      Width = 2400\n      Height = 1200\n   End\n";
  const std::string path =
      writeFile("member.frm",
                "VERSION 2.00\nBegin Form F\n   ClientWidth = 4800\n"
                "   ClientHeight = 3000\n" +
                    blocks + "End\nSub X_" + c.event + " (Index As Integer)\n   Print \"" +
                    c.event + "\"; Index\nEnd Sub\nSub Form_Load ()\n   " + c.load + "\nEnd Sub\n");
  auto r = quindle({"run", path, "--input", c.input, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find(std::string(c.event) + " 1 \n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(c.listed), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MemberClasses,
    ::testing::Values(MemberClass{"Label", "Click", "click X(1)", "X(1) caption=\"X\""},
                      MemberClass{"CommandButton", "Click", "click X(1)", "X(1) caption=\"X\""},
                      MemberClass{"CheckBox", "Click", "click X(1)", "X(1) value=1"},
                      MemberClass{"OptionButton", "Click", "click X(1)", "X(1) value=-1"},
                      MemberClass{"TextBox", "Change", "focus X(1); type \"a\"",
                                  "X(1) text=\"aX\""},
                      MemberClass{"Frame", "Click", "click X(1)", "X(1) caption=\"X\""},
                      MemberClass{"Quindle", "Click", "click X(1) 0",
                                  "X(1) item 0: checked=0 text=\"a\"", "X(1).AddItem \"a\""}),
    CASE_NAMES(className));

TEST_F(ControlArrays, AnEventProcedureWithoutIndexIsRefused) {
  const std::string path = writeFile("noindex.frm", arrayForm("Sub Btn_Click ()\nEnd Sub\n"));
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("the parameters of Btn_Click do not match the event Click (Index As "
                       "Integer)"),
            std::string::npos)
      << r.err;
}

// The design environment names members as NAME(INDEX) and saves each with
// its Index.
TEST_F(ControlArrays, TheDesignEnvironmentEditsAndSavesMembers) {
  const std::string path = writeFile("design.frm", arrayForm(""));
  const std::string saved = testFolder() + "/saved.frm";
  auto d = quindle(
      {"design", path, "--set", "Btn(2).Caption=Deux", "--sheet", "Btn(2)", "--save", saved});
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_NE(d.out.find("CtlName = Btn\nIndex = 2\n"), std::string::npos) << d.out;
  EXPECT_NE(d.out.find("Caption = Deux\n"), std::string::npos) << d.out;
  const std::string text = readBack(saved);
  EXPECT_NE(text.find("   Begin CommandButton Btn\r\n      Index           =   2\r\n"),
            std::string::npos)
      << text;
  auto r = quindle({"run", saved, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Btn(0) caption=\"Zero\"\nBtn(2) caption=\"Deux\"\nLbl(0) caption=\"L0\"\n"
                   "Single caption=\"One\"\n");
  auto bad = quindle({"design", path, "--set", "Btn(1).Caption=x"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "quindle: no control for --set Btn(1).Caption\n");
}

} // namespace
