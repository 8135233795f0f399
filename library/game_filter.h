#pragma once
// Finding games by typed text: a game matches when its name or its path contains the text, ignoring letter case
// and the width of full-width Latin and Chinese forms ("ＡＢＣ" finds "abc").
#include <string>
#include <vector>

#include "library/library_state.h"

// The text in lower case and half width, as names, paths and typed text are compared.
std::wstring foldedForSearch(const std::wstring& text);
// The game's folded name and path and its name's sort key, made again when its name or path has changed since.
const GameSearchKeys& searchKeysOf(const GameEntry& game);

// Whether the game matches the typed text; every game matches an empty one.
bool gameMatchesFilter(const GameEntry& game, const std::wstring& filter);
// The indices of the library's games that match, in list order.
std::vector<int> filteredGames(const std::wstring& filter);
