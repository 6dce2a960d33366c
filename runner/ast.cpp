#include "ast.h"

#include <cctype>

namespace basic {

std::string canonicalName(const std::string &name) {
  std::string out;
  for (char c : name)
    if (std::string("$%&!#").find(c) == std::string::npos)
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

bool Program::add(std::unique_ptr<Procedure> procedure) {
  if (!byName_.emplace(canonicalName(procedure->name), procedure.get()).second)
    return false;
  procedures.push_back(std::move(procedure));
  return true;
}

const Procedure *Program::find(const std::string &name) const {
  auto it = byName_.find(canonicalName(name));
  return it == byName_.end() ? nullptr : it->second;
}

} // namespace basic
