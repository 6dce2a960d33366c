#include "global_memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "diagnostics.h"
#include "door_trace.h"
#include "handle_table.h"

namespace win16::kernel {
namespace {

// A block's record, kept in its table slot: a program's items take one
// block each, and a record of its own on the heap would cost as much again
// as a small block's bytes.
struct Block {
  // Owned bytes are a real heap allocation of exactly the block's size, so
  // that an overrun is seen by the address sanitizer; a resource view's are
  // the resource's own.
  uint8_t *bytes = nullptr;
  uint32_t size : 30 = 0;
  uint32_t inUse : 1 = 0;
  uint32_t view : 1 = 0;
  int32_t locks = 0;

  bool live() const { return inUse; }
};
static_assert(sizeof(Block) == 16);

constexpr size_t kMaxViewSize = (1u << 30) - 1;
static_assert(kMaxGlobalBlock <= kMaxViewSize);

constinit HandleTable<Block, InPlace<Block>> blockTable;

HandleTable<Block, InPlace<Block>> &blocks() {
  return blockTable;
}

// Frees the block's own bytes and forgets it; false for a bad handle.
bool freeBlock(HGLOBAL h) {
  const InPlace<Block> slot = blocks().remove(h);
  if (!slot)
    return false;
  if (!slot.value.view)
    delete[] slot.value.bytes;
  return true;
}

} // namespace

HGLOBAL addResourceView(const void *data, size_t size) {
  InPlace<Block> slot;
  slot.value.bytes = static_cast<uint8_t *>(const_cast<void *>(data));
  slot.value.size = static_cast<uint32_t>(std::min(size, kMaxViewSize));
  slot.value.inUse = 1;
  slot.value.view = 1;
  return blocks().add(std::move(slot));
}

bool isResourceView(HGLOBAL h) {
  const Block *b = blocks().find(h);
  return b && b->view;
}

bool removeResourceView(HGLOBAL h) {
  return isResourceView(h) && freeBlock(h);
}

namespace {

// A lock the fault plan may refuse.
[[gnu::noinline]] void *lockAsked(Block &b, long call) {
  if (platform::plannedFault(platform::FaultPoint::GlobalLock, call))
    return nullptr;
  ++b.locks;
  return b.bytes;
}

} // namespace

// The control locks its item around every measurement: unless the fault
// plan may refuse this call, the lock needs no call and no stack frame.
void *lockBlock(HGLOBAL h) {
  Block *b = blocks().find(h);
  if (!b)
    return nullptr;
  const long call = platform::countFaultCall(platform::FaultPoint::GlobalLock);
  if (platform::mayFail(platform::FaultPoint::GlobalLock, call)) [[unlikely]]
    return lockAsked(*b, call);
  ++b->locks;
  return b->bytes;
}

bool unlockBlock(HGLOBAL h) {
  Block *b = blocks().find(h);
  return b && b->locks > 0 && --b->locks > 0;
}

bool takeBlock(HGLOBAL h, std::vector<uint8_t> &bytes) {
  const Block *b = blocks().find(h);
  if (!b || b->view)
    return false;
  bytes.assign(b->bytes, b->bytes + b->size);
  freeBlock(h);
  platform::accountReleased(platform::Resource::GlobalBlock);
  return true;
}

} // namespace win16::kernel

using win16::traced;
using namespace win16::kernel;

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT fuAlloc, DWORD cbAlloc) {
  HGLOBAL h = 0;
  if (!platform::shouldFail(platform::FaultPoint::GlobalAlloc) && cbAlloc != 0 &&
      cbAlloc <= kMaxGlobalBlock) {
    win16::InPlace<Block> slot;
    slot.value.bytes = new (std::nothrow) uint8_t[cbAlloc];
    slot.value.size = cbAlloc;
    slot.value.inUse = 1;
    if (slot.value.bytes) {
      if (fuAlloc & GMEM_ZEROINIT)
        std::memset(slot.value.bytes, 0, cbAlloc);
      h = blocks().add(std::move(slot));
      if (h)
        platform::accountCreated(platform::Resource::GlobalBlock);
      else
        delete[] slot.value.bytes;
    }
  }
  return traced("GlobalAlloc", {fuAlloc, static_cast<intptr_t>(cbAlloc)}, h);
}

// With the trace off, a lock or unlock is the routine's own: the control
// locks its item around every measurement, so the recording is out of line.
[[gnu::noinline]] static LPVOID tracedLock(HGLOBAL hglb) {
  return traced("GlobalLock", {hglb}, lockBlock(hglb));
}

[[gnu::noinline]] static BOOL tracedUnlock(HGLOBAL hglb) {
  return traced("GlobalUnlock", {hglb}, static_cast<BOOL>(unlockBlock(hglb)));
}

LPVOID WINAPI GlobalLock(HGLOBAL hglb) {
  if (platform::Trace::enabled()) [[unlikely]]
    return tracedLock(hglb);
  return lockBlock(hglb);
}

BOOL WINAPI GlobalUnlock(HGLOBAL hglb) {
  if (platform::Trace::enabled()) [[unlikely]]
    return tracedUnlock(hglb);
  return unlockBlock(hglb);
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hglb) {
  HGLOBAL result = hglb;
  // A locked block stays: the system refuses to free it, as Windows does.
  if (const Block *b = blocks().find(hglb); b && b->locks == 0) {
    const bool counted = !b->view;
    freeBlock(hglb);
    if (counted)
      platform::accountReleased(platform::Resource::GlobalBlock);
    result = 0;
  }
  return traced("GlobalFree", {hglb}, result);
}

DWORD WINAPI GlobalSize(HGLOBAL hglb) {
  const Block *b = blocks().find(hglb);
  return b ? static_cast<DWORD>(b->size) : 0;
}

} // extern "C"
