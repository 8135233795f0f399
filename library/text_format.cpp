#include "library/text_format.h"

#include <cstdarg>
#include <cwchar>
#include <vector>

std::wstring formatText(const wchar_t* format, ...) {
  std::vector<wchar_t> buffer(256);
  for (;;) {
    va_list arguments;
    va_start(arguments, format);
    int length = std::vswprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
    if (length >= 0 && static_cast<size_t>(length) < buffer.size()) return std::wstring(buffer.data(), length);
    // vswprintf only says that the buffer was too small, not how much is needed.
    if (buffer.size() > (1u << 24)) return std::wstring();
    buffer.resize(buffer.size() * 4);
  }
}
