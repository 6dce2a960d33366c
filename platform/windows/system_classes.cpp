/*
 * Collects registration functions in a list created on first use, so SystemClass objects in other
 * files can be constructed in any order.
 */
#include "system_classes.h"

#include <vector>

namespace win16 {
namespace {

std::vector<void (*)()> &registrations() {
  static std::vector<void (*)()> list;
  return list;
}

} // namespace

SystemClass::SystemClass(void (*registerClass)()) {
  registrations().push_back(registerClass);
}

void registerSystemClasses() {
  for (auto registerClass : registrations())
    registerClass();
}

} // namespace win16
