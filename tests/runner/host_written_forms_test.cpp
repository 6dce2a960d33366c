// Forms as the host itself writes them: side-file values without quotes,
// menu shortcuts, MDI forms, the binary format, and controls of classes no
// loaded library has (kept as placeholders, or standing in as the nearest
// of the host's controls for the professional edition's 3-D controls).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "case_names.h"

#include "command_harness.h"

using command_test::Image;
using command_test::quindle;
using command_test::readBack;
using command_test::readPng;
using command_test::testFolder;
using command_test::writeFile;

namespace {

class HostWrittenForms : public AccountedTest {};

// A side file of one entry: a 32-bit little-endian length, then the bytes.
std::string sideEntry(const std::string &bytes) {
  std::string side;
  for (int i = 0; i < 4; ++i)
    side += static_cast<char>((bytes.size() >> (8 * i)) & 0xFF);
  return side + bytes;
}

// A form F of 4800 x 3000 twips (320 x 200 pixels) with the given blocks.
std::string form(const std::string &blocks, const std::string &code = "",
                 const char *begin = "Begin Form F") {
  return std::string("VERSION 2.00\n") + begin +
         "\n   ClientWidth     =   4800\n   ClientHeight    =   3000\n" + blocks + "End\n" + code;
}

size_t count(const std::string &text, const std::string &what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
    ++n;
  return n;
}

TEST_F(HostWrittenForms, ValuesWrittenWithoutQuotesAndShortcutsLoad) {
  writeFile("SHOP.FRX", std::string("\x01\x02", 2) + sideEntry("from the side file"));
  const std::string path = writeFile(
      "shop.frm", form("   Begin Label Label1\n      Caption         =   SHOP.FRX:0002\n"
                       "      Width           =   3000\n"
                       // Four hexadecimal digits are an Integer, as Val reads them.
                       "      Left            =   &HFFFF\n   End\n"
                       "   Begin Menu mnuFile\n      Caption = \"&File\"\n"
                       "      Begin Menu mnuNew\n         Shortcut        =   ^N\n      End\n"
                       "      Begin Menu mnuHelp\n         Shortcut        =   {F1}\n      End\n"
                       "      Begin Menu mnuCut\n         Shortcut        =   +{DEL}\n      End\n"
                       "   End\n",
                       "Sub Form_Load ()\n   Print Label1.Caption; Label1.Left\nEnd Sub\n"));
  auto r = quindle({"run", path, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char *shortcut : {"shortcut=\"^N\"", "shortcut=\"{F1}\"", "shortcut=\"+{DEL}\""})
    EXPECT_NE(r.out.find(shortcut), std::string::npos) << r.out;
  EXPECT_EQ(r.out.rfind("from the side file-1 \n", 0), 0u) << r.out;
}

TEST_F(HostWrittenForms, AnMdiFormRunsAndIsSavedAsOne) {
  const std::string path =
      writeFile("main.frm",
                form("   Caption         =   \"Main\"\n",
                     "Sub MDIForm_Load ()\n   Print \"loaded\"\nEnd Sub\n", "Begin MDIForm Main"));
  auto r = quindle({"run", path});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "loaded\n");
  const std::string saved = testFolder() + "/saved.frm";
  auto d = quindle({"design", path, "--save", saved});
  ASSERT_EQ(d.status, 0) << d.err;
  EXPECT_NE(readBack(saved).find("\r\nBegin MDIForm Main\r\n"), std::string::npos)
      << readBack(saved);
}

TEST_F(HostWrittenForms, ABinaryFormIsRefusedWithHowToSaveItAsText) {
  const std::string path = writeFile("old.frm", std::string("\xFC\x01\x00\x06\x00"
                                                            "Form1\x00",
                                                            11));
  for (const char *mode : {"run", "design"}) {
    auto r = quindle({mode, path});
    EXPECT_EQ(r.status, 2) << mode;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind(path + ":1: the form is saved in the host's binary format", 0), 0u)
        << r.err;
    EXPECT_NE(r.err.find("save it as text"), std::string::npos) << r.err;
  }
}

