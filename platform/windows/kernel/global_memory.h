// Movable global memory behind GlobalAlloc and friends, and what the rest of
// the platform needs of it: resource data seen through a global handle, and
// blocks whose bytes another object takes over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "windows.h"

namespace win16::kernel {

// The largest block GlobalAlloc grants.
constexpr DWORD kMaxGlobalBlock = 16ul * 1024 * 1024;

// A handle on bytes the caller keeps alive (a module's resource data): it locks
// and sizes like a block, is not counted as one, and FreeResource ends it.
HGLOBAL addResourceView(const void *data, size_t size);
bool isResourceView(HGLOBAL h);
bool removeResourceView(HGLOBAL h);

// GlobalLock and GlobalUnlock without the trace, for the platform's own use
// (a resource locked on a program's behalf).
void *lockBlock(HGLOBAL h);
bool unlockBlock(HGLOBAL h); // true while still locked

// Frees a block and hands back its bytes; false for a bad handle or a
// resource view.
bool takeBlock(HGLOBAL h, std::vector<uint8_t> &bytes);

} // namespace win16::kernel
