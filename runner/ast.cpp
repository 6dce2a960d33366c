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

const Procedure *Program::find(const std::string &name) const {
  std::string key = canonicalName(name);
  for (const auto &p : procedures)
    if (canonicalName(p->name) == key)
      return p.get();
  return nullptr;
}

} // namespace basic
