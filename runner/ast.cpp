#include "ast.h"

#include <cctype>

namespace basic {

std::string canonicalName(const std::string &name) {
  std::string out;
  for (char c : name)
    if (std::string("$%&!#@").find(c) == std::string::npos)
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

Type typeFromSuffix(const std::string &name) {
  switch (name.empty() ? 0 : name.back()) {
  case '%': return Type::Integer;
  case '&': return Type::Long;
  case '!': return Type::Single;
  case '#': return Type::Double;
  case '$': return Type::String;
  case '@': return Type::Currency;
  default: return Type::Variant;
  }
}

Type Program::implicitType(const std::string &name) const {
  Type t = typeFromSuffix(name);
  if (t != Type::Variant || name.empty() || !std::isalpha(static_cast<unsigned char>(name[0])))
    return t;
  Type given = letterTypes[std::toupper(static_cast<unsigned char>(name[0])) - 'A'];
  return given == Type::Empty ? Type::Variant : given;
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
