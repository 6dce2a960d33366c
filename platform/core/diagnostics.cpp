#include "diagnostics.h"

#include <sstream>

namespace platform {
namespace {

// The live counts every registry touches, and the failures injected:
// constant-initialised so that they are reached without a guard.
struct Counters {
  Counts counts;
  long failures = 0;
};
constinit Counters counters;

// What only a test's plan or a trace uses.
struct Records {
  std::function<bool(FaultPoint, long)> predicate;
  std::vector<TraceEntry> trace;
};

Records &records() {
  static Records r;
  return r;
}

} // namespace

std::string_view resourceName(Resource r) {
  switch (r) {
  case Resource::GlobalBlock: return "GlobalBlock";
  case Resource::GdiObject: return "GdiObject";
  case Resource::DeviceContext: return "DeviceContext";
  case Resource::Window: return "Window";
  case Resource::Icon: return "Icon";
  case Resource::HostString: return "HostString";
  case Resource::PictureRef: return "PictureRef";
  case Resource::Timer: return "Timer";
  case Resource::Menu: return "Menu";
  case Resource::Count: break;
  }
  return "?";
}

std::string Counts::describe() const {
  std::ostringstream out;
  for (size_t i = 0; i < live.size(); ++i) {
    if (i)
      out << ' ';
    out << resourceName(static_cast<Resource>(i)) << '=' << live[i];
  }
  return out.str();
}

void accountCreated(Resource r) {
  ++counters.counts.live[static_cast<size_t>(r)];
}
void accountReleased(Resource r) {
  --counters.counts.live[static_cast<size_t>(r)];
}
Counts liveCounts() {
  return counters.counts;
}

std::string_view faultPointName(FaultPoint p) {
  switch (p) {
  case FaultPoint::GlobalAlloc: return "GlobalAlloc";
  case FaultPoint::GlobalLock: return "GlobalLock";
  case FaultPoint::GdiObjectCreate: return "GdiObjectCreate";
  case FaultPoint::DeviceContextGet: return "DeviceContextGet";
  case FaultPoint::ClassRegister: return "ClassRegister";
  case FaultPoint::WindowCreate: return "WindowCreate";
  case FaultPoint::HostString: return "HostString";
  case FaultPoint::HostPicture: return "HostPicture";
  case FaultPoint::FontFileRead: return "FontFileRead";
  case FaultPoint::Count: break;
  }
  return "?";
}

constinit FaultCalls faultCalls;

bool plannedFault(FaultPoint p, long call) {
  bool fail = faultCalls.nth[static_cast<size_t>(p)] == call;
  if (!fail && faultCalls.predicateSet)
    fail = records().predicate(p, call);
  if (fail)
    ++counters.failures;
  return fail;
}

void FaultPlan::failNth(FaultPoint p, long n) {
  const auto i = static_cast<size_t>(p);
  faultCalls.nth[i] = faultCalls.calls[i] + n;
}

void FaultPlan::failWhen(std::function<bool(FaultPoint, long)> predicate) {
  faultCalls.predicateSet = static_cast<bool>(predicate);
  records().predicate = std::move(predicate);
}

void FaultPlan::clear() {
  faultCalls.calls.fill(0);
  faultCalls.nth.fill(0);
  faultCalls.predicateSet = false;
  records().predicate = nullptr;
  counters.failures = 0;
}

long FaultPlan::calls(FaultPoint p) {
  return faultCalls.calls[static_cast<size_t>(p)];
}
long FaultPlan::failures() {
  return counters.failures;
}

// The plan is put aside and given back whole, so that what ran meanwhile is
// neither counted nor failed; the hot path stays as it is.
void FaultPlan::suspend(bool on) {
  static FaultCalls kept;
  static bool suspended = false;
  if (on == suspended)
    return;
  suspended = on;
  if (on) {
    kept = faultCalls;
    faultCalls.nth.fill(0);
    faultCalls.predicateSet = false;
  } else {
    faultCalls = kept;
  }
}

constinit bool Trace::on_ = false;

void Trace::enable(bool on) {
  on_ = on;
}
void Trace::clear() {
  records().trace.clear();
}
const std::vector<TraceEntry> &Trace::entries() {
  return records().trace;
}

size_t Trace::record(std::string_view door, std::string_view name,
                     std::initializer_list<intptr_t> args) {
  auto &t = records().trace;
  t.push_back(TraceEntry{std::string(door), std::string(name), args, 0});
  return t.size() - 1;
}

void Trace::setResult(size_t index, intptr_t result) {
  auto &t = records().trace;
  if (index < t.size())
    t[index].result = result;
}

void resetDiagnostics() {
  FaultPlan::clear();
  Trace::clear();
  Trace::enable(false);
}

} // namespace platform
