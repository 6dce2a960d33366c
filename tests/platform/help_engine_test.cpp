// WinHelp as the control calls it: each request recorded as it came, the
// topic it opens from the shipped help file, FALSE when there is none.
#include <filesystem>
#include <fstream>

#include "accounted_test.h"
#include "help/help_engine.h"
#include "windows.h"

namespace {

namespace help = win16::help;

class HelpTest : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    help::reset();
  }
  void TearDown() override {
    help::reset();
    AccountedTest::TearDown();
  }
};

struct TopicCase {
  const char *name;
  UINT command;
  DWORD data;
  const char *context; // the topic expected, or null for FALSE
  std::vector<const char *> mentions;
};

void PrintTo(const TopicCase &c, std::ostream *os) {
  *os << c.name;
}

class HelpTopic : public HelpTest, public ::testing::WithParamInterface<TopicCase> {};

TEST_P(HelpTopic, OpensTheTopicOrAnswersFalse) {
  const TopicCase &c = GetParam();
  BOOL answer = WinHelp(0, "QUINDLE.HLP", c.command, c.data);
  ASSERT_EQ(help::requests().size(), 1u);
  EXPECT_EQ(help::requests()[0].file, "QUINDLE.HLP");
  EXPECT_EQ(help::requests()[0].command, c.command);
  EXPECT_EQ(help::requests()[0].data, c.data);
  if (!c.context) {
    EXPECT_EQ(answer, FALSE);
    EXPECT_FALSE(help::shownTopic());
    return;
  }
  EXPECT_EQ(answer, TRUE);
  ASSERT_TRUE(help::shownTopic());
  const help::Topic &t = *help::shownTopic();
  EXPECT_EQ(t.contextString, c.context);
  EXPECT_FALSE(t.title.empty());
  for (const char *word : c.mentions)
    EXPECT_NE(t.text.find(word), std::string::npos) << word;
  EXPECT_EQ(t.text.find('{'), std::string::npos) << "no rich text left in the topic";
  EXPECT_EQ(t.text.find('\\'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Quindle, HelpTopic,
    ::testing::Values(
        TopicCase{"Contents", HELP_CONTENTS, 0, "IDH_CONTENTS", {"ItemChecked", "LeftMargin"}},
        TopicCase{"Margins",
                  HELP_CONTEXT,
                  100,
                  "IDH_MARGINS",
                  {"LeftMargin", "RightMargin", "380", "Example"}},
        TopicCase{"PictureSize",
                  HELP_CONTEXT,
                  101,
                  "IDH_PICTURESIZE",
                  {"PictureWidth", "PictureHeight", "256", "Example"}},
        TopicCase{"CheckPictures",
                  HELP_CONTEXT,
                  102,
                  "IDH_CHECKPICTURES",
                  {"PictureChecked", "PictureUnchecked", "20000", "Example"}},
        TopicCase{"Alignment",
                  HELP_CONTEXT,
                  103,
                  "IDH_ALIGNMENT",
                  {"TextAlign", "PictureAlign", "1 - Middle", "Example"}},
        TopicCase{"Spacing", HELP_CONTEXT, 104, "IDH_SPACING", {"Spacing", "Example"}},
        TopicCase{"CheckEvents",
                  HELP_CONTEXT,
                  200,
                  "IDH_CHECKEVENTS",
                  {"ItemChecked", "ItemUnchecked", "I As Integer", "Example"}},
        TopicCase{"Items", HELP_CONTEXT, 105, "IDH_ITEMS", {"ItemText", "ItemData", "-1"}},
        TopicCase{"List", HELP_CONTEXT, 106, "IDH_LIST", {"ListCount", "ListIndex", "TopIndex"}},
        TopicCase{"FontTable", HELP_CONTEXT, 107, "IDH_FONTTABLE", {"iFontName", "iFontSize"}},
        TopicCase{"PictureTable", HELP_CONTEXT, 108, "IDH_PICTURETABLE", {"iPicture"}},
        TopicCase{"Methods", HELP_CONTEXT, 300, "IDH_METHODS", {"AddItem", "RemoveItem", "Clear"}},
        TopicCase{"UnknownContext", HELP_CONTEXT, 109, nullptr, {}},
        TopicCase{"ContextZero", HELP_CONTEXT, 0, nullptr, {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A keyword of a topic's K footnote opens it, in any case; one no topic has
// opens nothing. Each request is recorded with its keyword.
TEST_F(HelpTest, AKeywordOpensTheTopicThatIndexesIt) {
  EXPECT_EQ(help::showKeyword(0, "QUINDLE.HLP", "removeitem"), TRUE);
  ASSERT_TRUE(help::shownTopic().has_value());
  EXPECT_EQ(help::shownTopic()->contextString, "IDH_METHODS");
  EXPECT_EQ(help::showKeyword(0, "QUINDLE.HLP", "margins"), TRUE);
  EXPECT_EQ(help::shownTopic()->contextString, "IDH_MARGINS");
  EXPECT_EQ(help::showKeyword(0, "QUINDLE.HLP", "Remove"), FALSE);
  EXPECT_EQ(help::showKeyword(0, "NOSUCH.HLP", "Clear"), FALSE);
  ASSERT_EQ(help::requests().size(), 4u);
  EXPECT_EQ(help::requests()[0].command, static_cast<UINT>(HELP_KEY));
  EXPECT_EQ(help::requests()[0].keyword, "removeitem");
}

TEST_F(HelpTest, MissingHelpFileAnswersFalseAndIsStillRecorded) {
  EXPECT_EQ(WinHelp(0, "NOSUCH.HLP", HELP_CONTENTS, 0), FALSE);
  EXPECT_EQ(WinHelp(0, nullptr, HELP_CONTENTS, 0), FALSE);
  ASSERT_EQ(help::requests().size(), 2u);
  EXPECT_EQ(help::requests()[0].file, "NOSUCH.HLP");
  EXPECT_FALSE(help::shownTopic());
}

TEST_F(HelpTest, RequestsAreRecordedInOrderAndQuitClosesTheTopic) {
  WinHelp(0, "QUINDLE.HLP", HELP_CONTEXT, 104);
  WinHelp(0, "quindle.hlp", HELP_CONTEXT, 100);
  ASSERT_TRUE(help::shownTopic());
  EXPECT_EQ(help::shownTopic()->contextString, "IDH_MARGINS");
  EXPECT_EQ(WinHelp(0, "QUINDLE.HLP", HELP_QUIT, 0), TRUE);
  EXPECT_FALSE(help::shownTopic());
  ASSERT_EQ(help::requests().size(), 3u);
  EXPECT_EQ(help::requests()[0].data, 104u);
  EXPECT_EQ(help::requests()[1].file, "quindle.hlp");
  EXPECT_EQ(help::requests()[2].command, HELP_QUIT);
}

TEST_F(HelpTest, ShippedProjectMapsEveryContextNumber) {
  auto file =
      help::readHelpProject(std::string(QUINDLE_SOURCE_DIR) + "/resources/help/QUINDLE.HPJ");
  ASSERT_TRUE(file);
  for (DWORD number : {100, 101, 102, 103, 104, 200})
    EXPECT_NE(file->byContextNumber(number), nullptr) << number;
  ASSERT_NE(file->contentsTopic(), nullptr);
  EXPECT_EQ(file->contentsTopic()->contextString, "IDH_CONTENTS");
}

// A damaged or hostile help file opens nothing and harms nothing.
TEST_F(HelpTest, DamagedHelpFilesOpenNothing) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::path(QUINDLE_TEST_OUTPUT) / "damaged_help";
  fs::create_directories(folder);
  const std::string deep(100000, '{');
  const std::string zeros("{\\rtf1 #{\\footnote A\0B}\0\0\\page", 30);
  struct Damage {
    const char *project, *topics;
    std::string rtf;
  } const cases[] = {
      {"[FILES]\nMISSING.RTF\n", "", ""},
      {"[FILES]\nBAD.RTF\n[MAP]\nA 1\n", "BAD.RTF", deep},
      {"[FILES]\nBAD.RTF\n[MAP]\nA 1\n", "BAD.RTF", zeros},
      {"[FILES]\nBAD.RTF\n[MAP]\nA\n99999999999999999999 x\n", "BAD.RTF", "{\\rtf1 \\'"},
  };
  help::addSearchFolder(folder.string());
  for (const Damage &d : cases) {
    std::ofstream(folder / "DAMAGED.HPJ") << d.project;
    if (*d.topics)
      std::ofstream(folder / d.topics, std::ios::binary) << d.rtf;
    EXPECT_EQ(WinHelp(0, "DAMAGED.HLP", HELP_CONTEXT, 1), FALSE) << d.project;
    help::reset();
  }
}

} // namespace
