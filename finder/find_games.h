#pragma once
// Finding the games installed on this PC: Steam, Epic, GOG and the folders the user picks, gathered into one list
// without duplicates, each game marked when the library has it already.
#include <string>
#include <vector>

#include "finder/found_game.h"

struct GameEntry;

// What the library holds, copied on the thread that owns it so that the search may run on another.
struct ListedGames {
  std::vector<std::wstring> paths;
  std::vector<std::wstring> storeIds;
};
ListedGames listedGamesOf(const std::vector<GameEntry>& games);

// Reads every store and then each folder, handing each game to sink.found as soon as it is known (a game found
// twice, by two sources or two libraries, is handed once, the second time skipped as a duplicate) and each
// entry passed over to sink.skipped. Reads the stores' files and registry values only; writes nothing.
void findInstalledGames(const ListedGames& listed, const std::vector<std::wstring>& folders, const FinderSink& sink);

// How the game starts: its store's link, or the quoted program and its arguments.
std::wstring launchFormOf(const FoundGame& game);
