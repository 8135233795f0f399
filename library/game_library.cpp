#include "library/game_library.h"

#include <windows.h>

#include <algorithm>

#include "library/default_file.h"
#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_names.h"
#include "library/games_file.h"
#include "library/library_state.h"
#include "library/play_time.h"
#include "library/stored_files.h"

GameEntry& listGame(const std::wstring& name, const std::wstring& path, const std::wstring& args) {
  GameEntry game;
  game.name = name;
  game.path = path;
  game.args = args;
  libraryState.games.push_back(std::move(game));
  libraryState.selFlags.resize(libraryState.games.size(), 0);
  return libraryState.games.back();
}

namespace {

// TAB, CR and LF would break the line of games.txt: they become spaces.
GameEntry& listCleanGame(const std::wstring& name, const std::wstring& path, const std::wstring& args) {
  std::wstring cleanPath = withoutLineBreaks(path);
  return listGame(name.empty() ? gameNameFromPath(cleanPath) : withoutLineBreaks(name), cleanPath,
                  withoutLineBreaks(args));
}

// The save after games were appended. games.txt first: killed between the two writes, the next start still
// finds the games, and the default rules repair default.txt.
bool saveAddedGames() {
  bool saved = saveGameList();
  if (libraryState.defaultIsAuto) {
    libraryState.defaultGame = libraryState.games.back().path;
    saved = saveDefaultGame() && saved;
  }
  return saved;
}

}  // namespace

bool addGame(const std::wstring& name, const std::wstring& path, Picture icon, const std::wstring& iconPath,
             const std::wstring& args) {
  GameEntry& game = listCleanGame(name, path, args);
  game.iconPath = withoutLineBreaks(iconPath);
  game.icon = std::move(icon);
  game.iconPending = !game.icon;
  return saveAddedGames();
}

bool addGames(const std::vector<NewGame>& games) {
  if (games.empty()) return true;
  for (const NewGame& game : games) {
    GameEntry& listed = listCleanGame(game.name, game.path, game.args);
    listed.iconPath = withoutLineBreaks(game.iconPath);
    listed.storeId = withoutLineBreaks(game.storeId);
    listed.workingFolder = withoutLineBreaks(game.workingFolder);
    listed.iconPending = true;
  }
  return saveAddedGames();
}

bool updateGame(int index, const std::wstring& name, const std::wstring& path, const std::wstring& args,
                const std::wstring& iconPath) {
  if (index < 0 || index >= int(libraryState.games.size())) return true;
  // The entry shown as the default, not any entry on the same file: a game may be listed twice.
  bool wasDefault = index == defaultGameIndex();
  GameEntry& game = libraryState.games[index];
  std::wstring oldPath = game.path;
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
  // playtime.txt last: a kill before its write loses only the move (the time stays under the old path).
  return followEditedPath(oldPath, game.path) && saved;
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
  saved = dropUnlistedPlayTimes() && saved;
  std::fill(flags.begin(), flags.end(), 0);
  return saved;
}

bool checkGameFile(int index) {
  if (index < 0 || index >= int(libraryState.games.size())) return false;
  GameEntry& game = libraryState.games[index];
  bool missing = !gameFilePresent(game.path);
  bool changed = missing != game.fileMissing;
  game.fileMissing = missing;
  return changed;
}

bool checkGameFiles() {
  bool changed = false;
  for (int i = 0; i < int(libraryState.games.size()); ++i) changed = checkGameFile(i) || changed;
  return changed;
}
