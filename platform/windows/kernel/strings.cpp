// The string and arithmetic helpers of KERNEL.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "windows.h"

extern "C" {

LPSTR WINAPI lstrcpy(LPSTR lpszDest, LPCSTR lpszSrc) {
  if (!lpszDest)
    return nullptr;
  std::strcpy(lpszDest, lpszSrc ? lpszSrc : "");
  return lpszDest;
}

LPSTR WINAPI lstrcpyn(LPSTR lpszDest, LPCSTR lpszSrc, int cchDest) {
  if (!lpszDest || cchDest <= 0)
    return lpszDest;
  int i = 0;
  if (lpszSrc)
    for (; i < cchDest - 1 && lpszSrc[i]; ++i)
      lpszDest[i] = lpszSrc[i];
  lpszDest[i] = '\0';
  return lpszDest;
}

int WINAPI lstrlen(LPCSTR lpsz) {
  return lpsz ? static_cast<int>(std::strlen(lpsz)) : 0;
}

// Rounds to the nearest, halves away from zero; -1 when the divisor is 0 or
// the result does not fit in 16 bits.
int WINAPI MulDiv(int nNumber, int nNumerator, int nDenominator) {
  if (nDenominator == 0)
    return -1;
  const int64_t product = static_cast<int64_t>(nNumber) * nNumerator;
  const int64_t divisor = nDenominator;
  const bool negative = (product < 0) != (divisor < 0);
  const int64_t magnitude = (std::llabs(product) + std::llabs(divisor) / 2) / std::llabs(divisor);
  const int64_t result = negative ? -magnitude : magnitude;
  if (result < INT16_MIN || result > INT16_MAX)
    return -1;
  return static_cast<int>(result);
}

} // extern "C"
