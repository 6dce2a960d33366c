// Loading a form as the host loads it: a line the host cannot apply is a
// warning naming the file, line, control and property; the value keeps its
// default and loading goes on; --strict refuses the form instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/stat.h>

#include "case_names.h"

#include "command_harness.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

struct UnappliedLine {
  const char *name;
  std::string block;                   // lines of the form after Quindle1's own block
  std::vector<std::string> properties; // lines of Quindle1 (its block starts at line 6)
  int line;
  const char *subject;
  const char *reason;
};
void PrintTo(const UnappliedLine &c, std::ostream *os) {
  *os << c.name;
}

class UnappliedLines : public AccountedTest, public ::testing::WithParamInterface<UnappliedLine> {
protected:
  // Quindle1's lines, then the case's line, then LeftMargin 9: the program
  // prints what the control got.
  std::string form() {
    const UnappliedLine &c = GetParam();
    std::vector<std::string> lines;
    std::vector<std::string> placement;
    for (const std::string &p : c.properties)
      (p.rfind("Left ", 0) == 0 || p.rfind("Top ", 0) == 0 || p.rfind("Width ", 0) == 0 ? placement
                                                                                        : lines)
          .push_back(p);
    lines.push_back("LeftMargin      =   9");
    std::string text = formText(lines, "Sub Form_Load ()\n   Print Quindle1.LeftMargin; "
                                       "Quindle1.TextAlign; Quindle1.PictureWidth\nEnd Sub\n");
    // A placement line takes the place of the one every form here has.
    for (const std::string &p : placement) {
      size_t at = text.find("      " + p.substr(0, p.find(' ')) + " ");
      text.replace(at, text.find('\n', at) - at, "      " + p);
    }
    if (!c.block.empty())
      text.insert(text.find("End\nSub"), c.block);
    return writeFile("warn.frm", text);
  }
};

TEST_P(UnappliedLines, AreWarningsAndLoadingGoesOn) {
  const UnappliedLine &c = GetParam();
  std::string path = form();
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 9  1  0 \n") << "the line after it is applied, the value keeps its default";
  std::string warning = path + ":" + std::to_string(c.line) + ": warning: " + c.subject + ": ";
  EXPECT_EQ(r.err.rfind(warning, 0), 0u) << r.err;
  EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << "one warning, one summary";
  EXPECT_NE(r.err.find(path + ": errors during load (1 warning)"), std::string::npos) << r.err;

  auto strict = quindle({"run", path, "--strict"});
  EXPECT_EQ(strict.status, 2);
  EXPECT_EQ(strict.out, "") << "the program does not run";
  EXPECT_EQ(strict.err.rfind(path + ":" + std::to_string(c.line) + ": " + c.subject + ": ", 0), 0u)
      << strict.err;
  EXPECT_EQ(std::count(strict.err.begin(), strict.err.end(), '\n'), 1) << strict.err;

  auto design = quindle({"design", path, "--list"});
  EXPECT_EQ(design.status, 0) << "the design environment loads it the same way";
  EXPECT_EQ(design.err, r.err);
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnappliedLines,
    ::testing::Values(
        UnappliedLine{"unknown property",
                      "",
                      {"Colour          =   3"},
                      11,
                      "Quindle1.Colour",
                      "not a property of Quindle"},
        UnappliedLine{"unknown control class",
                      "   Begin Gadget Gadget1\n      Left = 5\n   End\n",
                      {},
                      13,
                      "Gadget",
                      "control class Gadget is not loaded; its controls stand in as a placeholder"},
        UnappliedLine{"enumeration out of range",
                      "",
                      {"TextAlign       =   3"},
                      11,
                      "Quindle1.TextAlign",
                      "error 380: Invalid property value"},
        UnappliedLine{"outside an Integer",
                      "",
                      {"PictureWidth    =   70000"},
                      11,
                      "Quindle1.PictureWidth",
                      "error 6: Overflow"},
        UnappliedLine{"position outside an Integer",
                      "",
                      {"Top             =   40000"},
                      8,
                      "Quindle1.Top",
                      "error 6: Overflow"},
        UnappliedLine{
            "a negative size", "", {"Width           =   -5"}, 9, "Quindle1.Width", "error 380"},
        UnappliedLine{"a fraction of a twip",
                      "",
                      {"Left            =   12.5"},
                      7,
                      "Quindle1.Left",
                      "error 380: Invalid property value"},
        UnappliedLine{"run-time property",
                      "",
                      {"ListIndex       =   0"},
                      11,
                      "Quindle1.ListIndex",
                      "a run-time property, not saved with forms"},
        UnappliedLine{"property array",
                      "",
                      {"ItemText        =   \"x\""},
                      11,
                      "Quindle1.ItemText",
                      "not saved with forms"},
        UnappliedLine{"the name",
                      "",
                      {"CtlName         =   \"Other\""},
                      11,
                      "Quindle1.CtlName",
                      "not saved with forms"},
        UnappliedLine{"text for a number",
                      "",
                      {"TextAlign       =   \"wide\""},
                      11,
                      "Quindle1.TextAlign",
                      "error 13: Type mismatch"},
        UnappliedLine{"number for a picture",
                      "",
                      {"PictureChecked  =   5"},
                      11,
                      "Quindle1.PictureChecked",
                      "error 13: Type mismatch"},
        UnappliedLine{"missing picture file",
                      "",
                      {"PictureChecked  =   \"nothere.bmp\""},
                      11,
                      "Quindle1.PictureChecked",
                      "error 53: File not found: nothere.bmp"},
        UnappliedLine{"missing side file",
                      "",
                      {"PictureChecked  =   \"nothere.frx\":0000"},
                      11,
                      "Quindle1.PictureChecked",
                      "cannot open nothere.frx: No such file or directory"},
        UnappliedLine{"a control inside a Quindle",
                      "",
                      {"Begin Quindle Inner", "End"},
                      11,
                      "Inner",
                      "a Quindle cannot hold controls"},
        UnappliedLine{"a second control of the name",
                      "   Begin Quindle Quindle1\n      TextAlign = 2\n   End\n",
                      {},
                      13,
                      "Quindle1",
                      "without Index"}),
    CASE_NAMES(name));

