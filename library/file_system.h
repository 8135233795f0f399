#pragma once
// Whole-file reads and crash-safe whole-file writes, and whether a game's file is really gone.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "library/library_state.h"

// True when path names something that exists and is not a folder.
bool isExistingFile(const std::wstring& path);

// What tells one version of a file from another without reading it.
struct FileStamp {
  uint64_t size = 0;
  uint64_t writeTime = 0;  // FILETIME units
};
// The stamp of an existing file (not a folder); nothing otherwise.
std::optional<FileStamp> fileStampOf(const std::wstring& path);

// The path in the form the system reports it (GetFullPathNameW): absolute, "." and ".." resolved, "/" as "\",
// and the trailing dots and spaces the file system ignores dropped; a path on a drive or a share given in the
// "\\?\" or "\\.\" form is given in its plain form. Empty for an empty path, and the path itself when the system
// cannot say.
std::wstring fullPathOf(const std::wstring& path);

// The whole content of a file, or nothing when it cannot be opened or read. One attempt.
std::optional<std::string> readWholeFile(const std::wstring& path);

enum class ReadOutcome {
  Read,        // bytes holds the whole file
  Missing,     // there is no such file
  Unreadable,  // it exists (or might) but could not be read, even after the retries
};
struct FileRead {
  ReadOutcome outcome = ReadOutcome::Missing;
  std::string bytes;
};
// Reads the whole file; a file that exists but cannot be opened or read (held by another program) is tried
// again, up to attempts times in all with pauseMs between the tries.
FileRead readFilePatiently(const std::wstring& path, int attempts = 5, unsigned pauseMs = 200);

// The one temporary file the writer uses for path: path + ".tmp", beside it.
std::wstring temporaryFileFor(const std::wstring& path);

enum class ReplaceOutcome {
  Replaced,
  InUse,    // another program holds the file: the move over it was refused, now and (patient) for a second
  Refused,  // anything else: the temporary file could not be made or written, or the move failed otherwise
};
// Replaces the file with exactly these bytes, or leaves it as it was: the bytes go to the temporary file of
// temporaryFileFor (made afresh), which is checked, flushed and then moved over the target in one step. A patient
// replace tries the move again for about a second while another program holds the file.
ReplaceOutcome replaceFileContents(const std::wstring& path, const std::string& bytes, bool patient = true);

// How the writer writes a chunk of a file: WriteFile. A variable, so that tests can stand in for a disk that
// takes part of what it is given, or none, or for a process killed between two writes.
using FileChunkWriter = BOOL(WINAPI*)(HANDLE file, const void* data, DWORD size, DWORD* written);
extern FileChunkWriter writeFileChunk;
// How the writer puts its temporary file on the disk before moving it over the target: FlushFileBuffers. A
// variable, so that tests can see the flush happen, and happen before the replace.
using FileFlusher = BOOL(WINAPI*)(HANDLE file);
extern FileFlusher flushFileToDisk;

// Whether a game's file is there now (an existing file, not a folder). A path that cannot even be asked about
// (it holds a NUL or U+FFFD, from bytes that did not decode) counts as not there.
bool gameFilePresent(const std::wstring& path);
// For each game, in order: whether its file is there now (an existing file, not a folder). A path that cannot
// even be asked about (it holds a NUL or U+FFFD, from bytes that did not decode) counts as not there.
std::vector<bool> gameFilesPresent(const std::vector<GameEntry>& games);
