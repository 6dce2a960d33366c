// A model's property and event lists as the host reads them: each entry by
// its index, standard entries resolved to the host's own members.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "names.h"
#include "standard_members.h"
#include "vbapi.h"

namespace vbhost {

struct PropertySlot {
  int index = 0;
  std::string name;
  int dataType = 0;
  uint32_t flags = 0;
  const StandardProperty *standard = nullptr; // null for the control's own
  const PROPINFO *info = nullptr;             // the control's own record
  std::vector<std::string> enumTexts;
  int enumMax = 0;

  bool has(uint32_t flag) const { return (flags & flag) != 0; }
  bool isArray() const { return has(PF_fPropArray); }
};

struct EventSlot {
  int index = 0;
  std::string name;
  int standardNumber = -1; // -1 for the control's own
  std::vector<USHORT> parameterTypes;
  std::string profile;
};

class Schema {
public:
  static Schema read(const MODEL &model);

  const std::vector<PropertySlot> &properties() const { return properties_; }
  const std::vector<EventSlot> &events() const { return events_; }
  // Names are matched without regard to case; "Name" also finds CtlName.
  const PropertySlot *property(std::string_view name) const;
  const PropertySlot *property(int index) const;
  const PropertySlot *standardProperty(int number) const;
  const EventSlot *event(int index) const;
  const EventSlot *standardEvent(int number) const;

private:
  std::vector<PropertySlot> properties_;
  std::unordered_map<std::string, size_t> propertyByName_; // lowerName: the first of that name
  std::vector<EventSlot> events_;
};

using platform::sameName;
// The key a name is kept under in a table looked up without regard to case.
std::string lowerName(std::string_view name);
// Texts of an enumeration list: zero-terminated texts ended by an empty one.
std::vector<std::string> readEnumList(const char *list);

} // namespace vbhost
