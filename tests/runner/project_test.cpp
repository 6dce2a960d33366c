// Whole programs of the host: a project file with its forms and modules,
// run as the host runs them (the start-up form or Sub Main, names shared
// through the modules, forms shown modeless and modal, loaded and
// unloaded), seen through what the program prints, --list and the
// screenshots, and the project files the command refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readPng;
using command_test::Result;
using command_test::writeFile;

namespace {

// A form of that name with one command button per name given, then the code.
std::string formWith(const std::string &name, const std::vector<std::string> &buttons,
                     const std::string &code) {
  std::string text = "VERSION 2.00\nBegin Form " + name + "\n   Caption = \"" + name +
                     "\"\n   ClientHeight = 1800\n   ClientWidth = 3600\n";
  int top = 120;
  for (const std::string &b : buttons) {
    text += "   Begin CommandButton " + b + "\n      Caption = \"" + b +
            "\"\n      Left = 120\n      Top = " + std::to_string(top) +
            "\n      Width = 1200\n      Height = 375\n   End\n";
    top += 480;
  }
  return text + "End\n" + code;
}

struct ProjectFile {
  std::string name, text;
};

// Writes the files and the project listing them in that order; its path.
std::string project(const std::vector<ProjectFile> &files, const std::string &extra = "") {
  std::string listing;
  for (const ProjectFile &f : files) {
    writeFile(f.name, f.text);
    listing += f.name + "\r\n";
  }
  return writeFile("PROGRAM.MAK",
                   listing + "QUINDLE.VBX\r\nProjWinSize=152,402,248,215\r\n" + extra);
}

class Projects : public AccountedTest {};

// ------------------------------------------------------------ start-up and names

struct Program {
  const char *name;
  std::vector<ProjectFile> files;
  const char *input;
  const char *output;
};
void PrintTo(const Program &c, std::ostream *os) {
  *os << c.name;
}

class ProgramsRun : public AccountedTest, public ::testing::WithParamInterface<Program> {};

TEST_P(ProgramsRun, AsTheHostRunsThem) {
  const std::string mak = project(GetParam().files);
  Result r = quindle({"run", mak, "--input", GetParam().input});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output) << r.err;
}