// A class no library has keeps its block's place and size as an outlined
// box holding its controls; the properties every control has work, others
// are error 438; one warning for the class, none for its lines.
TEST_F(HostWrittenForms, AnUnknownClassIsAPlaceholderThatHoldsItsControls) {
  const std::string path = writeFile(
      "gauge.frm",
      form("   Begin Gauge Gauge1\n      Left = 300\n      Top = 300\n      Width = 2400\n"
           "      Height = 1200\n      Needle = 5\n      Tag = \"kept\"\n"
           "      Begin CommandButton Inner\n         Caption = \"In\"\n         Left = 120\n"
           "         Top = 400\n      End\n   End\n"
           "   Begin Gauge Gauge2\n      Left = 3000\n      Top = 300\n      Width = 600\n"
           "      Height = 600\n      Needle = 1\n   End\n",
           "Sub Form_Load ()\n   Print Gauge1.Tag; Gauge1.Left; Gauge2.Width\n"
           "   On Error Resume Next\n   Print Gauge1.Needle\n   Print Err\n"
           "   Gauge2.Needle = 3\n   Print Err\nEnd Sub\n"));
  const std::string shot = testFolder() + "/gauge.png";
  auto r = quindle({"run", path, "--list", "--screenshot", shot});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "kept 300  600 \n 438 \n 438 \nInner caption=\"In\"\n");
  EXPECT_EQ(count(r.err, "warning:"), 1u) << r.err;
  EXPECT_NE(r.err.find("gauge.frm:5: warning: Gauge: control class Gauge is not loaded; its "
                       "controls stand in as a placeholder"),
            std::string::npos)
      << r.err;
  Image image;
  ASSERT_TRUE(readPng(shot, image));
  // Gauge2's box: 40 x 40 pixels at (200, 20), outlined in black.
  EXPECT_EQ(image.count(0x000000u, 200, 20, 40, 1), 40) << "its top edge";
  EXPECT_EQ(image.count(0x000000u, 200, 20, 1, 40), 40) << "its left edge";
  EXPECT_EQ(image.count(0x000000u, 239, 20, 1, 40), 40) << "its right edge";
  EXPECT_GT(image.count(0x000000u, 202, 22, 36, 14), 10) << "its class name";
  EXPECT_EQ(image.count(0x000000u, 202, 40, 36, 18), 0) << "nothing else inside";
  // Gauge1's button inside it, at (20 + 8, 20 + 27): its face.
  EXPECT_GT(image.count(0xC0C0C0u, 28, 47, 81, 33), 1000) << "the button it holds";
}

