// SendKeys: the keys reach the focused control through the system's input
// queue, as typed keys do; a text SendKeys cannot read is error 5.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"
#include "command_harness.h"

using basic_test::Failing;
using basic_test::runLines;

namespace {

class SendKeysText : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(SendKeysText, ThatCannotBeReadIsError5) {
  basic_test::expectStopsWith(runLines(GetParam().statement), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SendKeysText,
    ::testing::Values(Failing{"SendKeys \"{NOPE}\"", 5}, Failing{"SendKeys \"{ENTER\"", 5},
                      Failing{"SendKeys \"(ab\"", 5}, Failing{"SendKeys \"ab)\"", 5},
                      Failing{"SendKeys \"}\"", 5}, Failing{"SendKeys \"{a 999}\"", 5},
                      Failing{"SendKeys \"{F13}\"", 5}),
    CASE_NAMES(statement));

class SendKeysInput : public AccountedTest {};

// A form with Text1 and Command1, whose code is given.
std::string keysForm(const std::string &code) {
  return command_test::writeFile("keys.frm", "VERSION 2.00\n"
                                             "Begin Form Form1\n"
                                             "   ClientHeight = 3600\n"
                                             "   ClientWidth = 4800\n"
                                             "   Begin TextBox Text1\n"
                                             "      Left = 120\n"
                                             "      Top = 120\n"
                                             "      Width = 2000\n"
                                             "      Height = 300\n"
                                             "   End\n"
                                             "   Begin CommandButton Command1\n"
                                             "      Left = 120\n"
                                             "      Top = 800\n"
                                             "      Width = 1200\n"
                                             "      Height = 400\n"
                                             "   End\n"
                                             "End\n" +
                                                 code);
}

TEST_F(SendKeysInput, ReachesTheFocusedControlAsTypedKeysDo) {
  const std::string code = "Sub Command1_Click ()\n"
                           "  Text1.Text = \"\"\n"
                           "  Text1.SetFocus\n"
                           "  SendKeys \"ab+c{LEFT}{BS}{+}~\", True\n"
                           "  Print \"|\"; Text1.Text\n"
                           "End Sub\n"
                           "Sub Text1_KeyPress (KeyAscii As Integer)\n"
                           "  Print KeyAscii;\n"
                           "End Sub\n";
  auto r = command_test::quindle({"run", keysForm(code), "--input", "click Command1"});
  EXPECT_EQ(r.status, 0) << r.err;
  // a b C, Backspace (8) removes the b before the caret, + (43), Enter (13).
  EXPECT_EQ(r.out, " 97  98  67  8  43  13 |a+C\n");
}

// Without wait the keys wait in the input queue until the procedure returns
// and the program yields.
TEST_F(SendKeysInput, WithoutWaitAreProcessedWhenTheProgramYields) {
  const std::string code = "Sub Command1_Click ()\n"
                           "  Text1.Text = \"\"\n"
                           "  Text1.SetFocus\n"
                           "  SendKeys \"xy\"\n"
                           "  Print \"|\"; Text1.Text; \"|\"\n"
                           "End Sub\n"
                           "Sub Text1_KeyPress (KeyAscii As Integer)\n"
                           "  Print KeyAscii;\n"
                           "End Sub\n";
  auto r = command_test::quindle({"run", keysForm(code), "--input", "click Command1", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, r.out.find("Text1 text")), "||\n 120  121 \n");
  EXPECT_NE(r.out.find("Text1 text=\"xy\""), std::string::npos) << r.out;
}

// AppActivate brings the shown window of that title to the front, any case,
// or the first whose title begins with it; no such window is error 5.
TEST_F(SendKeysInput, AppActivateFindsAShownWindowByItsTitle) {
  const std::string code = "Sub Command1_Click ()\n"
                           "  On Error Resume Next\n"
                           "  AppActivate \"form1\": Print Err;\n"
                           "  AppActivate \"Fo\": Print Err;\n"
                           "  AppActivate \"Form2\": Print Err\n"
                           "End Sub\n";
  auto r = command_test::quindle({"run", keysForm(code), "--input", "click Command1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 0  0  5 \n");
}

} // namespace
