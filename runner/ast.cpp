#include "ast.h"

#include <cctype>

namespace basic {

std::string canonicalName(const std::string &name) {
  std::string out(name.size(), ' ');
  size_t n = 0;
  for (char c : name) {
    switch (c) {
    case '$':
    case '%':
    case '&':
    case '!':
    case '#':
    case '@': continue;
    default: out[n++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
  }
  out.resize(n);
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

const RecordType *Program::findType(const std::string &name) const {
  for (const auto &t : types)
    if (canonicalName(t->name) == canonicalName(name))
      return t.get();
  return nullptr;
}

int RecordType::fieldIndex(const std::string &name) const {
  for (size_t i = 0; i < fields.size(); ++i)
    if (canonicalName(fields[i].name) == canonicalName(name))
      return static_cast<int>(i);
  return -1;
}

size_t elementOffset(const std::vector<Dimension> &dims, const std::vector<long> &subscripts) {
  if (subscripts.size() != dims.size())
    raise(9);
  size_t at = 0, stride = 1;
  for (size_t d = 0; d < dims.size(); ++d) {
    if (subscripts[d] < dims[d].lower || subscripts[d] > dims[d].upper)
      raise(9);
    at += static_cast<size_t>(subscripts[d] - dims[d].lower) * stride;
    stride *= static_cast<size_t>(dims[d].upper - dims[d].lower + 1);
  }
  return at;
}

bool Program::add(std::unique_ptr<Procedure> procedure) {
  if (!byName_.emplace(canonicalName(procedure->name), procedure.get()).second)
    return false;
  procedures.push_back(std::move(procedure));
  return true;
}

const Procedure *Program::find(const std::string &name) const {
  return findCanonical(canonicalName(name));
}

const Procedure *Program::findCanonical(const std::string &key) const {
  auto it = byName_.find(key);
  return it == byName_.end() ? nullptr : it->second;
}

} // namespace basic
