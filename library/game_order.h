#pragma once
// The order the library's games are shown in (AppSettings::gameOrder, stored in settings.txt): as added, by name
// in the user's locale ignoring case, or the most recently played first and the never played last. Ties keep the
// list's order.
#include <string>
#include <vector>

#include "library/library_state.h"

// The indices of the games that match the typed filter (game_filter.h), in that order.
std::vector<int> orderedMatches(GameOrder order, const std::wstring& filter);
// Makes it the stored order; false when settings.txt could not be written.
bool setGameOrder(GameOrder order);
