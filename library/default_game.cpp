#include "library/default_game.h"

#include <windows.h>

#include "library/default_file.h"
#include "library/library_state.h"
#include "library/stored_files.h"

bool fixDefaultGame() {
  const std::vector<GameEntry>& games = libraryState.games;
  // While games.txt is unread the list is not the user's whole list: nothing in it decides the default.
  if (storedFileUnread(gamesFileName)) return false;
  // Exact comparison, unlike findGameByPath: a manual default survives only while it names a game exactly.
  for (const GameEntry& game : games)
    if (game.path == libraryState.defaultGame) return false;
  libraryState.defaultGame = games.empty() ? std::wstring() : games.back().path;
  libraryState.defaultIsAuto = true;
  return true;
}

bool ensureDefaultGame() {
  return !fixDefaultGame() || saveDefaultGame();
}

bool setDefaultGame(int index) {
  if (index < 0 || index >= static_cast<int>(libraryState.games.size())) return true;
  libraryState.defaultGame = libraryState.games[index].path;
  libraryState.defaultIsAuto = false;
  return saveDefaultGame();
}

int defaultGameIndex() {
  if (libraryState.games.empty()) return -1;
  if (libraryState.defaultGame.empty()) return 0;
  int index = findGameByPath(libraryState.defaultGame);
  return index < 0 ? 0 : index;
}

int findGameByPath(const std::wstring& path) {
  if (path.empty()) return -1;
  for (size_t i = 0; i < libraryState.games.size(); ++i)
    if (_wcsicmp(libraryState.games[i].path.c_str(), path.c_str()) == 0) return static_cast<int>(i);
  return -1;
}
