#include "host_strings.h"

#include <cstring>
#include <memory>
#include <unordered_map>

#include "diagnostics.h"
#include "host_trace.h"

namespace vbhost {
namespace {

class StringRegistry {
public:
  HSZ create(std::string_view text) {
    if (platform::shouldFail(platform::FaultPoint::HostString))
      return 0;
    HSZ hsz = next();
    auto buffer = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(buffer.get(), text.data(), text.size());
    buffer[text.size()] = '\0';
    strings_.emplace(hsz, std::move(buffer));
    platform::accountCreated(platform::Resource::HostString);
    return hsz;
  }
  bool destroy(HSZ hsz) {
    if (strings_.erase(hsz) == 0)
      return false;
    platform::accountReleased(platform::Resource::HostString);
    return true;
  }
  char *text(HSZ hsz) {
    auto it = strings_.find(hsz);
    return it == strings_.end() ? nullptr : it->second.get();
  }

private:
  HSZ next() {
    do {
      ++last_;
    } while (last_ == 0 || last_ == 0xFFFFu || last_ == 0xFFFFFFFFu || strings_.count(last_));
    return last_;
  }
  HSZ last_ = 0;
  std::unordered_map<HSZ, std::unique_ptr<char[]>> strings_;
};

StringRegistry &registry() {
  static StringRegistry r;
  return r;
}

} // namespace

HSZ createHostString(std::string_view text) {
  return registry().create(text);
}
void destroyHostString(HSZ hsz) {
  registry().destroy(hsz);
}
const char *hostStringText(HSZ hsz) {
  return registry().text(hsz);
}

std::string takeHostString(HSZ hsz) {
  const char *text = registry().text(hsz);
  std::string result = text ? text : "";
  registry().destroy(hsz);
  return result;
}

std::string windowText(HWND hwnd) {
  const LRESULT length = SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
  if (length <= 0)
    return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  const int got = GetWindowText(hwnd, text.data(), static_cast<int>(text.size()));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

} // namespace vbhost

using namespace vbhost;

extern "C" {

HSZ FAR PASCAL VBCreateHsz(HANDLE seg, LPCSTR lpsz) {
  HostCall call("VBCreateHsz", {seg, reinterpret_cast<intptr_t>(lpsz)});
  return call.returns(registry().create(lpsz ? std::string_view(lpsz) : std::string_view()));
}

HSZ FAR PASCAL VBDestroyHsz(HSZ hsz) {
  HostCall call("VBDestroyHsz", {static_cast<intptr_t>(hsz)});
  registry().destroy(hsz);
  return call.returns(HSZ{0});
}

LPSTR FAR PASCAL VBDerefHsz(HSZ hsz) {
  return registry().text(hsz);
}

} // extern "C"
