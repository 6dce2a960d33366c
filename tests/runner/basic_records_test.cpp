// User-defined types: Type ... End Type, fields of every kind, arrays of
// records, whole-record assignment, records passed to procedures.
#include <gtest/gtest.h>

#include "case_names.h"

#include "accounted_test.h"
#include "basic_harness.h"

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

struct FailingRecord {
  const char *statement;
  int number;
};
void PrintTo(const FailingRecord &c, std::ostream *os) {
  *os << c.statement;
}

class RecordErrors : public AccountedTest, public ::testing::WithParamInterface<FailingRecord> {};

TEST_P(RecordErrors, StopWithTheHostsNumber) {
  auto run = runWithTypes(GetParam().statement);
  EXPECT_TRUE(run.outcome.failed);
  EXPECT_EQ(run.outcome.error.number, GetParam().number) << run.outcome.error.message;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RecordErrors,
    ::testing::Values(FailingRecord{"p = o", 13}, FailingRecord{"p = 5", 13},
                      FailingRecord{"Print p", 13}, FailingRecord{"x = p", 13},
                      FailingRecord{"p.Where = 1", 13}, FailingRecord{"p.Scores(4) = 1", 9},
                      FailingRecord{"p.Scores = 1", 13}, FailingRecord{"p.Age(1) = 1", 9},
                      FailingRecord{"p.Missing = 1", 438}, FailingRecord{"p.Age = 40000", 6},
                      FailingRecord{"Staff(3).Age = 1", 9}),
    CASE_NAMES(statement));

struct BadType {
  const char *code;
  int line;
  const char *message;
};
void PrintTo(const BadType &c, std::ostream *os) {
  *os << c.message;
}

class BadTypes : public AccountedTest, public ::testing::WithParamInterface<BadType> {};

TEST_P(BadTypes, AreRefusedNamingTheLine) {
  try {
    basic::parseProgram(GetParam().code, "f.frm", 1);
    ADD_FAILURE() << "accepted";
  } catch (const basic::SourceError &e) {
    EXPECT_EQ(e.line, GetParam().line) << e.message;
    EXPECT_NE(e.message.find(GetParam().message), std::string::npos) << e.message;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadTypes,
    ::testing::Values(
        BadType{"Type T\n  A As Integer\nSub Main ()\nEnd Sub\n", 1, "Type without End Type"},
        BadType{"Type T\nEnd Type\n", 1, "has no fields"},
        BadType{"Type T\n  A(1 To 32767) As Integer\n  B As Integer\nEnd Type\n", 1,
                "takes 65536 bytes; a record holds at most 65535"},
        BadType{"Type T\n  A As String * 40000\nEnd Type\n", 2,
                "a fixed-length string holds 1 to 32767 characters"},
        BadType{"Type T\n  A As Integer\n  a As Long\nEnd Type\n", 3, "duplicate field a"},
        BadType{"Type T\n  A As Nope\nEnd Type\n", 2, "unknown type 'Nope'"},
        BadType{"Type T\n  A As Integer\nEnd Type\nType T\n  B As Integer\nEnd Type\n", 4,
                "duplicate definition of the type T"},
        BadType{"Sub Main ()\nType T\nEnd Sub\n", 2, "Type may not stand inside a procedure"}),
    CASE_NAMES(message));

} // namespace
