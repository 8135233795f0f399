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
// Something the order or the matching depends on changed (a name, a path).
void forgetShownGames();
// A game ended, which moves it up in the "last played" order. Under a pointer resting on the cards (underPointer)
// they keep their places until letGamesReorder, so that a press where the pointer rests finds the card it showed;
// a game added or deleted, a search or another order shows the new order at once.
void playOrderChanged(bool underPointer);
// A game's end waits to move the cards.
bool gameOrderHeld();
// Shows the order a game's end waits with, and repaints: the pointer left the cards, the list scrolled or the page
// was entered again.
void letGamesReorder();
// The search text the cards are found by; hidden games lose their selection ticks (what is not shown is never
// acted on).
void setSearchText(const std::wstring& text);
