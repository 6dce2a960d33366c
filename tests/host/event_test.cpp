// Events reach the handlers registered for their names, with their
// parameters, ByRef changes copied back, and only in run mode.
#include "desktop.h"
#include "host_test.h"

using vbhost::EventArgs;
using vbhost::Mode;
using vbhost::Value;

namespace {

// Each test gets a fresh fixture object, so the list of seen events starts empty. The handlers
// write to it through the captured this pointer.
class EventTest : public TestCtlFixture {
protected:
  // Records "Name(p1,p2,...)" for each event of the given names.
  void record(const std::vector<std::string> &names) {
    // The handler keeps its own copy of the name, because it runs long after this loop and the
    // caller's temporary vector are gone.
    for (const std::string &name : names)
      ctl().on(name, [this, name](EventArgs &args) {
        std::string line = name + "(";
        for (size_t i = 0; i < args.params.size(); ++i) {
          if (i)
            line += ",";
          // Whole numbers are written exactly and doubles are cut to their integer part, so 150.0
          // reads as 150. A value of another type leaves its place between the commas empty.
          if (auto n = std::get_if<int64_t>(&args.params[i]))
            line += std::to_string(*n);
          else if (auto d = std::get_if<double>(&args.params[i]))
            line += std::to_string(static_cast<int>(*d));
        }
        seen.push_back(line + ")");
      });
  }
  std::vector<std::string> seen;
};

TEST_F(EventTest, AControlsEventCarriesItsParametersAndTakesBackTheHandlersChanges) {
  start();
  record({"Changed"});
  ASSERT_EQ(set("Items", int64_t{5}, 2), 0);
  EXPECT_EQ(seen, std::vector<std::string>{"Changed(2,5)"});
  // Parameter 0 is the index and parameter 1 the value. The handler overwrites the value, and
  // element 4 then reads 99 instead of the assigned 5, which shows that the control used what came
  // back. Element 4 was not touched before, so the earlier assignment cannot explain the result.
  ctl().on("changed", [](EventArgs &args) { args.params[1] = int64_t{99}; }); // any case
  ASSERT_EQ(set("Items", int64_t{5}, 4), 0);
  EXPECT_EQ(number("Items", 4), 99);
  const auto fired = hostCalls("VBFireEvent");
  ASSERT_EQ(fired.size(), 0u) << "the trace is off";
}

// The same assignment raises Changed in run mode, as the test above shows, so an empty list here
// comes from the mode and not from a missing trigger.
TEST_F(EventTest, NoEventRunsInTheDesignEnvironment) {
  start(Mode::Design);
  record({"Changed", "GotFocus"});
  ASSERT_EQ(set("Items", int64_t{5}, 2), 0);
  SetFocus(hwnd());
  EXPECT_TRUE(seen.empty());
}

TEST_F(EventTest, TheHostRaisesFocusKeyAndMouseEventsFromTheWindowsInput) {
  start();
  // The handlers must be in place before the form is shown, because showing it already raises
  // GotFocus.
  record({"GotFocus", "LostFocus", "KeyDown", "KeyPress", "KeyUp", "MouseDown", "MouseUp"});
  form().show(); // the first control in tab order gets the focus
  win16::keyEvent('A', true);
  win16::keyEvent('A', false);
  env().pumpMessages();
  RECT rc{};
  GetWindowRect(hwnd(), &rc);
  // 10 and 4 pixels into the client area, past the one-pixel border
  win16::mouseButton(rc.left + 11, rc.top + 5, true);
  win16::mouseButton(rc.left + 11, rc.top + 5, false);
  env().pumpMessages();
  // No handler is registered on this second control, so its own focus event stays out of the list.
  // It is there to take the focus away and cause LostFocus.
  vbhost::Control *other = form().addControl("TestCtl", "Other", 3200, 120, 1000, 1000);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->call("SetFocus", {}));
  // The A key has code 65 but gives the character 97, a small a, since Shift is up. Mouse
  // positions arrive in twips: at 96 dpi a pixel is 1440 / 96 = 15 twips, so 10 and 4 pixels
  // become 150 and 60.
  const std::vector<std::string> expected = {
      "GotFocus()",  "KeyDown(65,0)",         "KeyPress(97)",
      "KeyUp(65,0)", "MouseDown(1,0,150,60)", "MouseUp(1,0,150,60)",
      "LostFocus()"};
  EXPECT_EQ(seen, expected);
}

