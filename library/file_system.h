#pragma once
// Whole-file reads and crash-safe whole-file writes, and whether a game's file is really gone.
#include <optional>
#include <string>
#include <vector>

#include "library/library_state.h"

// True when path names something that exists and is not a folder.
bool isExistingFile(const std::wstring& path);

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

// Replaces the file with exactly these bytes, or leaves it as it was: the bytes go to the temporary file of
// temporaryFileFor (made afresh), which is checked, flushed and then moved over the target in one step.
bool replaceFileContents(const std::wstring& path, const std::string& bytes);

// The root of the volume that holds path: "C:\" for a drive letter (also under "\\?\"), "\\server\share\" for
// a share; for a relative path, the root of the current folder's volume. Empty when none can be named.
std::wstring volumeRootOf(const std::wstring& path);
// True when that root answers now (the drive is there and holds a medium, the share is reachable).
bool isVolumePresent(const std::wstring& root);

enum class FileState {
  Present,  // an existing file
  Missing,  // really gone: the system says no such file or folder (or names a folder), on a present volume
  Unknown,  // anything else: the volume is absent, access is denied, the path cannot be asked about
};
// The state of each game's file, in the games' order. Each volume a missing file points at is asked about once.
std::vector<FileState> gameFileStates(const std::vector<GameEntry>& games);
