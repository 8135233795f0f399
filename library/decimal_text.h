#pragma once
// Reads a decimal integer as the C library's "%d" does: leading white space, an optional sign, then digits up
// to the first other character. Values beyond the int range saturate instead of wrapping. Moves the cursor past
// what was read; returns false, with value 0, when there is no digit.
bool readDecimal(const wchar_t*& cursor, int& value);
