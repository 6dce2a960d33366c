// Values as Get and Put store them: Integer 2 bytes, Long and Single 4,
// Double and dates 8, little-endian; a String in a Random record leads with
// its 2-byte length, in a Binary file it is its bytes alone; a Variant leads
// with its 2-byte VarType; a fixed-length String (String * n) is its n bytes
// in either; Currency is its 8-byte count of ten-thousandths.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "value.h"

namespace basic {

// The bytes Put writes for v held in a variable of type declared.
std::string recordBytes(const Value &v, Type declared, bool random, int fixedLength = 0);
// The value Get reads into a variable of type declared; take(n) gives the
// next n bytes (zeros past the end). current is the variable's value (a
// Binary String reads as many bytes as it holds).
Value valueFromRecord(Type declared, bool random, int fixedLength, const Value &current,
                      const std::function<std::string(size_t)> &take);

// A record as Get and Put store it: its fields in order without padding, each
// as in a Random record (a String field leads with its length in a Binary
// file too), records and array fields within taken field by field.
std::string recordFileBytes(const Value &record);
// A copy of current with its fields read in that order.
Value recordFromFile(const Value &current, const std::function<std::string(size_t)> &take);

// A record as the host holds it in memory, for LSet and As Any: each field's
// bytes at its place, as many as the host lays out. A variable-length String
// or a Variant is a handle there, which no byte copy may carry: error 13.
std::string recordMemory(const Value &record);
// A copy of current whose first bytes.size() bytes of memory are bytes.
Value recordWithMemory(const Value &current, const std::string &bytes);

} // namespace basic
