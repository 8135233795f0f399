#pragma once
// Reading the stores' files and registry values with limits, so that a damaged or hostile entry costs a skip
// and never a crash or a hang.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// No store file the finder reads is near this size; a larger one is refused unread.
constexpr DWORD maxStoreFileBytes = 4u << 20;
// Registry texts longer than this are no path or name.
constexpr DWORD maxRegistryChars = 4096;

// The file's text (decoded by its byte order mark, UTF-8 without one); nothing, with the reason, when it is
// missing, too large or holds a NUL.
std::optional<std::wstring> readStoreText(const std::wstring& path, std::wstring& reason);

// A REG_SZ or REG_EXPAND_SZ value (expanded); nothing, with the reason, when it is missing, of another type or
// too long. A missing value leaves the reason empty.
std::optional<std::wstring> readRegistryText(HKEY key, const wchar_t* name, std::wstring& reason);
// The names of a key's subkeys, up to a limit.
std::vector<std::wstring> registrySubkeys(HKEY key, size_t limit);

bool isFolder(const std::wstring& path);
// The path with forward slashes turned into backslashes and no trailing separator (a drive's root keeps its own).
std::wstring plainFolderPath(std::wstring path);
// The path of an existing file or folder with each name in the case it has on the disk (Steam records its own
// folder in lower case); names that are not there are kept as given.
std::wstring withStoredCase(const std::wstring& path);
std::wstring joinPath(const std::wstring& folder, const std::wstring& name);
