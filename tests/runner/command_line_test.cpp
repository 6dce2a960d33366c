// The command line: what is accepted, what is refused and why.
#include <gtest/gtest.h>

#include "accounted_test.h"
#include "cli.h"
#include "command_harness.h"

namespace {

class CommandLines : public AccountedTest {};

// Checks each refusal twice: parseCommandLine alone must give the reason, and the whole command
// must then print that same reason and exit with 2.
TEST_F(CommandLines, RefusedOnesSayWhyAndGiveStatusTwo) {
  const struct {
    std::vector<std::string> args;
    const char *why;
  } cases[] = {
      {{}, "no command given"},
      {{"walk", "f.frm"}, "unknown command 'walk'"},
      {{"run"}, "no form file given"},
      {{"run", "f.frm", "--dpi", "100"}, "--dpi must be 96 or 120"},
      {{"run", "f.frm", "--dpi"}, "--dpi needs a value"},
      {{"run", "f.frm", "--sheet"}, "--sheet is for design mode"},
      {{"run", "f.frm", "--save", "x.frm"}, "--save is for design mode"},
      {{"design", "f.frm", "--input", "click 1"}, "--input is for run mode"},
      {{"design", "f.frm", "--about"}, "--about needs a value"},
      {{"run", "f.frm", "--fast"}, "unknown option '--fast'"},
      {{"run", "f.frm", "--input", "click 1; wiggle"}, "bad input event ' wiggle'"},
  };
  for (const auto &c : cases) {
    std::string why;
    EXPECT_FALSE(quindle::parseCommandLine(c.args, why));
    // The table holds only a part of the reason, so this is a substring search; the full text in
    // why is what the command's output is compared with below.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
    auto r = command_test::quindle(c.args);
    EXPECT_EQ(r.status, 2);
    // Only a first word of "design" brings the design usage. An empty command line and the unknown
    // "walk" get the one for run.
    const bool design = !c.args.empty() && c.args[0] == "design";
    // rfind from position 0 is a prefix test, so the usage line may go on after these words.
    EXPECT_EQ(r.err.rfind("quindle: " + why +
                              (design ? "\nusage: quindle design" : "\nusage: quindle run"),
                          0),
              0u)
        << r.err;
  }
  EXPECT_EQ(command_test::quindle({"--help"}).status, 0);
}

TEST_F(CommandLines, RunModeListsBeforeTheScreenshotDesignModeKeepsTheOrderGiven) {
  std::string why;
  auto run =
      quindle::parseCommandLine({"run", "f.frm", "--screenshot", "a.png", "--list", "--dpi", "120",
                                 "--input", "click 3; dblclick 0; key f1; key 7; focus Other"},
                                why);
  ASSERT_TRUE(run) << why;
  EXPECT_FALSE(run->design);
  EXPECT_EQ(run->dpi, 120);
  // --dpi and --input are settings and add no action. --list was given after --screenshot, yet it
  // comes first here.
  ASSERT_EQ(run->actions.size(), 2u);
  EXPECT_EQ(run->actions[0].kind, quindle::Action::Kind::List);
  EXPECT_EQ(run->actions[1].argument, "a.png");
  ASSERT_EQ(run->input.size(), 5u);
  EXPECT_EQ(run->input[0].item, 3);
  EXPECT_EQ(run->input[1].kind, quindle::InputEvent::Kind::DblClick);
  // The key name was typed as "f1" and is stored in upper case.
  EXPECT_EQ(run->input[2].name, "F1");
  EXPECT_EQ(run->input[3].name, "7");
  EXPECT_EQ(run->input[4].name, "Other");

  auto design = quindle::parseCommandLine(
      {"design", "f.frm", "--screenshot", "a.png", "--set", "A=1", "--list", "--set", "B="}, why);
  ASSERT_TRUE(design) << why;
  using K = quindle::Action::Kind;
  std::vector<K> kinds;
  for (const auto &a : design->actions)
    kinds.push_back(a.kind);
  // The same two kinds of option as above, now with --set between them, stay in the order typed.
  EXPECT_EQ(kinds, (std::vector<K>{K::Screenshot, K::Set, K::List, K::Set}));
  // An empty value is accepted, and the argument keeps its equals sign.
  EXPECT_EQ(design->actions[3].argument, "B=");
}

} // namespace
