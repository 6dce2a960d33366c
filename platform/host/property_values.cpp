#include "property_values.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "error_messages.h"
#include "host_pictures.h"
#include "host_strings.h"

namespace vbhost {
namespace {

std::string trimmed(const std::string &s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
    ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
    --e;
  return s.substr(b, e - b);
}

// "&H1F", "&H00FFFFFF&": up to 8 hexadecimal digits.
bool parseHex(const std::string &s, double &out) {
  if (s.size() < 3 || s[0] != '&' || std::toupper(static_cast<unsigned char>(s[1])) != 'H')
    return false;
  size_t end = s.size();
  if (s[end - 1] == '&')
    --end;
  if (end <= 2 || end - 2 > 8)
    return false;
  uint32_t v = 0;
  for (size_t i = 2; i < end; ++i) {
    if (!std::isxdigit(static_cast<unsigned char>(s[i])))
      return false;
    const int c = std::toupper(static_cast<unsigned char>(s[i]));
    v = v * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  out = v;
  return true;
}

bool parseDecimal(const std::string &s, double &out) {
  if (s.empty() || s.size() > 64)
    return false;
  char *end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// "1 - Middle" in the property sheet: the number before the text.
bool parseEnumText(const std::string &s, double &out) {
  const size_t dash = s.find(" - ");
  return dash != std::string::npos && parseDecimal(s.substr(0, dash), out);
}

// A number from a Basic value: 0 or 13.
int toNumber(const Value &value, Source source, double &out) {
  if (std::holds_alternative<std::monostate>(value)) {
    out = 0;
  } else if (auto i = std::get_if<int64_t>(&value)) {
    out = static_cast<double>(*i);
  } else if (auto d = std::get_if<double>(&value)) {
    out = *d;
  } else if (auto p = std::get_if<PictureValue>(&value)) {
    out = p->hpic;
  } else {
    const std::string s = trimmed(std::get<std::string>(value));
    if (sameName(s, "True"))
      out = -1;
    else if (sameName(s, "False"))
      out = 0;
    else if (!parseHex(s, out) && !parseDecimal(s, out) &&
             !(source == Source::Sheet && parseEnumText(s, out)))
      return err::TypeMismatch;
  }
  return std::isfinite(out) ? 0 : err::Overflow;
}

// Whole numbers round half to even, as Basic's conversions do.
int toWhole(const Value &value, Source source, double low, double high, LONG &out) {
  double d = 0;
  if (int e = toNumber(value, source, d))
    return e;
  if (auto i = std::get_if<int64_t>(&value)) {
    if (*i < low || *i > high)
      return err::Overflow;
    out = static_cast<LONG>(static_cast<uint32_t>(*i));
    return 0;
  }
  d = std::nearbyint(d);
  if (d < low || d > high)
    return err::Overflow;
  out = static_cast<LONG>(static_cast<uint32_t>(static_cast<int64_t>(d)));
  return 0;
}

std::string numberText(double d) {
  if (d == std::nearbyint(d) && std::fabs(d) < 1e15)
    return std::to_string(static_cast<int64_t>(d));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", d);
  return buffer;
}

constexpr double Short = 32768.0;
constexpr double Long = 2147483648.0;

} // namespace

int toRaw(const PropertySlot &slot, const Value &value, Source source, RawValue &out) {
  out = RawValue{};
  switch (slot.dataType) {
  case DT_HSZ: out.text = toText(value); return 0;
  case DT_SHORT:
  case DT_BOOL: return toWhole(value, source, -Short, Short - 1, out.number);
  case DT_ENUM: {
    if (int e = toWhole(value, source, -Short, Short - 1, out.number))
      return e;
    return out.number < 0 || out.number > slot.enumMax ? err::InvalidValue : 0;
  }
  // Positions and sizes are twips in 16 bits, as the form keeps them.
  case DT_XPOS:
  case DT_XSIZE:
  case DT_YPOS:
  case DT_YSIZE: return toWhole(value, source, -Short, Short - 1, out.number);
  case DT_LONG: return toWhole(value, source, -Long, Long - 1, out.number);
  case DT_COLOR: return toWhole(value, source, -Long, 2 * Long - 1, out.number);
  case DT_REAL: {
    if (int e = toNumber(value, source, out.real))
      return e;
    return std::fabs(out.real) > std::numeric_limits<float>::max() ? err::Overflow : 0;
  }
  case DT_PICTURE: {
    auto p = std::get_if<PictureValue>(&value);
    if (!p)
      return err::TypeMismatch;
    out.number = p->hpic;
    return 0;
  }
  default: return err::InvalidValue;
  }
}

Value toValue(int dataType, const RawValue &raw) {
  switch (dataType) {
  case DT_HSZ: return raw.text;
  case DT_SHORT:
  case DT_BOOL:
  case DT_ENUM: return static_cast<int64_t>(static_cast<int16_t>(raw.number));
  case DT_REAL: return raw.real;
  case DT_PICTURE: return PictureValue{static_cast<HPIC>(raw.number)};
  default: return static_cast<int64_t>(raw.number);
  }
}

std::string shownText(const PropertySlot &slot, const RawValue &raw) {
  switch (slot.dataType) {
  case DT_HSZ: return raw.text;
  case DT_BOOL: return static_cast<int16_t>(raw.number) ? "True" : "False";
  case DT_ENUM: {
    const int v = static_cast<int16_t>(raw.number);
    if (v >= 0 && static_cast<size_t>(v) < slot.enumTexts.size())
      return slot.enumTexts[static_cast<size_t>(v)];
    return std::to_string(v);
  }
  case DT_COLOR: {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "&H%08X&", static_cast<uint32_t>(raw.number));
    return buffer;
  }
  case DT_REAL: return numberText(raw.real);
  case DT_PICTURE:
    switch (describePicture(static_cast<HPIC>(raw.number)).picType) {
    case PICTYPE_BITMAP: return "(Bitmap)";
    case PICTYPE_METAFILE: return "(Metafile)";
    case PICTYPE_ICON: return "(Icon)";
    default: return "(none)";
    }
  case DT_SHORT: return std::to_string(static_cast<int16_t>(raw.number));
  default: return std::to_string(raw.number);
  }
}

int toLong(const Value &value, LONG &out) {
  return toWhole(value, Source::Basic, -Long, Long - 1, out);
}

int toInteger(const Value &value, LONG &out) {
  return toWhole(value, Source::Basic, -Short, Short - 1, out);
}

int hatchOfFillStyle(int fillStyle) {
  // Upward is the system's backward diagonal (/), downward its forward one (\).
  constexpr int kHatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_BDIAGONAL,
                              HS_FDIAGONAL,  HS_CROSS,    HS_DIAGCROSS};
  return fillStyle >= 2 && fillStyle <= 7 ? kHatches[fillStyle - 2] : -1;
}

COLORREF colorOf(COLORREF value) {
  if (value & 0x80000000u)
    return GetSysColor(static_cast<int>(value & 0xFF));
  return value & 0x00FFFFFFu;
}

std::string toText(const Value &value) {
  if (auto s = std::get_if<std::string>(&value))
    return *s;
  if (auto i = std::get_if<int64_t>(&value))
    return std::to_string(*i);
  if (auto d = std::get_if<double>(&value))
    return numberText(*d);
  if (auto p = std::get_if<PictureValue>(&value))
    return std::to_string(p->hpic);
  return {};
}

LPARAM toMessageSlot(int dataType, const RawValue &raw) {
  if (dataType == DT_HSZ)
    return reinterpret_cast<LPARAM>(raw.text.c_str());
  if (dataType == DT_REAL) {
    const float f = static_cast<float>(raw.real);
    LONG bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
  }
  return raw.number;
}

RawValue fromMessageSlot(int dataType, LONG slot) {
  RawValue raw;
  if (dataType == DT_HSZ) {
    raw.text = takeHostString(static_cast<HSZ>(slot));
  } else if (dataType == DT_REAL) {
    float f = 0;
    std::memcpy(&f, &slot, sizeof f);
    raw.real = f;
  } else {
    raw.number = slot;
  }
  return raw;
}

} // namespace vbhost
