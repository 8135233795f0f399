/*
 * Keeps the list of matching games and rebuilds it when one of its recorded inputs differs or it
 * was marked invalid. A game's end may instead set reorderWaiting, which keeps the old order until
 * letGamesReorder or another rebuild.
 */
#include "ui/base/shown_games.h"

#include "library/game_order.h"
#include "library/library_state.h"
#include "ui/base/ui_state.h"
#include "ui/base/window_requests.h"

namespace {

struct ShownGames {
  bool valid = false;
  GameOrder order = GameOrder::Added;
  std::wstring filter;
  size_t gameCount = 0;
  const GameEntry* firstGame = nullptr;  // a list replaced or moved is another list
  std::vector<int> games;
  bool reorderWaiting = false;  // a game ended under a pointer resting on the cards
};

ShownGames& kept() {
  static ShownGames shown;
  return shown;
}

}  // namespace

// The reference is to the kept list, whose contents a later call may replace.
const std::vector<int>& shownGames() {
  ShownGames& shown = kept();
  const std::vector<GameEntry>& games = libraryState.games;
  const GameEntry* first = games.empty() ? nullptr : games.data();
  if (!shown.valid || shown.order != libraryState.gameOrder || shown.filter != uiState.searchText ||
      shown.gameCount != games.size() || shown.firstGame != first) {
    shown.games = orderedMatches(libraryState.gameOrder, uiState.searchText);
    shown.order = libraryState.gameOrder;
    shown.filter = uiState.searchText;
    shown.gameCount = games.size();
    shown.firstGame = first;
    shown.valid = true;
    shown.reorderWaiting = false;
  }
  return shown.games;
}

int shownGameCount() { return int(shownGames().size()); }

int shownGame(int k) {
  const std::vector<int>& shown = shownGames();
  return k >= 0 && k < int(shown.size()) ? shown[k] : -1;
}

void forgetShownGames() { kept().valid = false; }

void playOrderChanged(bool underPointer) {
  ShownGames& shown = kept();
  // Without a valid list there are no places to hold, so the next call simply rebuilds.
  if (underPointer && shown.valid) shown.reorderWaiting = true;
  else shown.valid = false;
}

bool gameOrderHeld() { return kept().reorderWaiting; }

void letGamesReorder() {
  ShownGames& shown = kept();
  if (!shown.reorderWaiting) return;
  shown.reorderWaiting = shown.valid = false;
  contentChanged();
}

void setSearchText(const std::wstring& text) {
  uiState.searchText = text;
  std::vector<uint8_t>& flags = libraryState.selFlags;
  // searchText is already set, so shownGames below answers for the new text. Flags 1, 1, 0 with
  // only games 1 and 2 shown become 0, 1, 0.
  std::vector<uint8_t> keep(flags.size(), 0);
  for (int index : shownGames())
    if (index < int(flags.size())) keep[index] = flags[index];
  flags = keep;
}
