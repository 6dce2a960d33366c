// Conversions between the values Basic and the property sheet give and take
// and the form a property carries between host and control.
#pragma once

#include <string>

#include "environment.h"
#include "schema.h"

namespace vbhost {

// A property's value as it travels to and from the control.
struct RawValue {
  LONG number = 0;  // integers, Booleans, enumerations, colours, twips, HPIC
  double real = 0;  // DT_REAL
  std::string text; // DT_HSZ
};

enum class Source { Basic, Sheet };

// Converts to the property's type: 0, 6 (out of the type's range), 13 (not
// convertible) or 380 (an enumeration above its maximum).
int toRaw(const PropertySlot &slot, const Value &value, Source source, RawValue &out);
Value toValue(int dataType, const RawValue &raw);
// The value as the property sheet shows it ("1 - Middle", "&H00FFFFFF&", "True").
std::string shownText(const PropertySlot &slot, const RawValue &raw);

// Numbers and texts for method arguments: 0, 6 or 13. An Integer argument
// is sign-extended into its 32-bit element.
int toLong(const Value &value, LONG &out);
int toInteger(const Value &value, LONG &out);
std::string toText(const Value &value);

// The colour a colour value stands for: with its high bit set, the system
// colour its low byte names.
COLORREF colorOf(COLORREF value);
// The system's hatch (HS_...) of a FillStyle from 2 (horizontal lines) to 7
// (diagonal cross); -1 for 0 (solid), 1 (transparent) and anything else.
int hatchOfFillStyle(int fillStyle);

// The raw value in the 32-bit slot a message carries: numbers as they are,
// DT_REAL as the bits of a float, text as a pointer to `raw.text`.
LPARAM toMessageSlot(int dataType, const RawValue &raw);
// The reverse, for values the control hands back (text is an HSZ there).
RawValue fromMessageSlot(int dataType, LONG slot);

} // namespace vbhost
