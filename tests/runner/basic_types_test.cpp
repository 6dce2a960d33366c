// The host's kinds of value: Variant kinds and VarType, Null, Currency,
// fixed-length strings, arrays of many dimensions, Option Base and Option
// Compare, Like.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::Failing;
using basic_test::runLines;
using basic_test::runMain;
using basic_test::Shown;

namespace {

class Kinds : public AccountedTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(Kinds, ShowWhatTheHostShows) {
  auto run = runLines(GetParam().statement);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.number << " " << run.outcome.error.message;
  EXPECT_EQ(run.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Kinds,
    ::testing::Values(
        // VarType: 0 Empty, 1 Null, 2 Integer, 3 Long, 4 Single, 5 Double, 6 Currency,
        // 7 Date, 8 String.
        Shown{"Print VarType(v); VarType(Null); VarType(1); VarType(100000); VarType(1.5!)",
              " 0  1  2  3  4 \n"},
        Shown{"Print VarType(1.5); VarType(1@); VarType(Now); VarType(\"a\"); VarType(Empty)",
              " 5  6  7  8  0 \n"},
        Shown{"Dim c As Currency: Print VarType(c); VarType(CCur(2)); VarType(x@)", " 6  6  6 \n"},
        // A declared variable starts as its kind; a Variant's Integer sum widens to Long;
        // a constant's type character converts its value.
        Shown{"Dim d As Double, s As String: Print VarType(d); VarType(s); \"[\" & s & \"]\"",
              " 5  8 []\n"},
        Shown{"Dim v: v = 32767: v = v + 1: Print v; VarType(v)", " 32768  3 \n"},
        Shown{"Const c% = 2.6: Print c%; VarType(c%)", " 3  2 \n"},
        Shown{"x! = 1 / 3: Print x!; VarType(x!); CInt(-32768); CInt(\"-32768\")",
              " .3333333  4 -32768 -32768 \n"},
        // Null spreads through arithmetic, comparisons and the functions of a Variant;
        // & joins it as nothing.
        Shown{"v = Null: Print IsNull(v); IsNull(v + 1); IsNull(v = 1); IsNull(-v); IsNull(1)",
              "-1 -1 -1 -1  0 \n"},
        Shown{"Print Null; \"|\"; Null & \"a\"; \"|\"; IsNull(Null & Null)", "Null|a|-1 \n"},
        Shown{"Print IsNull(Len(Null)); IsNull(Left(Null, 1)); IsNull(UCase(Null))", "-1 -1 -1 \n"},
        Shown{"Print False And Null; True Or Null; IsNull(True And Null); IsNull(Not Null)",
              " 0 -1 -1 -1 \n"},
        Shown{"If Null Then Print \"yes\" Else Print \"no\"", "no\n"},
        Shown{"Print IsEmpty(v); IsEmpty(Empty); IsEmpty(0); Empty + \"x\"; Empty + 1",
              "-1 -1  0 x 1 \n"},
        // Currency: four decimals, exact sums, and the kind of a result.
        Shown{"Print 1.5@; CCur(2.00005); CCur(0.1) + CCur(0.2); -0.25@", " 1.5  2  .3 -.25 \n"},
        Shown{"Print CCur(1) / 3; VarType(1@ * 2); VarType(1@ + 1.5!); VarType(1@ + 1.5#)",
              " .333333333333333  6  6  5 \n"},
        Shown{"Print 922337203685477@; Format$(1234.5@, \"#,##0.00\")",
              " 922337203685477 1,234.50\n"},
        Shown{"Print Int(-1.5@); VarType(Abs(-2@)); Str$(3.25@)", "-2  6  3.25\n"},
        // Currency keeps every digit where a double cannot: sums, products, comparisons,
        // CCur of a text, Format$, Int, Fix and Abs near the ends of its range.
        Shown{"c@ = 922337203685477.5807@: Print c; c - 0.0001@; -c - 0.0001@",
              " 922337203685477.5807  922337203685477.5806 -922337203685477.5808 \n"},
        Shown{"Print 922337203685477.5807@ > 922337203685477.5806@; 900000000000000.0001@ = "
              "900000000000000#; 2@ = 2; CCur(\"922337203685477.5807\") - 922337203685477@",
              "-1  0 -1  .5807 \n"},
        Shown{"Print 1234567890.1234@ * 1234.5678@; 1.0001@ * 0.5@; 0.0003@ * 0.5@; 3@ * 2 - 1",
              " 1524157764060.2877  .5  .0002  5 \n"},
        Shown{"Print Format$(922337203685477.5807@, \"#,##0.0000\"); \" \"; "
              "Format$(-12345678901234.5678@, \"0.00;(0.00)\"); \" \"; Format$(0.0001@, "
              "\"0.0000%\")",
              "922,337,203,685,477.5807 (12345678901234.57) 0.0100%\n"},
        Shown{"Print Fix(-922337203685477.5807@); Abs(-922337203685477.5807@); "
              "Int(922337203685477.5807@)",
              "-922337203685477  922337203685477.5807  922337203685477 \n"},
        // Literals: octal, and a Long suffix on an undeclared name.
        Shown{"Print &O17; &17; &O177777; &O200000; Val(\"&O17\")", " 15  15 -1  65536  15 \n"},
        Shown{"l& = 100000: Print l&; VarType(l&)", " 100000  3 \n"},
        Shown{"Print VarType(5%); VarType(5&); VarType(n&)", " 2  3  3 \n"},
        Shown{"a$ = \"x\": b$ = a$ & \"y\": Print b$", "xy\n"},
        // For's bounds are numbers, even given as text in a Variant.
        Shown{"For i = \"1\" To \"3\" Step \"2\": Print i;: Next: Print VarType(i)", " 1  3  5 \n"},
        // Fixed-length strings are padded and cut, in arrays too.
        Shown{"Dim s As String * 5: Print \"[\"; s; \"]\": s = \"ab\": Print \"[\"; s; \"]\"",
              "[     ]\n[ab   ]\n"},
        Shown{"Dim s As String * 3: s = \"abcdef\": Print s; Len(s)", "abc 3 \n"},
        Shown{"Dim t(2) As String * 2: t(1) = \"xyz\": Print \"[\"; t(1); t(2); \"]\"", "[xy  ]\n"},
        // Arrays of several dimensions, their bounds, and ReDim Preserve of the last.
        Shown{"Dim m(1 To 2, 3) As Integer: m(2, 3) = 7: Print m(2, 3); m(1, 0); UBound(m, 2)",
              " 7  0  3 \n"},
        Shown{"Dim g(2, 3, 4): Print LBound(g, 3); UBound(g, 1); UBound(g, 3); UBound(g)",
              " 0  2  4  2 \n"},
        Shown{"Dim d(): ReDim d(1, 1): d(1, 1) = 5: ReDim Preserve d(1, 3): Print d(1, 1); "
              "UBound(d, 2)",
              " 5  3 \n"},
        // Option Compare's default is binary: case counts.
        Shown{"Print \"a\" < \"B\"; StrComp(\"a\", \"A\"); InStr(\"abc\", \"B\")", " 0  1  0 \n"},
        // Like: ? * # [list] [!list] ranges.
        Shown{"Print \"abc\" Like \"a?c\"; \"abc\" Like \"a*\"; \"a1\" Like \"a#\"; \"ab\" Like "
              "\"a#\"",
              "-1 -1 -1  0 \n"},
        Shown{"Print \"b\" Like \"[a-c]\"; \"d\" Like \"[!a-c]\"; \"aXXbYYc\" Like \"a*b*c\"; "
              "\"A\" Like \"a\"",
              "-1 -1 -1  0 \n"},
        Shown{"Print \"\" Like \"*\"; \"ab\" Like \"*b*b\"; IsNull(Null Like \"a\")",
              "-1  0 -1 \n"}),
    CASE_NAMES(statement));

class KindErrors : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(KindErrors, StopWithTheHostsNumber) {
  basic_test::expectStopsWith(runLines(GetParam().statement), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, KindErrors,
    ::testing::Values(
        Failing{"Dim n As Integer: n = Null", 94}, Failing{"Print Left$(Null, 1)", 94},
        Failing{"Print CInt(Null)", 94}, Failing{"Print Chr$(Null)", 94},
        Failing{"Print CCur(1E+16)", 6}, Failing{"Print CSng(1E+39)", 6},
        Failing{"x! = -1E+300", 6}, Failing{"Print 922337203685477@ * 10@", 6},
        Failing{"Print 922337203685477.5807@ + 0.0001@", 6},
        Failing{"c@ = -922337203685477.5807@ - 0.0001@: Print -c", 6},
        Failing{"Print Int(-922337203685477.5807@)", 6},
        Failing{"Print CCur(\"922337203685477.5808\")", 6}, Failing{"Print \"a\" Like \"[a\"", 93},
        Failing{"Dim m(2, 2): Print m(1)", 9}, Failing{"Dim m(2, 2): Print m(3, 0)", 9},
        Failing{"Dim m(2, 2): Print UBound(m, 3)", 9},
        Failing{"Dim m(2, 2): Print LBound(m, 0)", 9}, Failing{"Dim d(): Print UBound(d)", 9},
        Failing{"Dim d(): ReDim d(2, 2): ReDim Preserve d(3, 2)", 9},
        Failing{"Dim g(1000, 1000, 1000)", 7}),
    CASE_NAMES(statement));

class ArrayArguments : public AccountedTest {};

// An element passed ByRef takes the change back; a() passes the whole array.
TEST_F(ArrayArguments, AnElementAndAWholeArrayArePassedByReference) {
  auto run = runMain(R"(
Sub Bump (n)
  n = n + 1
End Sub
Sub Fill (a() As Integer, ByVal v As Integer)
  For i = LBound(a) To UBound(a)
    a(i) = v
  Next
End Sub
Function Total (a())
  For i = LBound(a, 1) To UBound(a, 1)
    Total = Total + a(i)
  Next
End Function
Sub Main ()
  Dim x(2), k(1 To 3) As Integer
  x(1) = 1
  Bump x(1)
  Bump (x(2))
  Fill k(), 4
  Print x(1); IsEmpty(x(2)); k(1); k(3); Total(x)
End Sub
)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 2 -1  4  4  2 \n");
}

TEST_F(ArrayArguments, AnArrayOfAnotherTypeOrAPlainValueIsATypeMismatch) {
  auto wrongType = runMain("Sub F (a() As Integer)\nEnd Sub\nSub Main ()\nDim s(2) As String\n"
                           "F s()\nEnd Sub\n");
  EXPECT_EQ(wrongType.outcome.error.number, 13);
  auto notArray = runMain("Sub F (a())\nEnd Sub\nSub Main ()\nx = 1\nF x\nEnd Sub\n");
  EXPECT_EQ(notArray.outcome.error.number, 13);
}

class Options : public AccountedTest {};

TEST_F(Options, BaseOneMakesOneTheLowerBoundWhereNoneIsGiven) {
  auto run = runMain("Option Base 1\nDim g(3)\nSub Main ()\nDim m(2, 0 To 2)\n"
                     "Print LBound(g); UBound(g); LBound(m, 1); LBound(m, 2)\nEnd Sub\n");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 1  3  1  0 \n");
}

TEST_F(Options, CompareTextComparesWithoutRegardToCase) {
  auto run = runMain("Option Compare Text\nSub Main ()\n"
                     "Print \"a\" = \"A\"; \"a\" < \"B\"; StrComp(\"a\", \"A\"); "
                     "StrComp(\"a\", \"A\", 0); InStr(\"abc\", \"B\"); \"ABC\" Like \"a*c\"\n"
                     "Select Case \"YES\"\nCase \"yes\": Print \"matched\"\nEnd Select\nEnd Sub\n");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, "-1 -1  0  1  2 -1 \nmatched\n");
}

} // namespace
