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

// Runs `run` as a recorded call. Kept out of line, so that a door call with
// the trace off is only the flag test and the call itself.
template <class F>
[[gnu::noinline]] auto recordedCall(std::string_view name, std::initializer_list<intptr_t> args,
                                    const F &run) {
  HostCall call(name, args);
  return call.returns(run());
}

} // namespace vbhost
