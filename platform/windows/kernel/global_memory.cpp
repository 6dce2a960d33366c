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

struct Block {
  // A real heap allocation of exactly the block's size, so that an overrun
  // is seen by the address sanitizer; null for a resource view.
  std::unique_ptr<uint8_t[]> owned;
  const uint8_t *view = nullptr;
  uint32_t size = 0; // 32 bits keep the record within one small heap chunk
  int32_t locks = 0;

  uint8_t *bytes() const { return owned ? owned.get() : const_cast<uint8_t *>(view); }
};

constinit HandleTable<Block> blockTable;

HandleTable<Block> &blocks() {
  return blockTable;
}

} // namespace

HGLOBAL addResourceView(const void *data, size_t size) {
  auto block = std::make_unique<Block>();
  block->view = static_cast<const uint8_t *>(data);
  block->size = static_cast<uint32_t>(std::min<size_t>(size, UINT32_MAX));
  return blocks().add(std::move(block));
}

bool isResourceView(HGLOBAL h) {
  const Block *b = blocks().find(h);
  return b && !b->owned;
}

bool removeResourceView(HGLOBAL h) {
  if (!isResourceView(h))
    return false;
  blocks().remove(h);
  return true;
}

void *lockBlock(HGLOBAL h) {
  Block *b = blocks().find(h);
  if (!b || platform::shouldFail(platform::FaultPoint::GlobalLock))
    return nullptr;
  ++b->locks;
  return b->bytes();
}

bool unlockBlock(HGLOBAL h) {
  Block *b = blocks().find(h);
  return b && b->locks > 0 && --b->locks > 0;
}

bool takeBlock(HGLOBAL h, std::vector<uint8_t> &bytes) {
  const Block *b = blocks().find(h);
  if (!b || !b->owned)
    return false;
  bytes.assign(b->owned.get(), b->owned.get() + b->size);
  blocks().remove(h);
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
    auto block = std::make_unique<Block>();
    block->owned.reset(new (std::nothrow) uint8_t[cbAlloc]);
    block->size = cbAlloc;
    if (block->owned) {
      if (fuAlloc & GMEM_ZEROINIT)
        std::memset(block->owned.get(), 0, cbAlloc);
      h = blocks().add(std::move(block));
      if (h)
        platform::accountCreated(platform::Resource::GlobalBlock);
    }
  }
  return traced("GlobalAlloc", {fuAlloc, static_cast<intptr_t>(cbAlloc)}, h);
}

LPVOID WINAPI GlobalLock(HGLOBAL hglb) {
  return traced("GlobalLock", {hglb}, lockBlock(hglb));
}

BOOL WINAPI GlobalUnlock(HGLOBAL hglb) {
  return traced("GlobalUnlock", {hglb}, static_cast<BOOL>(unlockBlock(hglb)));
}

HGLOBAL WINAPI GlobalFree(HGLOBAL hglb) {
  HGLOBAL result = hglb;
  // A locked block stays: the system refuses to free it, as Windows does.
  if (const Block *b = blocks().find(hglb); b && b->locks == 0) {
    const bool counted = b->owned != nullptr;
    blocks().remove(hglb);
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
