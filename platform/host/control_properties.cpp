// The property machinery: what the host does for a property by the flags of
// its record (who stores, who is asked, what a running program may do).
#include <cstring>

#include "control_instance.h"
#include "error_messages.h"
#include "host_form.h"
#include "host_pictures.h"
#include "host_strings.h"
#include "unaligned.h"

namespace vbhost {
namespace {

int widthOf(int dataType) {
  switch (dataType) {
  case DT_ENUM: return 1;
  case DT_SHORT:
  case DT_BOOL:
  case DT_PICTURE: return 2;
  default: return 4; // DT_LONG, DT_COLOR, DT_REAL, positions, and an HSZ
  }
}

// Run-time limits and element indices, as Basic meets them.
int checkAccess(const PropertySlot &slot, Mode mode, bool writing, std::optional<int> element) {
  if (mode == Mode::Run) {
    if (writing && slot.has(PF_fNoRuntimeW))
      return err::NotSetAtRunTime;
    if (!writing && slot.has(PF_fNoRuntimeR))
      return err::NotReadAtRunTime;
  }
  if (writing && slot.standard && slot.standard->readOnly)
    return err::ReadOnly;
  // An element number travels as 32 bits; the control reads what it needs.
  return slot.isArray() != element.has_value() ? err::WrongArguments : 0;
}

DATASTRUCT elementRecord(LPARAM data, int element) {
  DATASTRUCT ds{};
  ds.data = data;
  ds.index[0].data = element;
  ds.index[0].type = DT_SHORT;
  ds.cIndex = 1;
  return ds;
}

} // namespace

// ------------------------------------------------------------------ Basic's way
Status ControlInstance::set(const std::string &property, const Value &value,
                            std::optional<int> index) {
  const PropertySlot *slot = schema().property(property);
  if (!slot)
    return errorStatus(err::NoSuchMember);
  if (int e = checkAccess(*slot, host().mode(), true, index))
    return errorStatus(e);
  RawValue raw;
  if (int e = toRaw(*slot, value, Source::Basic, raw))
    return errorStatus(e);
  return errorStatus(assign(*slot, raw, index));
}

Status ControlInstance::get(const std::string &property, Value &out, std::optional<int> index) {
  const PropertySlot *slot = schema().property(property);
  if (!slot)
    return errorStatus(err::NoSuchMember);
  if (int e = checkAccess(*slot, host().mode(), false, index))
    return errorStatus(e);
  RawValue raw;
  if (int e = read(*slot, index, raw))
    return errorStatus(e);
  out = toValue(slot->dataType, raw);
  return {};
}

Status ControlInstance::sheetSet(const std::string &property, const Value &value) {
  const PropertySlot *slot = schema().property(property);
  if (!slot || slot->isArray() || slot->has(PF_fNoShow))
    return errorStatus(err::NoSuchMember);
  if (int e = checkAccess(*slot, Mode::Design, true, std::nullopt))
    return errorStatus(e);
  return assignSheetValue(*slot, value, Check::Ask);
}

std::vector<std::pair<std::string, std::string>> ControlInstance::sheet() {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const PropertySlot &slot : schema().properties()) {
    if (slot.name.empty() || slot.isArray() || slot.has(PF_fNoShow))
      continue;
    RawValue raw;
    rows.emplace_back(slot.name, read(slot, std::nullopt, raw) ? "" : shownText(slot, raw));
  }
  return rows;
}

std::vector<std::pair<std::string, Value>> ControlInstance::savedProperties() {
  std::vector<std::pair<std::string, Value>> saved;
  for (const PropertySlot &slot : schema().properties()) {
    if (slot.name.empty() || !slot.has(PF_fSaveData))
      continue;
    RawValue raw;
    if (read(slot, std::nullopt, raw))
      continue;
    if (slot.standard && !slot.standard->alwaysSaved) {
      bool atDefault = false;
      for (const auto &[number, value] : defaults_)
        if (number == slot.standard->number)
          atDefault =
              value.number == raw.number && value.real == raw.real && value.text == raw.text;
      if (atDefault)
        continue;
    }
    saved.emplace_back(slot.name, toValue(slot.dataType, raw));
  }
  return saved;
}

// A form's saved values come back as the host stored them: the value the
// control took when it was saved is not checked again (a check picture of
// 300 pixels leaves PictureWidth 300, above what an edit may give).
Status ControlInstance::loadSaved(const std::vector<std::pair<std::string, Value>> &values) {
  Status first;
  auto restore = [&](const PropertySlot *slot, const Value &value) {
    if (!slot)
      return errorStatus(err::NoSuchMember);
    if (!slot->has(PF_fSaveData) || slot->isArray())
      return errorStatus(err::NotSaved);
    return assignSheetValue(*slot, value, Check::Skip);
  };
  auto apply = [&](bool pictures) {
    for (const auto &[name, value] : values) {
      const PropertySlot *slot = schema().property(name);
      if ((slot && slot->dataType == DT_PICTURE) != pictures)
        continue;
      Status s = restore(slot, value);
      if (!s && first)
        first = s;
    }
  };
  restoringSaved_ = true;
  apply(true);
  apply(false);
  restoringSaved_ = false;
  return first;
}

