#include "records.h"

namespace basic {

namespace {

Value firstValue(const RecordType::Field &f) {
  if (f.record)
    return newRecord(*f.record);
  return fitToLength(defaultValue(f.type), f.fixedLength);
}

} // namespace

Value newRecord(const RecordType &type) {
  auto r = std::make_shared<Record>();
  r->type = &type;
  for (const RecordType::Field &f : type.fields) {
    if (f.dims.empty()) {
      r->items.push_back(firstValue(f));
      continue;
    }
    size_t count = 1;
    for (const auto &d : f.dims)
      count *= static_cast<size_t>(d.upper - d.lower + 1);
    auto elements = std::make_shared<Record>();
    for (size_t i = 0; i < count; ++i)
      elements->items.push_back(firstValue(f));
    r->items.push_back(Value::record(std::move(elements)));
  }
  return Value::record(std::move(r));
}

} // namespace basic
