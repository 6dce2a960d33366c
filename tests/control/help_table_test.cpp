// F1 in the design environment: the control's own properties, its check
// events and the control itself open the help file; the rest is the host's.
#include <gtest/gtest.h>

#include <ostream>

#include "help/help_engine.h"
#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

struct HelpCase {
  const char *name;
  USHORT wParam; // kind in the low byte, index in the high byte
  bool control;  // answered by the control, else by the host
  UINT command;  // what the control asks the help engine
  DWORD data;
};
void PrintTo(const HelpCase &c, std::ostream *os) {
  *os << c.name;
}

class HelpTable : public QuindleTest, public ::testing::WithParamInterface<HelpCase> {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start(vbhost::Mode::Design);
    win16::help::reset();
  }
  void TearDown() override {
    win16::help::reset();
    QuindleTest::TearDown();
  }
};

TEST_P(HelpTable, RequestGoesWhereTheTableSays) {
  const HelpCase &c = GetParam();
  const size_t hostBefore = env().hostHelpRequests().size();
  platform::Trace::clear();
  platform::Trace::enable(true);
  EXPECT_EQ(send(VBM_HELP, c.wParam, 0), 0);
  platform::Trace::enable(false);

  const auto &asked = win16::help::requests();
  const size_t hostAnswers = env().hostHelpRequests().size() - hostBefore;
  const bool defaulted = !traced("VBDefControlProc").empty();
  if (!c.control) {
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(hostAnswers, 1u);
    EXPECT_TRUE(defaulted);
    return;
  }
  EXPECT_FALSE(defaulted);
  EXPECT_EQ(hostAnswers, 0u);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].file, "QUINDLE.HLP");
  EXPECT_EQ(asked[0].command, c.command);
  EXPECT_EQ(asked[0].data, c.data);
  EXPECT_EQ(asked[0].owner, GetActiveWindow());
  // The help file has the topic.
  const auto &topic = win16::help::shownTopic();
  ASSERT_TRUE(topic.has_value());
  if (c.command == HELP_CONTEXT) {
    EXPECT_EQ(topic->contextNumber, c.data);
  }
  EXPECT_FALSE(topic->text.empty());
}

constexpr USHORT req(int kind, int index) {
  return static_cast<USHORT>(kind | index << 8);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpTable,
    ::testing::Values(HelpCase{"About", req(1, 27), true, HELP_CONTENTS, 0},
                      HelpCase{"LeftMargin", req(1, 28), true, HELP_CONTEXT, 100},
                      HelpCase{"RightMargin", req(1, 29), true, HELP_CONTEXT, 100},
                      HelpCase{"Spacing", req(1, 30), true, HELP_CONTEXT, 104},
                      HelpCase{"TextAlign", req(1, 31), true, HELP_CONTEXT, 103},
                      HelpCase{"PictureAlign", req(1, 32), true, HELP_CONTEXT, 103},
                      HelpCase{"PictureWidth", req(1, 33), true, HELP_CONTEXT, 101},
                      HelpCase{"PictureHeight", req(1, 34), true, HELP_CONTEXT, 101},
                      HelpCase{"PictureChecked", req(1, 35), true, HELP_CONTEXT, 102},
                      HelpCase{"PictureUnchecked", req(1, 36), true, HELP_CONTEXT, 102},
                      HelpCase{"ItemCheckedEvent", req(2, 12), true, HELP_CONTEXT, 200},
                      HelpCase{"ItemUncheckedEvent", req(2, 13), true, HELP_CONTEXT, 200},
                      HelpCase{"TheControl", req(3, 0), true, HELP_CONTENTS, 0},
                      HelpCase{"TheControlAnyIndex", req(3, 0x5A), true, HELP_CONTENTS, 0},
                      HelpCase{"TheControlIndex255", req(3, 0xFF), true, HELP_CONTENTS, 0},
                      HelpCase{"StandardPropertyLeft", req(1, 5), false, 0, 0},
                      HelpCase{"StandardPropertyTabStop", req(1, 26), false, 0, 0},
                      // Properties of run time, asked from the code window.
                      HelpCase{"ItemForeColor", req(1, 37), true, HELP_CONTEXT, 105},
                      HelpCase{"ItemText", req(1, 40), true, HELP_CONTEXT, 105},
                      HelpCase{"ItemData", req(1, 43), true, HELP_CONTEXT, 105},
                      HelpCase{"ListCount", req(1, 44), true, HELP_CONTEXT, 106},
                      HelpCase{"TopIndex", req(1, 46), true, HELP_CONTEXT, 106},
                      HelpCase{"iFontName", req(1, 49), true, HELP_CONTEXT, 107},
                      HelpCase{"iFontUnderline", req(1, 52), true, HELP_CONTEXT, 107},
                      HelpCase{"iPicture", req(1, 53), true, HELP_CONTEXT, 108},
                      HelpCase{"LastProperty", req(1, 55), true, HELP_CONTEXT, 108},
                      HelpCase{"PastTheLastProperty", req(1, 56), false, 0, 0},
                      HelpCase{"CtlName", req(1, 0), false, 0, 0},
                      HelpCase{"ClickEvent", req(2, 0), false, 0, 0},
                      HelpCase{"EventBeforeTheCheckEvents", req(2, 11), false, 0, 0},
                      HelpCase{"EventPastTheCheckEvents", req(2, 14), false, 0, 0},
                      HelpCase{"EventWithAPropertyIndex", req(2, 28), false, 0, 0},
                      HelpCase{"KindZero", req(0, 27), false, 0, 0},
                      HelpCase{"KindFour", req(4, 27), false, 0, 0},
                      HelpCase{"KindFourControl", req(4, 0), false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// F1 as the design environment sends it.
TEST_F(HelpTable, TheHostsF1ReachesTheControl) {
  q().help(1, 28);
  ASSERT_EQ(win16::help::requests().size(), 1u);
  EXPECT_EQ(win16::help::requests()[0].data, 100u);
  q().help(1, 20);
  EXPECT_EQ(win16::help::requests().size(), 1u) << "ForeColor is the host's";
  EXPECT_EQ(env().hostHelpRequests().back().data, req(1, 20));
}

} // namespace
} // namespace quindle_test
