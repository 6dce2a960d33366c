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

} // namespace basic
