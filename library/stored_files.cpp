#include "library/stored_files.h"

#include <windows.h>
#include <shlobj.h>

#include "library/file_system.h"
#include "library/library_state.h"
#include "library/text_convert.h"

std::wstring dataFolderPath() {
  wchar_t appData[MAX_PATH] = L"";
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData))) return {};
  std::wstring folder = std::wstring(appData) + L"\\ZanfuGameLauncher";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring storedFilePath(const wchar_t* fileName) {
  std::wstring folder = dataFolderPath();
  return folder.empty() ? folder : folder + L"\\" + fileName;
}

std::optional<std::wstring> readStoredText(const wchar_t* fileName) {
  std::wstring path = storedFilePath(fileName);
  if (path.empty()) return std::nullopt;
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) return std::nullopt;
  return utf8ToWide(*bytes);
}

bool writeStoredFile(const wchar_t* fileName, const std::string& bytes) {
  if (libraryState.quietMode) return true;
  std::wstring path = storedFilePath(fileName);
  return !path.empty() && replaceFileContents(path, bytes);
}

std::vector<std::wstring> splitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(L'\n', start);
    if (end == std::wstring::npos) end = text.size();
    std::wstring line = text.substr(start, end - start);
    if (!line.empty() && line.back() == L'\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}
