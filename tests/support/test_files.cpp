/*
 * Works on real files through the Win32 API and puts the in-memory library state back to an empty
 * start. Clearing the data folder goes through its listing, and a single byte writer makes both
 * the scratch files and the files placed in freshly made folder trees. Paths are joined with
 * backslashes by hand, so folder names passed on carry none at the end.
 */
#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "library/file_system.h"
#include "library/library_state.h"
#include "library/stored_files.h"
#include "library/text_convert.h"
#include "support/test_files.h"
#include "support/wide_strings.h"

std::string utf8(const std::wstring& text) {
  return wideToUtf8(text);
}

std::vector<std::wstring> dataFolderListing() {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((dataFolderPath() + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::wstring name = found.cFileName;
    if (name != L"." && name != L"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  // The search order depends on the file system, so sorting lets a test compare the names with a
  // fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

void clearDataFolder() {
  std::wstring folder = dataFolderPath();
  for (const std::wstring& name : dataFolderListing()) {
    std::wstring path = folder + L"\\" + name;
    // DeleteFileW refuses a folder, so such an entry falls through to RemoveDirectoryW, which
    // takes it only when it is empty.
    if (!DeleteFileW(path.c_str())) RemoveDirectoryW(path.c_str());
  }
}

std::wstring dataFile(const wchar_t* name) {
  return storedFilePath(name);
}

void writeBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string readBytes(const std::wstring& path) {
  return readWholeFile(path).value_or("<missing>");
}

bool fileExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::wstring tempFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  return temp;
}

std::wstring scratchFile(const std::wstring& name) {
  std::wstring folder = tempFolder() + L"zgl_tests";
  CreateDirectoryW(folder.c_str(), nullptr);
  std::wstring path = folder + L"\\" + name;
  // A file left by an earlier call keeps its bytes.
  if (!fileExists(path)) writeBytes(path, "x");
  return path;
}

void resetState() {
  libraryState.games.clear();
  libraryState.selFlags.clear();
  libraryState.delTargets.clear();
  libraryState.defaultGame.clear();
  libraryState.defaultIsAuto = true;
  // Assigning through the base replaces only the AppSettings part; the other members are reset one
  // by one around it.
  static_cast<AppSettings&>(libraryState) = AppSettings();
  libraryState.quietMode = false;
  libraryState.unreadableGameLines.clear();
  libraryState.playTimes.clear();
  libraryState.unreadablePlayTimeLines.clear();
  libraryState.unreadableFiles.clear();
  libraryState.owedWrites.clear();
  libraryState.lastSaveFailure = SaveFailure::None;
}

std::wstring absentDriveRoot() {
  for (wchar_t letter = L'Q'; letter <= L'Y'; ++letter) {
    std::wstring root = std::wstring(1, letter) + L":\\";
    if (GetDriveTypeW(root.c_str()) == DRIVE_NO_ROOT_DIR) return root;
  }
  return L"";
}

std::string utf16Bytes(const std::wstring& text, bool bigEndian, bool byteOrderMark) {
  std::string bytes;
  auto put = [&](wchar_t c) {
    char low = char(c & 0xFF), high = char((c >> 8) & 0xFF);
    // The letter A, 0x0041, becomes 41 00 in little-endian and 00 41 in big-endian order.
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  };
  if (byteOrderMark) put(L'\xFEFF');
  for (wchar_t c : text) put(c);
  return bytes;
}

HeldFile::HeldFile(const std::wstring& path) {
  // Share mode 0 makes other opens fail until the handle is closed. A missing file leaves handle_
  // null, so held() is false.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file != INVALID_HANDLE_VALUE) handle_ = file;
}

void HeldFile::release() {
  if (handle_) CloseHandle(static_cast<HANDLE>(handle_));
  // Clearing the handle lets the destructor run after an explicit release() without closing it
  // twice.
  handle_ = nullptr;
}

void makeFolders(const std::wstring& path) {
  // The search starts past the drive root: for C:\a\b the loop makes C:\a, and the call after it
  // makes C:\a\b. Folders that exist already just fail to be made.
  for (size_t at = path.find(L'\\', 3); at != std::wstring::npos; at = path.find(L'\\', at + 1))
    CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  CreateDirectoryW(path.c_str(), nullptr);
}

void writeFile(const std::wstring& path, const std::string& bytes) {
  makeFolders(path.substr(0, path.find_last_of(L'\\')));
  writeBytes(path, bytes);
}

void removeTree(const std::wstring& path) {
  std::wstring list = path + L'\0';  // the shell wants the list ended by two NULs
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = FOF_NO_UI;
  SHFileOperationW(&operation);
}
