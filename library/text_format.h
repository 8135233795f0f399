#pragma once
// printf-style formatting into a wide string of whatever length the result needs.
#include <string>

std::wstring formatText(const wchar_t* format, ...);
