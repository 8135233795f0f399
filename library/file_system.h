#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <optional>
#include <string>

// True when path names something that exists and is not a folder.
bool isExistingFile(const std::wstring& path);

// The whole content of a file, or nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const std::wstring& path);

// Replaces the file with exactly these bytes, or leaves it as it was: the bytes go to a temporary file in
// the same folder, which is checked, flushed and then moved over the target in one step.
bool replaceFileContents(const std::wstring& path, const std::string& bytes);
