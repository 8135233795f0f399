#pragma once
// The data folder in the roaming application-data directory and the three files kept there.
#include <optional>
#include <string>
#include <vector>

constexpr const wchar_t* gamesFileName = L"games.txt";
constexpr const wchar_t* defaultFileName = L"default.txt";
constexpr const wchar_t* settingsFileName = L"settings.txt";
constexpr const char* utf8ByteOrderMark = "\xEF\xBB\xBF";

// The folder's path, created if missing; empty when the shell cannot name the application-data folder.
std::wstring dataFolderPath();
// The folder plus "\" and the file name; empty without a folder.
std::wstring storedFilePath(const wchar_t* fileName);

// The file's text, or nothing when there is no folder or the file cannot be read.
std::optional<std::wstring> readStoredText(const wchar_t* fileName);
// Replaces the stored file with these bytes. Quiet mode writes nothing and counts as done;
// false means the file could not be written and still holds its previous content.
bool writeStoredFile(const wchar_t* fileName, const std::string& bytes);

// Splits at each LF, dropping one trailing CR from every line; a final piece without LF is a line too.
std::vector<std::wstring> splitLines(const std::wstring& text);
