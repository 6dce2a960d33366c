// Procedures, control flow and error handling of whole Basic programs.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::FakeObjects;
using basic_test::runLines;
using basic_test::runMain;

namespace {

// Runs whole Basic programs and checks their outcome and output together, since a program can
// print the right text and still end wrongly. The programs go through runLines or runMain, which
// parse, run and flush, so the output up to an error or an End is there to compare. SourceFaults
// covers the step before: it calls the parser alone and expects a SourceError with file, line and
// message. The last test gives runMain a step limit, without which its loops would not return.
class BasicPrograms : public AccountedTest {};

TEST_F(BasicPrograms, LoopsAndSelectionRunAsWritten) {
  auto run = runLines(R"(For i = 1 To 10 Step 3: Print i;: Next i: Print
For i = 3 To 1 Step -1
  If i = 2 Then Print "two"; Else Print i;
Next
Print
n = 0
Do While n < 3: n = n + 1: Loop
Print n;
Do: n = n + 1: Loop Until n >= 5
Print n;
While n < 7: n = n + 1: Wend
Print n
For Each_ = 1 To 5
  If Each_ = 3 Then Exit For
Next
Print Each_
Select Case n
Case 1, 2: Print "small"
Case 3 To 6: Print "middle"
Case Is >= 7: Print "large"
Case Else: Print "none"
End Select
If n = 1 Then
  Print "a"
ElseIf n = 7 Then
  Print "b"
Else
  Print "c"
End If)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 1  4  7  10 \n 3 two 1 \n 3  5  7 \n 3 \nlarge\nb\n");
}

// The first Bump raises a to 1; b is passed ByVal and stays 0. In Bump (a), b the parentheses make
// an expression, so a copy is raised and a stays 1. In Call Bump(a, b) they merely enclose the
// arguments, so a becomes 2. total gains 10 in each of the three calls. Within Fact the bare name
// sets the result, and the name with an argument calls it again: 6 * 5 * 4 * 3 * 2 * 1 = 720.
TEST_F(BasicPrograms, ArgumentsAreByRefUnlessByValOrAnExpression) {
  auto run = runMain(R"(
Dim total As Long
Sub Bump (n As Integer, ByVal m As Integer)
  n = n + 1
  m = m + 1
  total = total + 10
End Sub
Function Twice (x) As Integer
  Twice = x * 2
End Function
Function Fact (n)
  If n <= 1 Then Fact = 1 Else Fact = n * Fact(n - 1)
End Function
Sub Main ()
  Dim a As Integer, b As Integer
  Bump a, b
  Bump (a), b
  Call Bump(a, b)
  Print a; b; total; Twice(21); Fact(6)
End Sub
)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 2  0  30  42  720 \n");
}

// Err keeps its number until it is set or another error replaces it: 11 is still there after the
// Print that follows the division. Only the failing statement is skipped, not the rest of its
// line. Box raises 381, 382 and 449 but its errorMessage returns an empty text for them, so the
// wording must come from the interpreter.
TEST_F(BasicPrograms, OnErrorResumeNextLetsTheProgramReadErr) {
  FakeObjects box;
  auto run = runLines(R"(On Error Resume Next
Box.RemoveItem 9
Print Err; Error$
Err = 0
Print Err
Box.Count = 3
Print Err; Error$(Err)
Box.RemoveItem
Print Err; Error$
x = 1 / 0: Print "same line goes on"
Print Err)",
                      &box);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output,
            " 381 Invalid property array index\n 0 \n 382 Property cannot be set at run time\n"
            " 449 Argument not optional\nsame line goes on\n 11 \n");
}

// Inner has no handler, so its error goes to the one in Main. Resume Next then continues after the
// call in Main, not after Error 13 in Inner, which is why "never" is not printed. The second pass
// shows that the loop survives and that the handler is ready again after Resume. Exit Sub keeps
// Main from running on into the handler.
TEST_F(BasicPrograms, OnErrorGoToRunsTheHandlerAndResumesAfterTheFault) {
  auto run = runMain(R"(
Sub Inner ()
  Print "inner"
  Error 13
  Print "never"
End Sub
Sub Main ()
  On Error GoTo Handler
  For i = 1 To 2
    Inner
    Print "after"; i
  Next
  On Error GoTo 0
  Print "done"
  Exit Sub
Handler:
  Print "caught"; Err
  Resume Next
End Sub
)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, "inner\ncaught 13 \nafter 1 \ninner\ncaught 13 \nafter 2 \ndone\n");
}