const char *const kModule = "Global Count As Integer\n"
                            "Dim Hidden As Integer\n"
                            "Sub Bump (By As Integer)\n"
                            "  Count = Count + By: Hidden = Hidden + 1\n"
                            "End Sub\n"
                            "Function Times () As Integer\n"
                            "  Times = Hidden\n"
                            "End Function\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ProgramsRun,
    ::testing::Values(
        Program{"the first form starts when a form is listed first",
                {{"ONE.FRM", formWith("One", {}, "Sub Form_Load ()\n Print \"One\"\nEnd Sub\n")},
                 {"TWO.FRM", formWith("Two", {}, "Sub Form_Load ()\n Print \"Two\"\nEnd Sub\n")}},
                "",
                "One\n"},
        Program{"Sub Main starts when a module is listed first and holds it",
                {{"START.BAS", "Sub Main ()\n Print \"Main\"\n Two.Show\nEnd Sub\n"},
                 {"ONE.FRM", formWith("One", {}, "Sub Form_Load ()\n Print \"One\"\nEnd Sub\n")},
                 {"TWO.FRM", formWith("Two", {}, "Sub Form_Load ()\n Print \"Two\"\nEnd Sub\n")}},
                "",
                "Main\nTwo\n"},
        Program{"a module listed first without Sub Main leaves the first form to start",
                {{"SHARED.BAS", "Global X As Integer\n"},
                 {"ONE.FRM", formWith("One", {}, "Sub Form_Load ()\n Print \"One\"\nEnd Sub\n")}},
                "",
                "One\n"},
        Program{"a module's Globals and procedures serve every form, its Dim stays its own",
                {{"ONE.FRM",
                  formWith("One", {"Go"},
                           "Option Explicit\nDim Hidden As String\n"
                           "Sub Form_Load ()\n Bump 2: Hidden = \"mine\"\n Two.Show\nEnd Sub\n"
                           "Sub Go_Click ()\n Bump 3\n Print Count; Times(); Hidden\nEnd Sub\n")},
                 {"TWO.FRM",
                  formWith("Two", {},
                           "Sub Form_Load ()\n Bump 1\n Print \"Two\"; Count; Hidden\nEnd Sub\n")},
                 {"SHARED.BAS", kModule}},
                "click One.Go",
                "Two 3 \n 6  3 mine\n"},
        Program{
            "each form's variables are its own, and its own procedure comes first",
            {{"ONE.FRM", formWith("One", {},
                                  "Dim N As Integer\n"
                                  "Sub Form_Load ()\n N = 1: Two.Show: Print Who(); N\nEnd Sub\n"
                                  "Function Who () As String\n Who = \"one\"\nEnd Function\n")},
             {"TWO.FRM", formWith("Two", {},
                                  "Dim N As Integer\n"
                                  "Sub Form_Load ()\n N = 2: Print Who(); N\nEnd Sub\n")},
             {"SHARED.BAS", "Function Who () As String\n Who = \"module\"\nEnd Function\n"}},
            "",
            "module 2 \none 1 \n"},
        Program{
            "a name is a local in one form's code and a control in another's, every call",
            {{"ONE.FRM", formWith("One", {"Go"},
                                  "Sub Form_Load ()\n Go.Caption = \"button\"\n"
                                  " Two.Show: Report: Report\n Print Go.Caption\nEnd Sub\n")},
             {"TWO.FRM", formWith("Two", {},
                                  "Sub Again ()\n Dim Go As Integer\n Go = Go + 3: Print Go\n"
                                  "End Sub\nSub Form_Load ()\n Call Again: Call Again\nEnd Sub\n")},
             {"SHARED.BAS", "Sub Report ()\n Go = Go & \"!\": Print Go\nEnd Sub\n"}},
            "",
            " 3 \n 3 \n!\n!\nbutton\n"},
        Program{
            "Show 1 holds the caller until the dialog unloads, the input going to it",
            {{"MAIN.FRM", formWith("Main", {"Ask"},
                                   "Sub Ask_Click ()\n Print \"asking\"\n Dialog.Show 1\n"
                                   " Print \"answer \"; Answer\nEnd Sub\n")},
             {"DIALOG.FRM", formWith("Dialog", {"Yes", "No"},
                                     "Sub Yes_Click ()\n Answer = \"yes\": Unload Me\nEnd Sub\n"
                                     "Sub No_Click ()\n Answer = \"no\": Unload Me\nEnd Sub\n")},
             {"SHARED.BAS", "Global Answer As String\n"}},
            "click Ask; click No; click Ask; click Dialog.Yes",
            "asking\nanswer no\nasking\nanswer yes\n"},
        Program{
            "a modal form may show another modal form",
            {{"MAIN.FRM", formWith("Main", {"Ask"},
                                   "Sub Ask_Click ()\n First.Show 1\n Print \"main again\"\n"
                                   "End Sub\n")},
             {"FIRST.FRM", formWith("First", {"More"},
                                    "Sub More_Click ()\n Second.Show 1\n Print \"first again\"\n"
                                    " Unload Me\nEnd Sub\n")},
             {"SECOND.FRM",
              formWith("Second", {"Close"}, "Sub Close_Click ()\n Unload Me\nEnd Sub\n")}},
            "click Ask; click More; click Close",
            "first again\nmain again\n"},
        Program{"QueryUnload and Unload may each keep the form with Cancel",
                {{"MAIN.FRM",
                  formWith("Main", {"Quit"},
                           "Dim Tries As Integer\n"
                           "Sub Quit_Click ()\n Unload Me\n Print \"still here\"; Tries\nEnd Sub\n"
                           "Sub Form_QueryUnload (Cancel As Integer, UnloadMode As Integer)\n"
                           " Tries = Tries + 1\n Print \"query\"; UnloadMode\n"
                           " If Tries = 1 Then Cancel = True\nEnd Sub\n"
                           "Sub Form_Unload (Cancel As Integer)\n Print \"unload\"\n"
                           " If Tries = 2 Then Cancel = 1\nEnd Sub\n")}},
                "click Quit; click Quit; click Quit",
                "query 1 \nstill here 1 \nquery 1 \nunload\nstill here 2 \nquery 1 \nunload\n"
                "still here 3 \n"},
        Program{"the program ends when its last form unloads",
                {{"MAIN.FRM", formWith("Main", {"Quit"},
                                       "Sub Quit_Click ()\n Unload Me\nEnd Sub\n"
                                       "Sub Form_Unload (Cancel As Integer)\n Print \"bye\"\n"
                                       "End Sub\n")}},
                "click Quit; click Quit; key SPACE",
                "bye\n"},
        Program{"a form's property or control named from elsewhere loads it",
                {{"MAIN.FRM", formWith("Main", {},
                                       "Sub Form_Load ()\n Other.Go.Caption = \"Went\"\n"
                                       " Print Other.Go.Caption; Other.Visible\n Other.Show\n"
                                       " Print Other!Go.Caption; Other.Visible\nEnd Sub\n")},
                 {"OTHER.FRM",
                  formWith("Other", {"Go"}, "Sub Form_Load ()\n Print \"loaded\"\nEnd Sub\n")}},
                "",
                "loaded\nWent 0 \nWent-1 \n"},
        Program{"a form's own properties written bare in its code are the form's",
                {{"MAIN.FRM", formWith("Main", {},
                                       "Sub Form_Load ()\n Caption = \"Hi\"\n Width = 6000\n"
                                       " Print Main.Caption; Width; Me.Width; BorderStyle\n"
                                       " Tag = \"t\": Print Me.Tag\nEnd Sub\n")}},
                "",
                "Hi 6000  6000  2 \nt\n"},
        Program{
            "Load runs Form_Load without showing, Activate comes with Show",
            {{"MAIN.FRM", formWith("Main", {},
                                   "Sub Form_Load ()\n Load Other\n Print Other.Visible\n"
                                   " Other.Show\n Other.Hide\n Other.Show\nEnd Sub\n"
                                   "Sub Form_Activate ()\n Print \"main active\"\nEnd Sub\n"
                                   "Sub Form_Deactivate ()\n Print \"main inactive\"\nEnd Sub\n")},
             {"OTHER.FRM", formWith("Other", {},
                                    "Sub Form_Load ()\n Print \"other loaded\"\nEnd Sub\n"
                                    "Sub Form_Activate ()\n Print \"other active\"\nEnd Sub\n")}},
            "",
            "other loaded\n 0 \nother active\nother active\nmain active\n"},
        Program{"a form hears its own events in the host's order",
                {{"MAIN.FRM",
                  formWith("Main", {},
                           "Sub Form_Load ()\n Print \"load\"\nEnd Sub\n"
                           "Sub Form_Resize ()\n Print \"resize\"\nEnd Sub\n"
                           "Sub Form_Activate ()\n Print \"activate\"\nEnd Sub\n"
                           "Sub Form_MouseDown (Button As Integer, Shift As Integer, X As Single, "
                           "Y As Single)\n Print \"down\"; Button; X; Y\nEnd Sub\n"
                           "Sub Form_MouseUp (Button As Integer, Shift As Integer, X As Single, "
                           "Y As Single)\n Print \"up\"; Button\nEnd Sub\n"
                           "Sub Form_Click ()\n Print \"click\"\nEnd Sub\n"
                           "Sub Form_DblClick ()\n Print \"dblclick\"\nEnd Sub\n"
                           "Sub Form_Unload (Cancel As Integer)\n Print \"unload\"\nEnd Sub\n")}},
                "click Main; dblclick Main",
                "load\nresize\nactivate\ndown 1  1800  900 \nup 1 \nclick\n"
                "down 1  1800  900 \nup 1 \nclick\ndblclick\nup 1 \nunload\n"},
        Program{"form and control variables refer to forms and their controls",
                {{"MAIN.FRM", formWith("Main", {"Go"},
                                       "Sub Form_Load ()\n Dim f As Form, t As CommandButton\n"
                                       " Set f = Me: Print f.Caption; f Is Me; f Is Other\n"
                                       " Set f = Other: f.Caption = \"Second\"\n"
                                       " Set t = f.Close: t.Caption = \"Shut\"\n"
                                       " Print Other.Caption; Other!Close.Caption\nEnd Sub\n")},
                 {"OTHER.FRM", formWith("Other", {"Close"}, "")}},
                "",
                "Main-1  0 \nSecondShut\n"},
        Program{"As New makes an instance of its own, with its own variables and controls",
                {{"MAIN.FRM",
                  formWith("Main", {"Go"},
                           "Sub Go_Click ()\n Dim f As New Other\n f.Caption = \"Copy\"\n"
                           " f.Show\n Other.Show\n Print f.Caption; Other.Caption\nEnd Sub\n")},
                 {"OTHER.FRM",
                  formWith("Other", {"Close"},
                           "Dim N As Integer\nSub Form_Load ()\n N = N + 1\nEnd Sub\n"
                           "Sub Close_Click ()\n N = N + 10: Print Me.Caption; N\nEnd Sub\n")}},
                "click Go; click Other#2.Close; click Other.Close; click Other#2.Close",
                "CopyOther\nCopy 11 \nOther 11 \nCopy 21 \n"}),
    CASE_NAMES(name));

} // namespace

