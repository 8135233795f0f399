#include "library/games_file.h"

#include "library/file_system.h"
#include "library/game_library.h"
#include "library/library_state.h"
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

void loadGameList() {
  std::optional<std::wstring> text = readStoredText(gamesFileName);
  if (!text) return;
  if (!text->empty() && text->front() == 0xFEFF) text->erase(0, 1);

  bool droppedMissing = false;
  for (const std::wstring& line : splitLines(*text)) {
    if (line.empty()) continue;
    std::vector<std::wstring> fields = splitFields(line);
    if (fields.size() < 2) continue;
    GameEntry game;
    game.name = fields[0];
    game.path = fields[1];
    // Three fields is the older format without launch arguments: name, path, icon path.
    if (fields.size() == 3) game.iconPath = fields[2];
    if (fields.size() >= 4) {
      game.args = fields[2];
      game.iconPath = fields[3];
    }
    if (game.path.empty()) continue;
    if (!isExistingFile(game.path)) {
      droppedMissing = true;
      continue;
    }
    game.iconPending = true;
    if (game.name.empty()) game.name = gameNameFromPath(game.path);
    libraryState.games.push_back(std::move(game));
  }
  if (droppedMissing) saveGameList();
}

bool saveGameList() {
  if (libraryState.games.empty()) return writeStoredFile(gamesFileName, std::string());
  std::wstring text;
  for (const GameEntry& game : libraryState.games)
    text += game.name + L'\t' + game.path + L'\t' + game.args + L'\t' + game.iconPath + L'\n';
  return writeStoredFile(gamesFileName, utf8ByteOrderMark + wideToUtf8(text));
}