// A handler does not catch an error raised while it is running; otherwise Error 9 would jump to H
// again and print "h" for ever. Without a handler the first error stops the program: 40000 does
// not fit an Integer, whose highest value is 32767, and the output before it is kept.
TEST_F(BasicPrograms, AnErrorInsideAHandlerOrWithoutOneStopsTheProgram) {
  auto inHandler = runLines("On Error GoTo H\nError 5\nExit Sub\nH:\nPrint \"h\"\nError 9");
  EXPECT_TRUE(inHandler.outcome.failed);
  EXPECT_EQ(inHandler.outcome.error.number, 9);
  EXPECT_EQ(inHandler.output, "h\n");
  auto plain = runLines("Print \"a\"\nx% = 40000\nPrint \"b\"");
  EXPECT_TRUE(plain.outcome.failed);
  EXPECT_EQ(plain.outcome.error.number, 6);
  EXPECT_EQ(plain.outcome.error.message, "Overflow");
  EXPECT_EQ(plain.output, "a\n");
}

// A handler belongs to one call: the next call of any procedure starts without it.
TEST_F(BasicPrograms, EachCallStartsWithoutTheLastCallsHandler) {
  auto run = runMain("Sub Careless ()\n On Error Resume Next\n Error 5\nEnd Sub\n"
                     "Sub Strict ()\n Print \"strict\"\n Error 6\n Print \"went on\"\nEnd Sub\n"
                     "Sub Main ()\n Careless\n Strict\nEnd Sub\n");
  EXPECT_TRUE(run.outcome.failed);
  EXPECT_EQ(run.outcome.error.number, 6);
  EXPECT_EQ(run.outcome.error.procedure, "Strict");
  EXPECT_EQ(run.output, "strict\n");
}

// Ended and failed are separate flags: End sets the first and leaves the second clear.
TEST_F(BasicPrograms, EndStopsWithoutAnError) {
  auto run = runLines("Print 1\nEnd\nPrint 2");
  EXPECT_TRUE(run.outcome.ended);
  EXPECT_FALSE(run.outcome.failed);
  EXPECT_EQ(run.output, " 1 \n");
}

// Deep has no way out, so the interpreter must limit the depth itself, before the test process
// runs out of its own stack. n is a Variant and can grow past Integer, so its value does not stop
// the program with an overflow.
TEST_F(BasicPrograms, RunawayRecursionIsOutOfStackSpace) {
  auto run = runMain("Sub Deep (n)\nDeep n + 1\nEnd Sub\nSub Main ()\nDeep 1\nEnd Sub\n");
  EXPECT_TRUE(run.outcome.failed);
  EXPECT_EQ(run.outcome.error.number, 28);
}

TEST_F(BasicPrograms, PropertiesAndMethodsGoToTheObjects) {
  // Passed in rather than left to runMain, whose own object is gone when it returns, so that the
  // recorded calls can be read afterwards.
  FakeObjects box;
  auto run = runLines(R"(Box.Caption = "x"
Box.ItemText(2) = "two"
Box.AddItem "a", 1
Box.AddItem ("b")
Box.Clear
Print Box.Caption; Box.ItemText(2))",
                      &box);
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, "xtwo\n");
  // AddItem ("b") passes one argument in parentheses, not a list. Clear takes none and is still
  // recorded with its brackets, and a blank follows each call.
  EXPECT_EQ(box.calls, "AddItem(a,1) AddItem(b) Clear() ");
}

struct SourceCase {
  const char *code;
  // The line as the parser reports it, with the first line of code counted as 10: a fault on the
  // second line is 11.
  int line;
  const char *message; // part of the message
};
void PrintTo(const SourceCase &c, std::ostream *os) {
  *os << c.message;
}

