// Recording of door calls for tests: costs one branch while tracing is off.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "diagnostics.h"

namespace win16 {

// The recording itself, out of line: a door call with the trace off keeps
// only the flag test.
[[gnu::noinline]] inline void
recordDoorCall(std::string_view name, std::initializer_list<intptr_t> args, intptr_t result) {
  platform::Trace::setResult(platform::Trace::record("win", name, args), result);
}

// Records a finished call of the Windows door with its arguments and result,
// and hands the result back so that a door function can end with
// `return traced("Name", {args}, result);`.
template <class R>
inline R traced(std::string_view name, std::initializer_list<intptr_t> args, R result) {
  if (platform::Trace::enabled()) [[unlikely]] {
    if constexpr (std::is_pointer_v<R>)
      recordDoorCall(name, args, reinterpret_cast<intptr_t>(result));
    else
      recordDoorCall(name, args, static_cast<intptr_t>(result));
  }
  return result;
}

inline intptr_t asArg(const void *p) {
  return reinterpret_cast<intptr_t>(p);
}

} // namespace win16
