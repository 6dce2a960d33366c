// Saving in the design environment: what --save writes loads again with the
// same values and pictures, and saving it again writes the same files; edits
// the sheet refuses are refused at the edit, not at the next load.
#include <gtest/gtest.h>

#include <filesystem>

#include "case_names.h"

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::readBack;
using command_test::writeFile;

namespace fs = std::filesystem;

namespace {

class FormSaving : public AccountedTest {
protected:
  std::string folder(const std::string &name) {
    std::string path = command_test::testFolder() + "/" + name;
    fs::create_directories(path);
    return path;
  }
  // The pictures of `from` (those the form's Basic loads) into `to`.
  static void copyPictures(const fs::path &from, const std::string &to) {
    for (const auto &entry : fs::directory_iterator(from))
      if (entry.is_regular_file() && entry.path().extension() != ".frm")
        fs::copy_file(entry.path(), fs::path(to) / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
  }
  static void expectSamePictures(const std::string &a, const std::string &b) {
    command_test::Image x, y;
    ASSERT_TRUE(command_test::readPng(a, x)) << a;
    ASSERT_TRUE(command_test::readPng(b, y)) << b;
    EXPECT_EQ(x.width, y.width);
    EXPECT_EQ(x.height, y.height);
    EXPECT_TRUE(x.pixels == y.pixels) << a << " and " << b << " differ";
  }
  // Saves `form` into one/NAME.frm, loads that and saves it into
  // two/NAME.frm: the two saves are the same files, and the original and
  // the saved form give the same sheet and the same design screenshot.
  void roundTrip(const std::string &form, const std::string &name,
                 const std::vector<std::string> &edits = {}) {
    std::string one = folder("one") + "/" + name + ".frm",
                two = folder("two") + "/" + name + ".frm";
    std::string dir = command_test::testFolder();
    std::vector<std::string> first = {"design", form};
    first.insert(first.end(), edits.begin(), edits.end());
    first.insert(first.end(), {"--sheet", "--screenshot", dir + "/original.png", "--save", one});
    auto saved = quindle(first);
    ASSERT_EQ(saved.status, 0) << saved.out << saved.err;
    auto again =
        quindle({"design", one, "--sheet", "--screenshot", dir + "/saved.png", "--save", two});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(again.err, "") << "what --save wrote loads without a warning";
    EXPECT_EQ(again.out, saved.out) << "the same sheet";
    EXPECT_EQ(readBack(two), readBack(one));
    EXPECT_EQ(readBack(two.substr(0, two.size() - 4) + ".frx"),
              readBack(one.substr(0, one.size() - 4) + ".frx"));
    expectSamePictures(dir + "/original.png", dir + "/saved.png");
  }
};

TEST_F(FormSaving, EveryExampleSavesLoadsAndSavesTheSame) {
  int examples = 0;
  for (const auto &entry : fs::directory_iterator(fs::path(QUINDLE_SOURCE_DIR) / "examples")) {
    if (!entry.is_directory())
      continue;
    for (const auto &file : fs::directory_iterator(entry.path())) {
      if (file.path().extension() != ".frm")
        continue;
      SCOPED_TRACE(file.path().string());
      ++examples;
      std::string name = file.path().stem().string();
      roundTrip(file.path().string(), name);
      // Run mode, with the pictures its Basic loads beside the saved form.
      std::string two = command_test::testFolder() + "/two";
      copyPictures(entry.path(), two);
      std::string dir = command_test::testFolder();
      // Each run's files on a drive of its own, never beside the example.
      for (const char *drive : {"/drive0", "/drive1"}) {
        fs::remove_all(dir + "/" + name + drive);
        fs::create_directories(dir + "/" + name + drive);
      }
      auto original = quindle({"run", file.path().string(), "--list", "--screenshot",
                               dir + "/run0.png", "--drive", "C=" + dir + "/" + name + "/drive0"});
      auto saved = quindle({"run", two + "/" + name + ".frm", "--list", "--screenshot",
                            dir + "/run1.png", "--drive", "C=" + dir + "/" + name + "/drive1"});
      EXPECT_EQ(saved.status, original.status) << saved.err;
      EXPECT_EQ(saved.out, original.out);
      expectSamePictures(dir + "/run0.png", dir + "/run1.png");
    }
  }
  EXPECT_GE(examples, 2);
}

// Every property saved with the form at a value other than its default, with
// check pictures of 300 x 300 pixels (a PictureWidth of 300, above what an
// edit may give, and a PictureHeight of 256).
TEST_F(FormSaving, AFormWithEverySavedPropertySetSavesLoadsAndSavesTheSame) {
  writeFile("big.bmp", command_test::bmpBytes(300, 300, 0x00A000));
  writeFile("other.bmp", command_test::bmpBytes(300, 300, 0xA00000));
  fs::copy_file(fs::path(QUINDLE_SOURCE_DIR) / "examples/tasks/star.ico",
                command_test::testFolder() + "/star.ico", fs::copy_options::overwrite_existing);
  const std::vector<std::string> lines = {"BackColor       =   &H0080FFFF&",
                                          "ForeColor       =   &H00800000&",
                                          "Enabled         =   0   'False",
                                          "Visible         =   0   'False",
                                          "MousePointer    =   2",
                                          "FontName        =   \"Arial\"",
                                          "FontSize        =   12",
                                          "FontBold        =   0   'False",
                                          "FontItalic      =   -1  'True",
                                          "FontStrikethru  =   -1  'True",
                                          "FontUnderline   =   -1  'True",
                                          "TabStop         =   0   'False",
                                          "Tag             =   \"note\"",
                                          "BorderStyle     =   0",
                                          "HelpContextID   =   7",
                                          "Align           =   2",
                                          "DragMode        =   1",
                                          "DragIcon        =   \"star.ico\"",
                                          "LeftMargin      =   5",
                                          "RightMargin     =   6",
                                          "Spacing         =   7",
                                          "TextAlign       =   2",
                                          "PictureAlign    =   0",
                                          "PictureChecked  =   \"big.bmp\"",
                                          "PictureUnchecked=   \"other.bmp\""};
  std::string form = writeFile("every.frm", formText(lines, ""));
  roundTrip(form, "every");
  std::string saved = readBack(command_test::testFolder() + "/one/every.frm");
  for (const char *name :
       {"BackColor",     "ForeColor", "Enabled",      "Visible",        "MousePointer",
        "FontName",      "FontSize",  "FontBold",     "FontItalic",     "FontStrikethru",
        "FontUnderline", "TabStop",   "Tag",          "BorderStyle",    "HelpContextID",
        "Align",         "DragMode",  "DragIcon",     "LeftMargin",     "RightMargin",
        "Spacing",       "TextAlign", "PictureAlign", "PictureChecked", "PictureUnchecked",
        "Left",          "Top",       "Width",        "Height",         "TabIndex"})
    EXPECT_TRUE(saved.find("\r\n      " + std::string(name) + " ") != std::string::npos ||
                saved.find("\r\n      " + std::string(name) + "=") != std::string::npos)
        << name;
  EXPECT_NE(saved.find("BackColor       =   &H0080FFFF&\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("FontItalic      =   -1  'True\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PictureWidth    =   300\r\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("PictureHeight   =   256\r\n"), std::string::npos) << saved;
}

// The standard controls beside a Quindle, one inside a Frame: saved inside
// its Frame's block, and a Caption with a line break in the side file.
TEST_F(FormSaving, StandardControlsAndWhatAFrameHoldsSaveLoadAndSaveTheSame) {
  std::string form = writeFile("std.frm", "VERSION 2.00\n"
                                          "Begin Form Form1\n"
                                          "   Caption         =   \"Std\"\n"
                                          "   ClientHeight    =   3600\n"
                                          "   ClientWidth     =   4800\n"
                                          "   Begin Frame Box\n"
                                          "      Caption         =   \"Box\"\n"
                                          "      Left            =   120\n"
                                          "      Top             =   120\n"
                                          "      Width           =   2000\n"
                                          "      Height          =   1500\n"
                                          "      Begin CheckBox Check1\n"
                                          "         Caption         =   \"Check\"\n"
                                          "         Left            =   120\n"
                                          "         Top             =   240\n"
                                          "         Width           =   1500\n"
                                          "         Height          =   300\n"
                                          "         Value           =   1\n"
                                          "      End\n"
                                          "   End\n"
                                          "   Begin Label Label1\n"
                                          "      Caption         =   \"Hello\"\n"
                                          "      Left            =   2400\n"
                                          "      Top             =   120\n"
                                          "      Width           =   1500\n"
                                          "      Height          =   300\n"
                                          "   End\n"
                                          "   Begin TextBox Text1\n"
                                          "      Text            =   \"typed\"\n"
                                          "      Left            =   2400\n"
                                          "      Top             =   600\n"
                                          "      Width           =   1500\n"
                                          "      Height          =   300\n"
                                          "      MaxLength       =   20\n"
                                          "   End\n"
                                          "   Begin CommandButton Command1\n"
                                          "      Caption         =   \"Add\"\n"
                                          "      Default         =   -1  'True\n"
                                          "      Left            =   2400\n"
                                          "      Top             =   1000\n"
                                          "      Width           =   1500\n"
                                          "      Height          =   400\n"
                                          "   End\n"
                                          "   Begin Quindle Quindle1\n"
                                          "      Left            =   120\n"
                                          "      Top             =   1800\n"
                                          "      Width           =   3000\n"
                                          "      Height          =   1500\n"
                                          "   End\n"
                                          "End\n");
  roundTrip(form, "std", {"--set", "Label1.Caption=two\r\nlines"});
  std::string saved = readBack(command_test::testFolder() + "/one/std.frm");
  EXPECT_NE(saved.find("      TabIndex        =   0\r\n      Begin CheckBox Check1\r\n"),
            std::string::npos)
      << "the check box inside its frame:\n"
      << saved;
  EXPECT_NE(saved.find("      Caption         =   std.frx:0000\r\n"), std::string::npos) << saved;
  auto list = quindle({"run", command_test::testFolder() + "/two/std.frm", "--list"});
  EXPECT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("Label1 caption=\"two\\r\\nlines\"\n"), std::string::npos) << list.out;
  EXPECT_NE(list.out.find("Check1 value=1\n"), std::string::npos) << list.out;
}

// A form the host wrote has its window's place and other lines of its own:
// the loader takes them without a warning and a save keeps them.
TEST_F(FormSaving, TheFormsOwnLinesAreKept) {
  std::string text = formText({}, "");
  text.insert(text.find("   Begin"), "   Left            =   1035\n"
                                     "   LinkTopic       =   \"Form1\"\n"
                                     "   ScaleHeight     =   3600\n"
                                     "   Top             =   1140\n");
  std::string form = writeFile("own.frm", text);
  roundTrip(form, "own");
  std::string saved = readBack(command_test::testFolder() + "/one/own.frm");
  EXPECT_NE(saved.find("   ClientWidth     =   4800\r\n"
                       "   Left            =   1035\r\n"
                       "   LinkTopic       =   \"Form1\"\r\n"
                       "   ScaleHeight     =   3600\r\n"
                       "   Top             =   1140\r\n"
                       "   Begin Quindle"),
            std::string::npos)
      << saved;
}

TEST_F(FormSaving, LongAndMultiLineTextsGoToTheSideFileAndComeBack) {
  const std::string long1010(1010, 'x');
  std::string form = writeFile(
      "texts.frm", formText({}, "Sub Form_Load ()\n   Print Len(Quindle1.Tag); "
                                "Asc(Mid$(Quindle1.Tag, 2, 1)); Asc(Mid$(Quindle1.Tag, 3, 1))\n"
                                "End Sub\n"));
  // A line feed, a carriage return alone or any other control character
  // cannot stand inside a quoted line.
  const struct {
    std::string tag;
    const char *printed;
  } cases[] = {{long1010, " 1010  120  120 \n"},
               {"a\r\nb", " 4  13  10 \n"},
               {"a\rb", " 3  13  98 \n"},
               {"a\x01"
                "b",
                " 3  1  98 \n"}};
  for (const auto &[tag, printed] : cases) {
    SCOPED_TRACE(tag.substr(0, 8));
    roundTrip(form, "texts", {"--set", "Tag=" + tag});
    std::string saved = readBack(command_test::testFolder() + "/one/texts.frm");
    size_t longest = 0;
    for (const std::string &line : command_test::linesOf(saved))
      longest = std::max(longest, line.size());
    EXPECT_LE(longest, 1023u) << "no line too long to load";
    EXPECT_NE(saved.find("Tag             =   texts.frx:"), std::string::npos) << saved;
    if (tag == "a\r\nb") {
      auto sheet = quindle({"design", command_test::testFolder() + "/one/texts.frm", "--sheet"});
      EXPECT_NE(sheet.out.find("\nTag = a\\r\\nb\n"), std::string::npos)
          << "one sheet line, escaped:\n"
          << sheet.out;
    }
    auto run = quindle({"run", command_test::testFolder() + "/one/texts.frm"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, printed);
  }
}

TEST_F(FormSaving, AFormAndItsSideFileAreWrittenTogetherOrNotAtAll) {
  writeFile("check.bmp", command_test::bmpBytes(16, 16, 0x00C000));
  std::string form = writeFile("pair.frm", formText({"PictureChecked  =   \"check.bmp\""}, ""));
  std::string out = folder("out");
  fs::create_directories(out + "/saved.frx"); // a folder where the side file would go
  auto blocked = quindle({"design", form, "--save", out + "/saved.frm", "--list"});
  EXPECT_EQ(blocked.status, 3);
  EXPECT_EQ(blocked.err, "quindle: cannot write " + out +
                             "/saved.frx: Is a directory (neither file was written)\n");
  EXPECT_FALSE(fs::exists(out + "/saved.frm")) << "no form naming a side file that is not there";
  EXPECT_NE(blocked.out.find("Quindle1 item 0"), std::string::npos) << "the steps after it run";

  writeFile("out/kept.frm", "an earlier form");
  fs::create_directories(out + "/kept.frx");
  quindle({"design", form, "--save", out + "/kept.frm"});
  EXPECT_EQ(readBack(out + "/kept.frm"), "an earlier form") << "an earlier form is not replaced";

  auto nowhere = quindle({"design", form, "--save", out + "/no/such/x.frm"});
  EXPECT_EQ(nowhere.status, 3);
  EXPECT_EQ(nowhere.err.rfind("quindle: cannot write " + out + "/no/such/x.frm: No such file", 0),
            0u)
      << nowhere.err;
  EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3)
      << "saved.frx, kept.frm and kept.frx: no temporary file is left";
}

struct RefusedEdit {
  const char *edit;
  const char *message;
};
void PrintTo(const RefusedEdit &c, std::ostream *os) {
  *os << c.edit;
}

class RefusedEdits : public AccountedTest, public ::testing::WithParamInterface<RefusedEdit> {};

// Refused at the edit, as the design environment refuses it: the command goes
// on, the value stays, the save loads again, and the status is 1.
TEST_P(RefusedEdits, AreRefusedAtTheEditAndTheCommandGoesOn) {
  std::string text = formText({}, "");
  text.insert(text.rfind("End\n"), "   Begin Quindle Later\n   End\n");
  std::string form = writeFile("edit.frm", text);
  std::string saved = command_test::testFolder() + "/saved.frm";
  auto before = quindle({"design", form, "--sheet"});
  auto r = quindle({"design", form, "--set", GetParam().edit, "--sheet", "--save", saved});
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_EQ(r.out, std::string(GetParam().message) + "\n" + before.out);
  auto again = quindle({"design", saved, "--sheet"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, before.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedEdits,
    ::testing::Values(
        RefusedEdit{"CtlName=Form1", "Error 380 (CtlName): Invalid property value"},
        RefusedEdit{"Name=later", "Error 380 (CtlName): Invalid property value"},
        RefusedEdit{"Left=40000", "Error 6 (Left): Overflow"},
        RefusedEdit{"Height=-1", "Error 380 (Height): Invalid property value"},
        RefusedEdit{"LeftMargin=33", "Error 380 (LeftMargin): Invalid property value"},
        RefusedEdit{"PictureWidth=300", "Error 380 (PictureWidth): Invalid property value"},
        RefusedEdit{"ListIndex=1", "Error: ListIndex is not in the property sheet"},
        RefusedEdit{"ListCount=3", "Error: ListCount is not in the property sheet"},
        RefusedEdit{"TopIndex=0", "Error: TopIndex is not in the property sheet"},
        RefusedEdit{"ItemText=x", "Error: ItemText is not in the property sheet"},
        RefusedEdit{"hWnd=5", "Error: hWnd is not in the property sheet"},
        RefusedEdit{"Colour=5", "Error: Colour is not in the property sheet"}),
    CASE_NAMES(edit));

// A part of the command line that cannot be used refuses the whole before
// anything is done: no output, no file. A form name whose side file the
// form's Windows-1252 text cannot name is refused the same way, status 3.
TEST_F(FormSaving, ACommandLineWithAnUnusablePartDoesNothing) {
  namespace fs = std::filesystem;
  std::string text = formText({}, "");
  text.insert(text.rfind("End\n"), "   Begin Label L\n      Caption = \"orig\"\n   End\n");
  const std::string form = writeFile("whole.frm", text);
  const std::string folder = command_test::testFolder();
  const struct {
    std::vector<std::string> args;
    int status;
    const char *firstError;
  } cases[] = {
      {{"--set", "Nothere.Caption=zz", "--set", "L.Caption=changed"},
       2,
       "quindle: no control for --set Nothere.Caption"},
      {{"--set", "L.Caption=changed", "--set", "Caption"}, 2, "quindle: --set needs NAME=VALUE"},
      {{"--list", "--sheet", "Nobody"}, 2, "quindle: --sheet: no control named Nobody"},
      {{"--list", "--set", "Tag=\xe4\xb8\xad"}, 2, "quindle: --set Tag: "},
      {{"--list", "--set", "L.Caption=x", "--save", folder + "/\xe4\xb8\xad.frm"},
       3,
       "quindle: cannot save "},
  };
  for (const auto &c : cases) {
    std::vector<std::string> args = {"design", form};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--save", folder + "/out.frm"});
    auto r = quindle(args);
    EXPECT_EQ(r.status, c.status) << c.args[1] << r.err;
    EXPECT_EQ(r.out, "") << c.args[1];
    EXPECT_EQ(r.err.rfind(c.firstError, 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(folder + "/out.frm")) << c.args[1];
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
      << "only the form itself";
  // A control renamed earlier on the line is known by its new name.
  auto renamed = quindle({"design", form, "--set", "Quindle1.CtlName=Bars", "--set",
                          "Bars.Spacing=4", "--sheet", "Bars"});
  EXPECT_EQ(renamed.status, 0) << renamed.err;
  EXPECT_NE(renamed.out.find("Spacing = 4\n"), std::string::npos) << renamed.out;
}

// --save writes through a symbolic link (the target replaced, the link kept)
// and keeps the modes of the files it replaces.
TEST_F(FormSaving, ASaveFollowsLinksAndKeepsModes) {
  namespace fs = std::filesystem;
  std::string text = formText({}, "");
  text.insert(text.rfind("End\n"), "   Begin Label L\n      Caption = \"a\\tb\\nc\"\n   End\n");
  const std::string form = writeFile("mode.frm", text);
  const std::string folder = command_test::testFolder();
  const std::string target = writeFile("target.frm", "an earlier form");
  writeFile("target.frx", "an earlier side file");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder + "/target.frx", fs::perms::owner_read);
  fs::create_symlink("target.frm", folder + "/link.frm");
  fs::create_symlink("target.frx", folder + "/link.frx");
  auto r =
      quindle({"design", form, "--set", "L.Caption=two\nlines", "--save", folder + "/link.frm"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(fs::is_symlink(folder + "/link.frm"));
  EXPECT_TRUE(fs::is_symlink(folder + "/link.frx"));
  EXPECT_EQ(readBack(target).rfind("VERSION 2.00", 0), 0u) << "the target is the saved form";
  EXPECT_NE(readBack(folder + "/target.frx"), "an earlier side file");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(folder + "/target.frx").permissions() & fs::perms::all,
            fs::perms::owner_read);
  auto again = quindle({"design", folder + "/link.frm", "--list"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_NE(again.out.find("L caption=\"two\\nlines\""), std::string::npos) << again.out;
}

// The form names its side file in its own Windows-1252 text, so the pictures
// come back from a form saved under an accented name.
TEST_F(FormSaving, ASideFileOfAnAccentedNameIsFoundAgain) {
  writeFile("check.bmp", command_test::bmpBytes(8, 8, 0xFF0000));
  const std::string form = writeFile("pics.frm", formText({"PictureChecked = \"check.bmp\""}, ""));
  const std::string folder = command_test::testFolder();
  const std::string saved = folder + "/caf\xc3\xa9.frm";
  auto first = quindle({"design", form, "--save", saved});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_NE(readBack(saved).find("caf\xe9.frx"), std::string::npos) << readBack(saved);
  auto again = quindle({"design", saved, "--save", folder + "/again.frm"});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.err, "") << "the side file is found";
  EXPECT_NE(readBack(folder + "/again.frx").size(), 0u) << "the picture is kept";
}

// How a saved value is written, as the host writes it: a colour in eight
// hexadecimal digits with the Long suffix, a tab inside the quotes, a Single
// in at most 7 digits.
TEST_F(FormSaving, ValuesAreWrittenAsTheHostWritesThem) {
  std::string text = formText({}, "");
  text.insert(text.rfind("End\n"), "   Begin Label L\n   End\n");
  const std::string form = writeFile("written.frm", text);
  const struct {
    const char *edit, *line;
  } cases[] = {{"L.BackColor=255", "      BackColor       =   &H000000FF&\r\n"},
               {"L.ForeColor=16777215", "      ForeColor       =   &H00FFFFFF&\r\n"},
               {"BackColor=-2147483643", "      BackColor       =   &H80000005&\r\n"},
               {"L.Caption=a\tb", "      Caption         =   \"a\tb\"\r\n"},
               {"L.FontSize=12.3", "      FontSize        =   12.3\r\n"},
               {"FontSize=8.333333333", "      FontSize        =   8.333333\r\n"}};
  for (const auto &c : cases) {
    const std::string saved = command_test::testFolder() + "/saved.frm";
    auto r = quindle({"design", form, "--set", c.edit, "--save", saved});
    ASSERT_EQ(r.status, 0) << c.edit << r.err;
    EXPECT_NE(readBack(saved).find(c.line), std::string::npos) << c.edit << "\n" << readBack(saved);
    auto again = quindle({"design", saved, "--save", saved + ".2.frm"});
    EXPECT_EQ(again.err, "") << c.edit;
    EXPECT_EQ(readBack(saved + ".2.frm"), readBack(saved)) << c.edit;
  }
}

TEST_F(FormSaving, TheSheetOfAControlByName) {
  std::string text = formText({}, "");
  text.insert(text.rfind("End\n"), "   Begin Quindle Later\n      Spacing = 5\n   End\n");
  std::string form = writeFile("sheets.frm", text);
  auto r = quindle({"design", form, "--sheet", "Later", "--sheet"});
  EXPECT_EQ(r.status, 0) << r.err;
  size_t second = r.out.find("CtlName = ", 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(r.out.rfind("CtlName = Later\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("Spacing = 5\n"), std::string::npos);
  EXPECT_EQ(r.out.substr(second).rfind("CtlName = Quindle1\n", 0), 0u) << r.out;
  for (const char *hidden : {"ListIndex", "ListCount", "TopIndex", "ItemText", "hWnd = "})
    EXPECT_EQ(r.out.find(hidden), std::string::npos) << hidden;
  auto none = quindle({"design", form, "--sheet", "Nobody"});
  EXPECT_EQ(none.status, 2);
  EXPECT_EQ(none.err, "quindle: --sheet: no control named Nobody\n");
}

} // namespace
