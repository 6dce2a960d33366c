#include "ole_functions.h"

namespace basic {

Value fnCreateObject(const std::vector<Value> &, BuiltinContext &) {
  raise(429);
}

Value fnGetObject(const std::vector<Value> &, BuiltinContext &) {
  raise(429);
}

} // namespace basic
