// A control's name alone in Basic stands for its value property, as the
// host gives it for each class: Text for a TextBox, Caption for a Label and
// a Frame, Value for a CheckBox and a CommandButton; Quindle has none.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"

#include "command_harness.h"

using command_test::quindle;
using command_test::writeFile;

namespace {

struct ValueCase {
  const char *code; // the body of Form_Load
  const char *printed;
};
void PrintTo(const ValueCase &c, std::ostream *os) {
  *os << c.code;
}

class ValueProperties : public AccountedTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ValueProperties, StandForTheControlUsedAsAValue) {
  const std::string path = writeFile("values.frm", std::string(R"(VERSION 2.00
Begin Form F
   Begin TextBox Text1
      Text            =   "abc"
   End
   Begin Label Label1
      Caption         =   "label"
   End
   Begin CheckBox Check1
      Caption         =   "check"
   End
   Begin CommandButton Command1
      Caption         =   "go"
   End
   Begin Frame Frame1
      Caption         =   "frame"
   End
   Begin Quindle Quindle1
   End
End
Sub Command1_Click ()
   Print "clicked"
End Sub
Sub Form_Load ()
   On Error GoTo Failed
)") + GetParam().code + R"(
   Exit Sub
Failed:
   Print "error"; Err
End Sub
)");
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValueProperties,
    ::testing::Values(
        ValueCase{"Text1 = \"x\": Print Text1.Text; Len(Text1); Text1 & \"!\"", "x 1 x!\n"},
        ValueCase{"Print Len(Text1); UCase$(Text1)", " 3 ABC\n"},
        ValueCase{"Label1 = \"y\": Print Label1.Caption; Label1", "yy\n"},
        ValueCase{"Check1 = 1: Print Check1.Value; Check1 + 1", " 1  2 \n"},
        ValueCase{"Frame1 = \"f\": Print Frame1.Caption", "f\n"},
        ValueCase{"Command1 = True", "clicked\n"},
        ValueCase{"x = Text1: Text1 = \"new\": Print x; Text1", "abcnew\n"},
        ValueCase{"Dim c As Control: Set c = Label1: c = \"z\": Print Label1; c", "zz\n"},
        ValueCase{"Dim c As Control: Set c = Text1: Print c Is Text1; c", "-1 abc\n"},
        ValueCase{"Quindle1 = 1", "error 438 \n"}, ValueCase{"F = 1", "error 438 \n"}),
    CASE_NAMES(code));

} // namespace
