// Recording of door calls for tests: costs one branch while tracing is off.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "diagnostics.h"

namespace win16 {

// Records a finished call of the Windows door with its arguments and result,
// and hands the result back so that a door function can end with
// `return traced("Name", {args}, result);`.
template <class R>
inline R traced(std::string_view name, std::initializer_list<intptr_t> args, R result) {
  if (platform::Trace::enabled()) [[unlikely]] {
    const size_t i = platform::Trace::record("win", name, args);
    if constexpr (std::is_pointer_v<R>)
      platform::Trace::setResult(i, reinterpret_cast<intptr_t>(result));
    else
      platform::Trace::setResult(i, static_cast<intptr_t>(result));
  }
  return result;
}

inline intptr_t asArg(const void *p) {
  return reinterpret_cast<intptr_t>(p);
}

} // namespace win16