namespace {

// ------------------------------------------------------------ run-time errors of forms

struct FormError {
  const char *name;
  const char *mainCode;
  const char *otherCode;
  const char *input;
  const char *error; // the first line on standard error
};
void PrintTo(const FormError &c, std::ostream *os) {
  *os << c.name;
}

class FormErrors : public AccountedTest, public ::testing::WithParamInterface<FormError> {};

TEST_P(FormErrors, StopTheProgramWithTheHostsError) {
  const std::string mak =
      project({{"MAIN.FRM", formWith("Main", {"Go"}, GetParam().mainCode)},
               {"OTHER.FRM", formWith("Other", {"Close"}, GetParam().otherCode)}});
  Result r = quindle({"run", mak, "--input", GetParam().input});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), GetParam().error) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormErrors,
    ::testing::Values(
        FormError{"a form unloaded by its own Form_Load cannot be shown",
                  "Sub Go_Click ()\n Other.Show\nEnd Sub\n",
                  "Sub Form_Load ()\n Unload Me\nEnd Sub\n", "click Go",
                  "Run-time error '364': Object was unloaded"},
        FormError{"a visible form cannot be shown modal",
                  "Sub Go_Click ()\n Other.Show\n Other.Show 1\nEnd Sub\n", "", "click Go",
                  "Run-time error '400': Form already displayed; can't show modally"},
        FormError{"no modeless form while a modal one is shown",
                  "Sub Go_Click ()\n Other.Show 1\nEnd Sub\n",
                  "Sub Close_Click ()\n Main.Show\nEnd Sub\n", "click Go; click Close",
                  "Run-time error '401': Can't show non-modal form when modal form is displayed"},
        FormError{"a style other than 0 and 1", "Sub Go_Click ()\n Other.Show 2\nEnd Sub\n", "",
                  "click Go", "Run-time error '5': Invalid procedure call"},
        FormError{"a property a running form may not set",
                  "Sub Go_Click ()\n BorderStyle = 0\nEnd Sub\n", "", "click Go",
                  "Run-time error '382': Property cannot be set at run time"},
        FormError{"a property forms do not have", "Sub Go_Click ()\n Other.Colour = 1\nEnd Sub\n",
                  "", "click Go",
                  "Run-time error '438': Object doesn't support this property or method"},
        FormError{"a control the form does not have",
                  "Sub Go_Click ()\n Other.Nothing.Caption = 1\nEnd Sub\n", "", "click Go",
                  "Run-time error '438': Object doesn't support this property or method"}),
    CASE_NAMES(name));

