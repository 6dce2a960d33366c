/*
 * Converts text between one-byte Windows-1252 and UTF-8. Towards UTF-8, codePoint and appendUtf8
 * handle one byte at a time and cannot fail. The other way, decode reads one strict code point and
 * windows1252FromUtf8 looks for its byte, stopping at the first it cannot convert. Both directions
 * use kHigh, so a byte written as UTF-8 reads back as the same byte.
 */
#include "code_page.h"

#include <cstdint>
#include <cstdio>

namespace basic {

namespace {

// 0x80..0x9F; the five bytes Windows-1252 leaves open stand for the C1
// controls of the same number, as Windows itself converts them.
constexpr uint16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t codePoint(unsigned char byte) {
  // Outside 0x80 to 0x9F a byte and its code point have the same number.
  return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

// Three bytes are enough, as no entry of kHigh is above 0xFFFF: byte 0x80 is U+20AC and becomes E2
// 82 AC.
void appendUtf8(std::string &out, uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The next code point of strict UTF-8 at i, or -1 for a bad sequence.
long decode(const std::string &s, size_t &i) {
  // Reading past the end gives 0, which is no continuation byte, so a sequence cut short by the
  // end of the text is refused.
  auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0u; };
  unsigned lead = byte(i);
  int extra = lead < 0x80                   ? 0
              : lead >= 0xC2 && lead < 0xE0 ? 1
              : lead >= 0xE0 && lead < 0xF0 ? 2
              : lead >= 0xF0 && lead < 0xF5 ? 3
                                            : -1;
  if (extra < 0)
    return -1;
  // The mask keeps the lead's data bits. C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
  long c = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned next = byte(i + static_cast<size_t>(k));
    if ((next & 0xC0) != 0x80)
      return -1;
    c = (c << 6) | (next & 0x3F);
  }
  static const long kLeast[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, values past Unicode's end and surrogates. i has not moved yet, so it
  // changes only on success.
  if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
    return -1;
  i += static_cast<size_t>(extra) + 1;
  return c;
}

} // namespace

std::string utf8FromWindows1252(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    appendUtf8(out, codePoint(static_cast<unsigned char>(c)));
  return out;
}

bool windows1252FromUtf8(const std::string &text, std::string &out, size_t &badOffset,
                         std::string &why) {
  out.clear();
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    size_t at = i;
    long c = decode(text, i);
    if (c < 0) {
      badOffset = at;
      why = "not valid UTF-8";
      return false;
    }
    int byte = c < 0x80 || (c >= 0xA0 && c <= 0xFF) ? static_cast<int>(c) : -1;
    // Code points 0x80 to 0x9F go through this search too: 0x81 is in the table, 0x80 is not and
    // fails.
    for (int k = 0; k < 32 && byte < 0; ++k)
      if (kHigh[k] == c)
        byte = 0x80 + k;
    if (byte < 0) {
      char code[24];
      std::snprintf(code, sizeof code, "U+%04lX", static_cast<unsigned long>(c));
      badOffset = at;
      why = std::string("the character ") + code + " has no Windows-1252 form";
      return false;
    }
    out += static_cast<char>(byte);
  }
  return true;
}

} // namespace basic
