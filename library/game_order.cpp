/*
 * Turns the filter's matches into display order by sorting indices, so libraryState.games itself
 * never moves.
 */
#include "library/game_order.h"

#include <algorithm>
#include <utility>

#include "library/game_filter.h"
#include "library/play_time.h"
#include "library/settings_file.h"

std::vector<int> orderedMatches(GameOrder order, const std::wstring& filter) {
  std::vector<int> shown = filteredGames(filter);
  const std::vector<GameEntry>& games = libraryState.games;
  if (order == GameOrder::Name) {
    std::stable_sort(shown.begin(), shown.end(), [&games](int a, int b) {
      // filteredGames has already refreshed these keys, so each step only compares bytes, which
      // std::string orders as unsigned.
      return searchKeysOf(games[a]).nameSortKey < searchKeysOf(games[b]).nameSortKey;
    });
  } else if (order == GameOrder::Played) {
    // Each game's last end looked up once, not at every comparison.
    std::vector<std::pair<int64_t, int>> byEnd;
    byEnd.reserve(shown.size());
    for (int index : shown) byEnd.emplace_back(playTimeOf(games[index].path).lastEnded, index);
    // Only the end times are compared: ends 50, 90, 50 for games 0, 1, 2 give 1, 0, 2.
    std::stable_sort(byEnd.begin(), byEnd.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < byEnd.size(); ++i) shown[i] = byEnd[i].second;
  }
  return shown;
}

bool setGameOrder(GameOrder order) {
  // A failed save does not undo this assignment here.
  libraryState.gameOrder = order;
  return saveSettings();
}
