#include "library/game_library.h"

#include <windows.h>

#include <algorithm>

#include "library/default_file.h"
#include "library/file_system.h"
#include "library/games_file.h"
#include "library/library_state.h"

std::wstring withoutLineBreaks(std::wstring text) {
  std::replace_if(text.begin(), text.end(), [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; }, L' ');
  return text;
}

bool addGame(const std::wstring& name, const std::wstring& path, Picture icon, const std::wstring& iconPath,
             const std::wstring& args) {
  GameEntry game;
  game.path = withoutLineBreaks(path);
  game.name = name.empty() ? gameNameFromPath(game.path) : withoutLineBreaks(name);
  game.args = withoutLineBreaks(args);
  game.iconPath = withoutLineBreaks(iconPath);
  game.icon = std::move(icon);
  libraryState.games.push_back(std::move(game));
  libraryState.selFlags.resize(libraryState.games.size(), 0);

  bool saved = true;
  if (libraryState.defaultIsAuto) {
    libraryState.defaultGame = libraryState.games.back().path;
    saved = saveDefaultGame();
  }
  return saveGameList() && saved;
}

bool deleteGames() {
  std::vector<int> targets = libraryState.delTargets;
  std::sort(targets.begin(), targets.end());
  std::vector<GameEntry>& games = libraryState.games;
  std::vector<uint8_t>& flags = libraryState.selFlags;
  // Deleting from the largest index down keeps the remaining indices valid.
  for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
    int index = *it;
    if (index < 0 || index >= static_cast<int>(games.size())) continue;
    games.erase(games.begin() + index);
    if (index < static_cast<int>(flags.size())) flags.erase(flags.begin() + index);
  }
  libraryState.delTargets.clear();
  flags.resize(games.size());
  bool saved = ensureDefaultGame();
  saved = saveGameList() && saved;
  libraryHooks.closeDetailEditor();
  std::fill(flags.begin(), flags.end(), 0);
  libraryHooks.repaint();
  return saved;
}

bool checkGameFiles() {
  std::vector<GameEntry>& games = libraryState.games;
  std::vector<bool> present = gameFilesPresent(games);
  bool changed = false;
  for (size_t i = 0; i < games.size(); ++i) {
    bool missing = !present[i];
    changed = changed || missing != games[i].fileMissing;
    games[i].fileMissing = missing;
  }
  return changed;
}

bool ensureDefaultGame() {
  const std::vector<GameEntry>& games = libraryState.games;
  // Exact comparison, unlike findGameByPath: a manual default survives only while it names a game exactly.
  for (const GameEntry& game : games)
    if (game.path == libraryState.defaultGame) return true;
  libraryState.defaultGame = games.empty() ? std::wstring() : games.back().path;
  libraryState.defaultIsAuto = true;
  return saveDefaultGame();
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

std::wstring gameNameFromPath(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
  size_t dot = name.rfind(L'.');
  // A leading dot is part of the name (".hidden"), not an extension.
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return name.empty() ? L"未命名游戏" : name;
}