// Saving a form keeps the lines of its placeholders and stand-ins that they
// do not take, numbers, texts, shortcuts and side-file entries: nothing of
// a control whose class is missing is lost.
TEST_F(HostWrittenForms, SavingKeepsTheLinesOfClassesThatAreMissing) {
  writeFile("G.FRX", sideEntry("the needle's bytes"));
  const std::string path = writeFile(
      "g.frm", form("   Begin Gauge Gauge1\n      Left = 300\n      Needle = 5\n"
                    "      Scale = 1.5\n      Label = \"km/h\"\n      Picture = G.FRX:0000\n"
                    "   End\n"
                    "   Begin Menu mnuFile\n      Caption = \"&File\"\n"
                    "      Begin Menu mnuNew\n         Shortcut = ^N\n      End\n   End\n"
                    "   Begin SSPanel Panel1\n      Font3D = 3\n   End\n"));
  const std::string saved = testFolder() + "/saved.frm";
  auto d = quindle({"design", path, "--save", saved});
  ASSERT_EQ(d.status, 0) << d.err;
  const std::string text = readBack(saved);
  for (const char *line :
       {"   Begin Gauge Gauge1\r\n", "      Needle          =   5\r\n",
        "      Scale           =   1.5\r\n", "      Label           =   \"km/h\"\r\n",
        "      Picture         =   saved.frx:0000\r\n", "      Caption         =   \"&File\"\r\n",
        "         Shortcut        =   ^N\r\n", "      Font3D          =   3\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  EXPECT_EQ(readBack(testFolder() + "/saved.frx"), sideEntry("the needle's bytes"));
  const std::string again = testFolder() + "/again.frm";
  ASSERT_EQ(quindle({"design", saved, "--save", again}).status, 0);
  std::string expected = text;
  expected.replace(expected.find("saved.frx"), 9, "again.frx");
  EXPECT_EQ(readBack(again), expected) << "saved again, the same";
}

// The professional edition's 3-D controls stand in as the nearest of the
// host's controls, with their events and --list lines; one warning names
// what each class stands in as.
struct StandIn {
  const char *className;
  const char *input;
  const char *printed; // by the Click event
  const char *listed;
  const char *standsInAs;
};
void PrintTo(const StandIn &c, std::ostream *os) {
  *os << c.className;
}

class StandIns : public AccountedTest, public ::testing::WithParamInterface<StandIn> {};

TEST_P(StandIns, BehaveAsTheNearestStandardControl) {
  const StandIn &c = GetParam();
  const std::string path = writeFile(
      "three.frm",
      form(std::string("   Begin ") + c.className +
               " Ctl1\n      Caption = \"Go\"\n      Left = 300\n      Top = 300\n"
               "      Width = 1800\n      Height = 600\n      Font3D = 1\n      BevelWidth = 2\n"
               "   End\n",
           "Sub Ctl1_Click ()\n   Print \"Click\"; Ctl1.Caption\nEnd Sub\n"));
  auto r = quindle({"run", path, "--input", c.input, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, std::string(c.printed) + c.listed);
  EXPECT_EQ(count(r.err, "warning:"), 1u) << r.err;
  EXPECT_NE(r.err.find(std::string("control class ") + c.className +
                       " is not loaded; its controls stand in as " + c.standsInAs),
            std::string::npos)
      << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StandIns,
    ::testing::Values(
        StandIn{"SSCommand", "click Ctl1", "ClickGo\n", "Ctl1 caption=\"Go\"\n", "a CommandButton"},
        StandIn{"SSCheck", "click Ctl1", "ClickGo\n", "Ctl1 value=1\n", "a CheckBox"},
        StandIn{"SSRibbon", "click Ctl1; click Ctl1", "ClickGo\nClickGo\n", "Ctl1 value=0\n",
                "a CheckBox"},
        StandIn{"SSOption", "click Ctl1", "ClickGo\n", "Ctl1 value=-1\n", "an OptionButton"},
        StandIn{"SSFrame", "click Ctl1", "ClickGo\n", "Ctl1 caption=\"Go\"\n", "a Frame"},
        StandIn{"SSPanel", "click Ctl1", "ClickGo\n", "Ctl1 caption=\"Go\"\n", "a panel"}),
    CASE_NAMES(className));

// SSCommand and SSRibbon draw a button face inside a black outline with a
// bevel BevelWidth pixels wide, raised, or inset for a ribbon whose Value is
// set; SSFrame's line is a groove (ShadowStyle 0) or a ridge (1).
TEST_F(HostWrittenForms, TheThreeDControlsDrawTheirBevels) {
  const uint32_t light = 0xFFFFFF, dark = 0x808080, black = 0x000000;
  struct Case {
    const char *block;
    std::vector<std::pair<int, uint32_t>> leftColumn; // x at the control's middle row
  } const cases[] = {
      {"SSCommand Ctl1\n      BevelWidth = 3\n",
       {{20, black}, {21, light}, {23, light}, {24, 0xC0C0C0}}},
      {"SSCommand Ctl1\n", {{20, black}, {21, light}, {22, light}, {23, 0xC0C0C0}}},
      {"SSRibbon Ctl1\n      Value = 1\n", {{20, black}, {21, dark}, {22, dark}}},
      {"SSFrame Ctl1\n", {{20, dark}, {21, light}}},
      {"SSFrame Ctl1\n      ShadowStyle = 1\n", {{20, light}, {21, dark}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.block);
    const std::string path =
        writeFile("bevels.frm", form(std::string("   Begin ") + c.block +
                                     "      Caption = \"Go\"\n      Left = 300\n      Top = 300\n"
                                     "      Width = 1800\n      Height = 600\n   End\n"));
    const std::string shot = testFolder() + "/bevels.png";
    auto r = quindle({"run", path, "--screenshot", shot});
    EXPECT_EQ(r.status, 0) << r.err;
    Image image;
    ASSERT_TRUE(readPng(shot, image));
    // The control: 120 x 40 pixels at (20, 20).
    for (const auto &[x, rgb] : c.leftColumn)
      EXPECT_EQ(image.at(x, 45), rgb) << "x " << x;
  }
  const std::string path =
      writeFile("width.frm", form("   Begin SSCommand Ctl1\n      BevelWidth = 4\n   End\n",
                                  "Sub Form_Load ()\n   On Error Resume Next\n"
                                  "   Print Ctl1.BevelWidth;\n   Ctl1.BevelWidth = 11\n"
                                  "   Print Err; Ctl1.BevelWidth\nEnd Sub\n"));
  auto r = quindle({"run", path});
  EXPECT_EQ(r.out, " 4  380  4 \n") << r.err;
  auto sheet = quindle({"design", path, "--sheet", "Ctl1"});
  EXPECT_NE(sheet.out.find("\nBevelWidth = 4\n"), std::string::npos) << sheet.out;
}

// A panel holds controls, shows its Caption in its middle and draws its
// outer and inner bevels, raised or inset, BevelWidth pixels wide.
TEST_F(HostWrittenForms, APanelDrawsItsBevelsAndHoldsControls) {
  struct Case {
    const char *lines;
    uint32_t outerTop, outerBottom; // at the panel's first and last row
    uint32_t innerTop;              // inside the outer bevel
  };
  const uint32_t light = 0xFFFFFF, dark = 0x808080, face = 0xC0C0C0;
  for (const Case &c :
       {Case{"", light, dark, face}, Case{"      BevelOuter = 1\n", dark, light, face},
        Case{"      BevelInner = 1\n      BevelWidth = 2\n", light, dark, dark},
        Case{"      BevelOuter = 0\n", face, face, face}}) {
    SCOPED_TRACE(c.lines);
    const std::string path = writeFile(
        "panel.frm",
        form(std::string("   Begin SSPanel Panel1\n      Caption = \"Mid\"\n      Left = 300\n"
                         "      Top = 300\n      Width = 3000\n      Height = 1500\n") +
             c.lines +
             "      Begin CheckBox Check1\n         Left = 150\n         Top = 150\n"
             "         Width = 900\n         Caption = \"x\"\n      End\n   End\n"));
    const std::string shot = testFolder() + "/panel.png";
    auto r = quindle({"run", path, "--screenshot", shot, "--list"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Panel1 caption=\"Mid\"\nCheck1 value=0\n");
    Image image;
    ASSERT_TRUE(readPng(shot, image));
    // The panel: 200 x 100 pixels at (20, 20).
    EXPECT_EQ(image.at(120, 20), c.outerTop);
    EXPECT_EQ(image.at(120, 119), c.outerBottom);
    EXPECT_EQ(image.at(20, 70), c.outerTop) << "the left side as the top";
    EXPECT_EQ(image.at(120, 22), c.innerTop);
    EXPECT_GT(image.count(0x000000u, 100, 60, 40, 20), 10) << "the caption in the middle";
    EXPECT_GT(image.count(0x000000u, 30, 30, 16, 17), 20) << "the check box it holds";
  }
}

} // namespace
