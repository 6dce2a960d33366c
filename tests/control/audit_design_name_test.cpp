// Renaming the control in the design environment: the host stores the name
// first, then item 0's text follows it, and the list is laid out again.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class DesignRename : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start(vbhost::Mode::Design);
  }
  vbhost::Status rename(const std::string &name) {
    platform::Trace::clear();
    platform::Trace::enable(true);
    vbhost::Status status = ctl().sheetSet("CtlName", name);
    platform::Trace::enable(false);
    return status;
  }
  int relayouts() {
    int count = 0;
    for (UINT msg : messagesSentTo(hwnd()))
      count += msg == WM_SIZE;
    return count;
  }
};

TEST_F(DesignRename, ItemZeroTakesTheNameAndTheListIsLaidOutAgain) {
  ASSERT_EQ(rename("Chores").number, 0);
  EXPECT_EQ(text("ItemText", 0), "Chores");
  EXPECT_EQ(text("ItemText", 1), "QUINDLE.VBX V1.00");
  EXPECT_EQ(text("CtlName"), "Chores");
  EXPECT_EQ(relayouts(), 1);
}

TEST_F(DesignRename, AnEmptyListRefusesTheCopyAfterTheHostStoredTheName) {
  ASSERT_EQ(clear(), 0);
  const vbhost::Status status = rename("Chores");
  EXPECT_EQ(status.number, 381);
  EXPECT_EQ(text("CtlName"), "Chores") << "the host stored it before the copy";
  EXPECT_EQ(relayouts(), 0) << "a failed copy returns before the relayout";
  EXPECT_EQ(number("ListCount"), 0);
}

TEST_F(DesignRename, AnItemZeroThatCannotBeLockedGivesTheLockFailure) {
  // The copy locks item 0's record after the host has stored the name.
  platform::FaultPlan::failWhen(
      [](platform::FaultPoint p, long) { return p == platform::FaultPoint::GlobalLock; });
  const vbhost::Status status = ctl().sheetSet("CtlName", std::string("Chores"));
  platform::FaultPlan::clear();
  EXPECT_EQ(status.number, 20001);
  EXPECT_EQ(status.message, "Unable to lock memory handle.");
  EXPECT_EQ(text("ItemText", 0), "Quindle1");
}

} // namespace
} // namespace quindle_test
