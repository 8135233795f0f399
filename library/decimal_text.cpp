/*
 * Converts the number at the cursor in one pass and leaves the cursor where it was on failure.
 */
#include "library/decimal_text.h"

#include <climits>
#include <cwctype>

bool readDecimal(const wchar_t*& cursor, int& value) {
  const wchar_t* p = cursor;
  while (std::iswspace(*p)) ++p;
  bool negative = *p == L'-';
  if (*p == L'-' || *p == L'+') ++p;
  if (*p < L'0' || *p > L'9') {
    value = 0;
    return false;
  }
  long long magnitude = 0;
  for (; *p >= L'0' && *p <= L'9'; ++p)
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*p - L'0');
  if (negative) magnitude = -magnitude;
  value = static_cast<int>(magnitude < INT_MIN ? INT_MIN : magnitude > INT_MAX ? INT_MAX : magnitude);
  cursor = p;
  return true;
}
