#include "library/game_names.h"

#include <algorithm>

std::wstring gameNameFromPath(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
  size_t dot = name.rfind(L'.');
  // A leading dot is part of the name (".hidden"), not an extension.
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return name.empty() ? L"未命名游戏" : name;
}

std::wstring withoutLineBreaks(std::wstring text) {
  std::replace_if(text.begin(), text.end(), [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; }, L' ');
  return text;
}
