// rc16 as a module's build runs it: a script in, a resource table out, or an
// error naming the line and nothing written.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "quindle_fixture.h"

namespace {

namespace fs = std::filesystem;

// A folder per test, as tests run side by side.
fs::path testFolder() {
  return fs::path(testOutputPath("rc16")) / currentTestFileName();
}

// The outcome of one run. The status stays -1 when the compiler could not be started, so such a
// run does not pass for a success.
struct Compiled {
  int status = -1;
  std::string messages;
  std::string table; // the C++ written, empty when none
};

class Rc16Test : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    fs::create_directories(testFolder());
    // Output left by an earlier run would look like a table written by this one and fail the check
    // that a refused script writes nothing.
    fs::remove(testFolder() / "out.cpp");
  }

  static Compiled compile(const std::string &script) {
    const fs::path folder = testFolder();
    // Binary mode keeps zero bytes and line ends as given. The stream is a temporary, closed at
    // the end of this statement, so the script is complete on disk before rc16 reads it.
    std::ofstream(folder / "test.rc", std::ios::binary) << script;
    // The paths are quoted in case they hold spaces, and 2>&1 brings the error output into the
    // pipe that is read below.
    std::string command = "\"" + std::string(QUINDLE_TEST_OUTPUT) + "/../bin/rc16\" \"" +
                          (folder / "test.rc").string() + "\" \"" + (folder / "out.cpp").string() +
                          "\" table 2>&1";
    Compiled c;
    FILE *p = popen(command.c_str(), "r");
    if (!p)
      return c;
    std::array<char, 256> buf;
    // The pipe is read to its end before pclose, so rc16 cannot block on a full one. A line longer
    // than the buffer comes in pieces that are joined again.
    while (fgets(buf.data(), buf.size(), p))
      c.messages += buf.data();
    c.status = pclose(p);
    // A missing file is no error here: nothing is read and the table stays empty, which is what
    // the refusal tests look for.
    std::ifstream out(folder / "out.cpp");
    std::stringstream text;
    text << out.rdbuf();
    c.table = text.str();
    return c;
  }
};

// Two dialogs and the name table make the count of 3. The numbers leading the entries are the
// resource types, 5 for a dialog and 15 for a name table. In the button's bytes the style is
// stored low byte first, so 0x50000000 reads 00 00 00 50; a tab stop would have made the third
// byte 01.
TEST_F(Rc16Test, NamedDialogIsStoredAsNumberOneWithANameTable) {
  Compiled c = compile("#include <windows.h>\n"
                       "#define IDC_GO 5\n"
                       "Ask DIALOG 1, 2, 30, 40\n"
                       "STYLE WS_POPUP | WS_CAPTION\n"
                       "BEGIN\n  PUSHBUTTON \"Go\", IDC_GO, 1, 1, 10, 10, NOT WS_TABSTOP\nEND\n"
                       "9 DIALOG 0, 0, 1, 1 BEGIN END\n");
  EXPECT_EQ(c.status, 0) << c.messages;
  EXPECT_NE(c.table.find("{5, nullptr, 1, nullptr,"), std::string::npos) << c.table;
  EXPECT_NE(c.table.find("{5, nullptr, 9, nullptr,"), std::string::npos);
  EXPECT_NE(c.table.find("{15, nullptr, 1, nullptr,"), std::string::npos);
  EXPECT_NE(c.table.find("extern \"C\" const size_t table_count = 3;"), std::string::npos);
  // The button's style: child, visible, push button, its tab stop taken away.
  EXPECT_NE(c.table.find("0x05, 0x00, 0x00, 0x00, 0x00, 0x50, 0x80"), std::string::npos)
      << "id 5, style 0x50000000, class byte 0x80";
}

// The name becomes part of the test name, so it has to be unique and made of letters and digits.
// The script is a std::string because one case contains a zero byte, at which a C string would
// end.
struct BadScript {
  const char *name;
  std::string script;
  const char *message; // part of the error rc16 reports
};

// Prints the name alone, which keeps a script of 100000 characters out of the test output.
void PrintTo(const BadScript &c, std::ostream *os) {
  *os << c.name;
}

class Rc16Refuses : public Rc16Test, public ::testing::WithParamInterface<BadScript> {};

TEST_P(Rc16Refuses, ReportsTheErrorAndWritesNothing) {
  Compiled c = compile(GetParam().script);
  EXPECT_NE(c.status, 0);
  EXPECT_NE(c.messages.find(GetParam().message), std::string::npos) << c.messages;
  EXPECT_TRUE(c.table.empty());
}

// Builds a dialog of 256 controls, one more than the limit of 255.
std::string manyControls() {
  std::string s = "1 DIALOG 0, 0, 9, 9\nBEGIN\n";
  for (int i = 0; i < 256; ++i)
    s += "LTEXT \"x\", -1, 0, 0, 1, 1\n";
  return s + "END\n";
}

// Line numbers in the messages count from 1, so SLIDER on the third line is reported as test.rc:3.
// The two wrong-format cases name the script itself, a file sure to exist, so that the error is
// about its contents and not about opening it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, Rc16Refuses,
    ::testing::Values(
        BadScript{"UnknownControl", "1 DIALOG 0,0,9,9\nBEGIN\n  SLIDER \"x\", 1, 0,0,1,1\nEND\n",
                  "test.rc:3: error: unknown control SLIDER"},
        BadScript{"UnterminatedText", "1 DIALOG 0,0,9,9\nCAPTION \"About\nBEGIN END\n",
                  "test.rc:2: error: unterminated text"},
        BadScript{"UnknownName", "1 DIALOG 0,0,9,9\nSTYLE WS_NONSENSE\nBEGIN END\n",
                  "unknown name 'WS_NONSENSE'"},
        BadScript{"MissingFile", "100 BITMAP \"nosuch.bmp\"\n", "cannot open"},
        BadScript{"NotABitmap", "100 BITMAP \"test.rc\"\n", "not a bitmap file"},
        BadScript{"NotAnIcon", "1 ICON \"test.rc\"\n", "not an icon file"},
        BadScript{"DefinedTwice", "1 DIALOG 0,0,1,1 BEGIN END\n1 DIALOG 0,0,1,1 BEGIN END\n",
                  "resource defined twice"},
        BadScript{"TooManyControls", manyControls(), "at most 255 controls"},
        BadScript{"NoEnd", "1 DIALOG 0,0,1,1\nBEGIN\n", "END expected"},
        BadScript{"OtherInclude", "#include \"my.h\"\n", "only <windows.h> can be included"},
        BadScript{"ResourceZero", "0 DIALOG 0,0,1,1 BEGIN END\n", "1 to 32767"},
        BadScript{"HugeNumber", "1 DIALOG 99999999999,0,1,1 BEGIN END\n", "number too large"},
        BadScript{"CoordinateOutOfRange", "1 DIALOG 70000,0,1,1 BEGIN END\n",
                  "does not fit 16 bits"},
        BadScript{"Binary", std::string("\x01\x02\xFF\x00\x7F", 5), "unexpected character"},
        BadScript{"LongText",
                  "1 DIALOG 0,0,1,1\nCAPTION \"" + std::string(100000, 'x') + "\nBEGIN END\n",
                  "unterminated text"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