// Showing activates the form and focuses its first control, GotFocus
// included; the first paint comes afterwards, from the queue.
TEST_F(EventTest, TheFirstControlHasTheFocusBeforeTheFirstPaint) {
  start();
  size_t gotFocusAt = 0;
  int gotFocus = 0;
  ctl().on("GotFocus", [&](EventArgs &) {
    ++gotFocus;
    // The number of entries so far is also the index the next entry will get, which makes it
    // comparable with the position of the first paint.
    gotFocusAt = platform::Trace::entries().size();
  });
  platform::Trace::enable(true);
  form().show();
  EXPECT_EQ(gotFocus, 1);
  EXPECT_TRUE(controlCalls(WM_PAINT).empty()) << "nothing painted before the queue is pumped";
  env().pumpMessages();
  const auto &entries = platform::Trace::entries();
  // The size of the trace stands for "not found". The loop runs only while that value is
  // unchanged, so it stops at the first match.
  size_t firstPaint = entries.size();
  for (size_t i = 0; i < entries.size() && firstPaint == entries.size(); ++i)
    if (entries[i].door == "host" && entries[i].name == "ctlproc" && entries[i].args.size() == 5 &&
        entries[i].args[2] == WM_PAINT)
      firstPaint = i;
  ASSERT_LT(firstPaint, entries.size()) << "the control was painted";
  EXPECT_LT(gotFocusAt, firstPaint);
  EXPECT_EQ(GetFocus(), hwnd());
  EXPECT_EQ(GetActiveWindow(), GetParent(hwnd()));
  platform::Trace::enable(false);
}

TEST_F(EventTest, AKeyDownHandlerCanTakeTheKey) {
  start();
  form().show();
  ASSERT_TRUE(ctl().call("SetFocus", {}));
  // The list needs entries, or the down key would have nothing to select and the test could not
  // tell a taken key from a delivered one.
  SendMessage(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
  SendMessage(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("two"));
  // Setting the key code to 0 through the ByRef parameter cancels the key before the list box acts
  // on it.
  ctl().on("KeyDown", [](EventArgs &args) { args.params[0] = int64_t{0}; });
  win16::keyEvent(VK_DOWN, true);
  win16::keyEvent(VK_DOWN, false);
  env().pumpMessages();
  EXPECT_EQ(SendMessage(hwnd(), LB_GETCURSEL, 0, 0), LB_ERR) << "the list box never saw it";
  // With the handler removed, the same key press must select an entry. This proves that the
  // handler alone held it back.
  ctl().on("KeyDown", nullptr);
  win16::keyEvent(VK_DOWN, true);
  win16::keyEvent(VK_DOWN, false);
  env().pumpMessages();
  EXPECT_NE(SendMessage(hwnd(), LB_GETCURSEL, 0, 0), LB_ERR);
}

} // namespace

namespace {

class FocusTest : public TestCtlFixture {};

// The tab order is the order of creation: the fixture's control, Second, Hidden. Tab from Second
// therefore wraps past Hidden to the start, and Shift+Tab from the start wraps back past Hidden to
// Second.
TEST_F(FocusTest, TabAndShiftTabMoveTheFocusInTabOrder) {
  start();
  vbhost::Control *second = form().addControl("TestCtl", "Second", 3200, 120, 1000, 1000);
  vbhost::Control *hidden = form().addControl("TestCtl", "Hidden", 3200, 1200, 1000, 1000);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(hidden, nullptr);
  ASSERT_TRUE(hidden->set("Visible", int64_t{0}));
  form().show();
  ASSERT_EQ(GetFocus(), hwnd());
  auto press = [this](UINT key, bool shift) {
    // Shift goes down before the key and up after it, so that it encloses the whole key press.
    if (shift)
      win16::keyEvent(VK_SHIFT, true);
    win16::keyEvent(key, true);
    win16::keyEvent(key, false);
    if (shift)
      win16::keyEvent(VK_SHIFT, false);
    env().pumpMessages();
  };
  press(VK_TAB, false);
  EXPECT_EQ(GetFocus(), second->hwnd());
  press(VK_TAB, false);
  EXPECT_EQ(GetFocus(), hwnd()) << "the hidden control is passed over";
  press(VK_TAB, true);
  EXPECT_EQ(GetFocus(), second->hwnd());
}

} // namespace
