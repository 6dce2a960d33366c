// Help that can be read: a help request prints which help answers and the
// topic the module's help file opens, as plain text that fits a terminal;
// and the usage of each mode, asked for as command-line programs are.
#include <gtest/gtest.h>

#include "case_names.h"

#include "command_harness.h"
#include "help_text.h"

using command_test::formText;
using command_test::writeFile;

namespace {

struct HelpTopic {
  const char *what;
  const char *request; // KIND:INDEX
  const char *name;    // the same request by name
  const char *answer;  // the help: line
  const char *title;
  const char *sentence; // a sentence of the topic, as the help file words it
};
void PrintTo(const HelpTopic &c, std::ostream *os) {
  *os << c.what;
}

class HelpTopics : public AccountedTest, public ::testing::WithParamInterface<HelpTopic> {};

TEST_P(HelpTopics, PrintTheTopicsTitleAndTextWrappedAt78Columns) {
  const HelpTopic &c = GetParam();
  std::string form = writeFile("help.frm", formText({}, ""));
  auto byNumber = command_test::quindle({"design", form, "--help", c.request});
  EXPECT_EQ(byNumber.status, 0) << byNumber.err;
  std::string head = std::string(c.answer) + "\n" + c.title + "\n\n";
  EXPECT_EQ(byNumber.out.rfind(head, 0), 0u) << byNumber.out;
  // The sentence may be wrapped anywhere: compare with line ends as spaces.
  std::string flowing = byNumber.out;
  for (char &ch : flowing)
    ch = ch == '\n' ? ' ' : ch;
  EXPECT_NE(flowing.find(c.sentence), std::string::npos) << byNumber.out;
  EXPECT_EQ(byNumber.out.find_first_of("{}\\"), std::string::npos) << "no rich text codes";
  EXPECT_EQ(byNumber.out.find(std::string(c.title) + "\n", head.size()), std::string::npos)
      << "the heading that repeats the title is not printed twice";
  for (const std::string &line : command_test::linesOf(byNumber.out))
    EXPECT_LE(line.size(), 78u) << line;
  auto byName = command_test::quindle({"design", form, "--help", c.name});
  EXPECT_EQ(byName.status, 0) << byName.err;
  EXPECT_EQ(byName.out, byNumber.out);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HelpTopics,
    ::testing::Values(HelpTopic{"a property", "1:28", "leftmargin", "help: QUINDLE.HLP context 100",
                                "LeftMargin, RightMargin Properties",
                                "A margin may be from 0 to the height of an icon on the display"},
                      HelpTopic{"an event", "2:12", "ItemChecked", "help: QUINDLE.HLP context 200",
                                "ItemChecked, ItemUnchecked Events",
                                "I is the index of the item, counted from 0."},
                      HelpTopic{"the control", "3:0", "Quindle", "help: QUINDLE.HLP contents",
                                "Quindle Contents",
                                "Quindle is a list box whose items each carry a check mark."}),
    CASE_NAMES(what));

class Help : public AccountedTest {};

// Every property, event and method the contents topic lists has a topic of
// the control's help file by its name: those of run time as the code window
// asks for a property, a method by the help file's index.
TEST_F(Help, EveryNameTheContentsListHasATopic) {
  std::string form = writeFile("all.frm", formText({}, ""));
  auto contents = command_test::quindle({"design", form, "--help", "Quindle"});
  ASSERT_EQ(contents.status, 0) << contents.err;
  std::vector<std::string> names;
  for (const std::string &line : command_test::linesOf(contents.out)) {
    if (line.rfind("    ", 0) != 0)
      continue;
    const std::string listed = line.substr(0, line.find(':'));
    for (size_t from = 0; from < listed.size();) {
      size_t end = listed.find(',', from);
      end = end == std::string::npos ? listed.size() : end;
      const size_t start = listed.find_first_not_of(' ', from);
      if (start < end)
        names.push_back(listed.substr(start, end - start));
      from = end + 1;
    }
  }
  EXPECT_EQ(names.size(), 33u) << "the names listed";
  for (const std::string &name : names) {
    auto r = command_test::quindle({"design", form, "--help", name});
    EXPECT_EQ(r.status, 0) << name << r.err;
    EXPECT_EQ(r.out.rfind("help: QUINDLE.HLP ", 0), 0u) << name << ": " << r.out;
    EXPECT_NE(r.out.find(name, r.out.find('\n')), std::string::npos)
        << "the topic names it: " << r.out;
  }
  auto method = command_test::quindle({"design", form, "--help", "additem"});
  EXPECT_EQ(method.out.rfind("help: QUINDLE.HLP key additem\nAddItem, RemoveItem, Clear Methods\n"
                             "\n",
                             0),
            0u)
      << method.out;
}

TEST_F(Help, WhatTheControlLeavesToTheHostAndWhatIsNoRequest) {
  std::string form = writeFile("host.frm", formText({}, ""));
  auto host = command_test::quindle({"design", form, "--help", "Width", "--help", "1:5"});
  EXPECT_EQ(host.status, 0) << host.err;
  EXPECT_EQ(host.out, "help: host\nhelp: host\n");
  for (const char *bad : {"Colour", "1:256", "x:y", ""}) {
    auto r = command_test::quindle({"design", form, "--help", bad});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("--help needs KIND:INDEX (each 0 to 255) or the name of a property"),
              std::string::npos)
        << r.err;
  }
}

