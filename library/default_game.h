#pragma once
// Which game is the default one, the game the Launch page shows and starts, and the rules that keep it valid in
// its two modes: "auto" follows the game added last, "manual" keeps the game the user chose while it is listed.
#include <string>

// Makes the default name a listed game: the last one, in automatic mode, when it names none (nothing while
// games.txt could not be read: the list in memory is not the user's whole list then). False when default.txt was
// to be written and was not.
bool ensureDefaultGame();
// The fix of ensureDefaultGame without its save; true when the default changed.
bool fixDefaultGame();
// Makes the game at index the default in manual mode.
bool setDefaultGame(int index);

// The default game's index, the first game when the default names none, -1 for an empty library.
int defaultGameIndex();
// The first game whose path equals this one ignoring letter case, or -1.
int findGameByPath(const std::wstring& path);
