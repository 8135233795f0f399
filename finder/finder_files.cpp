/*
 * Reads store files and registry values within fixed limits, and brings paths into one form that
 * the finders can join and compare. The two text readers return nothing on failure and leave a
 * reason that callers can pass on as a skip. Sizes are checked before memory is set aside for the
 * content. The path helpers build on each other's form: joinPath looks for a backslash, which
 * plainFolderPath has put in place of forward slashes.
 */
#include "finder/finder_files.h"

#include <cwctype>

#include "library/stored_files.h"

std::optional<std::wstring> readStoreText(const std::wstring& path, std::wstring& reason) {
  // Sharing reading, writing and deleting lets a running launcher go on updating or replacing the
  // file while it is open here.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    reason = L"cannot be read";
    return std::nullopt;
  }
  LARGE_INTEGER size{};
  std::string bytes;
  bool read = GetFileSizeEx(file, &size);
  if (read && size.QuadPart > maxStoreFileBytes) {
    CloseHandle(file);
    reason = L"too large";
    return std::nullopt;
  }
  if (read) {
    bytes.resize(size_t(size.QuadPart));
    DWORD got = 0;
    // An empty file counts as read without a call. Fewer bytes than the size promised, as when the
    // file shrinks in between, count as a failure.
    read = bytes.empty() || (ReadFile(file, bytes.data(), DWORD(bytes.size()), &got, nullptr) && got == bytes.size());
  }
  CloseHandle(file);
  if (!read) {
    reason = L"cannot be read";
    return std::nullopt;
  }
  std::wstring text = decodeStoredText(bytes);
  if (text.find(L'\0') != std::wstring::npos) {
    reason = L"holds a NUL character";
    return std::nullopt;
  }
  return text;
}

std::optional<std::wstring> readRegistryText(HKEY key, const wchar_t* name, std::wstring& reason) {
  DWORD type = 0, size = 0;
  LONG status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
  // The reason stays empty here, which is how callers tell a missing value from a bad one.
  if (status == ERROR_FILE_NOT_FOUND) return std::nullopt;
  if (status != ERROR_SUCCESS && status != ERROR_MORE_DATA) {
    reason = std::wstring(L"value ") + name + L" cannot be read";
    return std::nullopt;
  }
  if (type != REG_SZ && type != REG_EXPAND_SZ) {
    reason = std::wstring(L"value ") + name + L" is not text";
    return std::nullopt;
  }
  // The size is in bytes and includes a stored terminator: 8192 bytes make 4096 characters and
  // pass, 8194 make 4097 and are refused.
  if (size / sizeof(wchar_t) > maxRegistryChars) {
    reason = std::wstring(L"value ") + name + L" is too long";
    return std::nullopt;
  }
  std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
  DWORD got = DWORD(text.size() * sizeof(wchar_t));
  if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &got) != ERROR_SUCCESS) {
    reason = std::wstring(L"value ") + name + L" cannot be read";
    return std::nullopt;
  }
  // The stored text need not end with a NUL; it ends at the first one.
  text.resize(std::min<size_t>(got / sizeof(wchar_t), text.size()));
  // For example, C:\G stored with its NUL is 10 bytes: the buffer has 6 characters, 5 are kept
  // after reading, and the cut here leaves 4.
  size_t end = text.find(L'\0');
  if (end != std::wstring::npos) text.resize(end);
  if (type == REG_EXPAND_SZ) {
    wchar_t expanded[maxRegistryChars + 1];
    // The returned length counts the terminator, so 4097 still fits the buffer; a larger one means
    // that the text did not fit, and 0 that the call failed.
    DWORD length = ExpandEnvironmentStringsW(text.c_str(), expanded, maxRegistryChars + 1);
    if (length == 0 || length > maxRegistryChars + 1) {
      reason = std::wstring(L"value ") + name + L" is too long";
      return std::nullopt;
    }
    text = expanded;
  }
  return text;
}

std::vector<std::wstring> registrySubkeys(HKEY key, size_t limit) {
  std::vector<std::wstring> names;
  for (DWORD index = 0; names.size() < limit; ++index) {
    wchar_t name[256];
    // The call overwrites length with the length of the name, so it must be set to the buffer's
    // size again for each key.
    DWORD length = 256;
    LONG status = RegEnumKeyExW(key, index, name, &length, nullptr, nullptr, nullptr, nullptr);
    if (status == ERROR_MORE_DATA) continue;  // no key name of a store is that long
    if (status != ERROR_SUCCESS) break;
    names.emplace_back(name, length);
  }
  return names;
}

bool isFolder(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring plainFolderPath(std::wstring path) {
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  while (path.size() > 3 && path.back() == L'\\') path.pop_back();
  // A bare C: would mean the current folder of that drive, so it becomes C:\, while D:/Games/
  // becomes D:\Games.
  if (path.size() == 2 && path[1] == L':') path += L'\\';
  return path;
}

std::wstring joinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty()) return name;
  return folder.back() == L'\\' ? folder + name : folder + L'\\' + name;
}

std::wstring withStoredCase(const std::wstring& path) {
  size_t start = path.find(L'\\');
  // Network and relative paths come back unchanged; the walk needs a drive letter and a backslash
  // to start from.
  if (start == std::wstring::npos || path.size() < 3 || path[1] != L':') return path;
  std::wstring result = path.substr(0, start);
  result[0] = wchar_t(towupper(result[0]));
  while (start < path.size()) {
    size_t end = path.find(L'\\', start + 1);
    std::wstring name = path.substr(start + 1, end == std::wstring::npos ? std::wstring::npos : end - start - 1);
    WIN32_FIND_DATAW entry;
    // A wildcard in the name would make the search match some other entry, so such a name is kept
    // as given, as is an empty one.
    HANDLE find = name.empty() || name.find_first_of(L"*?") != std::wstring::npos
                      ? INVALID_HANDLE_VALUE
                      : FindFirstFileExW((result + L'\\' + name).c_str(), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr, 0);
    if (find != INVALID_HANDLE_VALUE) {
      name = entry.cFileName;
      FindClose(find);
    }
    result += L'\\' + name;
    if (end == std::wstring::npos) break;
    start = end;
  }
  return result;
}
