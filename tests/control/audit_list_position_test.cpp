// ListIndex and TopIndex sets: -1 clears the selection and is no failure;
// every other position the list box refuses is 380, with nothing changed.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class ListPosition : public QuindleTest {};

struct PositionCase {
  const char *property;
  int64_t value;
  int error;
  int64_t listIndexAfter;
};

TEST_F(ListPosition, OnlyClearingTheSelectionIsAnAcceptedRefusal) {
  start();
  addItems({"a", "b", "c"});
  const PositionCase cases[] = {
      {"ListIndex", -1, 0, -1}, {"ListIndex", -2, 380, 1}, {"ListIndex", 3, 380, 1},
      {"ListIndex", 2, 0, 2},   {"TopIndex", -1, 380, 1},  {"TopIndex", -2, 380, 1},
      {"TopIndex", 3, 380, 1},  {"TopIndex", 0, 0, 1},
  };
  for (const PositionCase &c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.value));
    ASSERT_EQ(set("ListIndex", int64_t{1}), 0);
    EXPECT_EQ(set(c.property, c.value), c.error);
    EXPECT_EQ(number("ListIndex"), c.listIndexAfter);
  }
}

TEST_F(ListPosition, AnEmptyListCanOnlyBeCleared) {
  start();
  EXPECT_EQ(set("ListIndex", int64_t{-1}), 0);
  EXPECT_EQ(set("ListIndex", int64_t{0}), 380);
  EXPECT_EQ(set("TopIndex", int64_t{0}), 380);
  EXPECT_EQ(number("ListIndex"), -1);
  EXPECT_EQ(number("TopIndex"), 0);
}

} // namespace
} // namespace quindle_test
