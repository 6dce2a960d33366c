// `quindle run|design FORM.frm --window` on a display of the test's own: the
// real window system's mouse and keyboard (xdotool) against the same input
// given with --input, the window's own pixels against the stand-in's.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "accounted_test.h"
#include "quindle_fixture.h"
#include "session.h"
#include "virtual_display.h"

// The message bus library the window system starts keeps one buffer after
// its shutdown; nothing of ours.
extern "C" const char *__lsan_default_suppressions() {
  // LeakSanitizer looks this function up by name, hence the C linkage. A leak: line drops the
  // reports whose stack passes through a matching library.
  return "leak:libdbus-1.so\n";
}

namespace {

// status starts at -1, so a Result that was never filled in cannot pass for a run that ended with
// 0.
struct Result {
  int status = -1;
  std::string out, err;
};

// Runs the command's main function inside this process, with string streams in place of the
// terminal. What the command leaves alive therefore shows in AccountedTest's counts as well.
Result quindle(const std::vector<std::string> &args) {
  std::ostringstream out, err;
  Result r;
  r.status = quindle::quindleMain(args, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

const std::string kGroceries =
    std::string(QUINDLE_SOURCE_DIR) + "/examples/groceries/groceries.frm";

// The middle of each item of the groceries list, in form pixels at 96 dpi.
constexpr int kItemX = 108;
// The items are 19, 17 and 18 pixels apart, so their middles are listed and not worked out from
// one row height.
constexpr int kItemY[] = {18, 37, 54, 72};

// The test's name goes in front, so tests with different names keep their pictures apart. For the
// parameterised test AndItsWindowCloses/End, "ends.frm" gives
// window-AndItsWindowCloses_End-ends.frm; with the '/' left in, the first half would name a
// folder.
std::string outputFile(const std::string &name) {
  const auto *test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string file = std::string("window-") + test->name() + "-" + name;
  for (char &c : file)
    if (c == '/')
      c = '_';
  return testOutputPath(file);
}

// A form of one list: "caption", 2400 x 1800 twips, Quindle1 at (120, 120)
// and 2100 x 1500, then the code; written beside the test's other files.
std::string oneListForm(const std::string &name, const std::string &caption,
                        const std::string &code) {
  const std::string form = outputFile(name);
  // The stream is a temporary: the file is flushed and closed at the end of this statement, before
  // a caller can run the form.
  std::ofstream(form) << "VERSION 2.00\nBegin Form Form1\n   Caption = \"" << caption << "\"\n"
                      << "   ClientHeight = 1800\n   ClientWidth = 2400\n"
                         "   Begin Quindle Quindle1\n      Height = 1500\n      Left = 120\n"
                         "      Top = 120\n      Width = 2100\n   End\nEnd\n"
                      << code;
  return form;
}

class WindowCommand : public AccountedTest {
protected:
  void SetUp() override {
    // The counts are taken before the skip below, because GoogleTest runs TearDown for a skipped
    // test too and compares against them there.
    AccountedTest::SetUp();
    if (!VirtualDisplay::available())
      GTEST_SKIP() << "needs Xvfb and xdotool";
    allowClientThreads(); // the user's thread and the window each have a connection
    // A successful start sets DISPLAY for the whole process; the command's window, the user's
    // WindowSystem and the xdotool children find the server through it.
    std::string why;
    ASSERT_TRUE(display_.start(why)) << why;
  }

  // Runs the command in this process while a user works in its window on
  // another thread, then closes the window as its frame's close button does.
  // False when no window with the title appeared.
  bool withUser(const std::vector<std::string> &args, const std::string &title,
                const std::function<void(WindowSystem &, unsigned long)> &user, Result &result) {
    // Written on the user's thread and read only after join, so it needs no lock. The flags that
    // the tests' own lambdas set rely on the same order.
    bool found = false;
    std::thread person([&] {
      WindowSystem x;
      // When no window with the title shows up, the thread gives up after about 20 seconds and
      // found stays false. The tests then print the command's errors, the likeliest reason for a
      // missing window.
      std::optional<unsigned long> window = x.connected() ? x.waitForWindow(title) : std::nullopt;
      if (!window)
        return;
      found = true;
      user(x, *window);
      // Comes after the user's last check, since the command may take its window down as soon as
      // it gets this. When the program has already ended, as in ProgramEnds, the X error for the
      // missing window is swallowed by ignoreErrors.
      x.close(*window);
    });
    // The command keeps this thread busy until its window is closed or its program ends, which is
    // why the user needs another one.
    result = quindle(args);
    // The thread holds references to locals of this call and of the test, so it must be finished
    // before either returns.
    person.join();
    return found;
  }

  // The program run with the input replayed, then in the window while the
  // user does what the input says: the window comes to show the replayed
  // picture, and the live run prints the same and closes on that picture.
  // Gives the replayed run.
  Result liveAsReplayed(const std::string &program, const std::string &input,
                        const std::string &title, const std::function<void(unsigned long)> &user) {
    const std::string replayed = outputFile("replayed.png"), closed = outputFile("closed.png");
    Result expected =
        quindle({"run", program, "--input", input, "--list", "--screenshot", replayed});
    EXPECT_EQ(expected.status, 0) << expected.err;
    Image picture;
    if (!readPng(replayed, picture)) {
      ADD_FAILURE() << "no picture of the replayed input";
      return expected;
    }
    bool shown = false;
    Result live;
    bool found = withUser(
        {"run", program, "--window", "--list", "--screenshot", closed}, title,
        [&](WindowSystem &x, unsigned long w) {
          user(w);
          shown = x.waitForPicture(w, picture, outputFile("shown.png"));
        },
        live);
    EXPECT_TRUE(found) << live.err;
    EXPECT_TRUE(shown) << "the window never showed the replayed input's picture: see shown.png";
    EXPECT_EQ(live.status, 0) << live.err;
    EXPECT_EQ(live.out, expected.out);
    Image atClose;
    EXPECT_TRUE(readPng(closed, atClose) && atClose == picture)
        << "the form at closing differs from the replayed one";
    return expected;
  }

  // Builds the xdotool words that put the pointer on the middle of an item. Item 2 at scale 2
  // gives 108 * 2 = 216 across and 54 * 2 = 108 down, counted from the window's corner.
  static std::string at(unsigned long window, int item, int scale) {
    return "mousemove --window " + std::to_string(window) + " " + std::to_string(kItemX * scale) +
           " " + std::to_string(kItemY[item] * scale);
  }

  VirtualDisplay display_;
};

// ------------------------------------------------------------------- run mode
class RunInWindow : public WindowCommand, public ::testing::WithParamInterface<int> {};

// The parameter is the window's scale. The replayed run has no --scale, so its picture is enlarged
// before it is compared with the screen, while the screenshot written at closing is compared as it
// is: the scale must change only what the window shows.
TEST_P(RunInWindow, MouseAndKeyboardActAsTheSameInputReplayed) {
  const int scale = GetParam();
  const std::string replayed = outputFile("replayed.png"), closed = outputFile("closed.png");
  // The replay goes first and sets the text and the picture to match. The checks on its text below
  // make sure the input had an effect; otherwise two runs that both ignored their input would
  // agree and pass.
  Result expected =
      quindle({"run", kGroceries, "--input", "click 0; dblclick 2; click 3; key SPACE", "--list",
               "--screenshot", replayed});
  ASSERT_EQ(expected.status, 0) << expected.err;
  // The double click checks Milk, Space on Carrots checks it too.
  EXPECT_NE(expected.out.find("Into the basket: Milk, 2 in all"), std::string::npos)
      << expected.out;
  EXPECT_NE(expected.out.find("Into the basket: Carrots, 3 in all"), std::string::npos)
      << expected.out;
  Image picture;
  ASSERT_TRUE(readPng(replayed, picture));

  bool shown = false;
  Result live;
  bool found = withUser(
      {"run", kGroceries, "--window", "--scale", std::to_string(scale), "--list", "--screenshot",
       closed},
      "Groceries",
      [&](WindowSystem &x, unsigned long w) {
        xdotool(at(w, 0, scale) + " click 1");
        // Two presses 60 ms apart, close enough together to count as the double click of the
        // replay.
        xdotool(at(w, 2, scale) + " click --repeat 2 --delay 60 1");
        xdotool(at(w, 3, scale) + " click 1");
        // No window is named, so the key goes through the server like a real one and reaches
        // whatever has the keyboard focus.
        xdotool("key space");
        // The window paints some time after the input arrives, so its picture is waited for and
        // not taken just once. Returning from here lets withUser close the window.
        shown = x.waitForPicture(w, enlarged(picture, scale), outputFile("shown.png"));
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(shown) << "the window never showed the replayed input's picture: see shown.png";
  EXPECT_EQ(live.status, 0) << live.err;
  EXPECT_EQ(live.out, expected.out);
  EXPECT_EQ(live.err, "");
  Image atClose;
  ASSERT_TRUE(readPng(closed, atClose));
  EXPECT_TRUE(atClose == picture) << "the form at closing differs from the replayed one";
}

// The generator's names end up in the test names and, through outputFile, in the file names:
// Scale1 and Scale2.
INSTANTIATE_TEST_SUITE_P(Scales, RunInWindow, ::testing::Values(1, 2),
                         [](const auto &info) { return "Scale" + std::to_string(info.param); });

// The to-do example with the real keyboard and mouse: a task typed, Enter
// (the form's Default button), Tab to the list, Down and Space to check the
// first task, a click on Remove done; the same as the input replayed.
TEST_F(WindowCommand, TheToDoExampleTypedAsTheInputTypesIt) {
  const std::string todo = std::string(QUINDLE_SOURCE_DIR) + "/examples/todo/todo.frm";
  // Remove done: 2880, 540 twips, 1320 x 375.
  const int removeX = (2880 + 1320 / 2) / 15, removeY = (540 + 375 / 2) / 15;
  Result expected = liveAsReplayed(
      todo, "type \"Buy milk\"; key ENTER; key TAB; key DOWN; key SPACE; click RemoveButton",
      "To do", [&](unsigned long w) {
        xdotool("type --delay 40 'Buy milk'");
        xdotool("key Return");
        xdotool("key Tab");
        xdotool("key Down");
        xdotool("key space");
        xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(removeX) + " " +
                std::to_string(removeY) + " click 1");
      });
  EXPECT_NE(expected.out.find("Tasks item 1: checked=0 text=\"Buy milk\""), std::string::npos)
      << expected.out;
  EXPECT_NE(expected.out.find("Count caption=\"0 of 2 done\""), std::string::npos) << expected.out;
}

// The shopping program with the real mouse and keyboard: Add... opens its
// modal dialog (the window shows the dialog in front, with its frame), the
// item is typed and Enter gives it; the list as the same input replayed.
TEST_F(WindowCommand, TheShoppingProgramsDialogTakesTheRealKeyboard) {
  const std::string shopping = std::string(QUINDLE_SOURCE_DIR) + "/examples/shopping/SHOPPING.MAK";
  // Add...: 2880, 120 twips, 1200 x 375.
  const int addX = (2880 + 1200 / 2) / 15, addY = (120 + 375 / 2) / 15;
  Result expected = liveAsReplayed(
      shopping, "click AddButton; type \"eggs\"; key ENTER", "Shopping", [&](unsigned long w) {
        xdotool("mousemove --window " + std::to_string(w) + " " + std::to_string(addX) + " " +
                std::to_string(addY) + " click 1");
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        xdotool("type --delay 40 'eggs'");
        xdotool("key Return");
      });
  EXPECT_NE(expected.out.find("Added Eggs\n"), std::string::npos) << expected.out;
}

// A message box with the real keyboard: F2 opens it (the window shows the
// box in front), the No button's access key answers it; the same as the
// keys replayed.
TEST_F(WindowCommand, AMessageBoxTakesTheRealKeyboard) {
  const std::string form =
      oneListForm("box.frm", "Box",
                  "Sub Quindle1_KeyDown (KeyCode As Integer, Shift As Integer)\n"
                  "   If KeyCode <> 113 Then Exit Sub\n"
                  "   r = MsgBox(\"Save changes?\", 3 + 32, \"Box\")\n"
                  "   Print \"answer\"; r\n"
                  "End Sub\n");
  Result expected = liveAsReplayed(form, "key F2; key N", "Box", [&](unsigned long) {
    xdotool("key F2");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xdotool("key n");
  });
  EXPECT_NE(expected.out.find("answer 7 \n"), std::string::npos) << expected.out;
}

// Dragging with the real mouse: pressed on the first item of Home (5 pixels
// into it at (84, 11)), moved, and released in the middle of Bag (252, 80).
TEST_F(WindowCommand, TheMouseDragsAnItemAsTheDragInputDoes) {
  const std::string packing = std::string(QUINDLE_SOURCE_DIR) + "/examples/packing/packing.frm";
  const std::string replayed = outputFile("replayed.png");
  Result expected = quindle(
      {"run", packing, "--input", "drag Home 0 to Bag", "--list", "--screenshot", replayed});
  ASSERT_EQ(expected.status, 0) << expected.err;
  // Stops the test when the replayed drag moved nothing; its picture would then show a form
  // without a drag, and an idle mouse would match it.
  ASSERT_NE(expected.out.find("Passport from home to bag"), std::string::npos) << expected.out;
  Image picture;
  ASSERT_TRUE(readPng(replayed, picture));
  bool shown = false;
  Result live;
  bool found = withUser(
      {"run", packing, "--window", "--list"}, "Packing",
      [&](WindowSystem &x, unsigned long w) {
        const std::string in = "mousemove --window " + std::to_string(w) + " ";
        xdotool(in + "84 11 mousedown 1");
        // The pointer travels in four steps with 50 ms after each, so the window sees a series of
        // moves with the button held. One jump to the end would not look like a hand dragging.
        for (const char *step : {"120 30", "170 50", "210 60", "252 80"})
          xdotool(in + step + " sleep 0.05");
        // The release names no position: the last step has left the pointer at (252, 80), and that
        // is where the item drops.
        xdotool("mouseup 1");
        shown = x.waitForPicture(w, picture, outputFile("shown.png"));
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(shown) << "the window never showed the replayed drag's picture: see shown.png";
  EXPECT_EQ(live.status, 0) << live.err;
  EXPECT_EQ(live.out, expected.out);
}

// A program that ends by itself closes its window: an End, or an error no
// On Error takes, which the terminal shows, with the list as it stopped.
struct Ending {
  const char *name;
  const char *checked; // the body of Quindle1_ItemChecked
  // The exit status the command must give: 0 after End, 1 after the run-time error.
  int status;
  const char *list; // what --list prints after it
};
// GoogleTest finds this through the argument's type when it prints a parameter; without it the
// report would show the bytes of the struct.
void PrintTo(const Ending &e, std::ostream *os) {
  *os << e.name;
}

// A window another client destroys ends the program as a closed one does:
// Form_Unload runs, --list and the screenshot show the form as it was left.
TEST_F(WindowCommand, AWindowDestroyedByAnotherClientEndsAsAClosedOne) {
  const std::string form =
      oneListForm("destroyed.frm", "Destroyed",
                  "Sub Form_Load ()\n   Quindle1.AddItem \"One\"\nEnd Sub\n"
                  "Sub Form_Unload (Cancel As Integer)\n   Print \"unloaded\"\nEnd Sub\n");
  const std::string shot = outputFile("destroyed.png");
  Result expected = quindle({"run", form, "--list"});
  ASSERT_EQ(expected.status, 0) << expected.err;
  Result live;
  bool found = withUser(
      {"run", form, "--window", "--list", "--screenshot", shot}, "Destroyed",
      [&](WindowSystem &x, unsigned long w) { x.destroy(w); }, live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_EQ(live.status, 0) << live.err;
  EXPECT_EQ(live.out, expected.out);
  EXPECT_EQ(live.err, "");
  Image picture;
  EXPECT_TRUE(readPng(shot, picture));
}

class ProgramEnds : public WindowCommand, public ::testing::WithParamInterface<Ending> {};

TEST_P(ProgramEnds, AndItsWindowCloses) {
  // The case's statement stands between two Prints. "checked" has to come out and "after" must
  // not, which shows that the program stopped at that very statement.
  const std::string form = oneListForm(
      "ends.frm", "Ends",
      std::string("Sub Form_Load ()\n   Quindle1.AddItem \"One\"\n"
                  "   Quindle1.AddItem \"Two\"\nEnd Sub\n"
                  "Sub Quindle1_ItemChecked (I As Integer)\n   Print \"checked\"; I\n   ") +
          GetParam().checked + "\n   Print \"after\"\nEnd Sub\n");
  // DOWN goes to the first item and the first SPACE checks it, which ends the program. The second
  // SPACE finds no program to act on and must add nothing to the output.
  Result expected = quindle({"run", form, "--input", "key DOWN; key SPACE; key SPACE", "--list"});
  ASSERT_EQ(expected.status, GetParam().status) << expected.err;
  EXPECT_EQ(expected.out, std::string("checked 0 \n") + GetParam().list); // nothing after the end

  bool gone = false;
  Result live;
  bool found = withUser(
      {"run", form, "--window", "--list"}, "Ends",
      [&](WindowSystem &x, unsigned long w) {
        // The pointer goes inside the window before the keys are pressed: on a bare X server, with
        // no window manager, keys go to the window under the pointer until a client takes the
        // focus.
        xdotool("mousemove --window " + std::to_string(w) + " 5 5 key Down space");
        // Must be checked here, before withUser sends its own request to close; after that request
        // a vanished window would prove nothing about the program.
        gone = x.waitForWindowGone(w);
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(gone) << "the window stayed after the program ended";
  EXPECT_EQ(live.status, expected.status);
  EXPECT_EQ(live.out, expected.out);
  EXPECT_EQ(live.err, expected.err);
}

// After End there is no list to print. After the error both items are still listed, item 0 with
// its check mark, since the mark was made before the handler ran into the error.
INSTANTIATE_TEST_SUITE_P(Ways, ProgramEnds,
                         ::testing::Values(Ending{"End", "End", 0, ""},
                                           Ending{"RunTimeError", "Error 5", 1,
                                                  "Quindle1 item 0: checked=1 text=\"One\"\n"
                                                  "Quindle1 item 1: checked=0 text=\"Two\"\n"}),
                         [](const auto &info) { return std::string(info.param.name); });

// A notch of the real wheel over the list scrolls it as `wheel 1` does.
TEST_F(WindowCommand, AWheelNotchScrollsTheListUnderThePointer) {
  // Forty items are far more than fit: the list is 1500 / 15 = 100 pixels high and a row takes
  // about 18, so there is something to scroll.
  const std::string form = oneListForm(
      "wheel.frm", "Wheel",
      "Sub Form_Load ()\n   For i = 0 To 39: Quindle1.AddItem \"item\" + Str$(i): Next\nEnd Sub\n");
  const std::string still = outputFile("still.png"), scrolled = outputFile("scrolled.png");
  ASSERT_EQ(quindle({"run", form, "--screenshot", still}).status, 0);
  Result expected = quindle({"run", form, "--input", "wheel 1", "--screenshot", scrolled});
  ASSERT_EQ(expected.status, 0) << expected.err;
  Image before, after;
  ASSERT_TRUE(readPng(still, before));
  ASSERT_TRUE(readPng(scrolled, after));
  // If both pictures were the same, a window that ignores the wheel would pass the comparison
  // below.
  ASSERT_FALSE(before == after) << "wheel 1 scrolled nothing";

  bool shown = false;
  Result live;
  bool found = withUser(
      {"run", form, "--window"}, "Wheel",
      [&](WindowSystem &x, unsigned long w) {
        // X reports a notch of the wheel downward as a click of button 5. The list starts 120 / 15
        // = 8 pixels in from the left and the top, so (60, 40) lies inside it.
        xdotool("mousemove --window " + std::to_string(w) + " 60 40 click 5");
        shown = x.waitForPicture(w, after, outputFile("shown.png"));
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(shown) << "the list in the window did not scroll as wheel 1 does: see shown.png";
  EXPECT_EQ(live.status, 0) << live.err;
}

// ---------------------------------------------------------------- design mode
TEST_F(WindowCommand, DesignKeysAskHelpAndOpenTheAboutBox) {
  const std::string about = outputFile("about.png"), form = outputFile("form.png");
  // One run without a window supplies all three expectations: the help line in its output, the
  // picture of the About box and the picture of the form.
  Result expected =
      quindle({"design", kGroceries, "--help", "3:0", "--about", about, "--screenshot", form});
  ASSERT_EQ(expected.status, 0) << expected.err;
  Image box, sample;
  ASSERT_TRUE(readPng(about, box));
  ASSERT_TRUE(readPng(form, sample));

  bool formShown = false, boxShown = false, formAgain = false;
  Result live;
  bool found = withUser(
      {"design", kGroceries, "--window"}, "Groceries",
      [&](WindowSystem &x, unsigned long w) {
        // The form must be on the screen before the keys are sent, so that they find a window that
        // is up and painted.
        formShown = x.waitForPicture(w, sample, outputFile("form-shown.png"));
        // F1 leaves its trace in the output, which is compared at the end; F4 leaves its trace on
        // the screen, which is compared next.
        xdotool("mousemove --window " + std::to_string(w) + " 5 5 key F1 F4");
        boxShown = x.waitForPicture(w, box, outputFile("box-shown.png"));
        xdotool("key Escape");
        // The same picture as at the start has to come back, so a box that left part of itself on
        // the form would fail as well.
        formAgain = x.waitForPicture(w, sample, outputFile("form-again.png"));
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(formShown) << "the window never showed the form's sample items";
  EXPECT_TRUE(boxShown) << "F4 did not show the About box in the window";
  EXPECT_TRUE(formAgain) << "Escape did not take the About box away";
  EXPECT_EQ(live.status, 0) << live.err;
  // What the run without a window prints before its help line is cut off; the live run must print
  // the rest and nothing else.
  size_t helpLine = expected.out.find("help: ");
  ASSERT_NE(helpLine, std::string::npos) << expected.out;
  EXPECT_EQ(live.out, expected.out.substr(helpLine));
}

// The box is still open when the user's part returns and withUser asks the window to close. The
// command has to end normally all the same, and its list must equal that of a design run in which
// no box was opened.
TEST_F(WindowCommand, ClosingTheWindowEndsAnOpenAboutBox) {
  const std::string about = outputFile("about.png");
  ASSERT_EQ(quindle({"design", kGroceries, "--about", about}).status, 0);
  Image box;
  ASSERT_TRUE(readPng(about, box));

  bool boxShown = false;
  Result live;
  bool found = withUser(
      {"design", kGroceries, "--window", "--list"}, "Groceries",
      [&](WindowSystem &x, unsigned long w) {
        xdotool("mousemove --window " + std::to_string(w) + " 5 5 key F4");
        boxShown = x.waitForPicture(w, box, outputFile("box-shown.png"));
      },
      live);
  ASSERT_TRUE(found) << live.err;
  EXPECT_TRUE(boxShown) << "F4 did not show the About box in the window";
  EXPECT_EQ(live.status, 0) << live.err;
  EXPECT_EQ(live.out, quindle({"design", kGroceries, "--list"}).out);
}

// --------------------------------------------------------- no display, options
class WithoutDisplay : public AccountedTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(WithoutDisplay, FailsBeforeTheFormLoads) {
  // All three variables can lead SDL to a display or a driver. DISPLAY may also still hold the
  // number of an earlier test's server, since VirtualDisplay sets it for the process and leaves it
  // set.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  Result r = quindle({GetParam(), kGroceries, "--window"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "") << "the form ran without a window";
  EXPECT_EQ(r.err, "quindle: --window: no display (DISPLAY is not set)\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, WithoutDisplay, ::testing::Values("run", "design"),
                         [](const auto &info) { return std::string(info.param); });

// The command as a program of its own, given two seconds: its status, or -1
// when it was still running then (and was stopped).
int runWithin2Seconds(const std::vector<std::string> &args, const std::string &errFile) {
  // A separate process can be stopped at the deadline; a call to quindleMain that hangs would hold
  // up the whole test program.
  const std::string program = builtModulePath("quindle-bin");
  pid_t child = fork();
  if (child == 0) {
    int quiet = open("/dev/null", O_WRONLY);
    // The file is emptied on opening, so a caller that uses one name for several cases reads only
    // the latest run's errors.
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(quiet, 1);
    dup2(err, 2);
    // execv wants an array of char * with a null pointer at its end. The strings stay owned by
    // program and args, which live until the new program takes over.
    std::vector<char *> argv{const_cast<char *>(program.c_str())};
    for (const std::string &a : args)
      argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves without running the exit handlers or flushing
    // the buffers the child copied from the test program; 127 is what shells use for a command
    // that could not be found.
    _exit(127);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    // WNOHANG makes waitpid return 0 while the child is still running, so the loop can keep an eye
    // on the clock. An end by a signal has no exit status and is reported as 128.
    if (waitpid(child, &status, WNOHANG) == child)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(child, SIGKILL);
  // SIGKILL cannot be caught, so this wait is short; it collects the child, which would otherwise
  // remain as a zombie.
  waitpid(child, &status, 0);
  return -1;
}

// A display that is named but cannot be opened, or a window system that
// would draw nowhere: the command says so at once, before the form loads.
class DisplayNotThere : public AccountedTest {};

TEST_F(DisplayNotThere, StopsWithStatus2AtOnce) {
  // A local X server for display N keeps a socket named XN in this folder, so counting up stops at
  // a number that has none.
  int number = 4242;
  while (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0)
    ++number;
  const std::string display = ":" + std::to_string(number);
  struct Case {
    const char *name;
    // An empty display or driver means that the variable is removed for the case. message is
    // compared only as the start of the first line, so more may follow it.
    std::string display, driver, message;
  } cases[] = {
      {"no server", display, "", "quindle: --window: cannot open the display " + display},
      {"off-screen driver", "", "offscreen",
       "quindle: --window: no display (only SDL's offscreen driver, which shows nothing)"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    unsetenv("WAYLAND_DISPLAY");
    if (c.display.empty())
      unsetenv("DISPLAY");
    else
      setenv("DISPLAY", c.display.c_str(), 1);
    if (c.driver.empty())
      unsetenv("SDL_VIDEODRIVER");
    else
      setenv("SDL_VIDEODRIVER", c.driver.c_str(), 1);
    const std::string errFile = outputFile("err.txt");
    EXPECT_EQ(runWithin2Seconds({"run", kGroceries, "--window"}, errFile), 2);
    std::ifstream in(errFile);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.substr(0, c.message.size()), c.message);
  }
  // The environment belongs to the process, so values left here would reach the tests that run
  // after this one.
  unsetenv("DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
}

// Every other mode runs without the window module or the window library.
// Asked of a process of its own (the built program, its loader reporting
// each library it starts), since this one may have loaded them for the
// tests before.
class WindowModule : public AccountedTest {
protected:
  // module and sdl become true when the loader reports starting the window module or SDL; a status
  // of -1 means that the shell did not end normally.
  struct Started {
    int status = -1;
    bool module = false, sdl = false;
  };
  // Runs the built program through the shell, which allows a prefix such as "env -u DISPLAY" and
  // sends the errors to the log. LD_DEBUG=files makes glibc's loader write its report to standard
  // error.
  static Started run(const std::string &arguments, const std::string &environment = "") {
    const std::string log = testOutputPath("window-module-libraries.txt");
    const std::string command = environment + " LD_DEBUG=files '" + builtModulePath("quindle-bin") +
                                "' " + arguments + " >/dev/null 2>'" + log + "'";
    Started s;
    const int raw = std::system(command.c_str());
    s.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
      // The loader writes this line when it runs a library's start-up code. Its other lines can
      // name libraries too, so they are passed over.
      if (line.find("calling init:") == std::string::npos)
        continue;
      s.module |= line.find("libquindle_window.so") != std::string::npos;
      s.sdl |= line.find("libSDL2") != std::string::npos;
    }
    return s;
  }
};

TEST_F(WindowModule, IsLoadedOnlyWhenAWindowIsAskedFor) {
  const std::string groceries = "'" + kGroceries + "'";
  for (const std::string &arguments :
       {"run " + groceries + " --input 'dblclick 1' --list", "design " + groceries + " --sheet"}) {
    SCOPED_TRACE(arguments);
    const Started s = run(arguments);
    EXPECT_EQ(s.status, 0);
    EXPECT_FALSE(s.module);
    EXPECT_FALSE(s.sdl);
  }
  // Without a display the command gives up with status 2, but only after loading the window
  // module. Finding the module here also shows that the search of the log works, without which the
  // EXPECT_FALSE checks above would mean little.
  const Started window =
      run("run " + groceries + " --window", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(window.status, 2);
  EXPECT_TRUE(window.module);
}

// words follow "run" and the form on the command line; message is the first line of the errors
// without its leading "quindle: ".
struct BadOption {
  const char *name;
  std::vector<std::string> words;
  const char *message;
};
void PrintTo(const BadOption &b, std::ostream *os) {
  *os << b.name;
}

class WindowOptions : public AccountedTest, public ::testing::WithParamInterface<BadOption> {};

TEST_P(WindowOptions, AreRefused) {
  std::vector<std::string> args = {"run", kGroceries};
  args.insert(args.end(), GetParam().words.begin(), GetParam().words.end());
  Result r = quindle(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // Compares the first line only. If there is no line end, find gives npos and substr takes the
  // whole text.
  EXPECT_EQ(r.err.substr(0, r.err.find('\n')), std::string("quindle: ") + GetParam().message);
}

const char *const kScaleRange = "--scale must be a whole number from 1 to 8";

// 0 and 9 lie just outside the range on either side. 12 would slip through a reader that looked at
// the first digit only and took it for 1.
INSTANTIATE_TEST_SUITE_P(
    Scale, WindowOptions,
    ::testing::Values(BadOption{"WithoutWindow", {"--scale", "2"}, "--scale is for --window"},
                      BadOption{"Zero", {"--window", "--scale", "0"}, kScaleRange},
                      BadOption{"Nine", {"--window", "--scale", "9"}, kScaleRange},
                      BadOption{"TwoDigits", {"--window", "--scale", "12"}, kScaleRange},
                      BadOption{"Missing", {"--window", "--scale"}, "--scale needs a value"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
