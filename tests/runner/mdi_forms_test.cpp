// MDI forms through the quindle command: the MDI form's client window holds
// its children (clipped to it, cascaded as they come), Arrange, ActiveForm,
// the children unloading before it, and the host's errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"
#include "program_cases.h"

using command_test::firstLine;
using command_test::Image;
using command_test::ProgramCase;
using command_test::quindle;
using command_test::readPng;
using command_test::Result;
using command_test::RunTimeFault;
using command_test::testFolder;
using command_test::writeFile;

namespace {

// WORKS.MAK: the MDI form Works (client 300 x 200 pixels) with its code,
// and the child Sheet (client 100 x 60 pixels, red) with its code; the
// child is listed first when childFirst.
std::string works(const std::string &frameCode, const std::string &childCode,
                  bool childFirst = false) {
  writeFile("WORKS.FRM", "VERSION 2.00\nBegin MDIForm Works\n   Caption = \"Works\"\n"
                         "   ClientHeight = 3000\n   ClientWidth = 4500\nEnd\n" +
                             frameCode);
  writeFile("SHEET.FRM", "VERSION 2.00\nBegin Form Sheet\n   Caption = \"Sheet\"\n"
                         "   BackColor = &H000000FF&\n   MDIChild = -1  'True\n"
                         "   ClientHeight = 900\n   ClientWidth = 1500\nEnd\n" +
                             childCode);
  return writeFile("WORKS.MAK", childFirst ? "SHEET.FRM\nWORKS.FRM\n" : "WORKS.FRM\nSHEET.FRM\n");
}

const char *const kReports =
    "Sub Form_Load ()\n Print Caption; \" load\"\nEnd Sub\n"
    "Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)\n"
    " Print Caption; \" query\"; UnloadMode\nEnd Sub\n"
    "Sub Form_Unload (Cancel As Integer)\n Print Caption; \" unload\"\nEnd Sub\n";

// The same reports under the MDI form's own event names.
std::string frameReports(const std::string &load) {
  return "Sub MDIForm_Load ()\n Print \"Works load\"\n" + load +
         "End Sub\nSub MDIForm_QueryUnload (Cancel As Integer, UnloadMode As Integer)\n"
         " Print \"Works query\"; UnloadMode\nEnd Sub\n"
         "Sub MDIForm_Unload (Cancel As Integer)\n Print \"Works unload\"\nEnd Sub\n";
}

class MdiForms : public AccountedTest {};

TEST_F(MdiForms, ShowingAChildLoadsAndShowsTheMdiFormFirst) {
  Result r = quindle({"run", works(frameReports(""), kReports, true), "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Works load\nSheet load\nSheet unload\nWorks unload\n");
}

// The children stand in the MDI form's client area, the first at its top
// left and the next a caption lower and to the right; the workspace colour
// is behind them, and what of a child lies beyond the client is not seen.
TEST_F(MdiForms, ChildrenStandInTheClientAreaClippedToIt) {
  const std::string framed = testFolder() + "/works.png";
  Result r = quindle({"run",
                      works("Sub MDIForm_Load ()\n Sheet.Show\n Dim s As New Sheet\n s.Show\n"
                            " Dim t As New Sheet\n t.Show\n t.Left = 4200\n"
                            " Print Sheet.Left; Sheet.Top; s.Left; s.Top\nEnd Sub\n",
                            ""),
                      "--framed", framed});
  ASSERT_EQ(r.status, 0) << r.err;
  // Each a sizable child's caption and frame (23 pixels) further on.
  EXPECT_EQ(r.out, " 0  0  345  345 \n");
  Image image;
  ASSERT_TRUE(readPng(framed, image));
  const int left = 4, top = 23; // the MDI form's client on its framed picture
  EXPECT_EQ(image.at(left + 20, top + 40), 0xFF0000u);       // the first child's client
  EXPECT_EQ(image.at(left + 290, top + 190), 0xFFFFFFu);     // the workspace
  EXPECT_EQ(image.at(left + 300 + 1, top + 100), 0xC0C0C0u); // the frame, not the third child
  EXPECT_EQ(image.at(left + 285, top + 100), 0xFF0000u);     // whose left part is seen
}

// Unloading the MDI form asks it, then each child (UnloadMode 4: closing
// with the MDI form); then the children unload, then the MDI form.
TEST_F(MdiForms, UnloadingTheMdiFormUnloadsItsChildrenFirst) {
  Result r =
      quindle({"run", works(frameReports(" Sheet.Show\n Dim s As New Sheet\n s.Caption = \"Two\"\n"
                                         " s.Show\n Unload Me\n Print Forms.Count\n"),
                            kReports)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Works load\nSheet load\nSheet load\nWorks query 1 \nSheet query 4 \n"
                   "Two query 4 \nSheet unload\nTwo unload\nWorks unload\n 0 \n");
}

TEST_F(MdiForms, AChildsCancelKeepsEveryFormLoaded) {
  Result r = quindle(
      {"run", works("Sub MDIForm_Load ()\n Sheet.Show\n Unload Me\n Print Forms.Count\nEnd Sub\n",
                    "Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)\n"
                    " Cancel = UnloadMode = 4\nEnd Sub\n")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 2 \n");
}

struct Arrangement {
  const char *name;
  int arrange;
  const char *places; // Left Top Width Height of the two children, in twips
};
void PrintTo(const Arrangement &c, std::ostream *os) {
  *os << c.name;
}

class MdiArrange : public AccountedTest, public ::testing::WithParamInterface<Arrangement> {};

// Two open children in a client of 4500 x 3000 twips.
TEST_P(MdiArrange, PlacesTheChildrenInTheClientArea) {
  Result r = quindle(
      {"run", works("Sub MDIForm_Load ()\n Sheet.Show\n Dim s As New Sheet\n s.Show\n Arrange " +
                        std::to_string(GetParam().arrange) +
                        "\n Print Sheet.Left; Sheet.Top; Sheet.Width; Sheet.Height\n"
                        " Print s.Left; s.Top; s.Width; s.Height\nEnd Sub\n",
                    "")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MdiArrange,
    ::testing::Values(Arrangement{"cascade: one step apart, the last reaching the corner", 0,
                                  " 0  0  4155  2655 \n 345  345  4155  2655 \n"},
                      Arrangement{"tile horizontally: rows as wide as the client", 1,
                                  " 0  0  4500  1500 \n 0  1500  4500  1500 \n"},
                      Arrangement{"tile vertically: columns as high as the client", 2,
                                  " 0  0  2250  3000 \n 2250  0  2250  3000 \n"},
                      Arrangement{"arrange icons leaves open children where they are", 3,
                                  " 0  0  1620  1305 \n 345  345  1620  1305 \n"}),
    CASE_NAMES(name));

class MdiActiveForm : public AccountedTest, public ::testing::WithParamInterface<ProgramCase> {};

TEST_P(MdiActiveForm, IsTheChildInFront) {
  Result r = quindle({"run", works(GetParam().code, "")});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MdiActiveForm,
    ::testing::Values(
        ProgramCase{"none before a child is shown",
                    "Sub MDIForm_Load ()\n Print ActiveForm Is Nothing\n On Error Resume Next\n"
                    " Print ActiveForm.Caption\n Print Err\nEnd Sub\n",
                    "-1 \n 91 \n"},
        ProgramCase{
            "the child shown last, of the MDI form and of Screen",
            "Sub MDIForm_Load ()\n Sheet.Show\n Dim s As New Sheet\n s.Caption = \"Two\"\n"
            " s.Show\n Print ActiveForm.Caption; Works.ActiveForm Is s; "
            "Screen.ActiveForm.Caption\n Sheet.ZOrder\n Print ActiveForm.Caption\nEnd Sub\n",
            "Two-1 Two\nSheet\n"}),
    CASE_NAMES(name));

class MdiFaults : public AccountedTest, public ::testing::WithParamInterface<RunTimeFault> {};

// PLAIN.FRM: a form that is no MDI form, whose code tries GetParam's line.
TEST_P(MdiFaults, StopWithTheHostsError) {
  works("Sub MDIForm_Load ()\n Sheet.Show\n Arrange 4\nEnd Sub\n", "");
  writeFile("PLAIN.FRM", "VERSION 2.00\nBegin Form Plain\n   ClientHeight = 900\n"
                         "   ClientWidth = 1500\nEnd\nSub Form_Load ()\n Sheet.Show\nEnd Sub\n"
                         "Sub Form_Click ()\n Arrange 1\nEnd Sub\n"
                         "Sub Form_DblClick ()\n Print ActiveForm.Caption\nEnd Sub\n");
  Result r = quindle({"run", writeFile("FAULT.MAK", GetParam().line)});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(firstLine(r.err), GetParam().error) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, MdiFaults,
    ::testing::Values(RunTimeFault{"a child without an MDI form in the project",
                                   "PLAIN.FRM\nSHEET.FRM\n",
                                   "Run-time error '366': No MDI form available to load"},
                      RunTimeFault{"an arrangement beyond arranging icons",
                                   "WORKS.FRM\nSHEET.FRM\n",
                                   "Run-time error '5': Invalid procedure call"}),
    CASE_NAMES(name));

class MdiMembers : public AccountedTest {};

TEST_F(MdiMembers, OfAPlainFormAreNotThere) {
  writeFile("PLAIN.FRM",
            "VERSION 2.00\nBegin Form Plain\n   ClientHeight = 900\n"
            "   ClientWidth = 1500\nEnd\nSub Form_Load ()\n On Error Resume Next\n"
            " Arrange 1\n Print Err\n Print Me.ActiveForm.Caption\n Print Err\nEnd Sub\n");
  Result r = quindle({"run", testFolder() + "/PLAIN.FRM"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 438 \n 438 \n");
}

} // namespace
