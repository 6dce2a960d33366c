// The values Basic computes and how Print shows them.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::Failing;
using basic_test::runLines;
using basic_test::Shown;

namespace {

class PrintFormatting : public AccountedTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(PrintFormatting, ShowsWhatTheHostShows) {
  auto run = runLines(GetParam().statement);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintFormatting,
    ::testing::Values(
        Shown{"Print 5", " 5 \n"}, Shown{"Print -5", "-5 \n"}, Shown{"Print \"a\"; \"b\"", "ab\n"},
        Shown{"Print 1; 2", " 1  2 \n"}, Shown{"Print \"x\", \"y\"", "x             y\n"},
        Shown{"Print \"x\";: Print \"y\"", "xy\n"},
        Shown{"Print \"x\",: Print \"y\"", "x             y\n"}, Shown{"Print", "\n"},
        Shown{"Print 0.5", " .5 \n"}, Shown{"Print -0.25", "-.25 \n"},
        Shown{"Print 1 / 3", " .3333333 \n"}, Shown{"Print 1# / 3", " .333333333333333 \n"},
        Shown{"Print 1E+20", " 1E+20 \n"}, Shown{"Print 2.5E-05", " 2.5E-05 \n"},
        Shown{"Print 32767 + 1&", " 32768 \n"}, Shown{"Print &HFF", " 255 \n"},
        Shown{"Print &HFFFF", "-1 \n"}, Shown{"Print True; False", "-1  0 \n"},
        Shown{"Print Str$(7); \"|\"; Str$(-7)", " 7|-7\n"},
        Shown{"Print 7 \\ 2; 7 Mod 3; 2 ^ 10", " 3  1  1024 \n"},
        Shown{"Print CInt(2.5); CInt(3.5); CLng(-2.5)", " 2  4 -2 \n"},
        Shown{"Print \"n=\" & 3 & \"!\"", "n=3!\n"},
        Shown{"Print Len(\"abc\"); Left$(\"abc\", 2); Right(\"abc\", 1); Mid$(\"abcd\", 2, 2)",
              " 3 abcbc\n"},
        Shown{"Print InStr(\"hello\", \"l\"); InStr(4, \"hello\", \"l\")", " 3  4 \n"},
        Shown{"Print UCase$(\"Ab\"); LCase(\"Ab\"); \"[\"; Trim$(\"  x \"); \"]\"", "ABab[x]\n"},
        Shown{"Print Val(\" 12ab\"); Val(\"&H10\"); Chr$(65); Asc(\"a\")", " 12  16 A 97 \n"},
        Shown{"Print String$(3, \"z\"); Space$(2); \"|\"; Hex$(255); Hex$(-1)", "zzz  |FFFFFF\n"},
        Shown{"Print Int(-2.5); Abs(-3); RGB(255, 0, 1); QBColor(12)", "-3  3  65791  255 \n"},
        Shown{"Print 3 > 2; \"a\" < \"b\"; Not 0; 6 And 3; 6 Or 1; 6 Xor 2",
              "-1 -1 -1  2  7  4 \n"},
        Shown{"Print Error$(11); \"|\"; Error(20000)",
              "Division by zero|Picture format not supported.\n"},
        Shown{"Print LoadPicture(); LoadPicture(\"x.bmp\")", " 0  7 \n"},
        Shown{"Print -2 ^ 2; 2 + 3 * 4", "-4  14 \n"}, Shown{"MsgBox \"hello\"", "hello\n"},
        // A Variant's result leaves Integer's range as a Long, Long's as a Double.
        Shown{"x = 32767: x = x + 1: Print x", " 32768 \n"},
        Shown{"x = 200: Print x * 200", " 40000 \n"},
        Shown{"x = -32767 - 1: Print -x; x \\ -1", " 32768  32768 \n"},
        Shown{"x = 2147483647: Print x + 1", " 2147483648 \n"},
        Shown{"For i = 1 To 100000: n = i: Next: Print n; i", " 100000  100001 \n"},
        Shown{"Dim v As Variant: v = 32767: Print v + 1&; v + 1", " 32768  32768 \n"},
        Shown{"Dim a(2): a(1) = 30000: Print a(1) + a(1)", " 60000 \n"}),
    CASE_NAMES(statement));

// The host's order: ^, unary -, * /, \, Mod, + -, &, comparisons, Not, And,
// Or, Xor, Eqv, Imp; operators of one level from the left.
INSTANTIATE_TEST_SUITE_P(
    Precedence, PrintFormatting,
    ::testing::Values(Shown{"Print 7 \\ 2 Mod 2", " 1 \n"}, Shown{"Print \"a\" & 1 + 2", "a3\n"},
                      Shown{"Print 2 ^ -1", " .5 \n"}, Shown{"Print 2 ^ 3 ^ 2", " 64 \n"},
                      Shown{"Print True Or True And False", "-1 \n"},
                      Shown{"Print 8 / 2 \\ 3; 7 Mod 4 * 2; 1 + 2 = 3", " 1  7 -1 \n"},
                      Shown{
                          "Print Not 1 = 2 And 0; -1 Or -1 Xor -1; 0 Eqv 0 Imp -1; 0 Imp 0 Xor -1",
                          " 0  0 -1 -1 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    Operators, PrintFormatting,
    ::testing::Values(Shown{"Print 1& / 3", " .333333333333333 \n"},
                      Shown{"Print True Imp False; False Imp False; 6 Eqv 3", " 0 -1 -6 \n"},
                      Shown{"Print 2 - CVDate(1)", " 1 \n"},
                      Shown{"Print \"a\" = v; v = 0; v = \"\"", " 0 -1 -1 \n"},
                      Shown{"Print Not 100000; Not 1; Not -1", "-100001 -2  0 \n"},
                      Shown{"x! = 1 / 3: Print x!", " .3333333 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    Conversions, PrintFormatting,
    ::testing::Values(Shown{"Print CLng(2.7); CLng(-2.7); CInt(-0.6)", " 3 -3 -1 \n"},
                      Shown{"Print Val(\"1D2\"); Val(\"1e2\"); Val(\"&HFFFF\")", " 100  100 -1 \n"},
                      Shown{"Print Mid$(\"abc\", 3); Mid$(\"abc\", 4); \"|\"", "c|\n"},
                      Shown{"Print Hex$(-1&); \" \"; Hex$(65535)", "FFFFFFFF FFFF\n"}),
    CASE_NAMES(statement));

class RunTimeErrors : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(RunTimeErrors, StopTheProgramWithBasicsNumber) {
  auto run = runLines(GetParam().statement);
  EXPECT_TRUE(run.outcome.failed);
  EXPECT_EQ(run.outcome.error.number, GetParam().number) << run.outcome.error.message;
  EXPECT_FALSE(run.outcome.error.message.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RunTimeErrors,
    ::testing::Values(
        Failing{"x% = 32767: x% = x% + 1", 6}, Failing{"Print 32767 + 1", 6},
        Failing{"Print 200 * 200", 6}, Failing{"Dim i As Integer: i = 70000", 6},
        Failing{"Print CInt(40000)", 6}, Failing{"Print CLng(3E+10)", 6},
        Failing{"x% = -32768: Print -x%", 6}, Failing{"Print 1 / 0", 11},
        Failing{"Print 5 \\ 0", 11}, Failing{"Print 5 Mod 0", 11}, Failing{"Print \"a\" * 2", 13},
        Failing{"Dim n As Integer: n = \"x\"", 13}, Failing{"Dim a(3): a(4) = 1", 9},
        Failing{"Dim a(1 To 3): Print a(0)", 9}, Failing{"Print Left$(\"a\", -1)", 5},
        Failing{"Print Chr$(300)", 5}, Failing{"Print Mid$(\"a\", 0)", 5},
        Failing{"Print String$(70000, 65)", 14}, Failing{"Error 57", 57},
        Failing{"Resume Next", 20}, Failing{"Box.RemoveItem", 449},
        Failing{"Box.RemoveItem 3", 381}, Failing{"Box.Count = 1", 382},
        Failing{"Print Box.Secret", 393}, Failing{"Box.Width = 70000", 6}, Failing{"Nowhere 1", 35},
        Failing{"Print Nothing.Here", 424},
        // Typed Integers, constants and properties keep overflowing.
        Failing{"Dim i As Integer: For i = 1 To 100000: Next", 6},
        Failing{"x = 32767: y% = x + 1", 6}, Failing{"Const c = 32767: Print c + 1", 6},
        Failing{"Box.Width = 32767: Print Box.Width + 1", 6},
        // Overflow, as the host reports an undefined quotient.
        Failing{"Print 0 / 0", 6}, Failing{"Print (-8) ^ 0.5", 5}, Failing{"Print Chr$(256)", 5},
        Failing{"Print QBColor(16)", 5}, Failing{"Print Error$(-1)", 5}, Failing{"Error 0", 5},
        Failing{"Err = -1", 5}, Failing{"Const c = 1\nConst c = 2", 10},
        Failing{"Dim c As Control: c = 1", 91}, Failing{"Const c = 1: c = 2", 5}),
    CASE_NAMES(statement));

class Conversions : public AccountedTest {};

TEST_F(Conversions, BankersRoundingAndStringNumbers) {
  using basic::Value;
  const struct {
    double in;
    int out;
  } rounding[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},        {-0.5, 0},
                  {-1.5, -2}, {2.4999, 2}, {32767.4, 32767}};
  for (const auto &r : rounding)
    EXPECT_EQ(Value::dbl(r.in).toInteger(), r.out) << r.in;
  EXPECT_EQ(Value::string(" 42 ").toInteger(), 42);
  EXPECT_EQ(Value::string("&H7FFF").toLong(), 32767);
  EXPECT_THROW(Value::string("4x").toDouble(), basic::BasicError);
  EXPECT_EQ(basic::parseVal("1 2 3"), 123);
}

} // namespace
