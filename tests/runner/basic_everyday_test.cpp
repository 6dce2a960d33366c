// The everyday Basic of small programs: Format$, the clock, Rnd, Tab and Spc,
// the number functions, arrays that change size, Static variables, and what
// Option Explicit lets through (what it refuses is with the other faults the
// loader names).
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::Failing;
using basic_test::runLines;
using basic_test::runMain;
using basic_test::Shown;

namespace {

class Everyday : public AccountedTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(Everyday, GivesWhatTheHostGives) {
  auto run = runLines(GetParam().statement);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.number << " " << run.outcome.error.message;
  EXPECT_EQ(run.output, GetParam().output);
}

// 33668 is Thursday 5 March 1992, the 65th day of its year; .75 is 6 PM.
INSTANTIATE_TEST_SUITE_P(
    Format, Everyday,
    ::testing::Values(
        Shown{"Print Format$(5459.4, \"##,##0.00\")", "5,459.40\n"},
        Shown{"Print Format$(334.9, \"###0.00\")", "334.90\n"},
        Shown{"Print Format$(5, \"0.00%\")", "500.00%\n"},
        Shown{"Print Format$(1234.5, \"0.00\"); \"|\"; Format(0, \"#,##0\")", "1234.50|0\n"},
        Shown{"Print Format$(1234567.891, \"#,##0.00\")", "1,234,567.89\n"},
        Shown{"Print Format$(2.5, \"0\"); \"|\"; Format$(-2.5, \"0\"); \"|\"; Format$(1.005, "
              "\"0.00\")",
              "3|-3|1.01\n"},
        Shown{"Print Format$(5, \"0.##\"); \"|\"; Format$(0.5, \"#.##\"); \"|\"; Format$(7, "
              "\"00.0\")",
              "5.|.5|07.0\n"},
        Shown{"Print Format$(5551234567#, \"(###) ###-####\")", "(555) 123-4567\n"},
        Shown{"Print Format$(-5, \"0;(0)\"); \"|\"; Format$(0, \"0;(0);\"\"none\"\"\"); \"|\"; "
              "Format$(-5, \"0;;z\")",
              "(5)|none|-5\n"},
        Shown{"Print Format$(-5, \"$0.00\"); \"|\"; Format$(3, \"\\#0\")", "-$5.00|#3\n"},
        Shown{"Print Format$(12345.678, \"0.00E+00\"); \"|\"; Format$(0.000123, \"0.0E-00\"); "
              "\"|\"; Format$(99999, \"0.0E+0\")",
              "1.23E+04|1.2E-04|1.0E+5\n"},
        Shown{"Print Format$(1234.5, \"Currency\"); \"|\"; Format$(-1234.5, \"Currency\")",
              "$1,234.50|($1,234.50)\n"},
        Shown{"Print Format$(1234.5, \"Fixed\"); \"|\"; Format$(-0.5, \"Fixed\"); \"|\"; "
              "Format$(1234.5, \"Standard\")",
              "1234.50|-0.50|1,234.50\n"},
        Shown{"Print Format$(0.256, \"Percent\"); \"|\"; Format$(12345.678, \"Scientific\")",
              "25.60%|1.23E+04\n"},
        Shown{"Print Format$(0, \"Yes/No\"); Format$(-1, \"yes/no\"); Format$(2, \"True/False\"); "
              "Format$(0, \"On/Off\")",
              "NoYesTrueOff\n"},
        Shown{"Print Format$(1234.5, \"General Number\"); \"|\"; Format$(1.5); \"|\"; "
              "Format$(\"12\", \"0.0\")",
              "1234.5|1.5|12.0\n"},
        Shown{"Print Format$(\"AbC\", \">\"); Format$(\"AbC\", \"<\"); \"|\"; Format$(\"ab\", "
              "\"@@@@\"); \"|\"; Format$(\"ab\", \"!@@@@\"); \"|\"; Format$(\"word\", \"0.00\")",
              "ABCabc|  ab|ab  |word\n"},
        Shown{"Print Format$(33668, \"dd/mm/yy\"); \"|\"; Format$(33668, \"m/d/yyyy\"); \"|\"; "
              "Format$(35000, \"mm-dd-yy\")",
              "05/03/92|3/5/1992|10-28-95\n"},
        Shown{"Print Format$(33668.75, \"hh:mm:ss\"); \"|\"; Format$(33668.75, \"h:nn AM/PM\"); "
              "\"|\"; Format$(33668.25, \"h a/p\")",
              "18:00:00|6:00 PM|6 a\n"},
        Shown{"Print Format$(33668, \"Long Date\"); \"|\"; Format$(33668, \"Medium Date\"); "
              "\"|\"; Format$(33668, \"Short Date\")",
              "Thursday, March 05, 1992|05-Mar-92|3/5/92\n"},
        Shown{"Print Format$(0.75, \"Long Time\"); \"|\"; Format$(0.75, \"Medium Time\"); \"|\"; "
              "Format$(0.75, \"Short Time\")",
              "6:00:00 PM|06:00 PM|18:00\n"},
        Shown{"Print Format$(33668.75, \"General Date\"); \"|\"; Format$(33668, \"ddd dddd mmm "
              "mmmm q y w\")",
              "3/5/92 6:00:00 PM|Thu Thursday Mar March 1 65 5\n"},
        Shown{"Print Format$(\"03-05-1992\", \"Long Date\"); \"|\"; Format$(\"3/5/92 6:00 PM\", "
              "\"dd hh\")",
              "Thursday, March 05, 1992|05 18\n"},
        Shown{"Print Format$(DateSerial(2001, 1, 1), \"yy\"); \"|\"; Format$(36892, \"yy/m\")",
              "01|01/1\n"},
        // Weeks of the year start on Sunday: Saturday 4 January 1992 ends the first.
        Shown{"Print Format$(CVDate(\"1/4/92\"), \"ww\"); Format$(CVDate(\"1/5/92\"), \"ww\")",
              "12\n"},
        // A comma before the point, or ending the digits, divides by a thousand.
        Shown{"Print Format$(1234567, \"#,##0,\"); \"|\"; Format$(1234567, \"0,.0\")",
              "1,235|1234.6\n"},
        Shown{"Print Len(Format$(1, String$(10000, \"0\"))); Right$(Format$(1, String$(10000, "
              "\"0\")), 2)",
              " 10000 01\n"},
        Shown{"Print Len(Format$(1, String$(60000, \"0\"))); Len(Format$(1.5, \"0.\" & "
              "String$(60000, \"#\"))); Len(Format$(33668, \"dddddd\" & Space$(9000)))",
              " 60000  3  9024 \n"}),
    CASE_NAMES(statement));

// The host's own table of examples: 5, -5 and .5 in each format.
struct Formatted {
  const char *format, *five, *minusFive, *half;
};
void PrintTo(const Formatted &c, std::ostream *os) {
  *os << c.format;
}

class DocumentedFormats : public AccountedTest, public ::testing::WithParamInterface<Formatted> {};

TEST_P(DocumentedFormats, GiveTheHostsExamples) {
  const Formatted &c = GetParam();
  std::string f = std::string("\"") + c.format + "\"";
  auto run = runLines("Print Format$(5, " + f + "); \"|\"; Format$(-5, " + f +
                      "); \"|\"; Format$(.5, " + f + ")");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, std::string(c.five) + "|" + c.minusFive + "|" + c.half + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DocumentedFormats,
    ::testing::Values(Formatted{"0", "5", "-5", "1"}, Formatted{"0.00", "5.00", "-5.00", "0.50"},
                      Formatted{"#,##0", "5", "-5", "1"},
                      Formatted{"#,##0.00", "5.00", "-5.00", "0.50"},
                      Formatted{"$#,##0;($#,##0)", "$5", "($5)", "$1"},
                      Formatted{"$#,##0.00;($#,##0.00)", "$5.00", "($5.00)", "$0.50"},
                      Formatted{"0%", "500%", "-500%", "50%"},
                      Formatted{"0.00%", "500.00%", "-500.00%", "50.00%"},
                      Formatted{"0.00E+00", "5.00E+00", "-5.00E+00", "5.00E-01"},
                      Formatted{"0.00E-00", "5.00E00", "-5.00E00", "5.00E-01"}),
    CASE_NAMES(format));

INSTANTIATE_TEST_SUITE_P(
    Functions, Everyday,
    ::testing::Values(
        Shown{"Print Sqr(16); Sqr(2)", " 4  1.4142135623731 \n"},
        Shown{"Print Sgn(-3); Sgn(0); Sgn(2.5)", "-1  0  1 \n"},
        Shown{"Print Fix(-2.5); Int(-2.5); Fix(2.5); Int(2.5)", "-2 -3  2  2 \n"},
        Shown{"Print IsNumeric(\"12\"); IsNumeric(\" 1E3 \"); IsNumeric(\"x\"); IsNumeric(5)",
              "-1 -1  0 -1 \n"},
        Shown{"Print CSng(1.5); CDbl(2); CStr(3); \"|\"; Str(4); \"|\"; Str$(-4)",
              " 1.5  2 3| 4|-4\n"},
        Shown{"Beep: x = MsgBox(\"Saved\", 0, \"Title\"): Print x", "Saved\n 1 \n"},
        // Without an answer, the default button's: 1 OK, 2 Cancel, 3 Abort,
        // 4 Retry, 6 Yes, 7 No; 256 and 512 make the second and third the default.
        Shown{"For b = 0 To 5: Print MsgBox(\"?\", b);: Next",
              "?\n 1 ?\n 1 ?\n 3 ?\n 6 ?\n 6 ?\n 4 \n"},
        Shown{"Print MsgBox(\"?\", 4 + 32 + 256); MsgBox(\"?\", 3 + 512); MsgBox(\"?\", 5 + 256)",
              "?\n 7 ?\n 2 ?\n 2 \n"},
        Shown{"Print MsgBox(\"?\", 2 + 48 + 512); MsgBox(\"?\", 1 + 512)", "?\n 5 ?\n 1 \n"},
        Shown{"Print Exp(0); Log(1); Atn(0); Cos(0); Sin(0); Tan(0)", " 1  0  0  1  0  0 \n"},
        // Rnd: the host's generator starts at .7055475; 0 repeats the last
        // number; a negative one restarts from a seed of its own.
        Shown{"Print Rnd; Rnd; Rnd(0); Rnd(1) < 1", " .7055475  .533424  .533424 -1 \n"},
        Shown{"Print Rnd(-1); Rnd(-1); Rnd(0)", " .224007  .224007  .224007 \n"},
        Shown{"Randomize 5: x = Rnd: Print x >= 0 And x < 1; Rnd(-1)", "-1  .224007 \n"},
        Shown{"Randomize: Print Rnd >= 0", "-1 \n"},
        Shown{"Print Day(33668); Month(33668); Year(\"3/5/92\"); Weekday(33668); "
              "Hour(\"17:04:23\"); Minute(0.75); Second(TimeSerial(1, 2, 3))",
              " 5  3  1992  5  17  0  3 \n"},
        Shown{"Print CDbl(DateSerial(92, 3, 5)); DateSerial(1992, 13, 1); \" \"; "
              "DateSerial(1992, 3, 0); \" \"; DateSerial(1992, -1, 31)",
              " 33668 1/1/93 2/29/92 12/1/91\n"},
        Shown{"Print TimeSerial(17, 4, 23); \" \"; TimeSerial(0, 90, 0); \" \"; "
              "DateValue(\"3/5/92 6:00 PM\"); \" \"; TimeValue(\"5:04 PM\"); \" \"; "
              "CVDate(33668.75)",
              "5:04:23 PM 1:30:00 AM 3/5/92 5:04:00 PM 3/5/92 6:00:00 PM\n"},
        Shown{"Print Hour(\"12:30 AM\"); Hour(\"12:30 PM\"); Year(DateSerial(99, 1, 1))",
              " 0  12  1999 \n"},
        // A date less a date is a number of days; Mod takes the dividend's sign.
        Shown{"Print CVDate(33668) - CVDate(33600); -7 Mod 3; 7 Mod -3", " 68 -1  1 \n"},
        // RGB takes a value above 255 as 255; QBColor(9) is light blue; a date is no number.
        Shown{"Print RGB(300, 0, 0); QBColor(9); IsNumeric(Now); InStr(10, \"abc\", \"a\")",
              " 255  16711680  0  0 \n"},
        Shown{"Print Chr$(159); Chr$(128)", "\xC5\xB8\xE2\x82\xAC\n"},
        // Before 1899 the fraction of a serial is still the time after midnight. Shown{"Print
        // CDbl(CVDate(\"12/29/1899 6:00 AM\"))", "-1.25 \n"},

        Shown{"Print CDbl(TimeValue(CVDate(-1.25))); TimeValue(CVDate(-1.25))",
              " .25 6:00:00 AM\n"},
        Shown{"Print IsDate(\"3/5/92\"); IsDate(\"x\"); IsDate(Now); IsDate(5)", "-1  0 -1  0 \n"},
        // A day a month does not have is no date; 1900 and 2100 are not leap years.
        Shown{"Print IsDate(\"2/30/1990\"); IsDate(\"4/31/2001\"); IsDate(\"2/29/1900\"); "
              "IsDate(\"2/29/2100\"); IsDate(\"2/29/2000\"); IsDate(\"4/30/2001\")",
              " 0  0  0  0 -1 -1 \n"},
        // The clock has whole seconds.
        Shown{"n = Now: Print Abs(n - CVDate(Format$(n, \"m/d/yyyy hh:nn:ss\"))) < 1E-9", "-1 \n"},
        Shown{"ReDim a(-32768 To -32767): Print LBound(a); UBound(a)", "-32768 -32767 \n"},
        // Midnight and noon are 12 on the 12-hour clock; times round to the second.
        Shown{"Print Format$(0, \"h:nn AM/PM\"); \"|\"; Format$(0.5, \"h:nn AM/PM\"); \"|\"; "
              "CVDate(0.5); \"|\"; Format$(0.99, \"h AM/PM\")",
              "12:00 AM|12:00 PM|12:00:00 PM|11 PM\n"},
        Shown{"Print Format$(CVDate(1.999999999), \"m/d/yyyy hh:nn:ss\"); \"|\"; "
              "Format$(CVDate(2958465.99999), \"m/d/yyyy hh:nn:ss\")",
              "1/1/1900 00:00:00|12/31/9999 23:59:59\n"},
        Shown{"Print IsDate(\"1/2/95 xyz\"); DateValue(\"1/31/1995\"); \" \"; "
              "CDbl(DateValue(\"1/31/1995\"))",
              " 0 1/31/95  34730 \n"},
        // LTrim$ takes spaces only; StrComp's 0 asks for bytes.
        Shown{"Print \"[\" & LTrim$(Chr$(9) & \"x\") & \"]\"; StrComp(\"a\", \"A\", 0)",
              "[\tx] 1 \n"},
        // StrComp compares bytes unless asked for text: "a" comes after "B".
        Shown{"Print Oct$(8); \" \"; Oct$(-1); \" \"; Oct(65536); StrComp(\"a\", \"B\"); "
              "StrComp(\"a\", \"A\", 1); StrComp(\"b\", \"a\"); IsEmpty(e); IsEmpty(\"\")",
              "10 177777 200000 1  0  1 -1  0 \n"},
        // A variable may bear a built-in's name; it hides the built-in.
        Shown{"Dim Second As Integer, Format: Second = 5: Format = 1: Print Second; Format",
              " 5  1 \n"},
        // Statements, not labels, at the start of a line.
        Shown{"Beep: Print 1\nBeep: Print 2\nRandomize: Print 3\nRandomize: Print 4",
              " 1 \n 2 \n 3 \n 4 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    PrintPositions, Everyday,
    ::testing::Values(Shown{"Print \"a\"; Tab(10); \"b\"; Spc(3); \"c\"", "a        b   c\n"},
                      Shown{"Print \"abcdef\"; Tab(3); \"x\"", "abcdef\n  x\n"},
                      Shown{"Print Tab(-5); \"x\"; Spc(-5); \"y\"", "xy\n"},
                      Shown{"Print Tab(4) \"x\"; 5", "   x 5 \n"}),
    CASE_NAMES(statement));

INSTANTIATE_TEST_SUITE_P(
    Arrays, Everyday,
    ::testing::Values(
        Shown{"Dim a(): ReDim a(3): a(3) = 7: ReDim Preserve a(5): Print LBound(a); UBound(a); "
              "a(3)",
              " 0  5  7 \n"},
        Shown{"Dim a() As Integer: ReDim a(2): a(1) = 9: ReDim a(2): Print a(1)", " 0 \n"},
        Shown{"ReDim b(1 To 3): b(3) = 1: ReDim Preserve b(1 To 2): Print LBound(b); UBound(b)",
              " 1  2 \n"},
        Shown{"ReDim a(0): Print LBound(a); UBound(a)", " 0  0 \n"},
        Shown{"Dim f(2 To 4): Print LBound(f, 1); UBound(f)", " 2  4 \n"}),
    CASE_NAMES(statement));

// Each loop on its own, so that one loop's fault is not absorbed by the next.
INSTANTIATE_TEST_SUITE_P(
    ControlFlow, Everyday,
    ::testing::Values(
        Shown{"n = 0: Do While n < 3: n = n + 1: Loop: Print n", " 3 \n"},
        // Exit Do leaves the Do from inside a For; tabs part words as spaces do.
        Shown{"Do\nFor i = 1 To 3\nIf i = 2 Then Exit Do\nNext\nPrint \"after\"\nLoop Until i > 0\n"
              "Print i",
              " 2 \n"},
        Shown{"x =\t5:\tPrint\tx", " 5 \n"},
        Shown{"n = 5: Do While n < 3: n = n + 1: Loop: Print n", " 5 \n"},
        Shown{"n = 0: Do Until n = 4: n = n + 1: Loop: Print n", " 4 \n"},
        Shown{"n = 5: Do: n = n + 1: Loop Until n >= 5: Print n", " 6 \n"},
        Shown{"n = 0: Do: n = n + 1: Loop While n < 3: Print n", " 3 \n"},
        Shown{"n = 0: While n < 7: n = n + 1: Wend: Print n", " 7 \n"},
        Shown{"n = 0: For i = 5 To 1: n = n + 1: Next: Print n; i", " 0  5 \n"},
        Shown{"n = 0: For i = 1 To 2 Step 0: n = n + 1\nIf n = 5 Then Exit For\nNext: Print n; i",
              " 5  1 \n"},
        Shown{"For x = 0 To 4\nSelect Case x\nCase 1 To 3: Print \"in\";\nCase Else: Print "
              "\"out\";\nEnd Select\nNext: Print",
              "outinininout\n"},
        Shown{"On Error GoTo h\nError 5\nPrint Err\nExit Sub\nh:\nResume Next", " 0 \n"},
        Shown{"Dim a(32766) As Integer: a(32766) = 4: Print a(32766); UBound(a)", " 4  32766 \n"},
        // If blocks ten deep.
        Shown{"If 1 Then\nIf 2 Then\nIf 3 Then\nIf 4 Then\nIf 5 Then\nIf 6 Then\nIf 7 Then\n"
              "If 8 Then\nIf 9 Then\nIf 10 Then\nPrint \"deep\"\nEnd If\nEnd If\nEnd If\nEnd If\n"
              "End If\nEnd If\nEnd If\nEnd If\nEnd If\nEnd If",
              "deep\n"}),
    CASE_NAMES(statement));

TEST_F(Everyday, StaticVariablesKeepTheirValuesBetweenCalls) {
  auto run = runMain(R"(
Sub Count ()
   Static n As Integer
   Dim fresh
   n = n + 1: fresh = fresh + 1
   Print n; fresh
End Sub
Static Sub Total (x)
   t = t + x
   Print t
End Sub
Sub Main ()
   Call Count: Count: Count
   Total 2: Total 3
End Sub
)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 1  1 \n 2  1 \n 3  1 \n 2 \n 5 \n");
}

// The choosing built-ins evaluate every argument and give Null where the
// documentation says; the financial ones give the documented examples'
// answers (to the cent: payments out are negative).
INSTANTIATE_TEST_SUITE_P(
    ChoiceAndMoney, Everyday,
    ::testing::Values(
        Shown{"Print IIf(3 > 2, \"yes\", \"no\"); IIf(Null, 1, 2); Choose(2, \"a\", \"b\", \"c\"); "
              "Choose(2.6, \"a\", \"b\", \"c\"); IsNull(Choose(4, 1, 2, 3)); IsNull(Choose(0, 1))",
              "yes 2 bc-1 -1 \n"},
        Shown{"x = 7: Print Switch(x < 5, \"small\", x < 10, \"medium\", True, \"large\"); "
              "IsNull(Switch(x > 10, 1)); VarType(CVar(1)); CVar(\"a\") & 1",
              "medium-1  2 a1\n"},
        Shown{"Print \"[\"; Partition(267, 0, 500, 50); \"][\"; Partition(-5, 0, 100, 5); \"][\"; "
              "Partition(101, 0, 100, 5); \"][\"; Partition(100, 0, 100, 5); \"][\"; Partition(3, "
              "0, 100, 5); \"]\"",
              "[250:299][   : -1][101:   ][100:100][  0:  4]\n"},
        Shown{
            "Print Format$(Pmt(0.08 / 12, 10, 10000), \"0.00\"); \" \"; Format$(FV(0.06 / 12, 10, "
            "-200, -500, 1), \"0.00\"); \" \"; Format$(PV(0.08 / 12, 240, 500), \"0.00\")",
            "-1037.03 2581.40 -59777.15\n"},
        Shown{"Print Format$(NPer(0.01, -100, -1000, 10000, 1), \"0.0000\"); \" \"; "
              "Format$(Rate(48, -200, 8000), \"0.00000000\"); \" \"; Format$(IPmt(0.1 / 12, 1, 36, "
              "8000), \"0.00\"); \" \"; Format$(IPmt(0.1, 3, 3, 8000), \"0.00\"); \" \"; "
              "Format$(PPmt(0.1 / 12, 1, 24, 2000), \"0.00\")",
              "59.6739 0.00770147 -66.67 -292.45 -75.62\n"},
        Shown{"Print Format$(DDB(2400, 300, 3650, 1), \"0.00\"); \" \"; DDB(2400, 300, 10, 1); "
              "Format$(DDB(2400, 300, 10, 10), \"0.00\"); SLN(30000, 7500, 10); Format$(SYD(30000, "
              "7500, 10, 1), \"0.00\"); \" \"; Format$(SYD(30000, 7500, 10, 10), \"0.00\")",
              "1.32  480 22.12 2250 4090.91 409.09\n"},
        // NPV, IRR and MIRR take the flows as an array.
        Shown{"Dim v(3) As Double: v(0) = -10000: v(1) = 3000: v(2) = 4200: v(3) = 6800\n"
              "Dim w(1 To 6): w(1) = -70000: w(2) = 12000: w(3) = 15000: w(4) = 18000: w(5) = "
              "21000: w(6) = 26000\n"
              "Dim m(5): m(0) = -120000: m(1) = 39000: m(2) = 30000: m(3) = 21000: m(4) = 37000: "
              "m(5) = 46000\n"
              "Print Format$(NPV(0.1, v()), \"0.00\"); \" \"; Format$(IRR(w()), \"0.00%\"); \" \"; "
              "Format$(IRR(w(), 0.05), \"0.00%\"); \" \"; Format$(MIRR(m(), 0.1, 0.12), \"0.00%\")",
              "1188.44 8.66% 8.66% 12.61%\n"}),
    CASE_NAMES(statement));

class EverydayErrors : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(EverydayErrors, HaveTheHostsNumbers) {
  auto run = runLines(GetParam().statement);
  EXPECT_TRUE(run.outcome.failed) << run.output;
  EXPECT_EQ(run.outcome.error.number, GetParam().number) << run.outcome.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, EverydayErrors,
    ::testing::Values(
        Failing{"Print Sqr(-1)", 5}, Failing{"Print Log(0)", 5}, Failing{"Print Exp(1000)", 6},
        Failing{"Print Switch(True, 1, False)", 5}, Failing{"Print Partition(5, 10, 5, 1)", 5},
        Failing{"Print Partition(5, 0, 10, 0)", 5}, Failing{"Print IPmt(0.1, 4, 3, 8000)", 5},
        Failing{"Print SYD(100, 10, 5, 6)", 5}, Failing{"Print DDB(100, 10, 5, 0)", 5},
        Failing{"Print Pmt(0.1, 0, 1000)", 5}, Failing{"Print Rate(10, 100, 1000)", 5},
        Failing{"Dim v(2): v(0) = 1: v(1) = 2: Print IRR(v())", 5},
        Failing{"x = 5: Print NPV(0.1, x)", 13}, Failing{"Print IRR(nowhere())", 13},
        Failing{"Print Tab(100000); \"x\"", 6}, Failing{"Print Spc(40000)", 6},
        Failing{"ReDim a(-1)", 9}, Failing{"ReDim a(1000000)", 9}, Failing{"ReDim a(1 To 0)", 9},
        Failing{"Dim a(): Print UBound(a)", 9}, Failing{"Dim a(): a(0) = 1", 9},
        Failing{"Dim a(3): ReDim a(5)", 10}, Failing{"x = 1: ReDim x(2)", 10},
        Failing{"x = 1: Print UBound(x)", 13}, Failing{"Dim a(3): Print UBound(a, 2)", 9},
        Failing{"Print Format$(String$(40000, \"x\"), \"@\" & String$(30000, \"-\"))", 14},
        Failing{"Print Format$(3000000, \"dd/mm/yy\")", 6},
        Failing{"Print Format$(1, String$(400, \"%\"))", 6}, Failing{"Print Day(\"soon\")", 13},
        Failing{"Print DateSerial(10000, 1, 1)", 5}, Failing{"Print Month(3000000)", 5},
        Failing{"Print TimeValue(\"10:60\")", 13},
        // Every way of formatting a number as a date takes only dates Basic holds.
        Failing{"Print Format$(3000000, \"Medium Date\")", 6},
        Failing{"Print Format$(-1E+15, \"Long Date\")", 6},
        Failing{"Print Format$(3000000, \"General Date\")", 6},
        Failing{"Print DateValue(\"2/30/1990\")", 13}, Failing{"Print Val(\"1E+999\")", 6},
        Failing{"Print Val(String$(400, \"9\"))", 6},
        Failing{"ReDim a(2147483647 To 2147483647)", 9}, Failing{"ReDim a(-40000 To -39999)", 9}),
    CASE_NAMES(statement));

TEST_F(Everyday, DeclaredNamesPassUnderOptionExplicit) {
  const char *code = R"(Option Explicit
Global Total As Integer
Const Limit = 3
Dim Names() As String
Function Twice (n)
   Twice = n * 2
End Function
Sub A (count As Integer)
   Dim i As Integer
   Static calls
   ReDim Names(Limit)
   For i = 1 To count
      Total = Total + Twice(i)
   Next
   calls = calls + 1
   Quindle1.AddItem Format$(Total) & Str$(UBound(Names)) & Date$
   Form1.Caption = "x"
   Err = 0
End Sub
)";
  EXPECT_NO_THROW(basic::parseProgram(code, "f.frm", 1, {"Form1", "Quindle1"}));
}

} // namespace
