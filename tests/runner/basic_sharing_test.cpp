// Values held by more than one name: a copy, an argument, an element or the
// string being built stays each holder's own whatever the others do with it,
// and building a string in a loop keeps the host's limits and error places.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::expectStopsWith;
using basic_test::Failing;
using basic_test::runLines;
using basic_test::runMain;
using basic_test::Shown;

namespace {

class SharedValues : public AccountedTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(SharedValues, StayEachHoldersOwn) {
  auto run = runMain(GetParam().statement);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SharedValues,
    ::testing::Values(
        Shown{"Sub Main ()\n Dim s As String, t As String\n s = \"ab\": t = s\n"
              " s = s & \"c\": Mid$(t, 1, 1) = \"X\"\n Print s; \" \"; t\nEnd Sub\n",
              "abc Xb\n"},
        Shown{"Sub Main ()\n Dim s As String\n s = \"ab\"\n s = s & s: s = s & s\n Print s\n"
              "End Sub\n",
              "abababab\n"},
        Shown{"Dim s As String\nFunction Grow () As String\n s = s & \"-changed\"\n"
              " Grow = \"+\"\nEnd Function\n"
              "Sub Main ()\n s = \"old\"\n s = s & Grow()\n Print s\nEnd Sub\n",
              "old+\n"},
        Shown{"Sub AddTo (x As String)\n x = x & \"!\"\nEnd Sub\n"
              "Sub Main ()\n Dim s As String, a(2) As String, keep As String\n"
              " s = \"hi\": keep = s: a(1) = s\n AddTo s: AddTo a(1): AddTo (keep)\n"
              " Print s; \" \"; a(1); \" \"; keep\nEnd Sub\n",
              "hi! hi! hi\n"},
        Shown{"Sub Main ()\n Dim f As String * 4, v\n f = \"ab\": f = f & \"cdef\"\n"
              " v = 1: v = v & 2\n Print \"[\"; f; \"]\"; v; VarType(v)\nEnd Sub\n",
              "[ab  ]12 8 \n"},
        Shown{"Sub Main ()\n Dim s As String, i As Long, t As String\n"
              " For i = 1 To 3000\n  s = s & Chr$(65 + i Mod 26)\n  If i = 1500 Then t = s\n Next\n"
              " Print Len(s); Len(t); Mid$(s, 1500, 3); Right$(t, 2)\nEnd Sub\n",
              " 3000  1500 STURS\n"}),
    CASE_NAMES(statement));

class BuildingLimits : public AccountedTest {};

TEST_F(BuildingLimits, AStringOfTheLongestLengthAppendedToItselfIsError14AndKeepsItsValue) {
  auto run = runLines("Dim s As String, n As Integer\n s = String$(65535, \"x\")\n"
                      " On Error Resume Next\n s = s & s\n n = Err\n On Error GoTo 0\n"
                      " Print n; Len(s); Right$(s, 1)\n s = s & \"y\"");
  EXPECT_EQ(run.output, " 14  65535 x\n");
  expectStopsWith(run, Failing{"the last append", 14});
  EXPECT_EQ(run.outcome.error.line, 9);
}

TEST_F(BuildingLimits, ReDimPreserveInsideTheLoopOverItsArrayKeepsEveryElement) {
  auto run = runLines(
      "Dim i As Integer, n As Integer\n ReDim a(1 To 1) As Long\n i = 1\n"
      " Do While i <= UBound(a)\n  If i < 5 Then ReDim Preserve a(1 To i + 1)\n"
      "  a(i) = i * i: i = i + 1\n Loop\n For i = 1 To UBound(a): Print a(i);: Next: Print\n"
      " On Error Resume Next\n ReDim Preserve a(0 To 9)\n n = Err\n On Error GoTo 0\n"
      " Print n; LBound(a); UBound(a)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  // Preserve may move only the last upper bound: error 9, the array as it was.
  EXPECT_EQ(run.output, " 1  4  9  16  25 \n 9  1  5 \n");
}

TEST_F(BuildingLimits, RecursionWithoutEndIsError28AtTheCallThatFailedEveryTime) {
  auto run = runMain("Dim depth As Long\nFunction Deep (n As Long) As Long\n depth = depth + 1\n"
                     " Deep = Deep(n + 1)\nEnd Function\n"
                     "Sub Main ()\n Dim i As Integer, r As Long\n On Error Resume Next\n"
                     " For i = 1 To 3\n  depth = 0: r = Deep(1)\n  Print Err; depth > 100;\n"
                     "  Err = 0\n Next\n On Error GoTo 0\n r = Deep(1)\nEnd Sub\n");
  EXPECT_EQ(run.output, " 28 -1  28 -1  28 -1 \n");
  expectStopsWith(run, Failing{"the unhandled one", 28});
  EXPECT_EQ(run.outcome.error.line, 4);
  EXPECT_EQ(run.outcome.error.procedure, "Deep");
}

} // namespace
