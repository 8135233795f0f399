#include "library/stored_files.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>

#include "library/library_state.h"
#include "library/text_convert.h"
#include "library/user_folders.h"

std::wstring dataFolderPath() {
  std::wstring appData = userFolderPath(CSIDL_APPDATA);
  if (appData.empty()) return {};
  std::wstring folder = appData + L"\\ZanfuGameLauncher";
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

std::wstring storedFilePath(const wchar_t* fileName) {
  std::wstring folder = dataFolderPath();
  return folder.empty() ? folder : folder + L"\\" + fileName;
}

namespace {

unsigned char byteAt(const std::string& bytes, size_t i) {
  return static_cast<unsigned char>(bytes[i]);
}

bool startsWith(const std::string& bytes, const char* prefix, size_t length) {
  return bytes.size() >= length && bytes.compare(0, length, prefix, length) == 0;
}

std::wstring fromUtf16(const std::string& bytes, size_t start, bool bigEndian) {
  std::wstring text;
  text.reserve((bytes.size() - start) / 2);
  for (size_t i = start; i + 1 < bytes.size(); i += 2) {
    unsigned first = byteAt(bytes, i), second = byteAt(bytes, i + 1);
    text.push_back(wchar_t(bigEndian ? (first << 8) | second : (second << 8) | first));
  }
  // An odd last byte is half a character.
  if ((bytes.size() - start) % 2) text.push_back(L'\xFFFD');
  return text;
}

// See decodeStoredText.
bool looksLikeUtf16LittleEndian(const std::string& bytes) {
  size_t units = bytes.size() / 2;
  if (units == 0) return false;
  size_t firstLine = 0;
  bool nulInEverySecondByte = true;
  for (; firstLine < units; ++firstLine) {
    unsigned low = byteAt(bytes, 2 * firstLine), high = byteAt(bytes, 2 * firstLine + 1);
    if (high == 0 && (low == '\n' || low == '\r')) break;
    if (high != 0) {
      nulInEverySecondByte = false;
      break;
    }
  }
  if (firstLine > 0 && nulInEverySecondByte) return true;

  // Names in Chinese have no NUL bytes, but the TABs and line ends between the fields do. UTF-8 text holds no
  // NUL at all, unless it was damaged.
  size_t structure = 0;
  for (size_t i = 0; i < units && structure < 3; ++i) {
    unsigned low = byteAt(bytes, 2 * i), high = byteAt(bytes, 2 * i + 1);
    if (high == 0 && (low == '\t' || low == '\n' || low == '\r')) ++structure;
  }
  if (structure >= 3) return true;

  size_t sample = std::min<size_t>(units, 512), oddNuls = 0, evenNuls = 0;
  for (size_t i = 0; i < sample; ++i) {
    if (byteAt(bytes, 2 * i) == 0) ++evenNuls;
    if (byteAt(bytes, 2 * i + 1) == 0) ++oddNuls;
  }
  return oddNuls >= 2 && oddNuls * 4 >= sample && evenNuls * 4 < oddNuls;
}

// A surrogate without its partner cannot be written as UTF-8: U+FFFD instead, as for bytes that do not decode,
// so that saving and loading again changes nothing.
void replaceLoneSurrogates(std::wstring& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      text[i] = L'\xFFFD';
    }
  }
}

}  // namespace

std::wstring decodeStoredText(const std::string& bytes) {
  std::wstring text;
  if (startsWith(bytes, "\xFF\xFE", 2)) {
    text = fromUtf16(bytes, 2, false);
  } else if (startsWith(bytes, "\xFE\xFF", 2)) {
    text = fromUtf16(bytes, 2, true);
  } else if (startsWith(bytes, utf8ByteOrderMark, 3)) {
    text = utf8ToWide(bytes.substr(3));
  } else if (looksLikeUtf16LittleEndian(bytes)) {
    text = fromUtf16(bytes, 0, false);
  } else {
    text = utf8ToWide(bytes);
  }
  replaceLoneSurrogates(text);
  return text;
}