class FormLoading : public AccountedTest {};

TEST_F(FormLoading, EveryWarningIsListedInLineOrderWithOneSummary) {
  std::string path =
      writeFile("many.frm", formText({"Colour = 1", "ListCount = 3", "TextAlign = 9"},
                                     "Sub Form_Load ()\n   Print \"ran\"\nEnd Sub\n"));
  std::string text = command_test::readBack(path);
  text.insert(text.find("   Begin"), "   Shade = 2\n");
  writeFile("many.frm", text);
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "ran\n");
  EXPECT_EQ(r.err, path + ":6: warning: Form1.Shade: not a property of a form\n" + path +
                       ":12: warning: Quindle1.Colour: not a property of Quindle\n" + path +
                       ":13: warning: Quindle1.ListCount: a run-time property, not saved with "
                       "forms\n" +
                       path +
                       ":14: warning: Quindle1.TextAlign: error 380: Invalid property "
                       "value\n" +
                       path +
                       ": errors during load (4 warnings); loading went on without those lines\n");
}

TEST_F(FormLoading, ASecondControlOfANameIsNotCreated) {
  std::string text = formText({}, "Sub Form_Load ()\n   Quindle1.AddItem \"one\"\nEnd Sub\n");
  text.insert(text.find("End\nSub"), "   Begin Quindle quindle1\n      Index = 1\n   End\n");
  std::string path = writeFile("twice.frm", text);
  auto r = quindle({"run", path, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Quindle1 item 0: checked=0 text=\"one\"\n") << "one control";
  EXPECT_NE(r.err.find(":12: warning: quindle1: a second control of this name without Index"),
            std::string::npos)
      << r.err;
}

TEST_F(FormLoading, AFormOf500ControlsIsRefusedWithAClearMessage) {
  std::string text = "VERSION 2.00\nBegin Form Form1\n";
  for (int i = 0; i < 500; ++i)
    text += "   Begin Quindle Q" + std::to_string(i) + "\n   End\n";
  std::string path = writeFile("crowd.frm", text + "End\n");
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, path + ":511: too many controls (a form holds at most 254)\n");
}

// A line ends at its LF or its CR LF (the host's own ending), and holds at
// most 1,023 characters either way, in the form block and in the code; a
// saved form has the host's CR LF and loads again.
TEST_F(FormLoading, LinesEndAtLfOrCrLfAndHold1023Characters) {
  const std::string captionStart = "   Caption         =   \"";
  for (const std::string ending : {"\n", "\r\n"})
    for (const size_t length : {size_t{1023}, size_t{1024}}) {
      const std::string caption(length - captionStart.size() - 1, 'c');
      const std::string printed(length - 11, 'p');
      std::string text = "VERSION 2.00\nBegin Form Form1\n" + captionStart + caption +
                         "\"\nEnd\nSub Form_Load ()\n   Print \"" + printed + "\"\nEnd Sub\n";
      for (size_t at = text.find('\n'); ending.size() == 2 && at != std::string::npos;
           at = text.find('\n', at + 2))
        text.insert(at, "\r");
      const std::string form = writeFile("ends.frm", text);
      auto r = quindle({"run", form});
      const std::string which = std::to_string(length) + (ending.size() == 2 ? " CR LF" : " LF");
      if (length == 1024) {
        EXPECT_EQ(r.status, 2) << which;
        EXPECT_EQ(r.err, form + ":3: line too long (more than 1023 characters)\n") << which;
        continue;
      }
      EXPECT_EQ(r.status, 0) << which << r.err;
      EXPECT_EQ(r.out, printed + "\n") << which;
      const std::string saved = command_test::testFolder() + "/saved.frm";
      ASSERT_EQ(quindle({"design", form, "--save", saved}).status, 0) << which;
      const std::string bytes = command_test::readBack(saved);
      EXPECT_NE(bytes.find(captionStart + caption + "\"\r\n"), std::string::npos)
          << "the caption stays on its line";
      for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_EQ(bytes[at - 1], '\r') << which << " at " << at;
      auto again = quindle({"run", saved});
      EXPECT_EQ(again.status, 0) << which << again.err;
      EXPECT_EQ(again.out, printed + "\n") << which;
    }
}