TEST_F(Help, TextIsWrappedAtWordsIndentedByItsTabsAndLongWordsAreCut) {
  const std::string text =
      "Title\n\none two three four five six\n\tfirst second third\n" + std::string(25, 'w') + "\n";
  EXPECT_EQ(quindle::helpTopicText("Title", text, 12), "Title\n"
                                                       "\n"
                                                       "one two\n"
                                                       "three four\n"
                                                       "five six\n"
                                                       "    first\n"
                                                       "    second\n"
                                                       "    third\n"
                                                       "wwwwwwwwwwww\n"
                                                       "wwwwwwwwwwww\n"
                                                       "w\n");
}

TEST_F(Help, EachModeHasItsUsageWithStatusZero) {
  std::string form = writeFile("usage.frm", formText({}, ""));
  struct Ask {
    std::vector<std::string> args;
    const char *first;
  };
  for (const Ask &a : {Ask{{"run", "--help"}, "usage: quindle run FORM.frm"},
                       Ask{{"run", "-h"}, "usage: quindle run FORM.frm"},
                       Ask{{"run", form, "--list", "-h"}, "usage: quindle run FORM.frm"},
                       Ask{{"run", form, "--help"}, "usage: quindle run FORM.frm"},
                       Ask{{"design", "--help"}, "usage: quindle design FORM.frm"},
                       Ask{{"design", "-h"}, "usage: quindle design FORM.frm"},
                       Ask{{"design", form, "--sheet", "--help"}, "usage: quindle design FORM.frm"},
                       Ask{{"-h"}, "usage: quindle run FORM.frm [options]     run"},
                       Ask{{"--help"}, "usage: quindle run FORM.frm [options]     run"}}) {
    auto r = command_test::quindle(a.args);
    EXPECT_EQ(r.status, 0) << a.args.back();
    EXPECT_EQ(r.out.rfind(a.first, 0), 0u) << r.out;
    EXPECT_EQ(r.err, "");
  }
  auto design = command_test::quindle({"design", "-h"}).out;
  for (const char *meaning :
       {"--help KIND:INDEX", "KIND 1 a property, 2 an event", "3 the control", "--help NAME",
        "--set [CTL.]NAME=VALUE", "--sheet [CTL]", "--save OUT.frm", "--strict", "F1"})
    EXPECT_NE(design.find(meaning), std::string::npos) << meaning;
  auto run = command_test::quindle({"run", "-h"}).out;
  for (const char *meaning : {"--input \"EVENT; ...\"", "click N", "key NAME", "focus CTL",
                              "--dpi 96|120", "Exit status"})
    EXPECT_NE(run.find(meaning), std::string::npos) << meaning;
  for (const std::string &usage : {design, run})
    for (const std::string &line : command_test::linesOf(usage))
      EXPECT_LE(line.size(), 80u) << line;
}

} // namespace
