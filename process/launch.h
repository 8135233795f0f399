#pragma once
// Starting a game of the library as a new, tracked process.
#include <string>

// The command line a game starts with: the quoted path, then one space and the arguments as stored.
std::wstring gameCommandLine(const std::wstring& path, const std::wstring& args);
// The executable's folder (everything before the last \ or /; a drive's root for "C:\game.exe"), or empty
// when the path has neither.
std::wstring gameWorkingFolder(const std::wstring& path);

// Starts the game at index and tracks its process; false when nothing was started.
bool launchGame(int index);
