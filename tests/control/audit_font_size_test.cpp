// iFontSize: points become minus the pixel height at the window's
// resolution, rounded to the nearest pixel; a negative size stays the
// opposite sign, and the other attributes of the entry are kept.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class PointSizes : public QuindleTest {};

struct SizeCase {
  int dpi;
  int points;
  int height;
};

TEST_F(PointSizes, SizesRoundToTheNearestPixel) {
  const SizeCase cases[] = {
      {96, 10, -13}, {96, 11, -15}, {96, 0, 0},   {96, -12, 16},
      {120, 5, -8},  {120, 7, -12}, {120, 3, -5}, {120, -7, 12},
  };
  for (const SizeCase &c : cases) {
    SCOPED_TRACE(std::to_string(c.points) + " points at " + std::to_string(c.dpi));
    QuindleTest::TearDown();
    QuindleTest::SetUp();
    start(vbhost::Mode::Run, c.dpi);
    ASSERT_EQ(set("iFontBold", int64_t{-1}, 1), 0);
    ASSERT_EQ(set("iFontSize", int64_t{c.points}, 1), 0);
    EXPECT_EQ(number("iFontSize", 1), c.height);
    EXPECT_EQ(number("iFontBold", 1), 1) << "the description is read back from the font";
  }
}

} // namespace
} // namespace quindle_test
