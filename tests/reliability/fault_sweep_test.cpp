// Every failure point the scenario reaches, failed on its own: each run must
// end without a crash or a sanitizer finding, give Basic only the error numbers
// the control documents for what failed, and leave nothing allocated but what
// a failed lock during teardown is documented to leave.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "accounted_test.h"
#include "forked.h"
#include "scenario.h"
#include "teardown_leaks.h"

namespace reliability {
namespace {

using platform::FaultPoint;
using platform::Resource;

// The numbers a step may give instead of its usual one when something under
// it failed: out of memory from the host, a missing item or entry, an entry
// whose block cannot be locked, an index that names no entry since the entry
// could not be made, a refused load, a step left out and a box not shown.
const std::set<int> kFailureResults = {kSkipped, kNothingShown, 1, 7, 380, 381, 20001, 481};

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
  for (size_t i = 0; i < o.steps.size() && i < normal.steps.size(); ++i) {
    const Step &got = o.steps[i], &usual = normal.steps[i];
    if (got.name != usual.name)
      problems << "step " << i << " is " << got.name << ", not " << usual.name << "\n";
    else if (got.result != usual.result && !kFailureResults.count(got.result))
      problems << got.name << " gave " << got.result << " (usually " << usual.result << ")\n";
  }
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

struct SweepCase {
  vbhost::Mode mode;
  FaultPoint point;
};

std::string caseName(const ::testing::TestParamInfo<SweepCase> &info) {
  return std::string(info.param.mode == vbhost::Mode::Run ? "Run" : "Design") +
         std::string(platform::faultPointName(info.param.point));
}

class FaultSweep : public AccountedTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(FaultSweep, EachFailureAloneIsSurvivedAndLeavesOnlyWhatIsDocumented) {
  const SweepCase c = GetParam();
  const ChildResult counting = runForked([&] {
    platform::FaultPlan::clear();
    return serialise(runScenario(c.mode));
  });
  ASSERT_TRUE(counting.exitedCleanly) << "the run without failures: " << counting.status;
  const Outcome normal = parse(counting.output);
  ASSERT_TRUE(normal.reachedTeardown);
  if (c.mode == vbhost::Mode::Run && c.point == FaultPoint::GlobalLock) {
    // The teardown model assumes freeing the tables is all the locking done then.
    EXPECT_EQ(normal.calls[static_cast<size_t>(FaultPoint::GlobalLock)] -
                  normal.locksBeforeTeardown,
              teardownLocks(fontTableAtTeardown(c.mode), pictureTableAtTeardown(c.mode)));
  }
  const long points = normal.calls[static_cast<size_t>(c.point)];
  long passed = 0;
  for (long n = 1; n <= points; ++n) {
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
  RecordProperty("failure_points", std::to_string(points));
  RecordProperty("passed", std::to_string(passed));
  std::printf("%s: %ld failure points injected, %ld passed\n", caseName({c, 0}).c_str(), points,
              passed);
}

std::vector<SweepCase> allCases() {
  std::vector<SweepCase> cases;
  for (vbhost::Mode mode : {vbhost::Mode::Run, vbhost::Mode::Design})
    for (int p = 0; p < static_cast<int>(FaultPoint::Count); ++p)
      cases.push_back({mode, static_cast<FaultPoint>(p)});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryPoint, FaultSweep, ::testing::ValuesIn(allCases()), caseName);

} // namespace
} // namespace reliability
