// The host's statements beyond the everyday ones: GoSub and Return, On n
// GoTo|GoSub, line numbers and Erl, Resume 0, the Mid$ statement, LSet and
// RSet, Erase, the Def types, Environ$, Command$ and Shell.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"
#include "command_harness.h"

using basic_test::Failing;
using basic_test::runLines;
using basic_test::runMain;
using basic_test::Shown;

namespace {

class Statements : public AccountedTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(Statements, RunAsTheHostRunsThem) {
  auto run = runLines(GetParam().statement);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.number << " " << run.outcome.error.message;
  EXPECT_EQ(run.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Statements,
    ::testing::Values(
        Shown{"GoSub Inner: Print \"back\": Exit Sub\nInner: Print \"in\": Return", "in\nback\n"},
        Shown{"GoSub A: Print \"end\": Exit Sub\nA: GoSub B: Print \"a\": Return\nB: Print \"b\": "
              "Return",
              "b\na\nend\n"},
        Shown{"GoSub A: Print \"back\": Exit Sub\nA: GoTo B\nPrint \"skipped\"\nB: Return",
              "back\n"},
        Shown{"n = 2: On n GoTo A, B\nA: Print \"a\": Exit Sub\nB: Print \"b\"", "b\n"},
        Shown{"On 0 GoTo A: On 3 GoTo A: Print \"none\": Exit Sub\nA: Print \"a\"", "none\n"},
        Shown{"For i = 1 To 2: On i GoSub One, Two: Next: Exit Sub\nOne: Print \"one\";: "
              "Return\nTwo: Print \"two\": Return",
              "onetwo\n"},
        // Line numbers are labels, with or without a colon; Erl gives the last one run.
        Shown{"10 x = 1\n20 GoTo 40\n30 x = 2\n40: Print x", " 1 \n"},
        Shown{"10 On Error GoTo 100\n20 x = 1\n30 Error 5\n40 Exit Sub\n100 Print Erl; Err: "
              "Resume Next",
              " 30  5 \n"},
        Shown{"On Error Resume Next\nError 5: Print Erl", " 0 \n"},
        Shown{"For i = 1 To 2\n20 Print i;\nNext\nPrint", " 1  2 \n"},
        // Resume 0 runs the failing statement again.
        Shown{"On Error GoTo Fix\nn = 0\nPrint 10 \\ n: Exit Sub\nFix: n = 2: Resume 0", " 5 \n"},
        // The Mid$ statement writes over the text and keeps its length.
        Shown{"s = \"abcdef\": Mid$(s, 2, 3) = \"XYZW\": Print s: Mid(s, 5) = \"123\": Print s",
              "aXYZef\naXYZ12\n"},
        Shown{"Dim t(1) As String: t(1) = \"hello\": Mid$(t(1), 1) = \"J\": Print t(1)", "Jello\n"},
        // LSet and RSet keep the variable's length.
        Shown{
            "s = \"abcde\": LSet s = \"xy\": Print \"[\"; s; \"]\": RSet s = \"xy\": Print \"[\"; "
            "s; \"]\"",
            "[xy   ]\n[   xy]\n"},
        Shown{"s = \"ab\": LSet s = \"xyz\": Print s; Len(s)", "xy 2 \n"},
        Shown{"Dim f As String * 4: RSet f = \"7\": Print \"[\"; f; \"]\"", "[   7]\n"},
        Shown{"Let x = 3: Print x", " 3 \n"},
        Shown{"x = 1: Rem a comment: x = 2\nPrint x", " 1 \n"},
        Shown{"Print Error$(6); \"|\"; Error(11)", "Overflow|Division by zero\n"},
        // Erase: a fixed array's elements start again; a dynamic one has none.
        Shown{"Dim a(2), n(1) As Integer: a(1) = 5: n(1) = 3: Erase a, n: Print IsEmpty(a(1)); "
              "n(1)",
              "-1  0 \n"},
        Shown{"Dim d(): ReDim d(3): d(1) = 1: Erase d: ReDim d(1): Print IsEmpty(d(1))", "-1 \n"},
        // Environ$ sees the era's Windows environment, not this system's.
        Shown{"Print Environ$(\"windir\"); \"|\"; Environ(\"NOTSET\"); \"|\"; Environ$(1)",
              "C:\\WINDOWS||COMSPEC=C:\\COMMAND.COM\n"},
        Shown{"Print \"[\"; Command$; \"]\"", "[]\n"},
        // Date and Time set the run's own clock, which moves on from there; the
        // other half of the clock is kept.
        Shown{"Date$ = \"01-02-1993\": Time$ = \"10:20:30\": Print Date$; \" \"; Left$(Time$, 5)\n"
              "Date = \"12/31/2099\": Print Date$; \" \"; Left$(Time$, 5); Year(Now)\n"
              "Time = TimeSerial(23, 59, 0): Date = DateSerial(1980, 1, 1): Print Now < "
              "DateSerial(1980, 1, 2); Hour(Now); Day(Now)",
              "01-02-1993 10:20\n12-31-2099 10:20 2099 \n-1  23  1 \n"}),
    CASE_NAMES(statement));

class StatementErrors : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(StatementErrors, StopWithTheHostsNumber) {
  basic_test::expectStopsWith(runLines(GetParam().statement), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, StatementErrors,
    ::testing::Values(Failing{"Return", 3}, Failing{"On 256 GoTo A\nA:", 5},
                      Failing{"On -1 GoSub A\nA: Return", 5}, Failing{"Print Shell(\"ls\")", 53},
                      Failing{"x = Shell(\"calc.exe\", 1)", 53},
                      Failing{"s = \"abc\": Mid$(s, 0) = \"a\"", 5},
                      Failing{"s = \"abc\": Mid$(s, 4) = \"a\"", 5},
                      Failing{"Dim d(): ReDim d(3): Erase d: Print UBound(d)", 9},
                      Failing{"x = 1: Erase x", 13}, Failing{"Print Environ$(\"\")", 5},
                      Failing{"Print Environ$(0)", 5}, Failing{"x = Shell(\"a.exe\", 10)", 5},
                      Failing{"x = Shell(\"a.exe\", 0)", 5}, Failing{"Date$ = \"13-40-1993\"", 5},
                      Failing{"Date = \"12/31/1979\"", 5},
                      Failing{"Date = DateSerial(2100, 1, 1)", 5}, Failing{"Time$ = \"noon\"", 5},
                      Failing{"Date = Null", 94}, Failing{"AppActivate \"Nowhere\"", 5},
                      Failing{"Set o = CreateObject(\"Excel.Sheet\")", 429},
                      Failing{"Set o = GetObject(\"C:\\BOOK.XLS\")", 429}),
    CASE_NAMES(statement));

class DefTypes : public AccountedTest {};

TEST_F(DefTypes, ANameWithoutAsOrSuffixTakesItsLettersType) {
  auto run =
      runMain("DefInt A-C, I\nDefStr S\nDefCur M\nSub Main ()\nDim a2\n"
              "b = 2.6: s = 5: a2 = 1.4: m = 1.23456\n"
              "Print b; VarType(b); s; VarType(s); VarType(z); a2; VarType(c!); VarType(m); m\n"
              "End Sub\n");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 3  2 5 8  0  1  4  6  1.2346 \n");
}

class WholePrograms : public AccountedTest {};

TEST_F(WholePrograms, GoSubInsideAFunctionReturnsToTheFunction) {
  auto run = runMain("Function Twice (n)\nGoSub Double\nTwice = n\nExit Function\n"
                     "Double: n = n * 2: Return\nEnd Function\nSub Main ()\nPrint Twice(4)\n"
                     "End Sub\n");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 8 \n");
}

TEST_F(WholePrograms, AStaticArrayKeepsItsElementsBetweenCalls) {
  auto run = runMain("Sub Count ()\nStatic hits(2) As Integer\nhits(1) = hits(1) + 1\n"
                     "Print hits(1);\nEnd Sub\nSub Main ()\nCount\nCount\nCall Count\nEnd Sub\n");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 1  2  3 \n");
}

// Command$ is what --command gives; Shell is refused when it runs, with 53.
TEST_F(WholePrograms, CommandGivesTheCommandsTextAndShellIsFileNotFound) {
  std::string form = command_test::writeFile(
      "command.frm", command_test::formText({}, "Sub Form_Load ()\n  Print \"[\"; Command$; "
                                                "\"]\"\n  x = Shell(\"notepad.exe\")\nEnd Sub\n"));
  auto r = command_test::quindle({"run", form, "--command", "/q file.txt"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "[/q file.txt]\n");
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Run-time error '53': File not found");
}

// A string holds at most 65,535 characters, the command line's too.
TEST_F(WholePrograms, ACommandLineLongerThanAStringIsOutOfStringSpace) {
  std::string form = command_test::writeFile(
      "command.frm",
      command_test::formText({}, "Sub Form_Load ()\n  Print Len(Command$)\nEnd Sub\n"));
  auto r = command_test::quindle({"run", form, "--command", std::string(65535, 'a')});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 65535 \n");
  r = command_test::quindle({"run", form, "--command", std::string(65536, 'a')});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), "Run-time error '14': Out of string space");
}

} // namespace