// The form's own lines take only what the host takes; a colour reads back as
// the host's Long, a system colour negative.
TEST_F(FormLoading, TheFormsOwnValuesOutsideTheirRangeAreWarnings) {
  const struct {
    const char *line, *shown;
    bool warned;
  } cases[] = {{"BackColor = &H12345678&", "-2147483643 ", true},
               {"BackColor = &H80000019&", "-2147483643 ", true},
               {"ClientHeight = 40000", "-2147483643 ", true},
               {"ClientHeight = 12.5", "-2147483643 ", true},
               {"BackColor = &H8000000F&", "-2147483633 ", false},
               {"BackColor = &HFFFFFF", " 16777215 ", false}};
  for (const auto &c : cases) {
    std::string text = formText({}, "Sub Form_Load ()\n   Print Form1.BackColor\nEnd Sub\n");
    const std::string height = "   ClientHeight    =   3600\n";
    text.replace(text.find(height), height.size(), std::string("   ") + c.line + "\n");
    const std::string form = writeFile("own.frm", text);
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 0) << c.line << r.err;
    EXPECT_EQ(r.out, std::string(c.shown) + "\n") << c.line;
    EXPECT_EQ(r.err.rfind(form + ":4: warning: Form1.", 0) == 0, c.warned) << c.line << r.err;
  }
}

// A side file's record is a 32-bit length and that many bytes; one cut
// short, or an offset past the end, is no value, named at the offset the
// form wrote.
TEST_F(FormLoading, ASideFileRecordCutShortIsAWarning) {
  const std::string record = std::string("\x64\0\0\0", 4) + std::string(10, 'x');
  const struct {
    std::string side, offset;
  } cases[] = {{record, "0000"},
               {std::string(16, '\0') + record, "0010"},
               {std::string(30, '\0'), "001C"},
               {std::string(3, '\0'), "0000"}};
  for (const auto &c : cases) {
    writeFile("cut.frx", c.side);
    const std::string form = writeFile(
        "cut.frm", formText({"PictureChecked  =   \"cut.frx\":" + c.offset, "Spacing = 3"},
                            "Sub Form_Load ()\n   Print Quindle1.Spacing\nEnd Sub\n"));
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " 3 \n") << "loading goes on";
    EXPECT_NE(r.err.find(":11: warning: Quindle1.PictureChecked: no value at cut.frx offset " +
                         c.offset + "\n"),
              std::string::npos)
        << r.err;
  }
}

// A device, a folder or a pipe would be read without end or not at all; a
// form or side file above 16 MB is no form this host wrote.
TEST_F(FormLoading, OnlyRegularFilesOfAtMost16MBAreRead) {
  namespace fs = std::filesystem;
  const std::string folder = command_test::testFolder();
  const std::string big = writeFile("big.frm", formText({}, ""));
  fs::resize_file(big, 16u * 1024 * 1024 + 1);
  const std::string pipe = folder + "/pipe.frm";
  fs::remove(pipe); // of an earlier run in this folder
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  fs::create_directories(folder + "/folder.frm");
  const std::string exact = writeFile("exact.frx", std::string(16u * 1024 * 1024, '\0'));
  const std::string tooBig = writeFile("big.frx", "");
  fs::resize_file(tooBig, 16u * 1024 * 1024 + 1);
  struct Case {
    std::string path, reason;
  };
  for (const Case &c :
       {Case{folder + "/none.frm", "No such file or directory"},
        Case{"/dev/zero", "not a regular file"}, Case{pipe, "not a regular file"},
        Case{folder + "/folder.frm", "Is a directory"}, Case{big, "larger than 16 MB"}}) {
    auto r = quindle({"run", c.path});
    EXPECT_EQ(r.status, 2) << c.path;
    EXPECT_EQ(r.err, "cannot open " + c.path + ": " + c.reason + "\n");
  }
  for (const Case &c :
       {Case{"/dev/zero", "not a regular file"}, Case{"pipe.frm", "not a regular file"},
        Case{"big.frx", "larger than 16 MB"}, Case{"exact.frx", ""}}) {
    std::string form = writeFile(
        "side.frm", formText({"PictureChecked  =   \"" + c.path + "\":0000", "Spacing = 3"},
                             "Sub Form_Load ()\n   Print Quindle1.Spacing\nEnd Sub\n"));
    auto r = quindle({"run", form});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, " 3 \n") << "loading goes on";
    if (c.reason.empty()) // 16 MB exactly is read: its zero-length first entry is no picture
      EXPECT_NE(r.err.find("Quindle1.PictureChecked: error"), std::string::npos) << r.err;
    else
      EXPECT_NE(r.err.find(":11: warning: Quindle1.PictureChecked: cannot open " + c.path + ": " +
                           c.reason + "\n"),
                std::string::npos)
          << r.err;
  }
  fs::remove(pipe);
}

} // namespace