std::vector<std::wstring> splitLines(const std::wstring& text) {
  std::vector<std::wstring> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    wchar_t c = text[i];
    if (c != L'\n' && c != L'\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

ReadOutcome readStoredFile(const wchar_t* fileName, std::string& bytes) {
  bytes.clear();
  std::wstring path = storedFilePath(fileName);
  if (path.empty()) return ReadOutcome::Missing;
  FileRead read = readFilePatiently(path);
  if (read.outcome == ReadOutcome::Unreadable) {
    std::vector<std::wstring>& unreadable = libraryState.unreadableFiles;
    if (std::find(unreadable.begin(), unreadable.end(), fileName) == unreadable.end()) unreadable.push_back(fileName);
  }
  bytes = std::move(read.bytes);
  return read.outcome;
}

bool storedFileUnread(const wchar_t* fileName) {
  const std::vector<std::wstring>& unreadable = libraryState.unreadableFiles;
  return std::find(unreadable.begin(), unreadable.end(), fileName) != unreadable.end();
}

ReadOutcome rereadStoredFile(const wchar_t* fileName, std::string& bytes) {
  FileRead read = readFilePatiently(storedFilePath(fileName), 1, 0);
  bytes = std::move(read.bytes);
  if (read.outcome == ReadOutcome::Unreadable) return read.outcome;
  std::vector<std::wstring>& unreadable = libraryState.unreadableFiles;
  unreadable.erase(std::remove(unreadable.begin(), unreadable.end(), fileName), unreadable.end());
  return read.outcome;
}

namespace {

bool failWith(SaveFailure failure) {
  libraryState.lastSaveFailure = failure;
  return false;
}

// One replace of the stored file. The user's read-only mark is respected (Windows would refuse the replace;
// Wine, run as root, would not), and a folder in the file's place is nothing to replace.
bool replaceStoredFile(const wchar_t* fileName, const std::string& bytes, bool patient) {
  std::wstring path = storedFilePath(fileName);
  if (path.empty()) return failWith(SaveFailure::Refused);
  DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
    libraryState.owedWrites.erase(fileName);
    return failWith(SaveFailure::ReadOnly);
  }
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return failWith(SaveFailure::Refused);
  switch (replaceFileContents(path, bytes, patient)) {
    case ReplaceOutcome::Replaced: libraryState.owedWrites.erase(fileName); return true;
    case ReplaceOutcome::InUse: libraryState.owedWrites[fileName] = bytes; return failWith(SaveFailure::InUse);
    case ReplaceOutcome::Refused: break;
  }
  return failWith(SaveFailure::Refused);
}

}  // namespace

bool writeStoredFile(const wchar_t* fileName, const std::string& bytes) {
  if (libraryState.quietMode) return true;
  // What another program held a moment ago may be free now; this file's own owed write is replaced by this one.
  libraryState.owedWrites.erase(fileName);
  retryOwedWrites();
  // Not a file that could not be read: it is read again first, and written then (games.txt, retryGameList).
  if (storedFileUnread(fileName))
    return failWith(fileName == std::wstring(gamesFileName) ? SaveFailure::InUse : SaveFailure::Refused);
  return replaceStoredFile(fileName, bytes, true);
}

bool retryOwedWrites() {
  // A copy: each successful write takes its entry out.
  std::map<std::wstring, std::string> owed = libraryState.owedWrites;
  for (const auto& [name, bytes] : owed) replaceStoredFile(name.c_str(), bytes, false);
  return libraryState.owedWrites.empty();
}

bool storedFilesWaiting() {
  return !libraryState.owedWrites.empty() || storedFileUnread(gamesFileName);
}

void repairStoredFiles() {
  std::wstring folder = dataFolderPath();
  if (folder.empty()) return;
  // One listing of the folder instead of a look-up per name: under Wine each name that is not there is looked
  // for through the whole folder (to match it without regard to case), and at most starts none is there.
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileW(search, &found));
  FindClose(search);

  auto sameName = [](const std::wstring& name, const std::wstring& other) {
    return _wcsicmp(name.c_str(), other.c_str()) == 0;
  };
  for (const std::wstring& name : names) {
    std::wstring path = folder + L"\\" + name;
    bool temporary = false;
    for (const wchar_t* stored : {gamesFileName, defaultFileName}) {
      std::wstring backup = std::wstring(stored) + backupSuffix;
      if (sameName(name, backup))
        MoveFileExW(path.c_str(), (folder + L"\\" + stored).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
      temporary = temporary || sameName(name, temporaryFileFor(backup));
    }
    for (const wchar_t* stored : {gamesFileName, defaultFileName, settingsFileName, playtimeFileName})
      temporary = temporary || sameName(name, temporaryFileFor(stored));
    // Earlier versions named their temporary files with GetTempFileName: "zgl", hex digits and ".tmp".
    temporary = temporary || (name.size() > 7 && _wcsnicmp(name.c_str(), L"zgl", 3) == 0 &&
                              sameName(name.substr(name.size() - 4), L".tmp"));
    if (temporary) DeleteFileW(path.c_str());
  }
}
