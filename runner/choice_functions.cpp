#include "choice_functions.h"

#include <algorithm>
#include <cmath>

namespace basic {

Value fnIIf(const ChoiceArgs &a, BuiltinContext &) {
  return a[0].toBool() ? a[1] : a[2];
}

Value fnChoose(const ChoiceArgs &a, BuiltinContext &) {
  if (a[0].isNull())
    return Value::null();
  const double index = roundEven(a[0].toDouble());
  if (index < 1 || index > static_cast<double>(a.size() - 1))
    return Value::null();
  return a[static_cast<size_t>(index)];
}

Value fnSwitch(const ChoiceArgs &a, BuiltinContext &) {
  if (a.size() % 2 != 0)
    raise(5);
  for (size_t i = 0; i < a.size(); i += 2)
    if (a[i].toBool())
      return a[i + 1];
  return Value::null();
}

Value fnPartition(const ChoiceArgs &a, BuiltinContext &) {
  const long start = a[1].toLong(), stop = a[2].toLong(), interval = a[3].toLong();
  if (start < 0 || stop <= start || interval < 1)
    raise(5);
  if (a[0].isNull())
    return Value::null();
  const double number = std::floor(a[0].toDouble());
  const size_t width = std::max(std::to_string(stop + 1).size(), std::to_string(start - 1).size());
  auto side = [width](const std::string &digits) {
    return std::string(width > digits.size() ? width - digits.size() : 0, ' ') + digits;
  };
  std::string lower, upper;
  if (number < start) {
    upper = std::to_string(start - 1);
  } else if (number > stop) {
    lower = std::to_string(stop + 1);
  } else {
    const long first = start + static_cast<long>((number - start) / interval) * interval;
    lower = std::to_string(first);
    upper = std::to_string(std::min(first + interval - 1, stop));
  }
  return Value::string(side(lower) + ":" + side(upper));
}

Value fnCVar(const ChoiceArgs &a, BuiltinContext &) {
  return a[0].asVariant();
}

} // namespace basic
