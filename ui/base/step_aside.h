#pragma once
// Stepping aside while games run: with the Minimise choice of "While a game runs" the launcher minimises when it
// starts a game, and comes back when the last game it tracks has ended.

// After a game has started.
void stepAsideForGame();
// After the exit watch saw games end: restores the window it minimised once no tracked game is left, before any
// crash notice opens, so that the notice stands in front of it.
void returnAfterGames();
