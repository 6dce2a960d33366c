// `quindle design`: the design environment's sample items, property sheet,
// About box, help and saving.
#include <gtest/gtest.h>

#include <algorithm>

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

class DesignCommand : public AccountedTest {};

TEST_F(DesignCommand, ShowsTheSampleItemsAndRenamesItemZeroWithTheControl) {
  std::string form = writeFile("design.frm", formText({}, "Sub Form_Load ()\nError 5\nEnd Sub\n"));
  auto r = quindle({"design", form, "--list", "--set", "CtlName=Shopping", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Quindle1 item 0: checked=1 text=\"Quindle1\"\n"
                   "Quindle1 item 1: checked=0 text=\"QUINDLE.VBX V1.00\"\n"
                   "Shopping item 0: checked=1 text=\"Shopping\"\n"
                   "Shopping item 1: checked=0 text=\"QUINDLE.VBX V1.00\"\n");
}

// The design environment opens a form whatever its code says (the code is
// checked when the program runs): a rename under Option Explicit leaves the
// old name in the code, the old event procedures stay as general ones, and
// the form can be opened to rename the control back.
TEST_F(DesignCommand, AFormWhoseCodeDoesNotCompileOpensAndRunRefusesIt) {
  const std::string code = "Option Explicit\nSub Toolbars_Click ()\n   Toolbars.Caption = \"x\"\n"
                           "End Sub\nSub Form_Load ()\n   Print \"ran\"\nEnd Sub\n";
  const std::string text = "VERSION 2.00\nBegin Form Form1\n   Begin CommandButton Toolbars\n"
                           "   End\nEnd\n" +
                           code;
  const std::string form = writeFile("settings.frm", text);
  const std::string folder = command_test::testFolder();
  ASSERT_EQ(quindle({"run", form}).out, "ran\n");
  auto renamed = quindle(
      {"design", form, "--set", "Toolbars.CtlName=Bars", "--save", folder + "/renamed.frm"});
  ASSERT_EQ(renamed.status, 0) << renamed.err;
  const std::string saved = command_test::readBack(folder + "/renamed.frm");
  EXPECT_NE(saved.find("Sub Toolbars_Click ()\r\n   Toolbars.Caption"), std::string::npos)
      << "the code is kept as it was: " << saved;

  const std::string line = std::to_string(
      1 + std::count(saved.begin(), saved.begin() + saved.find("   Toolbars.Caption"), '\n'));
  const std::string warning =
      folder + "/renamed.frm:" + line + ": warning: Form1 code: variable not defined: Toolbars\n";
  auto opened = quindle({"design", folder + "/renamed.frm", "--list"});
  EXPECT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.err.rfind(warning, 0), 0u) << opened.err;
  EXPECT_EQ(opened.out, "Bars caption=\"Toolbars\"\n");
  auto strict = quindle({"design", folder + "/renamed.frm", "--strict"});
  EXPECT_EQ(strict.status, 2) << "--strict refuses a form with a warning";
  auto run = quindle({"run", folder + "/renamed.frm"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, folder + "/renamed.frm:" + line + ": variable not defined: Toolbars\n");

  auto back = quindle({"design", folder + "/renamed.frm", "--set", "Bars.CtlName=Toolbars",
                       "--save", folder + "/back.frm"});
  EXPECT_EQ(back.status, 0) << back.err;
  auto runs = quindle({"run", folder + "/back.frm", "--input", "click Toolbars", "--list"});
  EXPECT_EQ(runs.status, 0) << runs.err;
  EXPECT_EQ(runs.out, "ran\nToolbars caption=\"x\"\n");
}

TEST_F(DesignCommand, TheSheetShowsEditsAndEnumerationTexts) {
  std::string form = writeFile("sheet.frm", formText({"LeftMargin      =   3"}, ""));
  auto r =
      quindle({"design", form, "--set", "TextAlign=2", "--set", "PictureAlign=0 - Top", "--sheet"});
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char *line :
       {"(About) = Click on \"...\" for About Box\n", "LeftMargin = 3\n",
        "TextAlign = 2 - Bottom\n", "PictureAlign = 0 - Top\n", "CtlName = Quindle1\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "in:\n" << r.out;
}

TEST_F(DesignCommand, RefusedEditsPrintTheErrorAndGoOn) {
  std::string form = writeFile("refuse.frm", formText({}, ""));
  auto r = quindle({"design", form, "--set", "TextAlign=3", "--set", "Spacing=70000", "--set",
                    "Spacing=5", "--sheet"});
  EXPECT_EQ(r.status, 1) << "a refused edit, after everything else was done";
  EXPECT_EQ(r.out.rfind(
                "Error 380 (TextAlign): Invalid property value\nError 6 (Spacing): Overflow\n", 0),
            0u)
      << r.out;
  EXPECT_NE(r.out.find("Spacing = 5\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TextAlign = 1 - Middle\n"), std::string::npos) << r.out;
}

TEST_F(DesignCommand, ASavedFormLoadsBackTheSameControlsAndValues) {
  writeFile("check.bmp", command_test::bmpBytes(16, 16, 0x00C000));
  std::string form = writeFile(
      "original.frm", formText({"PictureChecked  =   \"check.bmp\"", "PictureWidth    =   20",
                                "Spacing         =   7", "TextAlign       =   2"},
                               "Sub Form_Load ()\n   Quindle1.AddItem \"x\"\nEnd Sub\n"));
  std::string saved = command_test::testFolder() + "/saved.frm";
  auto first = quindle({"design", form, "--sheet", "--save", saved});
  ASSERT_EQ(first.status, 0) << first.err;
  std::string text = command_test::readBack(saved);
  EXPECT_NE(text.find("=   saved.frx:0000"), std::string::npos) << text;
  EXPECT_NE(text.find("Quindle1.AddItem"), std::string::npos) << "the code is kept";
  auto again = quindle({"design", saved, "--sheet"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, first.out);
  EXPECT_NE(again.out.find("PictureWidth = 20\n"), std::string::npos) << again.out;
  EXPECT_NE(again.out.find("PictureHeight = 16\n"), std::string::npos) << again.out;
  auto run = quindle({"run", saved, "--list"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Quindle1 item 0: checked=0 text=\"x\"\n");
}

TEST_F(DesignCommand, PicturesAreSetByPathAndBringTheirSize) {
  std::string picture = writeFile("big.bmp", command_test::bmpBytes(24, 18, 0x0000FF));
  std::string form = writeFile("pictures.frm", formText({}, ""));
  auto r = quindle({"design", form, "--set", "PictureChecked=" + picture, "--sheet", "--set",
                    "PictureChecked=", "--set",
                    "PictureUnchecked=" + command_test::testFolder() + "/such.bmp", "--sheet"});
  EXPECT_EQ(r.status, 1) << r.err;
  size_t second = r.out.find("CtlName", 1);
  ASSERT_NE(second, std::string::npos) << r.out;
  std::string first = r.out.substr(0, second), last = r.out.substr(second);
  EXPECT_NE(first.find("PictureChecked = (Bitmap)\n"), std::string::npos) << first;
  EXPECT_NE(first.find("PictureWidth = 24\nPictureHeight = 18\n"), std::string::npos) << first;
  EXPECT_NE(last.find("PictureChecked = (none)\n"), std::string::npos) << last;
  EXPECT_NE(first.find("Error 53 (PictureUnchecked): File not found\n"), std::string::npos)
      << r.out;
}

TEST_F(DesignCommand, HelpRequestsSayWhichTopicOpens) {
  std::string form = writeFile("help.frm", formText({}, ""));
  auto r = quindle({"design", form, "--help", "3:0", "--help", "1:28", "--help", "1:5"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::string answers; // each topic's text follows its help: line
  for (const std::string &line : command_test::linesOf(r.out))
    if (line.starts_with("help: "))
      answers += line + "\n";
  EXPECT_EQ(answers, "help: QUINDLE.HLP contents\nhelp: QUINDLE.HLP context 100\nhelp: host\n");
  EXPECT_TRUE(r.out.ends_with("on both sides.\nhelp: host\n"))
      << "the host's help has no text here:\n"
      << r.out;
  auto bad = quindle({"design", form, "--help", "1:300"});
  EXPECT_EQ(bad.status, 2);
}

TEST_F(DesignCommand, TheAboutBoxIsPicturedAndClosed) {
  std::string form = writeFile("about.frm", formText({}, ""));
  std::string png = command_test::testFolder() + "/about.png";
  auto r = quindle({"design", form, "--about", png, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  command_test::Image image;
  ASSERT_TRUE(command_test::readPng(png, image));
  EXPECT_GT(image.width, 100);
  EXPECT_GT(image.height, 50);
  EXPECT_GT(image.count(0x000080), 50) << "the active caption's colour";
  EXPECT_NE(r.out.find("Quindle1 item 0"), std::string::npos) << "the command goes on after it";
}

} // namespace
