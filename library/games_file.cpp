#include "library/games_file.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "library/default_game.h"
#include "library/file_system.h"
#include "library/game_names.h"
#include "library/stored_files.h"
#include "library/text_convert.h"

namespace {

// The fields a line of games.txt can have; further ones are ignored.
constexpr size_t gameFieldCount = 6;

// The next line of the text from `at` on, without its end (LF, CR LF or a lone CR); `at` moves past it.
std::wstring_view nextLine(std::wstring_view text, size_t& at) {
  size_t end = text.find_first_of(L"\r\n", at);
  if (end == std::wstring_view::npos) end = text.size();
  std::wstring_view line = text.substr(at, end - at);
  at = end + (end < text.size() && text[end] == L'\r' && end + 1 < text.size() && text[end + 1] == L'\n' ? 2 : 1);
  return line;
}

// The line's first fields, split at TABs; the number of them (at most gameFieldCount).
size_t splitFields(std::wstring_view line, std::wstring_view (&fields)[gameFieldCount]) {
  size_t count = 0, start = 0;
  while (count < gameFieldCount) {
    size_t tab = line.find(L'\t', start);
    fields[count++] = line.substr(start, tab == std::wstring_view::npos ? std::wstring_view::npos : tab - start);
    if (tab == std::wstring_view::npos) break;
    start = tab + 1;
  }
  return count;
}

}  // namespace

GamesFileContent parseGamesFile(const std::string& bytes) {
  GamesFileContent content;
  // One pass over the decoded text: each game is made in its place in the list, from views of its fields.
  const std::wstring text = decodeStoredText(bytes);
  const std::wstring_view all(text);
  content.games.reserve(size_t(std::count(all.begin(), all.end(), L'\n')) + 1);
  for (size_t at = 0; at <= all.size();) {
    std::wstring_view line = nextLine(all, at);
    if (line.empty()) continue;
    std::wstring_view fields[gameFieldCount];
    size_t count = splitFields(line, fields);
    if (count < 2 || fields[1].empty()) continue;
    if (fields[1].find(L'\0') != std::wstring_view::npos) {
      content.unreadableLines.emplace_back(line);
      continue;
    }
    GameEntry& game = content.games.emplace_back();
    game.name.assign(fields[0]);
    game.path.assign(fields[1]);
    // Three fields is the older format without launch arguments: name, path, icon path.
    if (count == 3) game.iconPath.assign(fields[2]);
    if (count >= 4) {
      game.args.assign(fields[2]);
      game.iconPath.assign(fields[3]);
    }
    if (count >= 5) game.storeId.assign(fields[4]);
    if (count >= 6) game.workingFolder.assign(fields[5]);
    if (game.name.empty()) game.name = gameNameFromPath(game.path);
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
  libraryState.games.insert(libraryState.games.end(), std::make_move_iterator(games.begin()),
                            std::make_move_iterator(games.end()));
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
