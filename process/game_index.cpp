/*
 * Keeps one shared index in processState, compared with the games' paths at each request and
 * rebuilt when they differ. The returned reference shows any later rebuild.
 */
#include "process/game_index.h"

#include "library/library_state.h"
#include "process/process_state.h"

namespace {

std::wstring_view fileNameOf(std::wstring_view path) {
  size_t separator = path.find_last_of(L"\\/");
  return separator == std::wstring_view::npos ? path : path.substr(separator + 1);
}

// Order and letter case count too, since the maps hold positions in the list.
bool builtFrom(const GameIndex& index, const std::vector<GameEntry>& games) {
  if (!index.paths || index.paths->size() != games.size()) return false;
  for (size_t i = 0; i < games.size(); ++i)
    if ((*index.paths)[i] != games[i].path) return false;
  return true;
}

}  // namespace

const GameIndex& gameIndexOf(const std::vector<GameEntry>& games) {
  GameIndex& index = processState.gameIndex;
  if (builtFrom(index, games)) return index;
  auto paths = std::make_unique<std::vector<std::wstring>>();
  paths->reserve(games.size());
  for (const GameEntry& game : games) paths->push_back(game.path);
  // Cleared while the old paths still live, because the keys view them.
  index.byFileName.clear();
  index.byPath.clear();
  index.byFileName.reserve(paths->size());
  index.byPath.reserve(paths->size());
  // emplace keeps the first game of a key.
  for (size_t i = 0; i < paths->size(); ++i) {
    index.byFileName.emplace(fileNameOf((*paths)[i]), int(i));
    index.byPath.emplace((*paths)[i], int(i));
  }
  // Only the pointer moves; the strings stay put, so the new keys remain valid.
  index.paths = std::move(paths);
  return index;
}
