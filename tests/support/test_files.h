#pragma once
// Real files for the tests: the launcher's data folder in the test prefix, and scratch files.
#include <string>
#include <vector>

// UTF-8 bytes of a wide text (test expectations are written as wide literals).
std::string utf8(const std::wstring& text);

// Deletes every file in the data folder, so a test starts from a first-start profile.
void clearDataFolder();
// Names of the files now in the data folder, sorted.
std::vector<std::wstring> dataFolderListing();
std::wstring dataFile(const wchar_t* name);

void writeBytes(const std::wstring& path, const std::string& bytes);
// The file's bytes; "<missing>" when it cannot be read.
std::string readBytes(const std::wstring& path);
bool fileExists(const std::wstring& path);

// The temporary folder, ending in a backslash.
std::wstring tempFolder();
// A file of one byte in a scratch folder under the temporary folder, made on first use.
std::wstring scratchFile(const std::wstring& name);
// The folder and every folder above it that is missing.
void makeFolders(const std::wstring& path);
// The bytes as the file at path, its folders made first.
void writeFile(const std::wstring& path, const std::string& bytes);
// The folder and everything in it, gone.
void removeTree(const std::wstring& path);

// Empties the library and settings in memory, as at program start (no stored file found unreadable yet).
void resetState();

// The root ("Q:\\" or so) of a drive letter that names no drive in this prefix.
std::wstring absentDriveRoot();

// The text in UTF-16, little-endian or big-endian, with or without a byte order mark.
std::string utf16Bytes(const std::wstring& text, bool bigEndian, bool byteOrderMark);

// Holds a file open without sharing, as another program can, until release() or the end of its scope.
class HeldFile {
 public:
  explicit HeldFile(const std::wstring& path);
  ~HeldFile() { release(); }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  bool held() const { return handle_ != nullptr; }
  void release();

 private:
  void* handle_ = nullptr;
};
