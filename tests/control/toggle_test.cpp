// Toggling checks from the keyboard and the mouse, and the events it raises.
#include <gtest/gtest.h>

#include "desktop.h"
#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

// Toggles check marks with simulated keys and mouse clicks and by assigning ItemChecked, then
// checks the stored state, the events raised and their order. The control must be visible and hold
// the focus before input is sent, which SetUp arranges before it starts recording. Recorded events
// arrive in the shared list as text such as "ItemChecked(1)"; since preparing a test can raise
// events too, the list is cleared just before the step under test. Where the order against the
// list box's own processing matters, the tests search the platform trace for the calls.
class Toggling : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    form().show();
    env().pumpMessages();
    SetFocus(hwnd());
    recordEvents({"Click", "DblClick", "ItemChecked", "ItemUnchecked"});
  }
  // A simulated key names no window and goes to the one with the focus. Pumping afterwards handles
  // the queued input before the caller checks its effects.
  void key(UINT vk) {
    win16::keyEvent(vk, true);
    win16::keyEvent(vk, false);
    env().pumpMessages();
  }
  // Both clicks land on the same point 50 milliseconds apart on the simulated clock, close enough
  // to count as a double click. The item has to be scrolled into view, since the click goes to its
  // place on the screen.
  void doubleClick(int index) {
    const POINT pt = itemCentre(index);
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
    win16::advanceTime(50);
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
    env().pumpMessages();
  }
  using Events = std::vector<std::string>;
  // The trace length at each run of the Click handler; the test that fills it checks only how many
  // runs there were.
  std::vector<size_t> control_events_order_;
};

// The values before and after belong to item 1, and event is the complete text expected in the
// recorded list.
struct KeyCase {
  const char *name;
  UINT key;
  int64_t before;
  int64_t after;
  const char *event;
};

// A value other than 0 counts as checked, so 1, -1 and 5 all toggle to 0, while 0 toggles to 1 and
// not to -1.
TEST_F(Toggling, EnterAndSpaceToggleTheSelectedItem) {
  const KeyCase cases[] = {
      {"space checks", VK_SPACE, 0, 1, "ItemChecked(1)"},
      {"space unchecks", VK_SPACE, 1, 0, "ItemUnchecked(1)"},
      {"space unchecks True", VK_SPACE, -1, 0, "ItemUnchecked(1)"},
      {"enter checks", VK_RETURN, 0, 1, "ItemChecked(1)"},
      {"enter unchecks 5", VK_RETURN, 5, 0, "ItemUnchecked(1)"},
  };
  addItems({"a", "b", "c"});
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(set("ItemChecked", c.before, 1), 0);
    // The assignment above raises a check event of its own, which must not be taken for the key's.
    events.clear();
    key(c.key);
    EXPECT_EQ(number("ItemChecked", 1), c.after);
    EXPECT_EQ(events, Events{c.event});
    EXPECT_EQ(number("ItemChecked", 0), 0);
  }
}

TEST_F(Toggling, WithNothingSelectedTheKeysChangeNothing) {
  addItems({"a", "b"});
  ASSERT_EQ(set("ListIndex", int64_t{-1}), 0);
  for (UINT vk : {VK_SPACE, VK_RETURN}) {
    events.clear();
    platform::Trace::enable(true);
    // Sent directly and not through key(), so that the message's result can be checked.
    EXPECT_EQ(send(WM_KEYDOWN, vk, 0), 0);
    platform::Trace::enable(false);
    EXPECT_EQ(events, Events{});
    bool defaulted = false;
    for (const platform::TraceEntry &e : traced("VBDefControlProc"))
      defaulted |= e.args[2] == WM_KEYDOWN && e.args[3] == vk;
    EXPECT_TRUE(defaulted);
  }
  EXPECT_EQ(number("ItemChecked", 0), 0);
  EXPECT_EQ(number("ItemChecked", 1), 0);
}

