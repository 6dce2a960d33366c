// The names a script may use for numbers: the window, dialog, static and
// button styles and the dialog command identifiers of the system, plus the
// script's own #define lines.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace rc16 {

class Constants {
public:
  Constants();
  std::optional<uint32_t> find(const std::string &name) const;
  void define(const std::string &name, uint32_t value) { values_[name] = value; }

private:
  std::map<std::string, uint32_t> values_;
};

} // namespace rc16
