#pragma once
// Starting a game of the library as a new, tracked process.
#include <string>

// The command line a game starts with: the quoted path, then one space and the arguments as stored; for a .bat
// or .cmd file, with cmd's operators outside quotes escaped, so that they reach the script as its arguments.
std::wstring gameCommandLine(const std::wstring& path, const std::wstring& args);
// The executable's folder (everything before the last \ or /; a drive's root for "C:\game.exe"), or empty
// when the path has neither.
std::wstring gameWorkingFolder(const std::wstring& path);

// How a launch went: started, or why nothing was started.
enum class LaunchResult {
  Started,
  FileMissing,   // no file at the game's path (or a folder there), or the index names no game
  AccessDenied,  // the system refused to open or run the file
  NotAProgram,   // the file is there but is no program the system can start
  StoreMissing,  // a store's game, and no program is registered for its store's links: the store is not installed
  Failed,        // any other reason
};

// Starts the game at index and tracks its process. A game of a store with a client (Steam, Epic) is started
// through the store's link; its process, started by the store, is tracked once the scan finds it in the game's
// install folder. Any other game starts its program, in its working folder when one is stored.
LaunchResult launchGame(int index);
