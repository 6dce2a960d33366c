#include "diagnostics.h"

#include <sstream>

namespace platform {
namespace {

struct State {
  Counts counts;
  std::array<long, static_cast<size_t>(FaultPoint::Count)> calls{};
  std::array<long, static_cast<size_t>(FaultPoint::Count)> nth{};
  std::function<bool(FaultPoint, long)> predicate;
  long failures = 0;
  bool traceOn = false;
  std::vector<TraceEntry> trace;
};

State &state() {
  static State s;
  return s;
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
  ++state().counts.live[static_cast<size_t>(r)];
}
void accountReleased(Resource r) {
  --state().counts.live[static_cast<size_t>(r)];
}
Counts liveCounts() {
  return state().counts;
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
  case FaultPoint::Count: break;
  }
  return "?";
}

bool shouldFail(FaultPoint p) {
  State &s = state();
  const auto i = static_cast<size_t>(p);
  const long call = ++s.calls[i];
  bool fail = s.nth[i] == call;
  if (!fail && s.predicate)
    fail = s.predicate(p, call);
  if (fail)
    ++s.failures;
  return fail;
}

void FaultPlan::failNth(FaultPoint p, long n) {
  const auto i = static_cast<size_t>(p);
  state().nth[i] = state().calls[i] + n;
}

void FaultPlan::failWhen(std::function<bool(FaultPoint, long)> predicate) {
  state().predicate = std::move(predicate);
}

void FaultPlan::clear() {
  State &s = state();
  s.calls.fill(0);
  s.nth.fill(0);
  s.predicate = nullptr;
  s.failures = 0;
}

long FaultPlan::calls(FaultPoint p) {
  return state().calls[static_cast<size_t>(p)];
}
long FaultPlan::failures() {
  return state().failures;
}

void Trace::enable(bool on) {
  state().traceOn = on;
}
bool Trace::enabled() {
  return state().traceOn;
}
void Trace::clear() {
  state().trace.clear();
}
const std::vector<TraceEntry> &Trace::entries() {
  return state().trace;
}

size_t Trace::record(std::string_view door, std::string_view name,
                     std::initializer_list<intptr_t> args) {
  auto &t = state().trace;
  t.push_back(TraceEntry{std::string(door), std::string(name), args, 0});
  return t.size() - 1;
}

void Trace::setResult(size_t index, intptr_t result) {
  auto &t = state().trace;
  if (index < t.size())
    t[index].result = result;
}

void resetDiagnostics() {
  FaultPlan::clear();
  Trace::clear();
  Trace::enable(false);
}

} // namespace platform
