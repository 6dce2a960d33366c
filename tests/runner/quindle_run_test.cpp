// `quindle run`: forms whose Basic drives the control, run end to end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "case_names.h"

#include "command_harness.h"
#include "quindle_fixture.h"

using command_test::formText;
using command_test::quindle;
using command_test::writeFile;

namespace {

class RunCommand : public AccountedTest {};

TEST_F(RunCommand, PrintsWhatTheProgramPrintsThenListsTheItems) {
  std::string form = writeFile("list.frm", formText({}, R"(
Sub Form_Load ()
   Quindle1.AddItem "Apples"
   Quindle1.AddItem "Pears"
   Quindle1.AddItem "Plums", 1
   Quindle1.ItemChecked(2) = True
   Print "count"; Quindle1.ListCount
End Sub
Sub Quindle1_ItemChecked (I As Integer)
   Print "checked"; I
End Sub
)"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "checked 2 \ncount 3 \n"
                   "Quindle1 item 0: checked=0 text=\"Apples\"\n"
                   "Quindle1 item 1: checked=0 text=\"Plums\"\n"
                   "Quindle1 item 2: checked=-1 text=\"Pears\"\n");
}

struct CaughtError {
  const char *statement;
  int number;
  const char *message;
};
void PrintTo(const CaughtError &c, std::ostream *os) {
  *os << c.statement;
}

class CaughtErrors : public AccountedTest, public ::testing::WithParamInterface<CaughtError> {};

TEST_P(CaughtErrors, ReachTheProgramThroughErr) {
  writeFile("junk.bmp", "not a picture at all");
  std::string form = writeFile("caught.frm", formText({}, std::string(R"(
Sub Form_Load ()
   Quindle1.AddItem "only"
   On Error Resume Next
   )") + GetParam().statement + R"(
   Print Err; Error$
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " " + std::to_string(GetParam().number) + " " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, CaughtErrors,
    ::testing::Values(
        CaughtError{"Quindle1.RemoveItem 5", 381, "Invalid property array index"},
        CaughtError{"Quindle1.AddItem \"x\", 9", 381, "Invalid property array index"},
        CaughtError{"Quindle1.ItemText(4) = \"x\"", 381, "Invalid property array index"},
        CaughtError{"Quindle1.ListCount = 3", 382, "Property cannot be set at run time"},
        CaughtError{"Quindle1.TextAlign = 3", 380, "Invalid property value"},
        CaughtError{"Quindle1.ItemFontIndex(0) = 3", 380, "Invalid property value"},
        CaughtError{"Quindle1.LeftMargin = 70000", 6, "Overflow"},
        CaughtError{"Quindle1.RemoveItem", 449, "Argument not optional"},
        CaughtError{"Quindle1.iPicture(1) = LoadPicture(\"missing.bmp\")", 53, "File not found"},
        CaughtError{"Quindle1.iPicture(1) = LoadPicture(\"junk.bmp\")", 481, "Invalid picture"},
        CaughtError{"x% = 1 / 0", 11, "Division by zero"},
        // An Integer property's value is an Integer, not a Variant: it overflows.
        CaughtError{"x = Quindle1.ListCount + 32767", 6, "Overflow"}),
    CASE_NAMES(statement));

TEST_F(RunCommand, AnUnhandledErrorEndsTheProgramWithStatusOne) {
  std::string form = writeFile("fails.frm", formText({}, R"(
Sub Form_Load ()
   Print "before"
   Quindle1.RemoveItem 0
   Print "after"
End Sub
)"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "before\n");
  EXPECT_EQ(r.err, "Run-time error '381': Invalid property array index\n"
                   "  in Form1.Form_Load, at " +
                       form + ":16\n");
}

TEST_F(RunCommand, EndStopsTheProgramQuietly) {
  std::string form = writeFile(
      "end.frm", formText({}, "Sub Form_Load ()\nPrint \"bye\"\nEnd\nPrint \"no\"\nEnd Sub\n"));
  auto r = quindle({"run", form, "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "bye\n");
}

const char *const kEventCode = R"(
Sub Form_Load ()
   Quindle1.AddItem "zero"
   Quindle1.AddItem "one"
   Quindle1.AddItem "two"
End Sub
Sub Quindle1_GotFocus ()
   Print "GotFocus"
End Sub
Sub Quindle1_Click ()
   Print "Click"; Quindle1.ListIndex
End Sub
Sub Quindle1_DblClick ()
   Print "DblClick"; Quindle1.ListIndex
End Sub
Sub Quindle1_KeyDown (KeyCode As Integer, Shift As Integer)
   Print "KeyDown"; KeyCode
End Sub
Sub Quindle1_ItemChecked (I As Integer)
   Print "ItemChecked"; I
End Sub
Sub Quindle1_ItemUnchecked (I As Integer)
   Print "ItemUnchecked"; I
End Sub
)";

TEST_F(RunCommand, InputEventsReachTheHandlersInOrder) {
  std::string form = writeFile("events.frm", formText({}, kEventCode));
  auto r = quindle(
      {"run", form, "--input", "click 1; key SPACE; dblclick 2; key ENTER; key DOWN", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "GotFocus\n"
                   "Click 1 \n"
                   "KeyDown 32 \nItemChecked 1 \n"
                   "Click 2 \nDblClick 2 \nItemChecked 2 \n"
                   "KeyDown 13 \nItemUnchecked 2 \n"
                   // Down on the last item still tells the list's parent.
                   "KeyDown 40 \nClick 2 \n"
                   "Quindle1 item 0: checked=0 text=\"zero\"\n"
                   "Quindle1 item 1: checked=1 text=\"one\"\n"
                   "Quindle1 item 2: checked=0 text=\"two\"\n");
}

TEST_F(RunCommand, AKeyDownHandlerCanTakeTheKeyThroughItsByRefParameter) {
  std::string form = writeFile("byref.frm", formText({}, R"(
Sub Form_Load ()
   Quindle1.AddItem "zero"
   Quindle1.AddItem "one"
   Quindle1.AddItem "two"
End Sub
Sub Quindle1_KeyDown (KeyCode As Integer, Shift As Integer)
   If KeyCode = 40 Then KeyCode = 0: Print "taken"
End Sub
Sub Quindle1_Click ()
   Print "Click"; Quindle1.ListIndex
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click 1; key DOWN; key UP"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Click 1 \ntaken\nClick 0 \n");
}

TEST_F(RunCommand, AnUnhandledErrorInAnEventHandlerEndsTheProgramThere) {
  std::string form = writeFile("handler.frm", formText({}, R"(
Sub Form_Load ()
   For i = 0 To 3: Quindle1.AddItem "item" + Str$(i): Next
End Sub
Sub Quindle1_Click ()
   Print "Click"; Quindle1.ListIndex
   If Quindle1.ListIndex = 1 Then Quindle1.RemoveItem 9
   Print "handled"
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click 0; click 1; click 2", "--list"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "Click 0 \nhandled\nClick 1 \n"
                   "Quindle1 item 0: checked=0 text=\"item 0\"\n"
                   "Quindle1 item 1: checked=0 text=\"item 1\"\n"
                   "Quindle1 item 2: checked=0 text=\"item 2\"\n"
                   "Quindle1 item 3: checked=0 text=\"item 3\"\n")
      << "the clicks after the error reach no handler; the list shows where it stopped";
  EXPECT_EQ(r.err, "Run-time error '381': Invalid property array index\n"
                   "  in Form1.Quindle1_Click, at " +
                       form + ":19\n");
}

TEST_F(RunCommand, FocusMovesBetweenControlsAndClicksGoToTheFocusedOne) {
  std::string form = writeFile("two.frm", R"(VERSION 2.00
Begin Form Form1
   Begin Quindle First
      Width           =   1800
      Height          =   1800
   End
   Begin Quindle Second
      Left            =   2000
      Width           =   1800
      Height          =   1800
   End
End
Sub Form_Load ()
   First.AddItem "a"
   Second.AddItem "b"
   Second.AddItem "c"
End Sub
Sub First_GotFocus ()
   Print "First got focus"
End Sub
Sub First_LostFocus ()
   Print "First lost focus"
End Sub
Sub Second_GotFocus ()
   Print "Second got focus"
End Sub
Sub Second_ItemChecked (I As Integer)
   Print "Second checked"; I
End Sub
)");
  auto r = quindle({"run", form, "--input", "focus Second; dblclick 1"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "First got focus\nFirst lost focus\nSecond got focus\nSecond checked 1 \n");
  auto unknown = quindle({"run", form, "--input", "focus Third"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.err.find("no control Third"), std::string::npos) << unknown.err;
}

TEST_F(RunCommand, AClickedItemOutOfViewIsScrolledIntoViewFirst) {
  std::string form = writeFile("scroll.frm", formText({}, R"(
Sub Form_Load ()
   For i = 0 To 39: Quindle1.AddItem "item" + Str$(i): Next
End Sub
Sub Quindle1_Click ()
   Print "Click"; Quindle1.ListIndex; Quindle1.TopIndex <= Quindle1.ListIndex; Quindle1.TopIndex > 20
End Sub
)"));
  auto r = quindle({"run", form, "--input", "click 35; click 2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Click 35 -1 -1 \nClick 2 -1  0 \n");
}

TEST_F(RunCommand, EventsFarApartAreNeverOneDoubleClick) {
  std::string form = writeFile("clicks.frm", formText({}, kEventCode));
  auto r = quindle({"run", form, "--input", "click 0; click 0"});
  EXPECT_EQ(r.status, 0) << r.err;
  // A click on the item already selected is a Click of its own.
  EXPECT_EQ(r.out, "GotFocus\nClick 0 \nClick 0 \n");
  auto twice = quindle({"run", form, "--input", "dblclick 0; dblclick 0"});
  EXPECT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(twice.out, "GotFocus\nClick 0 \nDblClick 0 \nItemChecked 0 \n"
                       "Click 0 \nDblClick 0 \nItemUnchecked 0 \n");
}

// Each notch of the wheel is three line steps of the list's scroll bar.
TEST_F(RunCommand, TheWheelScrollsTheFocusedListThreeLinesANotch) {
  std::string form = writeFile("wheel.frm", formText({}, R"(
Sub Form_Load ()
   For i = 0 To 39: Quindle1.AddItem "item" + Str$(i): Next
End Sub
Sub Quindle1_KeyDown (KeyCode As Integer, Shift As Integer)
   Print Quindle1.TopIndex
End Sub
)"));
  struct Case {
    const char *input;
    const char *top;
  } cases[] = {
      {"wheel 1", " 3 \n"},  {"wheel 2", " 6 \n"}, {"wheel 3; wheel -2", " 3 \n"},
      {"wheel -1", " 0 \n"}, {"wheel 0", " 0 \n"},
  };
  for (const Case &c : cases) {
    auto r = quindle({"run", form, "--input", std::string(c.input) + "; key A"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.top) << c.input;
  }
}

TEST_F(RunCommand, BadInputIsRefused) {
  std::string form = writeFile("input.frm", formText({}, kEventCode));
  const char *const inputs[] = {
      "click",     "key NOPE",  "press 1",      "click 1 2",   "dblclick Quindle1 x",
      "type abc",  "type \"a",  "key SHIFT+",   "key F13",     "key CTRL+NOPE",
      "focus",     "wheel",     "wheel x",      "wheel 40000", "wheel -",
      "wheel 1 2", "wheel --1", "type \"\xFF\""}; // the last is not UTF-8
  for (const char *input : inputs) {
    auto r = quindle({"run", form, "--input", input});
    EXPECT_EQ(r.status, 2) << input;
    EXPECT_NE(r.err.find("bad input event"), std::string::npos) << r.err;
  }
  auto missing = quindle({"run", form, "--input", "click 7"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("no item 7"), std::string::npos) << missing.err;
  auto noControl = quindle({"run", form, "--input", "click x"});
  EXPECT_EQ(noControl.status, 2);
  EXPECT_NE(noControl.err.find("no control x to click"), std::string::npos) << noControl.err;
}

TEST_F(RunCommand, TheScreenshotIsTheClientAreaAtTheChosenDpi) {
  std::string form = writeFile("shot.frm", formText({}, R"(
Sub Form_Load ()
   Quindle1.AddItem "red"
   Quindle1.ItemBackColor(0) = RGB(255, 0, 0)
End Sub
)"));
  const struct {
    const char *dpi;
    int width, height;
  } cases[] = {{"96", 320, 240}, {"120", 400, 300}};
  for (const auto &c : cases) {
    std::string png = command_test::testFolder() + "/shot" + c.dpi + ".png";
    auto r = quindle({"run", form, "--dpi", c.dpi, "--screenshot", png});
    ASSERT_EQ(r.status, 0) << r.err;
    command_test::Image image;
    ASSERT_TRUE(command_test::readPng(png, image));
    EXPECT_EQ(image.width, c.width);
    EXPECT_EQ(image.height, c.height);
    EXPECT_GT(image.count(0xFF0000), 100) << "the item's own back colour is drawn";
  }
}

TEST_F(RunCommand, PicturesPrintAsTheirHandleNumbers) {
  writeFile("check.bmp", command_test::bmpBytes(16, 16, 0x00FF00));
  std::string form = writeFile("handles.frm", formText({"PictureChecked  =   \"check.bmp\""}, R"(
Sub Form_Load ()
   Print Quindle1.PictureChecked > 0; Quindle1.PictureUnchecked; LoadPicture()
   Quindle1.PictureUnchecked = LoadPicture("check.bmp")
   Print Quindle1.PictureUnchecked = Quindle1.PictureChecked
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "-1  0  0 \n 0 \n") << "a new picture has a handle of its own";
}

// A picture value holds its own reference and lets it go when it is
// overwritten or goes out of scope: far more LoadPicture calls than the host
// has picture handles (65,534) run to the end.
TEST_F(RunCommand, PictureValuesLetGoOfTheirPicturesWhenOverwrittenOrOutOfScope) {
  writeFile("check.bmp", command_test::bmpBytes(4, 4, 0x00FF00));
  std::string form = writeFile("loop.frm", formText({}, R"(
Sub Once ()
   Dim q
   q = LoadPicture("check.bmp")
End Sub
Sub Form_Load ()
   Dim p, i As Long
   For i = 1 To 40000
      p = LoadPicture("check.bmp")
      Once
   Next i
   Print "done"
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "done\n");
}

// A picture read from a property stays that picture after the control lets
// go of its own reference.
TEST_F(RunCommand, APictureReadFromAPropertyOutlivesTheControlsReference) {
  writeFile("small.bmp", command_test::bmpBytes(16, 12, 0x00FF00));
  writeFile("large.bmp", command_test::bmpBytes(30, 20, 0x0000FF));
  std::string form = writeFile("kept.frm", formText({}, R"(
Sub Form_Load ()
   Quindle1.iPicture(1) = LoadPicture("small.bmp")
   p = Quindle1.iPicture(1)
   Quindle1.iPicture(1) = LoadPicture()
   Quindle1.iPicture(3) = LoadPicture("large.bmp")
   Quindle1.iPicture(2) = p
   Print Quindle1.iPictureWidth(2); Quindle1.iPictureHeight(2)
End Sub
)"));
  auto r = quindle({"run", form});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, " 16  12 \n");
}

// A full disk shows only when the last buffer is flushed and the file
// closed: every output is checked through its close, and /dev/full is left
// the device it was.
struct FullDiskCase {
  const char *name;
  const char *mode;
  std::vector<std::string> options; // after the mode and the form
  const char *stdoutPath;
  const char *message;
};

TEST_F(RunCommand, EveryOutputThatCannotBeWrittenToTheEndGivesStatusThree) {
  const FullDiskCase cases[] = {
      {"run screenshot",
       "run",
       {"--screenshot", "/dev/full"},
       "",
       "quindle: cannot write /dev/full\n"},
      {"design screenshot",
       "design",
       {"--screenshot", "/dev/full"},
       "",
       "quindle: cannot write /dev/full\n"},
      {"About box picture",
       "design",
       {"--about", "/dev/full"},
       "",
       "quindle: cannot write /dev/full\n"},
      {"standard output",
       "run",
       {"--list"},
       "/dev/full",
       "quindle: cannot write standard output\n"},
  };
  std::string form = writeFile("full.frm", formText({}, R"(
Sub Form_Load ()
   Quindle1.AddItem "a"
   Print "printed"
End Sub
)"));
  for (const FullDiskCase &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{c.mode, form};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const auto r = command_test::quindleProgram(args, c.stdoutPath);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.err, c.message);
    struct stat info {};
    ASSERT_EQ(stat("/dev/full", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode)) << "/dev/full is still the device";
  }
}

// A saved form goes in beside its place and is moved there: a pipe (or a
// device) in that place is refused, not replaced by a plain file.
TEST_F(RunCommand, AFormIsNotSavedOverAPipe) {
  std::string form = writeFile("pipe.frm", formText({}, ""));
  const std::string pipe = command_test::testFolder() + "/out.frm";
  std::filesystem::remove(pipe); // of an earlier run in this folder
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const auto r = quindle({"design", form, "--save", pipe});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "quindle: cannot write " + pipe + ": not a regular file\n");
  struct stat info {};
  ASSERT_EQ(stat(pipe.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  std::filesystem::remove(pipe);
}

TEST_F(RunCommand, AScreenshotThatCannotBeWrittenGivesStatusThree) {
  std::string form = writeFile("nowrite.frm", formText({}, ""));
  auto r = quindle({"run", form, "--screenshot", "/no/such/folder/shot.png"});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "quindle: cannot write /no/such/folder/shot.png\n");
}

// A picture cut short (by a limit on the size of files, as a full disk cuts
// it) is status 3 and leaves no file behind; an earlier one stays as it was.
TEST_F(RunCommand, APictureCutShortLeavesNoFileBehind) {
  namespace fs = std::filesystem;
  const std::string form = writeFile("cut.frm", formText({}, ""));
  const std::string folder = command_test::testFolder();
  for (const char *mode : {"run --screenshot", "design --screenshot", "design --about"}) {
    const std::string shot = folder + "/shot.png";
    const std::string earlier = writeFile("earlier.png", "an earlier picture");
    std::string verb = mode, option = verb.substr(verb.find(' ') + 1);
    verb = verb.substr(0, verb.find(' '));
    for (const std::string &target : {shot, earlier}) {
      const std::string command = "trap '' XFSZ; ulimit -f 1; exec '" +
                                  builtModulePath("quindle-bin") + "' " + verb + " '" + form +
                                  "' " + option + " '" + target + "' >/dev/null 2>&1";
      const int raw = std::system(("sh -c \"" + command + "\"").c_str());
      EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 3) << mode;
    }
    EXPECT_FALSE(fs::exists(shot)) << mode;
    EXPECT_EQ(command_test::readBack(earlier), "an earlier picture") << mode;
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << mode;
  }
}

struct UnusableForm {
  const char *name;
  std::vector<std::string> properties;
  const char *code;
  int line;
  const char *message;
  bool strict = false; // --strict: a line the host cannot apply refuses the form
};
void PrintTo(const UnusableForm &c, std::ostream *os) {
  *os << c.name;
}

class UnusableForms : public AccountedTest, public ::testing::WithParamInterface<UnusableForm> {};

TEST_P(UnusableForms, GiveOneLineAndStatusTwo) {
  const UnusableForm &c = GetParam();
  std::string form = writeFile("bad.frm", formText(c.properties, c.code));
  auto r = c.strict ? quindle({"run", form, "--strict"}) : quindle({"run", form});
  EXPECT_EQ(r.status, 2) << c.name;
  std::string prefix = form + ":" + std::to_string(c.line) + ": ";
  EXPECT_EQ(r.err.rfind(prefix, 0), 0u) << r.err;
  EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  EXPECT_EQ(r.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableForms,
    ::testing::Values(
        UnusableForm{"unknown statement",
                     {},
                     "Sub Form_Load ()\nBeep Loudly Now\nEnd Sub\n",
                     14,
                     "unknown statement"},
        UnusableForm{
            "unclosed block", {}, "Sub Form_Load ()\nWhile 1\nEnd Sub\n", 14, "While without Wend"},
        UnusableForm{"argument count",
                     {},
                     "Sub A (x)\nEnd Sub\nSub Form_Load ()\nA\nEnd Sub\n",
                     16,
                     "wrong number of arguments"},
        UnusableForm{"event signature",
                     {},
                     "Sub Quindle1_ItemChecked ()\nEnd Sub\n",
                     13,
                     "do not match the event"},
        UnusableForm{"refused value", {"TextAlign       =   7"}, "", 11, "TextAlign", true},
        UnusableForm{"missing picture",
                     {"PictureChecked  =   \"nothere.bmp\""},
                     "",
                     11,
                     "PictureChecked",
                     true},
        UnusableForm{"no End Sub", {}, "Sub Form_Load ()\n", 13, "Sub without End Sub"}),
    CASE_NAMES(name));

TEST_F(UnusableForms, OverlongLinesJunkAndMissingFilesGiveStatusTwo) {
  std::string longLine =
      writeFile("long.frm", formText({}, "Sub Form_Load ()\nPrint \"" + std::string(100000, 'a') +
                                             "\"\nEnd Sub\n"));
  std::string junk;
  for (int i = 0; i < 2000; ++i)
    junk += static_cast<char>((i * 131 + 7) & 0xFF);
  std::string junkForm = writeFile("junk.frm", junk);
  for (const auto &f : {longLine, junkForm}) {
    auto r = quindle({"run", f});
    EXPECT_EQ(r.status, 2) << f;
    EXPECT_EQ(r.err.rfind(f + ":", 0), 0u) << r.err;
  }
  auto missing = quindle({"run", "/no/such/folder/x.frm"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "cannot open /no/such/folder/x.frm: No such file or directory\n");
}

TEST_F(RunCommand, TheBuiltProgramGivesTheSameStatusesAndLines) {
  std::string good =
      writeFile("good.frm", formText({}, "Sub Form_Load ()\nQuindle1.AddItem \"a\"\nEnd Sub\n"));
  std::string failing =
      writeFile("fails.frm", formText({}, "Sub Form_Load ()\nError 5\nEnd Sub\n"));
  std::string broken = writeFile("broken.frm", formText({}, "Sub Form_Load ()\nIf\nEnd Sub\n"));
  auto ok = command_test::quindleProgram({"run", good, "--list"});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(ok.out, "Quindle1 item 0: checked=0 text=\"a\"\n");
  auto error = command_test::quindleProgram({"run", failing});
  EXPECT_EQ(error.status, 1);
  EXPECT_EQ(error.err, "Run-time error '5': Invalid procedure call\n  in Form1.Form_Load, at " +
                           failing + ":14\n");
  auto unreadable = command_test::quindleProgram({"run", broken});
  EXPECT_EQ(unreadable.status, 2);
  EXPECT_EQ(unreadable.err.rfind(broken + ":14: ", 0), 0u) << unreadable.err;
  auto usage = command_test::quindleProgram({"walk", good});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("usage: quindle run"), std::string::npos);
}

} // namespace
