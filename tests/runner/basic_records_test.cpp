// User-defined types: Type ... End Type, fields of every kind, arrays of
// records, whole-record assignment, records passed to procedures.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

using basic_test::Failing;
using basic_test::runMain;

namespace {

const char *const kTypes = R"(Type Point
  X As Integer
  Y As Integer
End Type
Type Person
  Name As String * 8
  Age As Integer
  Pay As Currency
  Where As Point
  Scores(1 To 3) As Single
  Note As String
  Tag As Variant
  Big As Long
  D As Double
End Type
Type Pair
  A As Integer
  B As Integer
End Type
Type Both
  L As Long
End Type
Type Small
  A As Integer
End Type
Type Code
  Text As String * 6
End Type
Dim Staff(2) As Person
Sub Birthday (who As Person)
  who.Age = who.Age + 1
End Sub
)";

basic_test::Run runWithTypes(const std::string &body) {
  return runMain(std::string(kTypes) + "Sub Main ()\nDim p As Person, q As Person, o As Point\n" +
                 body + "\nEnd Sub\n");
}

class Records : public AccountedTest {};

TEST_F(Records, FieldsHoldTheirTypesAndAWholeRecordIsCopied) {
  auto run = runWithTypes(R"(p.Name = "Ann Smithson"
p.Age = 41.6
p.Pay = 1234.56789
p.Where.X = 3
p.Scores(2) = 2.5
p.Note = "hi"
q = p
q.Where.X = 9
q.Scores(2) = 7
Staff(1) = q
Staff(1).Age = Staff(1).Age + 1
Print "["; p.Name; "]"; p.Age; p.Pay; p.Where.X; p.Scores(2); p.Scores(1)
Print q.Where.X; q.Scores(2); Staff(1).Age; Staff(1).Where.X; Len(p.Name); IsEmpty(p.Tag)
Print "["; Staff(2).Name; "]"; Staff(2).Age; Len(Staff(2).Note); q.Note)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.number << " " << run.outcome.error.message;
  EXPECT_EQ(run.output, "[Ann Smit] 42  1234.5679  3  2.5  0 \n"
                        " 9  7  43  9  8 -1 \n"
                        "[        ] 0  0 hi\n");
}

TEST_F(Records, ARecordOrItsElementPassedByRefTakesTheChange) {
  auto run = runWithTypes("p.Age = 30: Birthday p: Staff(0).Age = 5: Birthday Staff(0)\n"
                          "Print p.Age; Staff(0).Age");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.message;
  EXPECT_EQ(run.output, " 31  6 \n");
}

// LSet copies a record's bytes as the host holds them, as many as the
// shorter record has; the rest of a longer one is left as it was.
TEST_F(Records, LSetCopiesTheBytesOfOneRecordIntoAnother) {
  auto run = runWithTypes(R"(Dim pr As Pair, b As Both, sm As Small, lb As Code
pr.A = 1: pr.B = 2
LSet b = pr
Print b.L
sm.A = -1: LSet pr = sm
Print pr.A; pr.B
LSet sm = b
Print sm.A
lb.Text = "abcdef": LSet lb = pr
Print Asc(Left$(lb.Text, 1)); Asc(Mid$(lb.Text, 2)); Asc(Mid$(lb.Text, 3)); Mid$(lb.Text, 5)
LSet pr = lb
Print pr.A; pr.B)");
  EXPECT_FALSE(run.outcome.failed) << run.outcome.error.number << " " << run.outcome.error.message;
  // 1 and 2 as two little-endian Integers are the Long 1 + 2 * 65536.
  EXPECT_EQ(run.output, " 131073 \n-1  2 \n 1 \n 255  255  2 ef\n-1  2 \n");
}

class RecordErrors : public AccountedTest, public ::testing::WithParamInterface<Failing> {};

TEST_P(RecordErrors, StopWithTheHostsNumber) {
  basic_test::expectStopsWith(runWithTypes(GetParam().statement), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordErrors,
    ::testing::Values(Failing{"p = o", 13}, Failing{"p = 5", 13}, Failing{"Print p", 13},
                      Failing{"x = p", 13}, Failing{"p.Where = 1", 13},
                      Failing{"p.Scores(4) = 1", 9}, Failing{"p.Scores = 1", 13},
                      Failing{"p.Age(1) = 1", 9}, Failing{"p.Missing = 1", 438},
                      Failing{"p.Age = 40000", 6}, Failing{"Staff(3).Age = 1", 9},
                      // LSet takes records whose bytes are all their own: a variable text
                      // or a Variant is a handle in the host's memory.
                      Failing{"LSet q = p", 13}, Failing{"LSet o = \"ab\"", 13},
                      Failing{"s$ = \"abcd\": LSet s$ = o", 13}, Failing{"RSet o = o", 13}),
    CASE_NAMES(statement));

} // namespace