TEST_F(Toggling, ADoubleClickRaisesDblClickThenTheCheckEvent) {
  addItems({"a", "b", "c"});
  doubleClick(2);
  EXPECT_EQ(number("ListIndex"), 2);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), "ItemChecked(2)");
  // Without this guard the subtraction on the unsigned size below could wrap round. Only the last
  // two events are compared because the first click also selects the item and may add events
  // before them.
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2], "DblClick");
  EXPECT_EQ(number("ItemChecked", 2), 1);
  // Its first click lands on the selected item, which is a Click again.
  events.clear();
  doubleClick(2);
  EXPECT_EQ(events, (Events{"Click", "DblClick", "ItemUnchecked(2)"}));
}

// A check picture 256 or more pixels tall makes PictureHeight 256, one more
// than the list box takes: the items are 255 high, drawn and clickable.
TEST_F(Toggling, ItemsUnderATallCheckPictureStayVisibleAndClickable) {
  for (int pictureHeight : {256, 300}) {
    SCOPED_TRACE(pictureHeight);
    // The second round starts from new, unchecked items, as the double click below leaves item 2
    // checked.
    ASSERT_EQ(clear(), 0);
    addItems({"a", "b", "c"});
    ASSERT_EQ(set("PictureUnchecked", bitmap(16, pictureHeight)), 0);
    EXPECT_EQ(number("PictureHeight"), 256);
    EXPECT_EQ(heights(), (std::vector<int>{255, 255, 255}));
    // Item 2 would otherwise begin 2 * 255 = 510 pixels down; at the top of the list its rectangle
    // runs from 0 to 255 and the mouse can reach it.
    ASSERT_EQ(set("TopIndex", int64_t{2}), 0);
    RECT rc{};
    ASSERT_NE(send(LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rc)), LB_ERR);
    EXPECT_EQ(rc.top, 0);
    EXPECT_EQ(rc.bottom, 255);
    events.clear();
    doubleClick(2);
    EXPECT_EQ(events, (Events{"Click", "DblClick", "ItemChecked(2)"}));
    EXPECT_EQ(number("ItemChecked", 2), 1);
    EXPECT_EQ(number("ItemChecked", 0), 0);
  }
}

TEST_F(Toggling, TheDoubleClickItselfNeverReachesTheListBox) {
  addItems({"a"});
  platform::Trace::enable(true);
  EXPECT_EQ(send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)), 0);
  platform::Trace::enable(false);
  for (const platform::TraceEntry &e : traced("VBDefControlProc"))
    EXPECT_NE(e.args[2], WM_LBUTTONDBLCLK);
  EXPECT_EQ(events, Events{"DblClick"}) << "nothing selected: no check event";
}

TEST_F(Toggling, ASelectionChangeRaisesClickBeforeDefaultProcessing) {
  addItems({"a", "b"});
  control_events_order_.clear();
  ctl().on("Click", [this](vbhost::EventArgs &) {
    control_events_order_.push_back(platform::Trace::entries().size());
  });
  platform::Trace::enable(true);
  // The notification code travels in the high word of lParam, so this is what a selection change
  // in the list box looks like to the control.
  send(VBN_COMMAND, 0, MAKELPARAM(0, LBN_SELCHANGE));
  platform::Trace::enable(false);
  ASSERT_EQ(control_events_order_.size(), 1u);
  const auto &entries = platform::Trace::entries();
  // Both searches stop at the size of the trace when nothing matches, so the two assertions
  // against that size mean "found" and make it valid to index the entry.
  size_t fire = 0;
  while (fire < entries.size() && entries[fire].name != "VBFireEvent")
    ++fire;
  size_t def = 0;
  while (def < entries.size() &&
         !(entries[def].name == "VBDefControlProc" && entries[def].args[2] == VBN_COMMAND))
    ++def;
  ASSERT_LT(fire, entries.size());
  ASSERT_LT(def, entries.size());
  EXPECT_LT(fire, def);
  EXPECT_EQ(entries[fire].args[1], 0) << "Click is event 0";
}

