// Every failure point the scenario reaches, failed on its own: each run must
// end without a crash or a sanitizer finding, give Basic at each step only the
// error numbers that step documents for what failed, end with the list box and
// the records in step (after one more relayout), and leave nothing allocated
// but what a failed lock during teardown is documented to leave.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "accounted_test.h"
#include "forked.h"
#include "scenario.h"
#include "teardown_leaks.h"
#include "windows.h"

namespace reliability {
namespace {

using platform::FaultPoint;
using platform::Resource;

// The numbers each step may give instead of its usual one when something
// under it failed, by what the step is (the first rule whose prefix the
// step's name starts with).
struct StepFailures {
  const char *prefix;
  std::set<int> results;
};

bool documentedFailure(const std::string &step, int result) {
  static const StepFailures rules[] = {
      // Starting, loading, making the form: refused.
      {"start host", {1}},
      {"load QUINDLE.VBX", {1}},
      {"create form", {1}},
      // A picture file: out of memory or unreadable.
      {"LoadPicture", {7, 481}},
      // An item's record that cannot be locked; an item that could not be
      // added; a table entry an item names that could not be made.
      {"set ItemFontIndex", {380, 381, 20001}},
      {"set ItemPictureIndex", {380, 381, 20001}},
      {"set Item", {381, 20001}},
      {"get ItemText", {7, 381, 20001}},
      {"get Item", {381, 20001}},
      // A table entry that could not be made or locked, a font that could not
      // be made, a picture the host would not take a reference on or could
      // not describe, a picture left out because it could not be loaded.
      {"set iPicture(", {kSkipped, 7, 381, 20001}},
      {"set i", {7, 381, 20001}},
      {"get iFontName", {7, 381, 20001}},
      {"get i", {381, 20001}},
      // A drag icon the host would not take a reference on, or could not load.
      {"set DragIcon", {kSkipped, 7}},
      // A check picture the host could not describe, or could not load.
      {"set Picture", {kSkipped, 7}},
      // The record of a new item.
      {"call AddItem", {7, 20001}},
      // Item 0's record in the design environment.
      {"sheet CtlName", {381, 20001}},
      // The host's own font.
      {"set Font", {7}},
      {"About box shown", {kNothingShown}},
  };
  if (step == "add control")
    return result != 0; // the host's error for a control it cannot make
  for (const StepFailures &rule : rules)
    if (step.rfind(rule.prefix, 0) == 0)
      return rule.results.count(result) != 0;
  return false;
}

std::string serialise(const Outcome &o) {
  std::ostringstream out;
  for (long c : o.calls)
    out << c << ' ';
  out << o.locksBeforeTeardown << ' ' << o.reachedTeardown << '\n';
  for (const Step &s : o.steps)
    out << s.result << ' ' << s.name << '\n';
  return out.str();
}

Outcome parse(const std::string &text) {
  Outcome o;
  std::istringstream in(text);
  for (long &c : o.calls)
    in >> c;
  in >> o.locksBeforeTeardown >> o.reachedTeardown;
  Step s;
  while (in >> s.result) {
    in.get();
    std::getline(in, s.name);
    o.steps.push_back(s);
  }
  return o;
}

platform::Counts difference(const platform::Counts &after, const platform::Counts &before) {
  platform::Counts d;
  for (size_t i = 0; i < d.live.size(); ++i)
    d.live[i] = after.live[i] - before.live[i];
  return d;
}

// One run with the n-th call at `point` failing; the problems found, one a line.
std::string failOne(vbhost::Mode mode, FaultPoint point, long n, const Outcome &normal) {
  std::ostringstream problems;
  const platform::Counts before = platform::liveCounts();
  platform::FaultPlan::clear();
  platform::FaultPlan::failNth(point, n);
  const Outcome o = runScenario(mode);
  if (platform::FaultPlan::failures() != 1)
    problems << "the failure was not reached (" << platform::FaultPlan::failures() << ")\n";
  platform::FaultPlan::clear();
  if (!o.invariants.empty())
    problems << "after the last step: " << o.invariants << "\n";
  for (size_t i = 0; i < o.steps.size() && i < normal.steps.size(); ++i) {
    const Step &got = o.steps[i], &usual = normal.steps[i];
    if (got.name != usual.name)
      problems << "step " << i << " is " << got.name << ", not " << usual.name << "\n";
    else if (got.result != usual.result && !documentedFailure(got.name, got.result))
      problems << got.name << " gave " << got.result << " (usually " << usual.result << ")\n";
  }
  // Only a refused start, load or control ends the scenario early.
  if (o.steps.size() < normal.steps.size() &&
      (o.steps.empty() || o.steps.back().result == 0 ||
       (o.steps.back().name != "start host" && o.steps.back().name != "load QUINDLE.VBX" &&
        o.steps.back().name != "create form" && o.steps.back().name != "add control")))
    problems << "the scenario stopped after " << o.steps.size() << " steps\n";
  platform::Counts expected;
  const long teardownLock = n - normal.locksBeforeTeardown;
  if (point == FaultPoint::GlobalLock && normal.reachedTeardown && teardownLock > 0)
    expected = leftAfterTeardownLockFailure(fontTableAtTeardown(mode), pictureTableAtTeardown(mode),
                                            teardownLock);
  platform::resetDiagnostics();
  const platform::Counts left = difference(platform::liveCounts(), before);
  if (left != expected)
    problems << "left allocated " << left.describe() << ", expected " << expected.describe()
             << "\n";
  return problems.str();
}

// Finds every face and style the scenario draws with, once, so that each
// child starts with the font files already looked up.
void lookUpFontsOnce() {
  HDC dc = CreateCompatibleDC(0);
  for (const char *face : {"MS Sans Serif", "Courier New", "Times New Roman"})
    for (int style = 0; style < 4; ++style) {
      LOGFONT lf{};
      lf.lfHeight = -13;
      lf.lfWeight = style & 1 ? FW_BOLD : FW_NORMAL;
      lf.lfItalic = style & 2 ? 1 : 0;
      lstrcpy(lf.lfFaceName, face);
      HFONT font = CreateFontIndirect(&lf);
      HGDIOBJ old = SelectObject(dc, font);
      GetTextExtent(dc, "Ag", 2);
      SelectObject(dc, old);
      DeleteObject(font);
    }
  DeleteDC(dc);
}

// The points with many calls are shared out over several tests, each taking
// every shards-th call, so that they run side by side.
struct SweepCase {
  vbhost::Mode mode;
  FaultPoint point;
  int shard = 0;
  int shards = 1;
};

std::string caseName(const SweepCase &c) {
  std::string name = std::string(c.mode == vbhost::Mode::Run ? "Run" : "Design") +
                     std::string(platform::faultPointName(c.point));
  if (c.shards > 1)
    name += "_" + std::to_string(c.shard + 1) + "of" + std::to_string(c.shards);
  return name;
}

class FaultSweep : public AccountedTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(FaultSweep, EachFailureAloneIsSurvivedAndLeavesOnlyWhatIsDocumented) {
  const SweepCase c = GetParam();
  lookUpFontsOnce();
  const ChildResult counting = runForked([&] {
    platform::FaultPlan::clear();
    const Outcome o = runScenario(c.mode);
    return o.invariants.empty() ? serialise(o) : "!" + o.invariants;
  });
  ASSERT_TRUE(counting.exitedCleanly) << "the run without failures: " << counting.status;
  ASSERT_NE(counting.output.rfind('!', 0), 0u) << counting.output;
  const Outcome normal = parse(counting.output);
  ASSERT_TRUE(normal.reachedTeardown);
  if (c.mode == vbhost::Mode::Run && c.point == FaultPoint::GlobalLock) {
    // The teardown model assumes freeing the tables is all the locking done then.
    EXPECT_EQ(normal.calls[static_cast<size_t>(FaultPoint::GlobalLock)] -
                  normal.locksBeforeTeardown,
              teardownLocks(fontTableAtTeardown(c.mode), pictureTableAtTeardown(c.mode)));
  }
  const long points = normal.calls[static_cast<size_t>(c.point)];
  long passed = 0, injected = 0;
  for (long n = 1 + c.shard; n <= points; n += c.shards) {
    ++injected;
    const ChildResult run = runForked([&] { return failOne(c.mode, c.point, n, normal); });
    const std::string label = std::string(platform::faultPointName(c.point)) + " call " +
                              std::to_string(n) + " of " + std::to_string(points);
    if (!run.exitedCleanly)
      ADD_FAILURE() << label << ": the run ended with " << run.status;
    else if (!run.output.empty())
      ADD_FAILURE() << label << ":\n" << run.output;
    else
      ++passed;
  }
  RecordProperty("failure_points", std::to_string(injected));
  RecordProperty("passed", std::to_string(passed));
  std::printf("%s: %ld of %ld failure points injected, %ld passed\n", caseName(c).c_str(), injected,
              points, passed);
}

std::vector<SweepCase> allCases() {
  std::vector<SweepCase> cases;
  for (vbhost::Mode mode : {vbhost::Mode::Run, vbhost::Mode::Design})
    for (int p = 0; p < static_cast<int>(FaultPoint::Count); ++p) {
      const auto point = static_cast<FaultPoint>(p);
      const bool many = mode == vbhost::Mode::Run &&
                        (point == FaultPoint::GlobalLock || point == FaultPoint::DeviceContextGet);
      const int shards = !many ? 1 : point == FaultPoint::GlobalLock ? 6 : 2;
      for (int shard = 0; shard < shards; ++shard)
        cases.push_back({mode, point, shard, shards});
    }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, FaultSweep, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<SweepCase> &info) {
                           return caseName(info.param);
                         });

} // namespace
} // namespace reliability
