// Accounting, fault injection and the door trace: the three ways a test sees
// into the platform. Every registry of live objects reports here, every
// operation that can fail asks here first, and every call that crosses one of
// the two doors can be recorded here.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// ------------------------------------------------------------------ accounting
enum class Resource {
  GlobalBlock,   // movable global memory blocks
  GdiObject,     // bitmaps, brushes, pens, fonts, metafiles (stock objects excluded)
  DeviceContext, // window and memory DCs
  Window,        // live windows
  Icon,          // icons
  HostString,    // HSZs
  PictureRef,    // references held on host pictures
  Timer,         // timers set and not yet killed
  Menu,          // menu bars and pop-up menus
  Count
};
std::string_view resourceName(Resource r);

struct Counts {
  std::array<long, static_cast<size_t>(Resource::Count)> live{};
  long operator[](Resource r) const { return live[static_cast<size_t>(r)]; }
  bool operator==(const Counts &) const = default;
  std::string describe() const; // "GlobalBlock=3 GdiObject=0 ..."
};

void accountCreated(Resource r);
void accountReleased(Resource r);
Counts liveCounts();

// --------------------------------------------------------------- fault points
enum class FaultPoint {
  GlobalAlloc,
  GlobalLock,
  GdiObjectCreate,  // bitmaps, brushes, fonts, pens
  DeviceContextGet, // GetDC, CreateCompatibleDC, BeginPaint
  ClassRegister,
  WindowCreate,
  HostString,   // VBCreateHsz
  HostPicture,  // VBGetPic, VBRefPic, picture loading
  FontFileRead, // a font file the mapper opens
  Count
};
std::string_view faultPointName(FaultPoint p);

// Each fallible operation calls shouldFail(point) once, before it does
// anything. The injector counts the calls per point and answers true for the
// ones a test chose. Inline, as the hot paths ask: counting the call is all
// it does unless a test planned this call or set a predicate.
struct FaultCalls {
  std::array<long, static_cast<size_t>(FaultPoint::Count)> calls{};
  std::array<long, static_cast<size_t>(FaultPoint::Count)> nth{};
  bool predicateSet = false;
};
extern FaultCalls faultCalls;
bool plannedFault(FaultPoint p, long call);
// shouldFail in its steps, for a hot path that leaves the rare case to a
// routine of its own: count the call; only a call that may fail asks the plan.
inline long countFaultCall(FaultPoint p) {
  return ++faultCalls.calls[static_cast<size_t>(p)];
}
inline bool mayFail(FaultPoint p, long call) {
  return faultCalls.nth[static_cast<size_t>(p)] == call || faultCalls.predicateSet;
}
inline bool shouldFail(FaultPoint p) {
  const long call = countFaultCall(p);
  if (!mayFail(p, call)) [[likely]]
    return false;
  return plannedFault(p, call);
}

class FaultPlan {
public:
  // Fail the n-th call (1-based) at the point, counting from now.
  static void failNth(FaultPoint p, long n);
  // Fail every call for which the predicate answers true; it sees the point and
  // that point's 1-based call number.
  static void failWhen(std::function<bool(FaultPoint, long)> predicate);
  static void clear();
  static long calls(FaultPoint p); // calls seen since the last clear()
  static long failures();          // failures injected since the last clear()
  // While suspended, calls are neither counted nor failed: a check a test
  // makes between the steps it injects into.
  static void suspend(bool on);
};

// ---------------------------------------------------------------------- trace
struct TraceEntry {
  std::string door;           // "win" or "host"
  std::string name;           // "SendMessage", "VBDefControlProc", "ctlproc", ...
  std::vector<intptr_t> args; // arguments as numbers (pointers as their value)
  intptr_t result = 0;        // filled when the call returns
};

class Trace {
public:
  static void enable(bool on);
  // Every door call asks: a flag read, not a call.
  static bool enabled() { return on_; }
  static void clear();
  static const std::vector<TraceEntry> &entries();
  // Returns the entry's index so that the result can be set on return.
  static size_t record(std::string_view door, std::string_view name,
                       std::initializer_list<intptr_t> args);
  static void setResult(size_t index, intptr_t result);

private:
  static bool on_;
};

// Resets accounting, fault plan and trace: for a test fixture's start.
void resetDiagnostics();

} // namespace platform
