#include "library/file_system.h"

#include <windows.h>

#include <algorithm>

bool isExistingFile(const std::wstring& path) {
  DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<FileStamp> fileStampOf(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
  if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return std::nullopt;
  return FileStamp{(uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow,
                   (uint64_t(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime};
}

namespace {

// "\\?\C:\x", "\\.\C:\x" and "\\?\UNC\server\share" name the same files as "C:\x" and "\\server\share", which is
// how the file looks listed and how it is shown. A plain form too long for the system's usual limit keeps the
// prefix that lets it open.
std::wstring plainPathOf(const std::wstring& path) {
  if (path.size() < 4 || path.compare(0, 2, L"\\\\") != 0 || (path[2] != L'?' && path[2] != L'.') || path[3] != L'\\')
    return path;
  std::wstring plain = path.substr(4);
  if (_wcsnicmp(plain.c_str(), L"UNC\\", 4) == 0) plain = L"\\" + plain.substr(3);
  else if (plain.size() < 2 || plain[1] != L':') return path;  // a device, not a file on a drive
  return plain.size() < MAX_PATH ? plain : path;
}

}  // namespace

std::wstring fullPathOf(const std::wstring& given) {
  if (given.empty()) return given;
  std::wstring path = plainPathOf(given);
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetFullPathNameW(path.c_str(), DWORD(full.size()), full.data(), nullptr);
    if (length == 0) return path;
    // A result that did not fit says how much it needs, its terminator included.
    if (length < full.size()) {
      full.resize(length);
      return full;
    }
    full.resize(length);
  }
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

namespace {

BOOL WINAPI writeThroughSystem(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return WriteFile(file, data, size, written, nullptr);
}

// WriteFile can report success for part of the data (a full disk does this), so count what really went out.
bool writeAll(HANDLE file, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!writeFileChunk(file, bytes.data() + done, chunk, &written) || written == 0) return false;
    done += written;
  }
  return true;
}

// Another program holds the file (a backup or sync tool, an antivirus scan): it may let go in a moment.
bool heldByAnother(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED || error == ERROR_LOCK_VIOLATION;
}

constexpr int patientMoves = 10;
constexpr DWORD movePauseMs = 100;

}  // namespace

FileChunkWriter writeFileChunk = writeThroughSystem;
FileFlusher flushFileToDisk = FlushFileBuffers;

ReplaceOutcome replaceFileContents(const std::wstring& path, const std::string& bytes, bool patient) {
  // One fixed name per file: a writer killed before the move leaves at most this one file, which the next
  // write replaces and start-up removes.
  std::wstring temporary = temporaryFileFor(path);
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                            nullptr);
  if (file == INVALID_HANDLE_VALUE) return ReplaceOutcome::Refused;
  bool written = writeAll(file, bytes) && flushFileToDisk(file);
  CloseHandle(file);
  if (!written) {
    DeleteFileW(temporary.c_str());
    return ReplaceOutcome::Refused;
  }
  for (int attempt = 1;; ++attempt) {
    if (MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return ReplaceOutcome::Replaced;
    bool held = heldByAnother(GetLastError());
    if (!held || !patient || attempt >= patientMoves) {
      DeleteFileW(temporary.c_str());
      return held ? ReplaceOutcome::InUse : ReplaceOutcome::Refused;
    }
    Sleep(movePauseMs);
  }
}

bool gameFilePresent(const std::wstring& path) {
  bool askable = !path.empty() && path.find(L'\0') == std::wstring::npos && path.find(L'\xFFFD') == std::wstring::npos;
  if (!askable) return false;
  // Asking about an absent medium must not open the system's "insert a disk" dialog.
  DWORD previousMode = 0;
  SetThreadErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX, &previousMode);
  bool present = isExistingFile(path);
  SetThreadErrorMode(previousMode, nullptr);
  return present;
}

std::vector<bool> gameFilesPresent(const std::vector<GameEntry>& games) {
  std::vector<bool> present;
  present.reserve(games.size());
  for (const GameEntry& game : games) present.push_back(gameFilePresent(game.path));
  return present;
}
