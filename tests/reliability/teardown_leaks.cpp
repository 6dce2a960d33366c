#include "teardown_leaks.h"

namespace reliability {
namespace {

using platform::Resource;

constexpr long kLocksPerNode = 3;

void add(platform::Counts &counts, Resource r, long n) {
  counts.live[static_cast<size_t>(r)] += n;
}

void addHolding(platform::Counts &counts, const Holding &h) {
  add(counts, Resource::GdiObject, h.gdiObjects);
  add(counts, Resource::Icon, h.icons);
  add(counts, Resource::PictureRef, h.pictureRefs);
}

// Leaks of one table whose `failedLock`-th lock of its walk fails.
void leaksOfTable(platform::Counts &counts, const std::vector<Holding> &table, long failedLock) {
  const long node = (failedLock - 1) / kLocksPerNode;
  const long which = (failedLock - 1) % kLocksPerNode;
  if (which != 0) { // the entry could not be read: its font or picture stays
    addHolding(counts, table[static_cast<size_t>(node)]);
    return;
  }
  add(counts, Resource::GlobalBlock, 1); // the info block of the node that failed
  for (size_t i = static_cast<size_t>(node) + 1; i < table.size(); ++i) {
    add(counts, Resource::GlobalBlock, 2);
    addHolding(counts, table[i]);
  }
}

} // namespace

long teardownLocks(const std::vector<Holding> &fonts, const std::vector<Holding> &pictures) {
  return kLocksPerNode * static_cast<long>(fonts.size() + pictures.size());
}

platform::Counts leftAfterTeardownLockFailure(const std::vector<Holding> &fonts,
                                              const std::vector<Holding> &pictures,
                                              long failedLock) {
  platform::Counts counts;
  const long fontLocks = kLocksPerNode * static_cast<long>(fonts.size());
  if (failedLock <= fontLocks)
    leaksOfTable(counts, fonts, failedLock);
  else if (failedLock <= teardownLocks(fonts, pictures))
    leaksOfTable(counts, pictures, failedLock - fontLocks);
  return counts;
}

} // namespace reliability