// Also used by a plain test without a row, below.
class SourceFaults : public AccountedTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceFaults, AreRefusedNamingTheLine) {
  // A try block instead of EXPECT_THROW, because the file, line and message of the error are
  // checked too.
  try {
    basic::parseProgram(GetParam().code, "f.frm", 10, {"Form1", "Quindle1"});
    // Reached only when the parser returns, that is, when it took the faulty text.
    ADD_FAILURE() << "accepted";
  } catch (const basic::SourceError &e) {
    EXPECT_EQ(e.file, "f.frm");
    EXPECT_EQ(e.line, GetParam().line) << e.message;
    EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SourceFaults,
    ::testing::Values(
        SourceCase{"Sub A ()\nIf 1 Then\nEnd Sub\n", 11, "If without End If"},
        SourceCase{"Sub A ()\nFor i = 1 To 2\n", 11, "For without Next"},
        SourceCase{"Sub A ()\nDo\nEnd Sub\n", 11, "Do without Loop"},
        SourceCase{"Sub A ()\nPrint 1\n", 10, "Sub without End Sub"},
        SourceCase{"Sub A ()\nNext\nEnd Sub\n", 11, "Next without"},
        SourceCase{"Sub A ()\nWith Form1\nEnd Sub\n", 11, "not supported"},
        SourceCase{"Sub A ()\nPrint 1 +\nEnd Sub\n", 11, "expected an expression"},
        SourceCase{"Sub A ()\nx = \"abc\nEnd Sub\n", 11, "unterminated string"},
        SourceCase{"Sub A ()\nx = 1 @ 2\nEnd Sub\n", 11, "invalid character"},
        SourceCase{"Sub B (x)\nEnd Sub\nSub A ()\nB 1, 2\nEnd Sub\n", 13,
                   "wrong number of arguments"},
        SourceCase{"Function F (x, y)\nEnd Function\nSub A ()\nz = F(1)\nEnd Sub\n", 13,
                   "wrong number of arguments"},
        SourceCase{"Sub A ()\nPrint Len(1, 2)\nEnd Sub\n", 11, "wrong number of arguments"},
        SourceCase{"Sub A ()\nOn Error GoTo Nowhere\nEnd Sub\n", 11, "label not defined"},
        SourceCase{"Print 1\n", 10, "outside procedures"},
        SourceCase{"Sub A ()\nEnd Sub\nSub A ()\nEnd Sub\n", 12, "duplicate procedure"},
        SourceCase{"Sub A ()\nDim x As Blob\nEnd Sub\n", 11, "unknown type"},
        SourceCase{"Sub A ()\nx = 1\x01\nEnd Sub\n", 11, "invalid character"},
        SourceCase{"Sub A ()\nx = \"a\x1F\"\nEnd Sub\n", 11, "invalid character in string"},
        SourceCase{"Option Explicit\nSub A ()\nDim n\nn = 1\nm = 2\nEnd Sub\n", 14,
                   "variable not defined: m"},
        SourceCase{"Option Explicit\nSub A ()\nPrint Total + 1\nEnd Sub\n", 12,
                   "variable not defined: Total"},
        SourceCase{"Option Explicit\nSub A ()\nFor i = 1 To 2: Next\nEnd Sub\n", 12,
                   "variable not defined: i"},
        SourceCase{"Option Explicit\nSub A (x)\nEnd Sub\nSub B ()\nPrint x\nEnd Sub\n", 14,
                   "variable not defined: x"},
        SourceCase{"Sub A ()\nGoSub Nowhere\nEnd Sub\n", 11, "label not defined: Nowhere"},
        SourceCase{"Sub A ()\nOn n GoSub A1, Nowhere\nA1:\nEnd Sub\n", 11,
                   "label not defined: Nowhere"},
        SourceCase{"Sub A ()\nOn n Print 1\nEnd Sub\n", 11, "expected GoTo or GoSub"},
        // A line number inside a block marks the line; no jump goes into the block.
        SourceCase{"Sub A ()\nFor i = 1 To 2\n20 Print i\nNext\nGoTo 20\nEnd Sub\n", 14,
                   "label not defined: 20"},
        SourceCase{"Sub A ()\nInput a\nEnd Sub\n", 11, "Input without # is not supported here"},
        SourceCase{"Sub A ()\nSendKeys\nEnd Sub\n", 11, "wrong number of arguments to SendKeys"},
        SourceCase{"Sub A ()\nx = Tab(3)\nEnd Sub\n", 11, "Tab is only allowed in Print"},
        SourceCase{"Sub A ()\nLen = 3\nEnd Sub\n", 11, "cannot assign to Len"},
        SourceCase{"Sub A ()\nPrint 1\nEnd Sub\nOption Explicit\n", 13,
                   "Option must come before the declarations and procedures"},
        SourceCase{"Option Base 2\n", 10, "Option Base is 0 or 1"},
        SourceCase{"Option Compare Case\n", 10, "Option Compare is Binary or Text"},
        SourceCase{"Sub A ()\nEnd Sub\nOption Compare Text\n", 12,
                   "Option must come before the declarations and procedures"},
        SourceCase{"Sub A ()\nDim s As String * 0\nEnd Sub\n", 11,
                   "a fixed-length string holds 1 to 32767 characters"},
        SourceCase{"Sub A ()\nDim s As String * 32768\nEnd Sub\n", 11,
                   "a fixed-length string holds 1 to 32767 characters"},
        SourceCase{"Sub A ()\nDim s As String * n\nEnd Sub\n", 11,
                   "a fixed-length string holds 1 to 32767 characters"},
        SourceCase{"Sub A ()\nDeclare Function GetTickCount Lib \"User\" () As Long\nEnd Sub\n", 11,
                   "Declare may not stand inside a procedure"},
        SourceCase{"Declare Function GetTickCount Lib User () As Long\n", 10,
                   "expected the library's name in quotes after Lib"},
        SourceCase{"Declare Sub Beep Lib \"User\" Alias (x)\n", 10,
                   "expected the name in quotes after Alias"},
        SourceCase{"Declare GetTickCount Lib \"User\"\n", 10,
                   "expected Sub or Function after Declare"},
        SourceCase{"DefInt 5\n", 10, "expected a letter"},
        SourceCase{"DefLng Z-A\n", 10, "the letters of a range go from A to Z"},
        SourceCase{"Sub A ()\nDefStr S\nEnd Sub\n", 11, "DefStr may not stand inside a procedure"},
        SourceCase{"Sub A ()\nx = 1: With Form1\nEnd Sub\n", 11, "With is not supported here"},
        SourceCase{"Sub A ()\nUnload Me\nEnd Sub\n", 11, "Me is not supported here"},
        SourceCase{"Sub Form_Load (x, y As Integer)\nEnd Sub\n", 10,
                   "the parameters of Form_Load do not match the event Load ()"},
        SourceCase{"Sub A ()\nErase: Print 1\nEnd Sub\n", 11,
                   "expected an array name but found ':'"},
        SourceCase{"Sub A ()\nMid$(s, 1) \"x\"\nEnd Sub\n", 11, "expected '='"},
        SourceCase{"Sub A ()\nOption Explicit\nEnd Sub\n", 11,
                   "Option may not stand inside a procedure"},
        SourceCase{"Sub A ()\nMsgBox\nEnd Sub\n", 11, "wrong number of arguments to MsgBox"},
        // User-defined types.
        SourceCase{"Type T\n  A As Integer\nSub Main ()\nEnd Sub\n", 10, "Type without End Type"},
        SourceCase{"Type T\nEnd Type\n", 10, "has no fields"},
        SourceCase{"Type T\n  A(1 To 32767) As Integer\n  B As Integer\nEnd Type\n", 10,
                   "takes 65536 bytes; a record holds at most 65535"},
        SourceCase{"Type T\n  A As String * 40000\nEnd Type\n", 11,
                   "a fixed-length string holds 1 to 32767 characters"},
        SourceCase{"Type T\n  A As Integer\n  a As Long\nEnd Type\n", 12, "duplicate field a"},
        SourceCase{"Type T\n  A As Nope\nEnd Type\n", 11, "unknown type 'Nope'"},
        SourceCase{"Type T\n  A As Integer\nEnd Type\nType T\n  B As Integer\nEnd Type\n", 13,
                   "duplicate definition of the type T"},
        SourceCase{"Sub Main ()\nType T\nEnd Sub\n", 11, "Type may not stand inside a procedure"},
        SourceCase{"Sub A ()\nReDim a\nEnd Sub\n", 11,
                   "ReDim needs the array's new bounds: a(...)"}),
    CASE_NAMES(message));

TEST_F(SourceFaults, HugeLinesDeepNestingAndJunkAreRefused) {
  const std::string cases[] = {
      "Sub A ()\nx = \"" + std::string(100000, 'a') + "\"\nEnd Sub\n",
      "Sub A ()\nx = \"" + std::string(1018, 'a') + "\"\nEnd Sub\n", // 1,024 characters
      "Sub A ()\nx = " + std::string(500, '(') + "1" + std::string(500, ')') + "\nEnd Sub\n",
      "Sub A ()\n" +
          [] {
            std::string s;
            for (int i = 0; i < 200; ++i)
              s += "If 1 Then\n";
            return s;
          }(),
      std::string("\x7f\x45\x4c\x46\x00\x01\xff\xfe", 8),
      std::string("Sub A ()\n\0\0\0\nEnd Sub\n", 20),
  };
  for (const auto &code : cases)
    EXPECT_THROW(basic::parseProgram(code, "f.frm", 1), basic::SourceError);
}

// A word that begins a statement is that statement before a colon too; any
// other name there is a label.
TEST_F(BasicPrograms, AStatementWordBeforeAColonIsTheStatementNotALabel) {
  auto stop = runLines("Print 1\nStop: Print 2\nPrint 3");
  EXPECT_TRUE(stop.outcome.atStop);
  EXPECT_EQ(stop.outcome.error.line, 3);
  EXPECT_EQ(stop.output, " 1 \n");
  auto label = runLines("GoTo Done\nPrint 1\nDone: Print 2");
  EXPECT_FALSE(label.outcome.failed) << label.outcome.error.message;
  EXPECT_EQ(label.output, " 2 \n");
}

// Stop stops the program where it stands; no handler takes it.
TEST_F(BasicPrograms, StopIsTakenByNoHandler) {
  auto run = runLines("On Error Resume Next\nStop\nPrint \"after\"");
  EXPECT_TRUE(run.outcome.ended);
  EXPECT_TRUE(run.outcome.atStop);
  EXPECT_EQ(run.outcome.error.procedure, "Main");
  EXPECT_EQ(run.output, "");
}

// A step limit ends a program that would run for ever as End does, whatever
// kind of loop it is in: no error, the output so far kept.
TEST_F(BasicPrograms, AStepLimitEndsEveryKindOfEndlessLoop) {
  // In the For loop i is set back to 1, and Next makes it 2, still within the limit. Twice calls
  // itself two times down to n = 60, some 2^61 calls in all but at most 61 deep, so it is the step
  // limit that ends it and not the stack.
  const char *loops[] = {
      "Do: Loop",          "While 1: Wend",    "For i = 1 To 2: i = 1: Next",
      "Again: GoTo Again", "Do\nLoop Until 0", "Twice 0",
  };
  for (const char *loop : loops) {
    SCOPED_TRACE(loop);
    // Twice is defined in all the programs, though just the last one calls it. "after" would be
    // printed if a loop were left in the ordinary way.
    const std::string code =
        std::string("Sub Twice (n)\n  If n < 60 Then Twice n + 1: Twice n + 1\n"
                    "End Sub\nSub Main ()\n") +
        "  Print \"before\"\n  " + loop + "\n  Print \"after\"\nEnd Sub\n";
    // 1000 steps are ample for the Print before the loop, and few enough to keep the test short.
    auto run = runMain(code, nullptr, 1000);
    EXPECT_TRUE(run.outcome.ended);
    EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
    EXPECT_EQ(run.output, "before\n");
  }
}

} // namespace
