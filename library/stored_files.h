#pragma once
// The data folder in the roaming application-data directory and the four files kept there: how their bytes
// decode, how they are read and written, and the repair start-up makes before anything is loaded.
#include <string>
#include <vector>

#include "library/file_system.h"

constexpr const wchar_t* gamesFileName = L"games.txt";
constexpr const wchar_t* defaultFileName = L"default.txt";
constexpr const wchar_t* settingsFileName = L"settings.txt";
constexpr const wchar_t* playtimeFileName = L"playtime.txt";
constexpr const char* utf8ByteOrderMark = "\xEF\xBB\xBF";
// The copy the I/O self-check keeps of a stored file while it runs: the file's name plus this.
constexpr const wchar_t* backupSuffix = L".bak";

// The folder's path, created if missing; empty when the shell cannot name the application-data folder.
std::wstring dataFolderPath();
// The folder plus "\" and the file name; empty without a folder.
std::wstring storedFilePath(const wchar_t* fileName);

// The text of a stored file's bytes, without its byte order mark. UTF-8 unless the bytes start with a UTF-16
// byte order mark (FF FE little-endian, FE FF big-endian), or have none and look like UTF-16 little-endian:
// the first line has a NUL in every second byte; or, since names in Chinese have no NUL bytes, at least three
// TABs, CRs or LFs stand as little-endian pairs, or NULs stand in at least a quarter of the odd bytes of the
// first 512 pairs and far fewer at even positions. UTF-8 text holds no NUL unless it was damaged.
// Bytes that do not decode, and halves of surrogate pairs, become U+FFFD.
std::wstring decodeStoredText(const std::string& bytes);

// Splits at each CR LF, lone CR and lone LF; a final piece without a line end is a line too (so a text that
// ends with a line end gives a last, empty piece).
std::vector<std::wstring> splitLines(const std::wstring& text);

// Reads the stored file into bytes (after the retries of readFilePatiently). A file that exists but cannot be
// read is recorded in libraryState.unreadableFiles, which stops the writers. No folder counts as Missing.
ReadOutcome readStoredFile(const wchar_t* fileName, std::string& bytes);

// True while the stored file could not be read: its writer refuses (games.txt is read again, retryGameList).
bool storedFileUnread(const wchar_t* fileName);
// One more try at a stored file that could not be read: Unreadable while it still cannot be; otherwise it counts
// as read from now on, and bytes holds it (none for a file that has gone).
ReadOutcome rereadStoredFile(const wchar_t* fileName, std::string& bytes);

// Replaces the stored file with these bytes. Quiet mode writes nothing and counts as done. False means the file
// was not written and still holds its previous content; lastSaveFailure says why. A file another program holds
// is tried again for about a second, then owed (owedWrites): written at the next write of any stored file, by
// retryOwedWrites, or not at all if a newer write of it comes first. A read-only file is never replaced.
bool writeStoredFile(const wchar_t* fileName, const std::string& bytes);
// One try at each owed write; true when none is owed any more.
bool retryOwedWrites();
// True while a write is owed or games.txt waits to be read.
bool storedFilesWaiting();

// Start-up's repair, before any stored file is read: a games.txt.bak or default.txt.bak is a copy an
// interrupted I/O self-check left, and is moved back over its file; the writers' temporary files (those of
// temporaryFileFor, and the "zgl*.tmp" names earlier versions made) are removed.
void repairStoredFiles();
