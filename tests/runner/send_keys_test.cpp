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
  std::string form = command_test::writeFile("keys.frm", "VERSION 2.00\n"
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
  auto r = command_test::quindle({"run", form, "--input", "click Command1"});
  EXPECT_EQ(r.status, 0) << r.err;
  // a b C, Backspace (8) removes the b before the caret, + (43), Enter (13).
  EXPECT_EQ(r.out, " 97  98  67  8  43  13 |a+C\n");
}

} // namespace
