#include "schema.h"

#include <cctype>
#include <cstring>

namespace vbhost {
namespace {

// Lists longer than an index byte can name are cut there.
constexpr size_t MaxEntries = 255;
constexpr size_t MaxText = 255;

std::string boundedText(const char *text) {
  if (!text)
    return {};
  size_t n = 0;
  while (n < MaxText && text[n])
    ++n;
  return std::string(text, n);
}

PropertySlot standardSlot(int index, int number) {
  PropertySlot slot;
  slot.index = index;
  slot.standard = vbhost::standardProperty(number);
  if (!slot.standard)
    return slot; // a number the host does not know: present but unreachable
  slot.name = slot.standard->name;
  slot.flags = slot.standard->flags;
  slot.dataType = static_cast<int>(slot.flags & PF_datatype);
  slot.enumTexts = readEnumList(slot.standard->enumList);
  slot.enumMax = slot.enumTexts.empty() ? 0 : static_cast<int>(slot.enumTexts.size()) - 1;
  return slot;
}

PropertySlot ownSlot(int index, const PROPINFO *info) {
  PropertySlot slot;
  slot.index = index;
  slot.info = info;
  slot.name = boundedText(info->npszName);
  slot.flags = info->fl;
  slot.dataType = static_cast<int>(info->fl & PF_datatype);
  slot.enumTexts = readEnumList(info->npszEnumList);
  slot.enumMax = info->enumMax;
  return slot;
}

EventSlot eventSlot(int index, uintptr_t entry) {
  EventSlot slot;
  slot.index = index;
  if (VB_ISSTDENTRY(entry)) {
    const StandardEvent *e = vbhost::standardEvent(static_cast<int>(VB_STDNUMBER(entry)));
    if (e) {
      slot.name = e->name;
      slot.standardNumber = e->number;
      slot.parameterTypes = e->parameterTypes;
      slot.profile = e->profile;
    }
    return slot;
  }
  const auto *info = reinterpret_cast<const EVENTINFO *>(entry);
  slot.name = boundedText(info->npszName);
  const USHORT count = info->cParms < 16 ? info->cParms : 16;
  for (USHORT i = 0; i < count && info->npParmTypes; ++i)
    slot.parameterTypes.push_back(info->npParmTypes[i]);
  slot.profile = boundedText(info->npszParmProf);
  return slot;
}

} // namespace

std::string lowerName(std::string_view name) {
  std::string out(name);
  for (char &c : out)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string> readEnumList(const char *list) {
  std::vector<std::string> texts;
  while (list && *list && texts.size() < MaxEntries) {
    texts.push_back(boundedText(list));
    list += std::strlen(list) + 1;
  }
  return texts;
}

Schema Schema::read(const MODEL &model) {
  Schema schema;
  for (size_t i = 0; model.npproplist && model.npproplist[i] && i < MaxEntries; ++i) {
    const uintptr_t entry = model.npproplist[i];
    const int index = static_cast<int>(i);
    schema.properties_.push_back(VB_ISSTDENTRY(entry)
                                     ? standardSlot(index, static_cast<int>(VB_STDNUMBER(entry)))
                                     : ownSlot(index, reinterpret_cast<const PROPINFO *>(entry)));
  }
  for (size_t i = 0; i < schema.properties_.size(); ++i)
    if (!schema.properties_[i].name.empty())
      schema.propertyByName_.emplace(lowerName(schema.properties_[i].name), i);
  for (size_t i = 0; model.npeventlist && model.npeventlist[i] && i < MaxEntries; ++i)
    schema.events_.push_back(eventSlot(static_cast<int>(i), model.npeventlist[i]));
  return schema;
}

const PropertySlot *Schema::property(std::string_view name) const {
  if (auto it = propertyByName_.find(lowerName(name)); it != propertyByName_.end())
    return &properties_[it->second];
  if (sameName(name, "Name"))
    return standardProperty(stdprop::CtlName);
  return nullptr;
}

const PropertySlot *Schema::property(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= properties_.size())
    return nullptr;
  return &properties_[static_cast<size_t>(index)];
}

const PropertySlot *Schema::standardProperty(int number) const {
  for (const auto &p : properties_)
    if (p.standard && p.standard->number == number)
      return &p;
  return nullptr;
}

const EventSlot *Schema::event(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= events_.size())
    return nullptr;
  return &events_[static_cast<size_t>(index)];
}

const EventSlot *Schema::standardEvent(int number) const {
  for (const auto &e : events_)
    if (e.standardNumber == number)
      return &e;
  return nullptr;
}

} // namespace vbhost
