/*
 * Converts with two Windows calls in each direction: the first, without a buffer, asks for the
 * length, and the second fills a string of that size.
 */
#include "library/text_convert.h"

#include <windows.h>

std::wstring utf8ToWide(const std::string& bytes) {
  if (bytes.empty()) return {};
  // Without MB_ERR_INVALID_CHARS invalid sequences become U+FFFD instead of failing the whole text.
  int length = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  // A failed conversion gives the same empty text as empty input.
  if (length <= 0) return {};
  std::wstring text(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), length);
  return text;
}

std::string wideToUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  // The explicit size keeps embedded NULs and adds no terminator to the count.
  int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string bytes(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
  return bytes;
}
