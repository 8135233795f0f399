#include "library/file_system.h"

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <map>

bool isExistingFile(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

namespace {

// One try: Read, Missing, or Unreadable when the file could not be opened or read for another reason.
ReadOutcome readOnce(const std::wstring& path, std::string& bytes) {
  bytes.clear();
  // Sharing everything: an editor that keeps the file open for writing does not stop the launcher reading it.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? ReadOutcome::Missing
                                                                           : ReadOutcome::Unreadable;
  }
  char chunk[16384];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr)) && got > 0) bytes.append(chunk, got);
  CloseHandle(file);
  if (ok) return ReadOutcome::Read;
  bytes.clear();
  return ReadOutcome::Unreadable;
}

bool isSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

bool isDriveLetter(wchar_t c) {
  return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

// "\\server\share\" from the text that starts with the server's name; empty without a share name.
std::wstring shareRoot(const std::wstring& prefix, const std::wstring& rest) {
  size_t serverEnd = rest.find_first_of(L"\\/");
  if (serverEnd == 0 || serverEnd == std::wstring::npos) return {};
  size_t shareEnd = rest.find_first_of(L"\\/", serverEnd + 1);
  std::wstring share = rest.substr(serverEnd + 1, shareEnd == std::wstring::npos ? std::wstring::npos
                                                                                  : shareEnd - serverEnd - 1);
  if (share.empty()) return {};
  return prefix + rest.substr(0, serverEnd) + L'\\' + share + L'\\';
}

}  // namespace

FileRead readFilePatiently(const std::wstring& path, int attempts, unsigned pauseMs) {
  FileRead result;
  for (int attempt = 1;; ++attempt) {
    result.outcome = readOnce(path, result.bytes);
    if (result.outcome != ReadOutcome::Unreadable || attempt >= attempts) return result;
    Sleep(pauseMs);
  }
}

std::optional<std::string> readWholeFile(const std::wstring& path) {
  FileRead read = readFilePatiently(path, 1, 0);
  if (read.outcome != ReadOutcome::Read) return std::nullopt;
  return std::move(read.bytes);
}

std::wstring temporaryFileFor(const std::wstring& path) {
  return path + L".tmp";
}

// WriteFile can report success for part of the data (a full disk does this), so count what really went out.
static bool writeAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

bool replaceFileContents(const std::wstring& path, const std::string& bytes) {
  // One fixed name per file: a writer killed before the move leaves at most this one file, which the next
  // write replaces and start-up removes.
  std::wstring temporary = temporaryFileFor(path);
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  bool written = writeAll(file, bytes) && FlushFileBuffers(file);
  CloseHandle(file);
  if (written &&
      MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return true;
  DeleteFileW(temporary.c_str());
  return false;
}

std::wstring volumeRootOf(const std::wstring& path) {
  if (path.size() >= 4 && isSeparator(path[0]) && isSeparator(path[1]) && (path[2] == L'?' || path[2] == L'.') &&
      isSeparator(path[3])) {
    // "\\?\C:\..." and "\\?\UNC\server\share\...".
    std::wstring rest = path.substr(4);
    if (rest.size() >= 2 && isDriveLetter(rest[0]) && rest[1] == L':') return path.substr(0, 6) + L'\\';
    if (rest.size() > 4 && _wcsnicmp(rest.c_str(), L"UNC", 3) == 0 && isSeparator(rest[3]))
      return shareRoot(path.substr(0, 4) + L"UNC\\", rest.substr(4));
    return {};
  }
  if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return shareRoot(L"\\\\", path.substr(2));
  if (path.size() >= 2 && isDriveLetter(path[0]) && path[1] == L':') return path.substr(0, 2) + L'\\';
  // Relative to the current folder, or to the current drive's root.
  wchar_t full[MAX_PATH * 4];
  DWORD length = GetFullPathNameW(path.empty() ? L"." : path.c_str(), DWORD(std::size(full)), full, nullptr);
  if (length == 0 || length >= std::size(full)) return {};
  std::wstring absolute(full, length);
  bool rooted = absolute.size() >= 2 && ((isDriveLetter(absolute[0]) && absolute[1] == L':') ||
                                         (isSeparator(absolute[0]) && isSeparator(absolute[1])));
  return rooted ? volumeRootOf(absolute) : std::wstring();
}

bool isVolumePresent(const std::wstring& root) {
  if (root.empty()) return false;
  if (root.size() == 3 && root[1] == L':' && GetDriveTypeW(root.c_str()) == DRIVE_NO_ROOT_DIR) return false;
  DWORD attributes = GetFileAttributesW(root.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::vector<FileState> gameFileStates(const std::vector<GameEntry>& games) {
  // Asking about an absent medium must not open the system's "insert a disk" dialog.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  // One answer per volume for the whole pass: a share that does not answer can take seconds to say so.
  std::map<std::wstring, bool> volumes;
  std::vector<FileState> states;
  states.reserve(games.size());
  for (const GameEntry& game : games) {
    const std::wstring& path = game.path;
    // A path that holds a NUL or U+FFFD came from bytes that did not decode: it cannot be asked about.
    if (path.empty() || path.find(L'\0') != std::wstring::npos || path.find(L'\xFFFD') != std::wstring::npos) {
      states.push_back(FileState::Unknown);
      continue;
    }
    // The one query a present game costs.
    DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      states.push_back(attributes & FILE_ATTRIBUTE_DIRECTORY ? FileState::Missing : FileState::Present);
      continue;
    }
    DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) {
      states.push_back(FileState::Unknown);
      continue;
    }
    std::wstring root = volumeRootOf(path);
    auto known = volumes.find(root);
    if (known == volumes.end()) known = volumes.emplace(root, isVolumePresent(root)).first;
    states.push_back(known->second ? FileState::Missing : FileState::Unknown);
  }
  SetThreadErrorMode(previousMode, nullptr);
  return states;
}
