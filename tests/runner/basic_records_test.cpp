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
                      Failing{"p.Age = 40000", 6}, Failing{"Staff(3).Age = 1", 9}),
    CASE_NAMES(statement));

} // namespace
