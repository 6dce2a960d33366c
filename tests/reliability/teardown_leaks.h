// What freeing the two tables leaves allocated when one lock fails during it:
// a node whose own lock fails is freed but keeps its info block, and the walk
// stops there, leaving the rest of that chain; a node whose entry cannot be
// read keeps its font or picture; everything else is released.
#pragma once

#include <vector>

#include "diagnostics.h"
#include "scenario.h"

namespace reliability {

// The `failedLock`-th lock (1-based) of the teardown fails; the font table is
// freed first, each node taking three locks (node, node again, info block).
platform::Counts leftAfterTeardownLockFailure(const std::vector<Holding> &fonts,
                                              const std::vector<Holding> &pictures,
                                              long failedLock);

// Locks taken when both tables are freed without a failure.
long teardownLocks(const std::vector<Holding> &fonts, const std::vector<Holding> &pictures);

} // namespace reliability
