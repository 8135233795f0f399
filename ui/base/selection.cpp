/*
 * Counts the selected games, leaving out flags beyond the games list, since the two lengths may
 * differ.
 */
#include "ui/base/selection.h"

#include <algorithm>

#include "library/library_state.h"

int selCount() {
  size_t n = std::min(libraryState.selFlags.size(), libraryState.games.size());
  return int(std::count_if(libraryState.selFlags.begin(), libraryState.selFlags.begin() + n,
                           [](uint8_t flag) { return flag != 0; }));
}
