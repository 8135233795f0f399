#pragma once
// The benchmark library: games as a user keeps them, made once in the bench profile's temporary folder and kept
// there for later runs. Every game is its own copy of zgl_library_game.exe, a small program with an icon of its own,
// in a folder of its own; the even games also have a 256 x 256 PNG picture with pixels of their own, the odd
// ones show their executable's icon. Needs GDI+ and COM (startBenchSession).
#include <vector>

#include "library/library_state.h"

// The first count games of the library, their files made where missing, as games.txt would give them (no
// pictures made yet).
std::vector<GameEntry> benchLibraryGames(int count);
// The launcher's stored files for a start with the first count games: games.txt, default.txt naming the first
// game in automatic mode, and settings.txt with the default theme in Chinese.
void storeBenchProfile(int count);