TEST_F(Toggling, PageDownScrollsAPageThenTheListBoxMovesTheSelection) {
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i)
    texts.push_back("item " + std::to_string(i));
  addItems(texts);
  ASSERT_EQ(set("ListIndex", int64_t{0}), 0);
  platform::Trace::enable(true);
  key(VK_NEXT);
  platform::Trace::enable(false);
  EXPECT_GT(number("TopIndex"), 0);
  EXPECT_GT(number("ListIndex"), 0);
  const auto &entries = platform::Trace::entries();
  // The size of the trace stands for "not found yet", so only the first match of each kind is
  // kept. The page scroll that the control sends itself must come before the default handling of
  // the key.
  size_t scroll = entries.size(), def = entries.size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const platform::TraceEntry &e = entries[i];
    if (scroll == entries.size() && e.name == "SendMessage" && e.args[0] == hwnd() &&
        e.args[1] == WM_VSCROLL) {
      scroll = i;
      EXPECT_EQ(e.args[2], SB_PAGEDOWN);
      EXPECT_EQ(e.args[3], MAKELPARAM(hwnd(), 0));
    }
    if (def == entries.size() && e.name == "VBDefControlProc" && e.args[2] == WM_KEYDOWN)
      def = i;
  }
  ASSERT_LT(scroll, entries.size());
  ASSERT_LT(def, entries.size());
  EXPECT_LT(scroll, def);
}

TEST_F(Toggling, ProgramAssignmentsRaiseTheEventInsideTheStatement) {
  addItems({"a", "b", "c"});
  std::vector<std::string> log;
  ctl().on("ItemChecked", [&](vbhost::EventArgs &args) {
    log.push_back("handler " + std::to_string(std::get<int64_t>(args.params[0])));
  });
  ctl().on("ItemUnchecked", [&](vbhost::EventArgs &args) {
    log.push_back("unchecked " + std::to_string(std::get<int64_t>(args.params[0])));
  });
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 1), 0);
  log.push_back("after first");
  // Assigning the value the item already has still raises the event, so the log holds "handler 1"
  // twice. Each handler line stands before its "after" line because the event runs before set()
  // returns.
  ASSERT_EQ(set("ItemChecked", int64_t{-1}, 1), 0);
  log.push_back("after second");
  ASSERT_EQ(set("ItemChecked", int64_t{0}, 1), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"handler 1", "after first", "handler 1", "after second",
                                           "unchecked 1"}));
  EXPECT_EQ(number("ItemChecked", 1), 0);
  ASSERT_EQ(set("ItemChecked", int64_t{1}, 2), 0);
  EXPECT_EQ(number("ItemChecked", 2), 1);
}

// The state is stored before the event: a handler that reads the item it is
// told about sees the new state, its text and the list as they are, whether
// the user toggled it with a key or the mouse or the program assigned it.
enum class Input { Space, Enter, DoubleClick, Assign };

// The field seen is what the handler must read: a toggle stores 0 or 1, while an assignment keeps
// the number given, such as -1 or 5.
struct ReadInHandlerCase {
  const char *name;
  int64_t before;
  Input input;
  int64_t assigned; // for Input::Assign
  const char *event;
  int64_t seen;
};

