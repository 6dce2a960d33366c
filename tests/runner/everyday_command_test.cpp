// The everyday Basic through the quindle command: the clock a test can fix,
// a long procedure, and the names refused when the form loads.
#include <gtest/gtest.h>

#include <cstdlib>

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

class EverydayCommand : public AccountedTest {
protected:
  void TearDown() override {
    unsetenv("QUINDLE_CLOCK");
    AccountedTest::TearDown();
  }
};

TEST_F(EverydayCommand, QuindleClockFixesWhatTheClockFunctionsRead) {
  setenv("QUINDLE_CLOCK", "1992-03-05 17:04:23", 1);
  std::string form = writeFile("clock.frm", formText({}, R"(Sub Form_Load ()
   Print Date$; " "; Time$; Int(Timer)
   Print Now
   Print Date; "|"; Time
   Print Format$(Now, "Long Date"); "|"; Format$(Now, "dd/mm/yy hh:mm:ss")
   Print Now + 1 > Now; Format$(Date + 30, "Medium Date")
End Sub
)"));
  auto r = command_test::quindleProgram({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "03-05-1992 17:04:23 61463 \n"
                   "3/5/92 5:04:23 PM\n"
                   "3/5/92|5:04:23 PM\n"
                   "Thursday, March 05, 1992|05/03/92 17:04:23\n"
                   "-1 04-Apr-92\n");
}

TEST_F(EverydayCommand, WithoutTheSettingTheClockIsTheMachines) {
  std::string form = writeFile("now.frm", formText({}, R"(Sub Form_Load ()
   Print Len(Date$); Mid$(Date$, 3, 1); Len(Time$); Timer >= 0 And Timer < 86400; Year1 > 1999
End Sub
Function Year1 ()
   Year1 = Val(Right$(Date$, 4))
End Function
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 10 - 8 -1 -1 \n");
}

TEST_F(EverydayCommand, AThousandLineProcedureAndAHundredThousandStepLoopRun) {
  std::string body = "Sub Form_Load ()\n";
  for (int i = 0; i < 1000; ++i)
    body += "   n = n + " + std::to_string(i % 7) + "\n";
  body += "   For i = 1 To 100000: Next\n   Print n; i\nEnd Sub\n";
  std::string form = writeFile("long.frm", formText({}, body));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 2997  100001 \n");
}

TEST_F(EverydayCommand, NamesRefusedAtLoadGiveTheLineAndStatusTwo) {
  const struct {
    const char *code;
    int line;
    const char *message;
  } cases[] = {
      {"Option Explicit\nSub Form_Load ()\n   Dim n As Integer\n   n = 1: total = n\nEnd Sub\n", 16,
       "variable not defined: total"},
      {"Sub Form_Load ()\n   With Form1\nEnd Sub\n", 14, "With is not supported here"},
      {"Sub Form_Load (x, y As Integer)\nEnd Sub\n", 13,
       "the parameters of Form_Load do not match the event Load ()"},
  };
  for (const auto &c : cases) {
    std::string form = writeFile("names.frm", formText({}, c.code));
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 2) << c.message;
    EXPECT_EQ(r.err, form + ":" + std::to_string(c.line) + ": " + c.message + "\n");
    EXPECT_EQ(r.out, "");
    // The design environment opens the form; the code's error is a warning.
    auto design = quindle({"design", form});
    EXPECT_EQ(design.status, 0) << c.message;
    EXPECT_EQ(design.err.rfind(form + ":" + std::to_string(c.line) +
                                   ": warning: Form1 code: " + c.message + "\n",
                               0),
              0u)
        << design.err;
  }
  std::string controls = writeFile("controls.frm", formText({}, R"(Option Explicit
Sub Form_Load ()
   Quindle1.AddItem "a"
   Form1.Caption = "b"
End Sub
)"));
  auto ok = quindle({"run", controls, "--list"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "Quindle1 item 0: checked=0 text=\"a\"\n");
  // A control may bear a built-in's name: before a dot it is the control.
  std::string named = writeFile("named.frm", R"(VERSION 2.00
Begin Form Form1
   Begin Quindle Len
      Width = 1800
      Height = 1800
   End
End
Sub Form_Load ()
   Len.AddItem "x" & Len("ab")
End Sub
)");
  auto shadow = quindle({"run", named, "--list"});
  EXPECT_EQ(shadow.status, 0) << shadow.err;
  EXPECT_EQ(shadow.out, "Len item 0: checked=0 text=\"x2\"\n");
}

} // namespace
