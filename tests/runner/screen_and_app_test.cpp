// The host's Screen and App objects through the quindle command: the
// display in twips at either resolution, the active form and control, the
// program's folder and name as the program sees them, and the errors for
// what they lack or a program may only read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "case_names.h"
#include "command_harness.h"

using command_test::quindle;
using command_test::Result;
using command_test::testFolder;
using command_test::writeFile;

namespace {

// LIST\SHOP.FRM: a form with one button, Go, and that code.
std::string shopForm(const std::string &code) {
  std::filesystem::create_directories(std::filesystem::path(testFolder()) / "LIST");
  return writeFile("LIST/SHOP.FRM", "VERSION 2.00\nBegin Form Shop\n   Caption = \"Shopping\"\n"
                                    "   ClientHeight = 1800\n   ClientWidth = 3600\n"
                                    "   Begin CommandButton Go\n      Caption = \"Go\"\n"
                                    "      Left = 120\n      Top = 120\n      Width = 1200\n"
                                    "      Height = 375\n   End\nEnd\n" +
                                        code);
}

struct Case {
  const char *name;
  const char *code;
  std::vector<std::string> options;
  const char *output;
};
void PrintTo(const Case &c, std::ostream *os) {
  *os << c.name;
}

class ScreenAndApp : public AccountedTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ScreenAndApp, AnswerAsTheHostDoes) {
  std::vector<std::string> args = {"run", shopForm(GetParam().code)};
  for (const std::string &o : GetParam().options)
    args.push_back(o == "C=TEST" ? "C=" + testFolder() : o);
  Result r = quindle(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().output) << r.err;
}

// The display is 1024 by 768 pixels; a twip is 1/1440 inch.
const char *const kDisplay = "Sub Form_Load ()\n"
                             " Print Screen.Width; Screen.Height; Screen.TwipsPerPixelX; "
                             "Screen.TwipsPerPixelY\nEnd Sub\n";
const char *const kApp = "Sub Form_Load ()\n Print App.Path; \"|\"; App.EXEName; \"|\"; "
                         "App.Title; \"|\"; App.HelpFile; \"|\"; App.PrevInstance\nEnd Sub\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenAndApp,
    ::testing::Values(
        Case{"the display at 96 dpi", kDisplay, {}, " 15360  11520  15  15 \n"},
        Case{"the display at 120 dpi", kDisplay, {"--dpi", "120"}, " 12288  9216  12  12 \n"},
        Case{"App on the program's own drive", kApp, {}, "C:\\|SHOP|SHOP|| 0 \n"},
        Case{"App in a folder of the drive given",
             kApp,
             {"--drive", "C=TEST"},
             "C:\\LIST|SHOP|SHOP|| 0 \n"},
        Case{"Title, HelpFile and MousePointer keep what the program sets",
             "Sub Form_Load ()\n App.Title = \"Shop\": App.HelpFile = \"SHOP.HLP\"\n"
             " Screen.MousePointer = 11\n"
             " Print App.Title; App.HelpFile; screen.mousepointer\nEnd Sub\n",
             {},
             "ShopSHOP.HLP 11 \n"},
        Case{"the active form and the control with the focus",
             "Sub Go_Click ()\n Dim f As Form\n Set f = Screen.ActiveForm\n"
             " Print f.Caption; \"|\"; Screen.ActiveControl.Caption; \"|\";\n"
             " Print TypeOf Screen.ActiveControl Is CommandButton\nEnd Sub\n",
             {"--input", "click Go"},
             "Shopping|Go|-1 \n"},
        // The system's faces, not the names that only stand for one (Helv for
        // MS Sans Serif, Tms Rmn for Times New Roman), each a FontName to draw with.
        Case{"the display's fonts",
             "Sub Form_Load ()\n Print Screen.FontCount\n For i = 0 To Screen.FontCount - 1\n"
             "  FontName = Screen.Fonts(i)\n  Print Screen.Fonts(i); TextHeight(\"A\") > 0\n"
             " Next\nEnd Sub\n",
             {},
             " 7 \nMS Sans Serif-1 \nSystem-1 \nCourier-1 \nSmall Fonts-1 \nArial-1 \n"
             "Times New Roman-1 \nCourier New-1 \n"}),
    CASE_NAMES(name));

struct Fault {
  const char *name;
  const char *line;
  const char *error;
};
void PrintTo(const Fault &c, std::ostream *os) {
  *os << c.name;
}

class ScreenAndAppFaults : public AccountedTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ScreenAndAppFaults, StopWithTheHostsError) {
  Result r = quindle(
      {"run", shopForm(std::string("Sub Form_Load ()\n ") + GetParam().line + "\nEnd Sub\n")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), GetParam().error) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScreenAndAppFaults,
    ::testing::Values(Fault{"a property Screen lacks", "Print Screen.Caption",
                            "Run-time error '438': Object doesn't support this property or method"},
                      Fault{"a method", "Screen.Refresh",
                            "Run-time error '438': Object doesn't support this property or method"},
                      Fault{"the display cannot be set", "Screen.Width = 100",
                            "Run-time error '383': Property is read-only"},
                      Fault{"nor the program's folder", "App.Path = \"D:\\\"",
                            "Run-time error '383': Property is read-only"},
                      Fault{"a mouse pointer out of range", "Screen.MousePointer = 13",
                            "Run-time error '380': Invalid property value"},
                      Fault{"a font before the first", "Print Screen.Fonts(-1)",
                            "Run-time error '381': Invalid property array index"},
                      Fault{"a font past the last", "Print Screen.Fonts(Screen.FontCount)",
                            "Run-time error '381': Invalid property array index"},
                      Fault{"the fonts without an index", "Print Screen.Fonts",
                            "Run-time error '450': Wrong number of arguments"},
                      Fault{"the number of fonts cannot be set", "Screen.FontCount = 1",
                            "Run-time error '383': Property is read-only"},
                      Fault{"no active form before the first is shown",
                            "Print Screen.ActiveForm.Caption",
                            "Run-time error '91': Object variable not set"}),
    CASE_NAMES(name));

} // namespace
