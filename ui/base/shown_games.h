#pragma once
// The Manage page's cards: the games whose name or path holds the search text, in the stored order. A card's
// position k shows the game shownGame(k). Kept between calls, since every pointer message asks; worked out again
// when the search text, the order or the length of the list changes, and after forgetShownGames.
#include <string>
#include <vector>

const std::vector<int>& shownGames();
int shownGameCount();
// The game at a card position; -1 for no card.
int shownGame(int k);
// Something the order or the matching depends on changed (a name, a path, a game's play time).
void forgetShownGames();
// The search text the cards are found by; hidden games lose their selection ticks (what is not shown is never
// acted on).
void setSearchText(const std::wstring& text);
