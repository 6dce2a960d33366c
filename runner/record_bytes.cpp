#include "record_bytes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "ast.h"

namespace basic {

namespace {

// VarType numbers of the kinds a Variant record holds.
constexpr int kVarEmpty = 0, kVarInteger = 2, kVarLong = 3, kVarSingle = 4, kVarDouble = 5,
              kVarCurrency = 6, kVarDate = 7, kVarString = 8;

template <class T> std::string bytesOf(T v) {
  std::string s(sizeof v, '\0');
  std::memcpy(s.data(), &v, sizeof v); // the platform is little-endian, as the host's was
  return s;
}
template <class T> T fromBytes(const std::string &s) {
  T v{};
  std::memcpy(&v, s.data(), std::min(sizeof v, s.size()));
  return v;
}

std::string stringBytes(const std::string &text, bool withLength) {
  if (text.size() > 32767 && withLength)
    raise(59);
  return withLength ? bytesOf<int16_t>(static_cast<int16_t>(text.size())) + text : text;
}

int varTypeOf(const Value &v) {
  switch (v.type()) {
  case Type::Empty: return kVarEmpty;
  case Type::Integer: return kVarInteger;
  case Type::Long: return kVarLong;
  case Type::Single: return kVarSingle;
  case Type::Double: return kVarDouble;
  case Type::Currency: return kVarCurrency;
  case Type::Date: return kVarDate;
  case Type::String: return kVarString;
  default: raise(13);
  }
}

Type typeOfVar(int varType) {
  switch (varType) {
  case kVarEmpty: return Type::Empty;
  case kVarInteger: return Type::Integer;
  case kVarLong: return Type::Long;
  case kVarSingle: return Type::Single;
  case kVarDouble: return Type::Double;
  case kVarCurrency: return Type::Currency;
  case kVarDate: return Type::Date;
  case kVarString: return Type::String;
  default: raise(13); // not a record this program could have written
  }
}

} // namespace

std::string recordBytes(const Value &v, Type declared, bool random, int fixedLength) {
  if (declared == Type::String && fixedLength > 0) {
    std::string text = v.toString();
    text.resize(static_cast<size_t>(fixedLength), ' ');
    return text;
  }
  switch (declared) {
  case Type::Integer: return bytesOf<int16_t>(v.toInteger());
  case Type::Long: return bytesOf<int32_t>(v.toLong());
  case Type::Single: return bytesOf<float>(static_cast<float>(v.toDouble()));
  case Type::Double: return bytesOf<double>(v.toDouble());
  case Type::Date: return bytesOf<double>(v.convertTo(Type::Date).toDouble());
  case Type::Currency: return bytesOf<int64_t>(v.convertTo(Type::Currency).currencyUnits());
  case Type::String: return stringBytes(v.toString(), random);
  case Type::Variant: {
    int varType = varTypeOf(v);
    std::string tag = bytesOf<int16_t>(static_cast<int16_t>(varType));
    if (varType == kVarEmpty)
      return tag;
    Type kind = typeOfVar(varType);
    return tag +
           (kind == Type::String ? stringBytes(v.text(), true) : recordBytes(v, kind, random));
  }
  default: raise(13);
  }
}

Value valueFromRecord(Type declared, bool random, int fixedLength, const Value &current,
                      const std::function<std::string(size_t)> &take) {
  if (declared == Type::String && fixedLength > 0)
    return Value::string(take(static_cast<size_t>(fixedLength)));
  switch (declared) {
  case Type::Integer: return Value::integer(fromBytes<int16_t>(take(2)));
  case Type::Long: return Value::longInt(fromBytes<int32_t>(take(4)));
  case Type::Single: return Value::single(fromBytes<float>(take(4)));
  case Type::Double: return Value::dbl(fromBytes<double>(take(8)));
  case Type::Date: return Value::date(fromBytes<double>(take(8)));
  case Type::Currency: return Value::currencyUnits(fromBytes<int64_t>(take(8)));
  case Type::String: {
    if (!random)
      return Value::string(take(current.toString().size()));
    int16_t length = fromBytes<int16_t>(take(2));
    return Value::string(take(length < 0 ? 0 : static_cast<size_t>(length)));
  }
  case Type::Variant: {
    Type kind = typeOfVar(fromBytes<int16_t>(take(2)));
    if (kind == Type::Empty)
      return Value();
    if (kind == Type::String) {
      int16_t length = fromBytes<int16_t>(take(2));
      return Value::string(take(length < 0 ? 0 : static_cast<size_t>(length))).asVariant();
    }
    return valueFromRecord(kind, random, 0, current, take).asVariant();
  }
  default: raise(13);
  }
}

namespace {

// Every field that is not itself a record, in the host's order: a record
// within by its fields, an array field by its elements.
template <class Visit> void eachField(const Value &record, const Visit &visit) {
  const RecordType &type = *record.recordType();
  std::vector<Value> &items = record.record()->items;
  for (size_t i = 0; i < type.fields.size(); ++i) {
    const RecordType::Field &f = type.fields[i];
    auto one = [&](Value &v) {
      if (f.record)
        eachField(v, visit);
      else
        visit(f, v);
    };
    if (f.dims.empty())
      one(items[i]);
    else
      for (Value &element : items[i].record()->items)
        one(element);
  }
}

void refuseHandles(const RecordType::Field &f) {
  if ((f.type == Type::String && f.fixedLength == 0) || f.type == Type::Variant)
    raise(13);
}

} // namespace

std::string recordFileBytes(const Value &record) {
  std::string bytes;
  eachField(record, [&](const RecordType::Field &f, const Value &v) {
    bytes += recordBytes(v, f.type, true, f.fixedLength);
  });
  return bytes;
}

Value recordFromFile(const Value &current, const std::function<std::string(size_t)> &take) {
  Value fresh = current.copied();
  eachField(fresh, [&](const RecordType::Field &f, Value &v) {
    v = valueFromRecord(f.type, true, f.fixedLength, v, take);
  });
  return fresh;
}

std::string recordMemory(const Value &record) {
  std::string bytes;
  eachField(record, [&](const RecordType::Field &f, const Value &v) {
    refuseHandles(f);
    bytes += recordBytes(v, f.type, false, f.fixedLength);
  });
  return bytes;
}

Value recordWithMemory(const Value &current, const std::string &bytes) {
  std::string image = recordMemory(current);
  image.replace(0, std::min(bytes.size(), image.size()), bytes, 0, image.size());
  Value fresh = current.copied();
  size_t at = 0;
  auto take = [&](size_t n) {
    std::string part = image.substr(std::min(at, image.size()), n);
    at += n;
    return part;
  };
  eachField(fresh, [&](const RecordType::Field &f, Value &v) {
    v = valueFromRecord(f.type, false, f.fixedLength, v, take);
  });
  return fresh;
}

} // namespace basic
