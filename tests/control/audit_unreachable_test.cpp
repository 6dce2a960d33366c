// A selected item whose record cannot be locked: the keys and the double
// click still answer as usual, but nothing toggles, no check event fires and
// nothing is laid out; an assignment of ItemChecked gives the lock failure.
#include <functional>

#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class UnreachableItem : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    addItems({"a", "b"});
    recordEvents({"DblClick", "ItemChecked", "ItemUnchecked"});
  }
};

struct Attempt {
  const char *name;
  std::function<int()> action;
  int result;
  std::vector<std::string> events;
};

TEST_F(UnreachableItem, NothingTogglesAndNoCheckEventFires) {
  const Attempt attempts[] = {
      {"Space", [this] { return static_cast<int>(send(WM_KEYDOWN, VK_SPACE, 0)); }, 0, {}},
      {"Enter", [this] { return static_cast<int>(send(WM_KEYDOWN, VK_RETURN, 0)); }, 0, {}},
      {"double click",
       [this] { return static_cast<int>(send(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4))); },
       0,
       {"DblClick"}},
      {"assignment", [this] { return set("ItemChecked", int64_t{-1}, 1); }, 20001, {}},
  };
  ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
  for (const Attempt &a : attempts) {
    SCOPED_TRACE(a.name);
    events.clear();
    platform::Trace::clear();
    platform::Trace::enable(true);
    platform::FaultPlan::failWhen(
        [](platform::FaultPoint p, long) { return p == platform::FaultPoint::GlobalLock; });
    const int result = a.action();
    platform::FaultPlan::clear();
    platform::Trace::enable(false);
    EXPECT_EQ(result, a.result);
    EXPECT_EQ(events, a.events);
    for (UINT msg : messagesSentTo(hwnd()))
      EXPECT_NE(msg, LB_SETITEMHEIGHT) << "nothing changed, nothing is laid out";
    EXPECT_EQ(number("ItemChecked", 1), 0);
  }
}

} // namespace
} // namespace quindle_test
