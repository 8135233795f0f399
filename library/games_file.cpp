#include "library/games_file.h"

#include <algorithm>
#include <iterator>

#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_names.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

static std::vector<std::wstring> splitFields(const std::wstring& line) {
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (;;) {
    size_t tab = line.find(L'\t', start);
    fields.push_back(line.substr(start, tab == std::wstring::npos ? std::wstring::npos : tab - start));
    if (tab == std::wstring::npos) return fields;
    start = tab + 1;
  }
}

GamesFileContent parseGamesFile(const std::string& bytes) {
  GamesFileContent content;
  for (std::wstring& line : splitLines(decodeStoredText(bytes))) {
    if (line.empty()) continue;
    std::vector<std::wstring> fields = splitFields(line);
    if (fields.size() < 2 || fields[1].empty()) continue;
    if (fields[1].find(L'\0') != std::wstring::npos) {
      content.unreadableLines.push_back(std::move(line));
      continue;
    }
    GameEntry game;
    game.name = fields[0];
    game.path = fields[1];
    // Three fields is the older format without launch arguments: name, path, icon path.
    if (fields.size() == 3) game.iconPath = fields[2];
    if (fields.size() >= 4) {
      game.args = fields[2];
      game.iconPath = fields[3];
    }
    if (fields.size() >= 5) game.storeId = fields[4];
    if (fields.size() >= 6) game.workingFolder = fields[5];
    if (game.name.empty()) game.name = gameNameFromPath(game.path);
    content.games.push_back(std::move(game));
  }
  return content;
}

std::string gamesFileBytes(const std::vector<GameEntry>& games, const std::vector<std::wstring>& unreadableLines) {
  if (games.empty() && unreadableLines.empty()) return std::string();
  std::wstring text;
  for (const GameEntry& game : games) {
    text += game.name + L'\t' + game.path + L'\t' + game.args + L'\t' + game.iconPath;
    if (!game.storeId.empty() || !game.workingFolder.empty()) text += L'\t' + game.storeId;
    if (!game.workingFolder.empty()) text += L'\t' + game.workingFolder;
    text += L'\n';
  }
  for (const std::wstring& line : unreadableLines) text += line + L'\n';
  return utf8ByteOrderMark + wideToUtf8(text);
}

namespace {

// The stored games in file order, each marked when its file is not there (unless that is asked later).
std::vector<GameEntry> checkedGames(GamesFileContent& content, FileCheck check = FileCheck::Now) {
  std::vector<bool> present =
      check == FileCheck::Now ? gameFilesPresent(content.games) : std::vector<bool>(content.games.size(), true);
  for (size_t i = 0; i < content.games.size(); ++i) {
    content.games[i].iconPending = true;
    content.games[i].fileMissing = !present[i];
  }
  return std::move(content.games);
}

void keepUnreadableLines(const GamesFileContent& content) {
  std::vector<std::wstring>& unreadable = libraryState.unreadableGameLines;
  unreadable.insert(unreadable.end(), content.unreadableLines.begin(), content.unreadableLines.end());
}

}  // namespace

void loadGameList(FileCheck check) {
  std::string bytes;
  if (readStoredFile(gamesFileName, bytes) != ReadOutcome::Read) return;
  GamesFileContent content = parseGamesFile(bytes);
  std::vector<GameEntry> games = checkedGames(content, check);
  for (GameEntry& game : games) libraryState.games.push_back(std::move(game));
  keepUnreadableLines(content);
}

namespace {

// The read of retryGameList, without its save; the number of games put in front.
size_t joinStoredGames(bool& addedMeanwhile) {
  addedMeanwhile = false;
  std::string bytes;
  if (!storedFileUnread(gamesFileName) || rereadStoredFile(gamesFileName, bytes) == ReadOutcome::Unreadable) return 0;
  // The stored games first, in their order; the games added meanwhile after them, as if added now.
  GamesFileContent content = parseGamesFile(bytes);
  std::vector<GameEntry> stored = checkedGames(content);
  std::vector<GameEntry>& games = libraryState.games;
  addedMeanwhile = !games.empty();
  games.insert(games.begin(), std::make_move_iterator(stored.begin()), std::make_move_iterator(stored.end()));
  libraryState.selFlags.insert(libraryState.selFlags.begin(), stored.size(), 0);
  keepUnreadableLines(content);
  ensureDefaultGame();
  return stored.size();
}

}  // namespace

size_t retryGameList() {
  bool addedMeanwhile = false;
  size_t count = joinStoredGames(addedMeanwhile);
  if (addedMeanwhile) saveGameList();
  return count;
}

bool saveGameList() {
  // A games.txt that could not be read is read now, if it can be: its games must not be written over.
  bool addedMeanwhile = false;
  joinStoredGames(addedMeanwhile);
  return writeStoredFile(gamesFileName, gamesFileBytes(libraryState.games, libraryState.unreadableGameLines));
}