TEST_F(Projects, AnErrorNamesTheFormAndTheFileOfItsProcedure) {
  const std::string mak =
      project({{"MAIN.FRM", formWith("Main", {"Go"}, "Sub Go_Click ()\n Fail\nEnd Sub\n")},
               {"SHARED.BAS", "Sub Fail ()\n Error 11\nEnd Sub\n"}});
  Result r = quindle({"run", mak, "--input", "click Go"});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("in " + command_test::testFolder() + "/SHARED.BAS.Fail, at " +
                       command_test::testFolder() + "/SHARED.BAS:2"),
            std::string::npos)
      << r.err;
}

// ------------------------------------------------------------ what the run shows

TEST_F(Projects, ListNamesEachLoadedFormsControlsAndScreenshotsPictureEachShownForm) {
  const std::string mak = project(
      {{"MAIN.FRM", formWith("Main", {"Go", "Stay"}, "Sub Go_Click ()\n Other.Show\nEnd Sub\n")},
       {"OTHER.FRM", formWith("Other", {"Close", "Wait"},
                              "Sub Close_Click ()\n Other.Close.Caption = \"Shut\"\nEnd Sub\n")},
       {"NEVER.FRM", formWith("Never", {"Idle"}, "")}});
  const std::string shots = command_test::testFolder() + "/shots";
  Result r = quindle({"run", mak, "--input", "click Go; click Other.Close; click Main.Stay",
                      "--list", "--screenshots", shots, "--screenshot", shots + "/front.png"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Main.Go caption=\"Go\"\n"
                   "Main.Stay caption=\"Stay\"\n"
                   "Other.Close caption=\"Shut\"\n"
                   "Other.Wait caption=\"Wait\"\n");
  Image main, other, front;
  ASSERT_TRUE(readPng(shots + "/Main.png", main));
  ASSERT_TRUE(readPng(shots + "/Other.png", other));
  ASSERT_TRUE(readPng(shots + "/front.png", front));
  EXPECT_FALSE(std::filesystem::exists(shots + "/Never.png")); // never loaded
  // Each is its form's client area: 3600 x 1800 twips; the last click
  // brought Main to the front.
  EXPECT_EQ(main.width, 240);
  EXPECT_EQ(main.height, 120);
  EXPECT_EQ(front.pixels, main.pixels);
  EXPECT_NE(other.pixels, main.pixels);
}

TEST_F(Projects, AModalFormThatNeverUnloadsEndsTheRunAsClosingTheWindowWould) {
  const std::string mak =
      project({{"MAIN.FRM", formWith("Main", {"Go"},
                                     "Sub Go_Click ()\n Other.Show 1\n Print \"never\"\nEnd Sub\n"
                                     "Sub Form_Unload (Cancel As Integer)\n Print \"main\"\n"
                                     " Cancel = True\nEnd Sub\n")},
               {"OTHER.FRM", formWith("Other", {"Close"},
                                      "Sub Form_Unload (Cancel As Integer)\n Print \"other\"\n"
                                      "End Sub\n")}});
  Result r = quindle({"run", mak, "--input", "click Go; click Other.Close", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "main\nother\nMain.Go caption=\"Go\"\nOther.Close caption=\"Close\"\n");
}

struct InputFault {
  const char *input;
  const char *message;
};
void PrintTo(const InputFault &c, std::ostream *os) {
  *os << c.input;
}

class InputFaults : public AccountedTest, public ::testing::WithParamInterface<InputFault> {};

TEST_P(InputFaults, AreNamedAndTheRunIsRefused) {
  const std::string mak =
      project({{"MAIN.FRM", formWith("Main", {"Go"}, "Sub Form_Load ()\n Load Hidden\nEnd Sub\n")},
               {"OTHER.FRM", formWith("Other", {"Close"}, "")},
               {"HIDDEN.FRM", formWith("Hidden", {"Close"}, "")}});
  Result r = quindle({"run", mak, "--input", GetParam().input});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, std::string("quindle: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, InputFaults,
    ::testing::Values(InputFault{"click Other.Close", "no form Other is loaded"},
                      InputFault{"click Nowhere.Go", "no form Nowhere is loaded"},
                      InputFault{"click Main.Close", "no control Close to click"},
                      InputFault{"click Hidden.Close", "the form Hidden is not shown"}),
    CASE_NAMES(input));

// ------------------------------------------------------------ project files refused

struct BadProject {
  const char *name;
  std::string listing; // the project's text; the files below exist
  const char *message; // what standard error says after PROGRAM.MAK:
};
void PrintTo(const BadProject &c, std::ostream *os) {
  *os << c.name;
}

class BadProjects : public AccountedTest, public ::testing::WithParamInterface<BadProject> {};

TEST_P(BadProjects, AreRefusedNamingTheLine) {
  writeFile("MAIN.FRM", formWith("Main", {}, "Sub Form_Load ()\n Print \"ran\"\nEnd Sub\n"));
  writeFile("SAME.FRM", formWith("Main", {}, ""));
  writeFile("NOTBASIC.BAS", "This is not Basic at all {\n");
  writeFile("EXPLICIT.FRM", formWith("Explicit", {},
                                     "Option Explicit\nSub Form_Load ()\n"
                                     " Undeclared = Main.Caption\nEnd Sub\n"));
  const std::string mak = writeFile("PROGRAM.MAK", GetParam().listing);
  Result r = quindle({"run", mak});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, ""); // nothing of the program ran
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

std::string manyForms() {
  std::string listing;
  for (int i = 0; i < 256; ++i)
    listing += "F" + std::to_string(i) + ".FRM\n";
  return listing;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadProjects,
    ::testing::Values(
        BadProject{"a missing file", "MAIN.FRM\nMISSING.FRM\n",
                   "PROGRAM.MAK:2: cannot open MISSING.FRM: No such file or directory"},
        BadProject{"itself", "MAIN.FRM\nPROGRAM.MAK\n", "PROGRAM.MAK:2: the project lists itself"},
        BadProject{"the same form twice", "MAIN.FRM\nmain.frm\n",
                   "PROGRAM.MAK:2: main.frm is listed twice"},
        BadProject{"two forms of one name", "MAIN.FRM\nSAME.FRM\n",
                   "PROGRAM.MAK:2: two forms are named Main"},
        BadProject{"256 forms", manyForms(), "PROGRAM.MAK:256: a project holds at most 255 forms"},
        BadProject{"a module that is not Basic", "MAIN.FRM\nNOTBASIC.BAS\n", "NOTBASIC.BAS:1:"},
        BadProject{"a line longer than the host reads",
                   "MAIN.FRM\nTitle=\"" + std::string(1100, 'x') + "\"\n",
                   "PROGRAM.MAK:2: line too long (more than 1023 characters)"},
        BadProject{"a file outside the program's folder", "MAIN.FRM\n..\\OUTSIDE.FRM\n",
                   "PROGRAM.MAK:2: ..\\OUTSIDE.FRM lies outside the project's folder"},
        BadProject{"a line that is no file and no setting", "MAIN.FRM\nREADME.TXT\n",
                   "PROGRAM.MAK:2: expected a .FRM, .BAS or .VBX file"},
        BadProject{"a name no file of the project declares, under Option Explicit",
                   "MAIN.FRM\nEXPLICIT.FRM\n", "EXPLICIT.FRM:9: variable not defined: Undeclared"}),
    CASE_NAMES(name));

} // namespace

namespace {

// ------------------------------------------------------------ design mode on a project

class ProjectDesign : public AccountedTest {
protected:
  std::string mak_ =
      project({{"MAIN.FRM", formWith("Main", {"Go"}, "Sub Go_Click ()\n Other.Show\nEnd Sub\n")},
               {"OTHER.FRM", formWith("Other", {"Close"},
                                      "Sub Close_Click ()\n Print Close.Caption\nEnd Sub\n")},
               {"SHARED.BAS", "Global Answer As String\n"}});
  std::string folder_ = command_test::testFolder();
};

TEST_F(ProjectDesign, SheetAndSetNameAControlOfAnyFormAndListShowsEveryForm) {
  Result r = quindle(
      {"design", mak_, "--set", "Other.Close.Caption=Shut", "--sheet", "Other.Close", "--list"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("CtlName = Close\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Caption = Shut\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Main.Go caption=\"Go\"\nOther.Close caption=\"Shut\"\n"), std::string::npos)
      << r.out;
}

TEST_F(ProjectDesign, SaveInPlaceWritesOnlyTheFormsAnEditChanged) {
  const std::string mainBefore = command_test::readBack(folder_ + "/MAIN.FRM");
  const std::string makBefore = command_test::readBack(mak_);
  Result r = quindle({"design", mak_, "--set", "Other.Close.Caption=Shut", "--save", mak_});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(command_test::readBack(folder_ + "/MAIN.FRM"), mainBefore);
  EXPECT_EQ(command_test::readBack(mak_), makBefore);
  // The saved program runs with the edit.
  Result run = quindle({"run", mak_, "--input", "click Go; click Other.Close"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Shut\n");
}

TEST_F(ProjectDesign, SaveElsewhereWritesEveryFileOfTheProgramOrNone) {
  std::filesystem::create_directories(folder_ + "/copy");
  Result r = quindle({"design", mak_, "--save", folder_ + "/copy/COPY.MAK"});
  ASSERT_EQ(r.status, 0) << r.err;
  for (const char *file : {"COPY.MAK", "MAIN.FRM", "OTHER.FRM", "SHARED.BAS"})
    EXPECT_TRUE(std::filesystem::exists(folder_ + "/copy/" + file)) << file;
  Result run =
      quindle({"run", folder_ + "/copy/COPY.MAK", "--input", "click Go; click Other.Close"});
  EXPECT_EQ(run.out, "Close\n") << run.err;
  // A folder where one of the files should go: nothing is written.
  std::filesystem::create_directories(folder_ + "/blocked/OTHER.FRM");
  Result blocked = quindle({"design", mak_, "--save", folder_ + "/blocked/COPY.MAK"});
  EXPECT_EQ(blocked.status, 3);
  EXPECT_NE(blocked.err.find("(no file was written)"), std::string::npos) << blocked.err;
  for (const char *file : {"COPY.MAK", "MAIN.FRM", "SHARED.BAS"})
    EXPECT_FALSE(std::filesystem::exists(folder_ + "/blocked/" + file)) << file;
}

} // namespace

namespace {

// ------------------------------------------------------------ the shopping example

const std::string kShopping = std::string(QUINDLE_SOURCE_DIR) + "/examples/shopping/SHOPPING.MAK";

// The list starts with SHOPPING.INI's [Items] beside the project (the C: drive),
// read through GetPrivateProfileString; Add... adds through the modal dialog.
TEST_F(Projects, TheShoppingExampleAddsThroughItsDialogAndCancelAddsNothing) {
  Result r = quindle({"run", kShopping, "--input",
                      "click AddButton; type \"  eggs\"; key ENTER; dblclick Items 2; "
                      "click AddButton; type \"tea\"; key ESC; click AddButton; type \"jam\"; "
                      "click AddForm.OKButton",
                      "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Added Eggs\n"
                   "Added Jam\n"
                   " 1 of 5 bought\n"
                   "MainForm.Items item 0: checked=0 text=\"Bread\"\n"
                   "MainForm.Items item 1: checked=0 text=\"Milk\"\n"
                   "MainForm.Items item 2: checked=1 text=\"Apples\"\n"
                   "MainForm.Items item 3: checked=0 text=\"Eggs\"\n"
                   "MainForm.Items item 4: checked=0 text=\"Jam\"\n"
                   "MainForm.AddButton caption=\"Add...\"\n"
                   "MainForm.DoneButton caption=\"Done\"\n"
                   "MainForm.Basket caption=\"1 of 5 in the basket\"\n");
  // Done unloads the main form: the program ends, the rest of the input unused.
  Result done =
      quindle({"run", kShopping, "--input", "click DoneButton; click AddButton", "--list"});
  EXPECT_EQ(done.status, 0) << done.err;
  EXPECT_EQ(done.out, " 0 of 3 bought\n");
  // A drive without the file: the list starts as the module says, nothing written there.
  const std::string empty = command_test::testFolder() + "/empty";
  std::filesystem::create_directories(empty);
  Result bare = quindle(
      {"run", kShopping, "--drive", "C=" + empty, "--input", "dblclick Items 1; click DoneButton"});
  EXPECT_EQ(bare.status, 0) << bare.err;
  EXPECT_EQ(bare.out, " 1 of 2 bought\n");
  EXPECT_TRUE(std::filesystem::is_empty(empty));
}

TEST_F(Projects, TheShoppingExamplesDialogStandsInFrontWhileItWaits) {
  const std::string shots = command_test::testFolder() + "/shots";
  Result r = quindle({"run", kShopping, "--input", "click AddButton; type \"tea\"", "--screenshots",
                      shots, "--screenshot", shots + "/front.png"});
  EXPECT_EQ(r.status, 0) << r.err;
  Image dialog, front, main;
  ASSERT_TRUE(readPng(shots + "/AddForm.png", dialog));
  ASSERT_TRUE(readPng(shots + "/front.png", front));
  ASSERT_TRUE(readPng(shots + "/MainForm.png", main));
  EXPECT_EQ(front.pixels, dialog.pixels);
  // The dialog's client area, 3600 x 1320 twips, with its typed text in black.
  EXPECT_EQ(dialog.width, 240);
  EXPECT_EQ(dialog.height, 88);
  EXPECT_GT(dialog.count(0x000000u, 8, 16, 100, 19), 10) << "the text typed into ItemText";
  EXPECT_EQ(main.width, 280);
}

} // namespace
