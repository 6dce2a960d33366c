// A call of a Declare'd procedure: its library and name found among the
// platform's exports when it is called (48 for another library, 453 for a
// name the module does not export, 49 when the Declare gives a number of
// arguments the export does not take), each argument converted as the host
// converts it, and what the export wrote given back to the variables.
#include <cstring>
#include <memory>

#include "declare_calls.h"
#include "declare_exports.h"
#include "record_bytes.h"

namespace basic {

namespace {

// An argument passed by reference: the bytes the export sees and, when a
// variable was given, where they go back.
struct Shared {
  std::string bytes;
  Slot *slot = nullptr;
  Value *place = nullptr;
  Type type = Type::String;
  size_t length = 0; // a text's length, kept whatever the export wrote
};

// A far pointer reaches at most a segment past itself, so a text or a record
// goes in a buffer of a whole segment: whatever an export writes through the
// pointer stays inside it.
constexpr size_t kSegmentBytes = 65536;

template <class T> std::string bytesOf(T v) {
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v);
  return s;
}
template <class T> T valueOf(const std::string &s) {
  T v{};
  std::memcpy(&v, s.data(), std::min(sizeof v, s.size()));
  return v;
}

// A number by reference: the variable's own storage, in its type.
std::string numberBytes(const Value &v, Type t) {
  switch (t) {
  case Type::Integer: return bytesOf<int16_t>(v.toInteger());
  case Type::Single: return bytesOf<float>(static_cast<float>(v.toDouble()));
  case Type::Double: return bytesOf<double>(v.toDouble());
  default: return bytesOf<int32_t>(v.toLong());
  }
}
Value numberFrom(const std::string &bytes, Type t) {
  switch (t) {
  case Type::Integer: return Value::integer(valueOf<int16_t>(bytes));
  case Type::Single: return Value::single(valueOf<float>(bytes));
  case Type::Double: return Value::dbl(valueOf<double>(bytes));
  default: return Value::longInt(valueOf<int32_t>(bytes));
  }
}

// The kind a value keeps in memory: its variable's type, else its own.
Type storedType(const Value &v, const Slot *slot) {
  if (slot && slot->type != Type::Variant)
    return slot->type;
  return v.type() == Type::Integer || v.type() == Type::Empty ? Type::Integer : v.type();
}

} // namespace

Value callDeclared(Evaluator &ev, const Procedure &proc, const std::vector<ExprPtr> &args) {
  std::string module = platformModule(proc.library);
  if (module.empty())
    throw BasicError(48, standardErrorMessage(48), proc.library);
  // The library's name of it: the alias, else the name without its type character.
  std::string name = proc.alias.empty() ? proc.name : proc.alias;
  if (proc.alias.empty() && !name.empty() && std::strchr("%&!#@$", name.back()))
    name.pop_back();
  const Export *e = findExport(module, name);
  if (!e)
    throw BasicError(453, standardErrorMessage(453), name);
  if (e->arguments != proc.params.size())
    raise(49);

  std::vector<intptr_t> words(proc.params.size());
  std::vector<std::unique_ptr<Shared>> shared;
  for (size_t i = 0; i < proc.params.size(); ++i) {
    const Parameter &p = proc.params[i];
    const Expr *a = args[i].get();
    bool byVal = p.byVal;
    if (a->kind == Expr::Kind::Unary && a->op == Op::ByVal) {
      byVal = true;
      a = a->args[0].get();
    }
    Value *place = nullptr;
    Slot *slot = ev.existingVariable(*a, place);
    Value v = place ? *place : ev.evaluate(*a);
    bool text = p.type == Type::String || (p.asAny && v.isString());
    bool record = v.type() == Type::Record;
    if (!text && !record && byVal) {
      Type t = p.asAny ? Type::Long : p.type;
      words[i] = t == Type::Integer ? static_cast<uint16_t>(v.toInteger()) : v.toLong();
      continue;
    }
    // A text goes as a far pointer to its bytes (the variable's own, which the
    // export may write); a number by reference as a pointer to its value.
    auto s = std::make_unique<Shared>();
    s->slot = slot;
    s->place = place;
    if (text) {
      s->bytes = v.toString();
      s->length = s->bytes.size();
      s->bytes.resize(kSegmentBytes, '\0');
    } else if (record) {
      if (!p.asAny && p.type != Type::Record)
        raise(13);
      s->type = Type::Record; // its bytes as the host holds them
      s->bytes = recordMemory(v);
      s->length = s->bytes.size();
      s->bytes.resize(kSegmentBytes, '\0');
    } else {
      s->type = p.asAny ? storedType(v, slot) : p.type;
      s->bytes = numberBytes(v, s->type);
    }
    words[i] = reinterpret_cast<intptr_t>(s->bytes.data());
    shared.push_back(std::move(s));
  }

  intptr_t result = e->call(words.data());
  ev.afterCall();

  for (const auto &s : shared) {
    if (!s->slot || s->slot->isConst)
      continue;
    Value back = s->type == Type::String ? Value::string(s->bytes.substr(0, s->length))
                 : s->type == Type::Record
                     ? recordWithMemory(*s->place, s->bytes.substr(0, s->length))
                     : numberFrom(s->bytes, s->type);
    ev.assign(*s->slot, *s->place, back);
  }
  if (!proc.isFunction)
    return Value();
  switch (proc.returnType) {
  case Type::Integer: return Value::integer(static_cast<int16_t>(result));
  case Type::String: raise(13); // an export gives a number or a pointer, never a text
  default: return Value::longInt(static_cast<int32_t>(result));
  }
}

} // namespace basic