TEST_F(Toggling, AHandlerReadsTheStoredStateOfItsItem) {
  const ReadInHandlerCase cases[] = {
      {"Space checks", 0, Input::Space, 0, "ItemChecked", 1},
      {"Space unchecks", 1, Input::Space, 0, "ItemUnchecked", 0},
      {"Enter checks", 0, Input::Enter, 0, "ItemChecked", 1},
      {"Enter unchecks", -1, Input::Enter, 0, "ItemUnchecked", 0},
      {"double click checks", 0, Input::DoubleClick, 0, "ItemChecked", 1},
      {"double click unchecks", 1, Input::DoubleClick, 0, "ItemUnchecked", 0},
      {"assigning True", 0, Input::Assign, -1, "ItemChecked", -1},
      {"assigning 5", 0, Input::Assign, 5, "ItemChecked", 5},
      {"assigning False", -1, Input::Assign, 0, "ItemUnchecked", 0},
  };
  addItems({"a", "b", "c"});
  std::vector<std::string> seen;
  for (const char *event : {"ItemChecked", "ItemUnchecked"}) {
    // The event name is captured by value because the loop variable is gone when the handler runs,
    // while seen outlives the handler's use in this test.
    ctl().on(event, [this, &seen, event](vbhost::EventArgs &args) {
      const int i = static_cast<int>(std::get<int64_t>(args.params[0]));
      seen.push_back(std::string(event) + "(" + std::to_string(i) + ") checked " +
                     std::to_string(number("ItemChecked", i)) + " text " + text("ItemText", i) +
                     " count " + std::to_string(number("ListCount")));
    });
  }
  for (const ReadInHandlerCase &c : cases) {
    SCOPED_TRACE(c.name);
    // The keys act on the selected item, so item 1 is selected anew for each case.
    ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
    ASSERT_EQ(set("ItemChecked", c.before, 1), 0);
    seen.clear();
    switch (c.input) {
    case Input::Space: key(VK_SPACE); break;
    case Input::Enter: key(VK_RETURN); break;
    case Input::DoubleClick: doubleClick(1); break;
    case Input::Assign: ASSERT_EQ(set("ItemChecked", c.assigned, 1), 0); break;
    }
    // Comparing the whole list also proves that the input raised exactly one check event.
    EXPECT_EQ(seen, std::vector<std::string>{std::string(c.event) + "(1) checked " +
                                             std::to_string(c.seen) + " text b count 3"});
    EXPECT_EQ(number("ItemChecked", 1), c.seen);
  }
}

// A handler may do anything a program can: the block is already unlocked.
struct HandlerCase {
  const char *name;
  std::function<void(QuindleTest &, vbhost::Control &)> action;
  // The item texts expected in the list once the assignment has returned.
  std::vector<std::string> after;
};

TEST_F(Toggling, AHandlerMayChangeTheListWhileTheEventRuns) {
  int depth = 0;
  const std::vector<HandlerCase> cases = {
      {"reads and sets other items",
       [](QuindleTest &, vbhost::Control &c) {
         c.set("ItemText", std::string("changed"), 0);
         c.set("ItemData", int64_t{5}, 2);
       },
       {"changed", "b", "c"}},
      {"removes items",
       [](QuindleTest &, vbhost::Control &c) { c.call("RemoveItem", {int64_t{1}}); },
       {"a", "c"}},
      {"clears the list", [](QuindleTest &, vbhost::Control &c) { c.call("Clear", {}); }, {}},
      {"checks again, nested",
       [&depth](QuindleTest &, vbhost::Control &c) {
         // The assignment in the test brings depth to 1, and the handler assigns again at 1 and 2
         // and stops at 3, which ends the recursion after three events.
         if (++depth < 3)
           c.set("ItemChecked", int64_t{-1}, 1);
       },
       {"a", "b", "c"}},
  };
  for (const HandlerCase &hc : cases) {
    SCOPED_TRACE(hc.name);
    ASSERT_EQ(clear(), 0);
    addItems({"a", "b", "c"});
    depth = 0;
    int fired = 0;
    ctl().on("ItemChecked", [&](vbhost::EventArgs &) {
      ++fired;
      hc.action(*this, ctl());
    });
    // The assignment still succeeds when its own handler has removed the item or emptied the list.
    EXPECT_EQ(set("ItemChecked", int64_t{-1}, 1), 0);
    EXPECT_EQ(itemTexts(), hc.after);
    EXPECT_GE(fired, 1);
    // The handler refers to fired and hc, which end with this round, so it is replaced before they
    // go.
    ctl().on("ItemChecked", [](vbhost::EventArgs &) {});
  }
  // This reads the depth left by the last case, since each round resets it; the nested case
  // therefore has to stay last in the table.
  EXPECT_EQ(depth, 3) << "the nested assignments each raised the event again";
}

} // namespace
} // namespace quindle_test
