#include "library/game_library.h"

#include <windows.h>

#include <algorithm>

#include "library/default_file.h"
#include "library/file_system.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/stored_files.h"

std::wstring withoutLineBreaks(std::wstring text) {
  std::replace_if(text.begin(), text.end(), [](wchar_t c) { return c == L'\t' || c == L'\r' || c == L'\n'; }, L' ');
  return text;
}

namespace {

// Makes the default name a listed game, without saving; true when it changed. Exact comparison, unlike
// findGameByPath: a manual default survives only while it names a game exactly.
bool fixDefaultGame() {
  const std::vector<GameEntry>& games = libraryState.games;
  // While games.txt is unread the list is not the user's whole list: nothing in it decides the default.
  if (storedFileUnread(gamesFileName)) return false;
  for (const GameEntry& game : games)
    if (game.path == libraryState.defaultGame) return false;
  libraryState.defaultGame = games.empty() ? std::wstring() : games.back().path;
  libraryState.defaultIsAuto = true;
  return true;
}

}  // namespace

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

  // games.txt first: killed between the two writes, the next start still finds the game, and the default rules
  // repair default.txt.
  bool saved = saveGameList();
  if (libraryState.defaultIsAuto) {
    libraryState.defaultGame = libraryState.games.back().path;
    saved = saveDefaultGame() && saved;
  }
  return saved;
}

bool updateGame(int index, const std::wstring& name, const std::wstring& path, const std::wstring& args,
                const std::wstring& iconPath) {
  if (index < 0 || index >= int(libraryState.games.size())) return true;
  // The entry shown as the default, not any entry on the same file: a game may be listed twice.
  bool wasDefault = index == defaultGameIndex();
  GameEntry& game = libraryState.games[index];
  game.path = withoutLineBreaks(path);
  game.name = name.empty() ? gameNameFromPath(game.path) : withoutLineBreaks(name);
  game.args = withoutLineBreaks(args);
  game.iconPath = withoutLineBreaks(iconPath);
  game.fileMissing = false;
  bool saved = saveGameList();
  // The default game is named by its path: it follows the edit, in whichever mode it was chosen.
  if (wasDefault) {
    libraryState.defaultGame = game.path;
    saved = saveDefaultGame() && saved;
  }
  return saved;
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
  // games.txt first: killed between the two writes, the next start does not bring a deleted default back.
  bool defaultMoved = fixDefaultGame();
  bool saved = saveGameList();
  if (defaultMoved) saved = saveDefaultGame() && saved;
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

std::wstring gameNameFromPath(const std::wstring& path) {
  size_t separator = path.find_last_of(L"\\/");
  std::wstring name = separator == std::wstring::npos ? path : path.substr(separator + 1);
  size_t dot = name.rfind(L'.');
  // A leading dot is part of the name (".hidden"), not an extension.
  if (dot != std::wstring::npos && dot > 0) name.erase(dot);
  return name.empty() ? L"未命名游戏" : name;
}