std::vector<PropertyDescription> ControlInstance::properties() const {
  std::vector<PropertyDescription> list;
  for (const PropertySlot &slot : schema().properties()) {
    if (slot.name.empty())
      continue;
    list.push_back(PropertyDescription{slot.index, slot.name, slot.dataType, slot.flags,
                                       slot.standard != nullptr, slot.enumTexts, slot.enumMax});
  }
  return list;
}

std::string ControlInstance::valueProperty() const {
  const PropertySlot *slot = schema().property(static_cast<int>(model_.model->nValueProp));
  return slot ? slot->name : "";
}

// ----------------------------------------------------------- the control's way
ERR ControlInstance::getForControl(USHORT index, LPVOID out) {
  const PropertySlot *slot = schema().property(index);
  if (!slot || slot->isArray() || !out)
    return err::InvalidArrayIndex;
  RawValue raw;
  if (int e = read(*slot, std::nullopt, raw))
    return static_cast<ERR>(e);
  if (slot->dataType == DT_HSZ) {
    const HSZ hsz = createHostString(raw.text);
    if (!hsz)
      return err::OutOfMemory;
    storeUnaligned(out, hsz);
    return 0;
  }
  const LONG value = static_cast<LONG>(toMessageSlot(slot->dataType, raw));
  std::memcpy(out, &value, static_cast<size_t>(widthOf(slot->dataType) == 4 ? 4 : 2));
  return 0;
}

ERR ControlInstance::setForControl(USHORT index, LONG value) {
  const PropertySlot *slot = schema().property(index);
  if (!slot || slot->isArray())
    return err::InvalidArrayIndex;
  if (slot->standard && slot->standard->readOnly)
    return err::ReadOnly;
  RawValue raw;
  if (slot->dataType == DT_HSZ) {
    const char *text = hostStringText(static_cast<HSZ>(value));
    raw.text = text ? text : "";
  } else {
    raw = fromMessageSlot(slot->dataType, value);
  }
  if (slot->dataType == DT_SHORT || slot->dataType == DT_BOOL)
    raw.number = static_cast<int16_t>(value);
  if (slot->dataType == DT_PICTURE)
    raw.number = static_cast<uint16_t>(value);
  if (slot->dataType == DT_ENUM && (raw.number < 0 || raw.number > slot->enumMax))
    return err::InvalidValue;
  return static_cast<ERR>(assign(*slot, raw, std::nullopt));
}

// -------------------------------------------------------------- the machinery
// A picture may be given by its file: it is held while it is stored.
Status ControlInstance::assignSheetValue(const PropertySlot &slot, const Value &value,
                                         Check check) {
  if (slot.dataType == DT_PICTURE && std::holds_alternative<std::string>(value)) {
    Status loaded;
    Picture picture = Picture::load(std::get<std::string>(value), loaded);
    if (!loaded)
      return loaded;
    return assignSheetValue(slot, picture.value(), check);
  }
  RawValue raw;
  if (int e = toRaw(slot, value, Source::Sheet, raw))
    return errorStatus(e);
  return errorStatus(assign(slot, raw, std::nullopt, check));
}

int ControlInstance::assign(const PropertySlot &slot, const RawValue &raw,
                            std::optional<int> element, Check check) {
  if (slot.dataType == DT_PICTURE && !isPicture(static_cast<HPIC>(raw.number)))
    return err::InvalidPicture;
  if (slot.standard) {
    if (int e = validateStandard(slot.standard->number, raw))
      return e;
    if (slot.standard->number == stdprop::CtlName)
      std_.name = raw.text; // stored before the control hears of it
    return controlProc(VBM_SETPROPERTY, static_cast<USHORT>(slot.index),
                       toMessageSlot(slot.dataType, raw));
  }
  DATASTRUCT ds = elementRecord(toMessageSlot(slot.dataType, raw), element.value_or(0));
  const LPARAM lp = slot.isArray() ? reinterpret_cast<LPARAM>(&ds) : ds.data;
  const auto index = static_cast<USHORT>(slot.index);
  if (slot.has(PF_fSetCheck) && check == Check::Ask)
    if (LONG e = controlProc(VBM_CHECKPROPERTY, index, lp))
      return static_cast<int>(e);
  if (slot.has(PF_fSetMsg))
    return static_cast<int>(controlProc(VBM_SETPROPERTY, index, lp));
  return defaultSetProperty(index, lp);
}

