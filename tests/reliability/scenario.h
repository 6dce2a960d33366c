// One pass over everything the control does, driven as a Basic program and
// the design environment drive it, recording the error number Basic sees at
// each step. Run once to count the failure points it reaches, then again with
// one of them failing.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "diagnostics.h"
#include "environment.h"

namespace reliability {

// The result of a step left out because what it needs could not be made.
constexpr int kSkipped = -1;
// The result of a step that showed nothing where a window usually appears.
constexpr int kNothingShown = -2;

struct Step {
  std::string name;
  int result = 0;
};

// What the font and picture tables hold when the control is destroyed, node by
// node from the head: what each entry releases at teardown.
struct Holding {
  long gdiObjects = 0; // a font, or the bitmap behind a picture
  long icons = 0;
  long pictureRefs = 0;
};

struct Outcome {
  std::vector<Step> steps;
  // Calls per failure point over the whole run.
  std::array<long, static_cast<size_t>(platform::FaultPoint::Count)> calls{};
  // GlobalLock calls made before the form is unloaded.
  long locksBeforeTeardown = 0;
  bool reachedTeardown = false;
  // What the list invariants found wrong after the last step, if anything.
  std::string invariants;
};

// The tables the run-mode scenario leaves for teardown (font table first).
std::vector<Holding> fontTableAtTeardown(vbhost::Mode mode);
std::vector<Holding> pictureTableAtTeardown(vbhost::Mode mode);

Outcome runScenario(vbhost::Mode mode);

} // namespace reliability
