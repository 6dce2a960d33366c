// Records one call across the host door when the trace is on: the entry is
// made on the way in and its result filled on the way out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "diagnostics.h"

namespace vbhost {

class HostCall {
public:
  HostCall(std::string_view name, std::initializer_list<intptr_t> args) {
    if (platform::Trace::enabled()) {
      index_ = platform::Trace::record("host", name, args);
      recording_ = true;
    }
  }
  // Passes the result through, recording it.
  template <typename T> T returns(T result) {
    if (recording_)
      platform::Trace::setResult(index_, static_cast<intptr_t>(result));
    return result;
  }

private:
  size_t index_ = 0;
  bool recording_ = false;
};

} // namespace vbhost