int ControlInstance::read(const PropertySlot &slot, std::optional<int> element, RawValue &raw) {
  raw = RawValue{};
  if (slot.standard)
    return readStandard(slot.standard->number, raw);
  if (slot.has(PF_fGetData)) {
    raw = loadData(slot);
    return 0;
  }
  if (!slot.has(PF_fGetMsg)) {
    raw.number = slot.info->dataDefault;
    return 0;
  }
  LONG value = 0;
  DATASTRUCT ds = elementRecord(0, element.value_or(0));
  const LPARAM lp =
      slot.isArray() ? reinterpret_cast<LPARAM>(&ds) : reinterpret_cast<LPARAM>(&value);
  if (LONG e = controlProc(VBM_GETPROPERTY, static_cast<USHORT>(slot.index), lp))
    return static_cast<int>(e);
  raw = fromMessageSlot(slot.dataType, slot.isArray() ? static_cast<LONG>(ds.data) : value);
  return 0;
}

int ControlInstance::defaultGetProperty(USHORT index, LPARAM lp) {
  const PropertySlot *slot = schema().property(index);
  if (!slot)
    return err::InvalidValue;
  RawValue raw;
  if (slot->standard) {
    if (int e = readStandard(slot->standard->number, raw))
      return e;
  } else {
    raw = loadData(*slot);
  }
  LONG value = slot->dataType == DT_HSZ ? static_cast<LONG>(createHostString(raw.text))
                                        : static_cast<LONG>(toMessageSlot(slot->dataType, raw));
  if (slot->isArray())
    reinterpret_cast<DATASTRUCT *>(lp)->data = value;
  else if (lp)
    storeUnaligned(reinterpret_cast<void *>(lp), value);
  return 0;
}

int ControlInstance::defaultSetProperty(USHORT index, LPARAM lp) {
  const PropertySlot *slot = schema().property(index);
  if (!slot)
    return err::InvalidValue;
  const LPARAM value = slot->isArray() ? reinterpret_cast<DATASTRUCT *>(lp)->data : lp;
  if (slot->standard) {
    RawValue raw;
    if (slot->dataType == DT_HSZ)
      raw.text = value ? reinterpret_cast<const char *>(value) : "";
    else
      raw = fromMessageSlot(slot->dataType, static_cast<LONG>(value));
    return applyStandard(slot->standard->number, raw);
  }
  if (slot->has(PF_fSetData))
    return storeData(*slot, value);
  return 0;
}

// ------------------------------------------------- values the host stores
int ControlInstance::storeData(const PropertySlot &slot, LPARAM value) {
  const size_t offset = slot.info->offsetData;
  const auto width = static_cast<size_t>(widthOf(slot.dataType));
  if (offset + width > extra_.size())
    return 0; // a record that does not reach the field: nothing to store into
  uint8_t *field = extra_.data() + offset;
  switch (slot.dataType) {
  case DT_PICTURE: {
    const auto picture = static_cast<HPIC>(value);
    if (picture && !referencePicture(picture))
      return err::OutOfMemory;
    const auto old = loadUnaligned<HPIC>(field);
    storeUnaligned(field, picture);
    releasePicture(old);
    return 0;
  }
  case DT_HSZ: {
    const HSZ text = createHostString(value ? reinterpret_cast<const char *>(value) : "");
    if (!text)
      return err::OutOfMemory;
    const auto old = loadUnaligned<HSZ>(field);
    storeUnaligned(field, text);
    destroyHostString(old);
    return 0;
  }
  default: {
    const auto number = static_cast<LONG>(value);
    std::memcpy(field, &number, width); // the low bytes, as the field is wide
    return 0;
  }
  }
}

RawValue ControlInstance::loadData(const PropertySlot &slot) const {
  RawValue raw;
  const size_t offset = slot.info->offsetData;
  const auto width = static_cast<size_t>(widthOf(slot.dataType));
  if (offset + width > extra_.size())
    return raw;
  const uint8_t *field = extra_.data() + offset;
  switch (slot.dataType) {
  case DT_ENUM: raw.number = field[0]; break;
  case DT_SHORT:
  case DT_BOOL: raw.number = loadUnaligned<int16_t>(field); break;
  case DT_PICTURE: raw.number = loadUnaligned<HPIC>(field); break;
  case DT_HSZ: {
    const char *text = hostStringText(loadUnaligned<HSZ>(field));
    raw.text = text ? text : "";
    break;
  }
  case DT_REAL: raw.real = loadUnaligned<float>(field); break;
  default: raw.number = loadUnaligned<LONG>(field); break;
  }
  return raw;
}

// Texts the host stored in the record are the host's to release; pictures
// there are released by the control itself when its window goes.
void ControlInstance::releaseStoredTexts() {
  for (const PropertySlot &slot : schema().properties()) {
    if (slot.standard || slot.dataType != DT_HSZ || !slot.has(PF_fSetData))
      continue;
    const size_t offset = slot.info->offsetData;
    if (offset + sizeof(HSZ) > extra_.size())
      continue;
    destroyHostString(loadUnaligned<HSZ>(extra_.data() + offset));
    storeUnaligned(extra_.data() + offset, HSZ{0});
  }
}

void ControlInstance::rememberDefaults() {
  defaults_.clear();
  for (const PropertySlot &slot : schema().properties()) {
    RawValue raw;
    if (slot.standard && readStandard(slot.standard->number, raw) == 0)
      defaults_.emplace_back(slot.standard->number, raw);
  }
}

} // namespace vbhost
