#pragma once
// games.txt: one line per game, name TAB path TAB args TAB icon path, then the optional store id and working
// folder, in list order.
#include <string>
#include <vector>

#include "library/library_state.h"

// What the bytes of a games.txt hold, before any file is looked at.
struct GamesFileContent {
  // In file order, without pictures; an empty name is already made from the path.
  std::vector<GameEntry> games;
  // Lines whose path holds a NUL after decoding: kept as they are (see GameLibrary::unreadableGameLines).
  std::vector<std::wstring> unreadableLines;
};

// Reads the lines: four to six fields are name, path, args, icon path, store id, working folder; three are the
// older name, path, icon path; two are name and path; further fields (a later version's) are ignored. Empty lines, lines of one field and lines with an empty
// path are no game and are skipped.
GamesFileContent parseGamesFile(const std::string& bytes);
// The file's bytes: UTF-8 with a byte order mark, one LF-ended line per game and then the unreadable lines; a
// line ends after its last non-empty field but never has fewer than four, so a game added by hand keeps the
// four-field line it always had;
// nothing at all when there are neither.
std::string gamesFileBytes(const std::vector<GameEntry>& games, const std::vector<std::wstring>& unreadableLines);

// When loading asks whether each game's file is there: at once, or later through checkGameFiles (start-up, so
// that a long library does not hold back the first paint; until then every file counts as there).
enum class FileCheck { Now, Later };
// Appends the stored games and unreadable lines to the library, each game's file checked (fileMissing). Nothing
// is dropped and nothing written: a file that is gone for a moment (an update, a slow share) loses no game.
// A games.txt that exists but cannot be read loads nothing and stops the writers.
void loadGameList(FileCheck check = FileCheck::Now);
// While games.txt could not be read (another program held it at start-up), one more try: when it reads, its games
// go first and the games added meanwhile after them, the default-game rules apply to the joined list, and the
// list is saved when games were added meanwhile. The number of games put in front of the others.
size_t retryGameList();
// Rewrites games.txt from the library (reading an unread games.txt first); false when the file was not written.
bool saveGameList();
