#pragma once
// The one UTF-8 <-> UTF-16 conversion used for every stored and written file.
#include <string>

std::wstring utf8ToWide(const std::string& bytes);
std::string wideToUtf8(const std::wstring& text);
