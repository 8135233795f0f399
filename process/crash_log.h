#pragma once
// The crash log a game with an unexplained exit code leaves on the user's desktop.
#include <cstdint>
#include <string>

// The log's whole content: a byte order mark and eight CR LF lines of UTF-8, in Chinese or in English.
std::string crashLogContent(const std::wstring& gameName, const std::wstring& gamePath, uint32_t exitCode,
                            const std::wstring& stamp, bool english);

// Writes "<name>_<yyyy-mm-dd_hhmmss>.txt" on the desktop, in the interface's language (with " (2)", " (3)"... when that name is taken)
// and returns its path, or an empty string when nothing was written.
std::wstring writeCrashLog(const std::wstring& gameName, int gameIndex, uint32_t exitCode);
