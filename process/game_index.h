#pragma once
// The games' file names and paths, for finding a process's game with one look-up however long the library is.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "process/ascii_case.h"

using GameLookup = std::unordered_map<std::wstring_view, int, AsciiCaseHash, AsciiCaseEqual>;

// Each key names the first game that has it. The keys point into paths, the index's own copy of the games'
// paths, which also tells whether the library has changed since the index was built.
struct GameIndex {
  std::unique_ptr<const std::vector<std::wstring>> paths;
  GameLookup byFileName;
  GameLookup byPath;
};

struct GameEntry;

// The index of these games, rebuilt only when their paths differ from those it was built from.
const GameIndex& gameIndexOf(const std::vector<GameEntry>& games);
