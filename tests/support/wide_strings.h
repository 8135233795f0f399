#pragma once
// Lets doctest print wide strings (as UTF-8) in failed checks and captures.
#include <doctest/doctest.h>

#include <string>

#include "library/text_convert.h"

namespace doctest {
template <>
struct StringMaker<std::wstring> {
  static String convert(const std::wstring& text) { return ("\"" + wideToUtf8(text) + "\"").c_str(); }
};
template <>
struct StringMaker<const wchar_t*> {
  static String convert(const wchar_t* text) { return StringMaker<std::wstring>::convert(text ? text : L"(null)"); }
};
template <>
struct StringMaker<wchar_t*> {
  static String convert(const wchar_t* text) { return StringMaker<const wchar_t*>::convert(text); }
};
}  // namespace doctest
